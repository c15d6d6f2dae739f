// The bank view's twelve lists: one repaint of all of them (416 pixels
// high, expanded rows), and one arrow-key step in a list (the program
// becomes the edit buffer, is shown, and three messages go out). A frame at
// 60 Hz is 16 ms.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <memory>

#include "io/IoState.h"
#include "io/ResourceFiles.h"
#include "midi/EditBufferSends.h"
#include "midi/MidiConnection.h"
#include "model/BankListSignals.h"
#include "model/EditBuffer.h"
#include "model/MidiOutput.h"
#include "model/ProgramBanks.h"
#include "model/ProgramParameters.h"
#include "pictures/PictureBook.h"
#include "services/BankLoaderSignals.h"
#include "services/CurrentSamples.h"
#include "services/FileLoading.h"
#include "services/KnobFilm.h"
#include "services/ProgramExchange.h"
#include "services/ProgramLibrary.h"
#include "services/ProgramMidiOutput.h"
#include "support/StoreMidi.h"
#include "ui/banks/StoredBankLists.h"
#include "ui/widgets/StoredProgramList.h"
#include "ui/widgets/param/ParameterControls.h"

namespace {

// The twelve lists side by side, as the bank view holds them.
constexpr int kHolderWidth = StoredBankLists::kBanks * StoredBankLists::kListPitch;

struct View {
  View() {
    (void)KnobFilm::BuildKnobFilm(pictures, KnobFilmData(io.resource_files));
    ProgramParameters::BuildParameterTable(edit_buffer);
    controls.Follow(edit_buffer);
    carvelle::SendEditBufferChanges(carvelle_bench::StoreMidi(), edit_buffer);
    edit_buffer.program().InitializeFrom(BasicProgramA(io.resource_files));
    exchange.UseBanks(banks);
    holder = std::make_unique<StoredBankLists>(
        pictures, io.resource_files, stored_files, carvelle_bench::StoreMidi(), output, edit_buffer,
        loader, bank_signals, samples, library, exchange, questions, commands);
    holder->resize(kHolderWidth, 416);
    holder->show();
  }
  carvelle::IoState io;
  FileLoading::StoredFiles stored_files;  // the lists' start-up load of the stored bank files
  carvelle::BankLoaderSignals loader;  // a dropped file's hand-over, heard by nobody
  carvelle::BankListSignals bank_signals;  // the lists' load and changes, heard by nobody
  CurrentSamples::SampleList samples;  // what the lists' start-up load fills
  ProgramLibrary library;              // the lists' menus are not opened
  EditorMemory::ProgramBanks banks;    // what the lists' start-up load fills
  ProgramExchange::SlotExchange exchange;  // the lists' gestures are not made
  carvelle::Questions questions;           // nor is anything asked
  carvelle::Commands commands;             // nor is a command sent
  // The transport formats and sends the three messages (no port is open).
  carvelle::TransportOutput output{carvelle_bench::StoreMidi()};
  carvelle::EditBuffer edit_buffer{output, questions};
  carvelle::PictureBook pictures;
  carvelle::ParameterControls controls{pictures};  // following edit_buffer, as the program's do
  std::unique_ptr<StoredBankLists> holder;
};

// Made once and never destroyed: the application of main ends before any
// static would, and a widget must not outlive it.
View& TheView() {
  static View* const view = new View;
  return *view;
}

void BmRepaintTwelveLists(benchmark::State& state) {
  View& view = TheView();
  QImage target(kHolderWidth, 416, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    QPainter painter(&target);
    view.holder->render(&painter);
    benchmark::DoNotOptimize(target.constBits());
  }
}
BENCHMARK(BmRepaintTwelveLists)->Unit(benchmark::kMillisecond);

void BmArrowKeyStep(benchmark::State& state) {
  View& view = TheView();
  StoredProgramList* list = view.holder->List(4);
  list->ListIndex(0);
  int64_t step = 0;
  for (auto _ : state) {
    // Down through the bank and back to the top.
    const bool down = (step++ / 127) % 2 == 0;
    QKeyEvent key(QEvent::KeyPress, down ? Qt::Key_Down : Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(list, &key);
    benchmark::DoNotOptimize(view.edit_buffer.program().data_bytes[0]);
  }
}
BENCHMARK(BmArrowKeyStep)->Unit(benchmark::kMicrosecond);

}  // namespace
