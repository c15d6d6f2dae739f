// The library list over a category of 10,000 records: showing the category
// (DisplayCategory), and scrolling one page down and repainting that page,
// grabbed offscreen, beside drawing one pre-rendered picture of the same
// page. A frame at 60 Hz is 16 ms; the ratios say how far each stays below
// it and what the rows cost beyond a plain picture.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <memory>

#include "midi/ProgramSelection.h"
#include "model/BankListSignals.h"
#include "model/ProgramBanks.h"
#include "pictures/PictureBook.h"
#include "services/DumpPacing.h"
#include "services/LibrarySignals.h"
#include "services/ProgramLibrary.h"
#include "services/ProgramListViews.h"
#include "services/ProgramWriteQueue.h"
#include "support/StoreMidi.h"
#include "ui/widgets/LibraryProgramList.h"

namespace {

constexpr int kRecords = 10000;
constexpr int kCategory = 3;
constexpr int kWidth = 400;
constexpr int kHeight = 600;
constexpr double kFrameSeconds = 0.016;

QApplication& App() {
  static int argc = 1;
  static char name[] = "bench_program_lists";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
  return app;
}

struct Lists {
  Lists() {
    App();
    QByteArray record(ProgramLibrary::kItemSize, '\0');
    for (int i = 0; i < kRecords; ++i) {
      record[386] = static_cast<char>(i % 200);
      record[418] = static_cast<char>('A' + i % 26);
      (void)library.AddItem(record, kCategory);
    }
    host = std::make_unique<QWidget>();
    host->resize(kWidth + 20, kHeight + 100);
    list = new LibraryProgramList(pictures, library, library_signals, file_chooser, list_views,
                                  write_queue, selection, questions,
                                  carvelle_bench::StoreEditBuffer(), host.get());
    list->setGeometry(0, 0, kWidth, kHeight);
    list->DisplayCategory(kCategory);
    host->show();
  }
  carvelle::PictureBook pictures;            // what the list paints from
  ProgramLibrary library;                    // the list's own
  carvelle::LibrarySignals library_signals;  // heard by nobody
  QString default_path;                      // where the dialogs would start
  carvelle::Questions questions;             // no boxes: every question unanswered
  FileChooser::Chooser file_chooser{default_path, questions};  // no dialogs: every one cancelled
  ProgramListViews::ListState list_views;    // expanded rows, as every run starts
  DumpPacing::SpoolPace spool_pace;
  carvelle::BankListSignals bank_signals;  // heard by nobody
  carvelle::MidiOutput silent;             // the lists send nothing
  EditorMemory::ProgramBanks banks;        // the list's own, never filled
  // Never filled here.
  carvelle::ProgramWriteQueue write_queue{spool_pace, banks, bank_signals, questions, silent};
  carvelle::ProgramSelection selection;                 // bank 0, as every run starts
  std::unique_ptr<QWidget> host;
  LibraryProgramList* list = nullptr;
};

// Time per iteration as a share of one frame.
benchmark::Counter FrameShare(const benchmark::State& state) {
  return benchmark::Counter(static_cast<double>(state.iterations()) * kFrameSeconds,
                            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

Lists& TheLists() {
  static Lists lists;
  return lists;
}

void BmDisplayCategory(benchmark::State& state) {
  Lists& lists = TheLists();
  for (auto _ : state) lists.list->DisplayCategory(kCategory);
  state.counters["frame_share"] = FrameShare(state);
}
BENCHMARK(BmDisplayCategory)->Unit(benchmark::kMillisecond);

void BmScrollOnePageAndRepaint(benchmark::State& state) {
  Lists& lists = TheLists();
  QScrollBar* bar = lists.list->verticalScrollBar();
  QImage target(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
  int position = 0;
  for (auto _ : state) {
    position = position + kHeight > bar->maximum() ? 0 : position + kHeight;
    bar->setValue(position);
    lists.list->viewport()->render(&target);
    benchmark::DoNotOptimize(target.constBits());
  }
  state.counters["frame_share"] = FrameShare(state);
}
BENCHMARK(BmScrollOnePageAndRepaint)->Unit(benchmark::kMillisecond);

// The floor: one picture of the same page drawn as it is.
void BmDrawPrerenderedPage(benchmark::State& state) {
  Lists& lists = TheLists();
  const QImage page = lists.list->viewport()->grab().toImage();
  QImage target(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    QPainter g(&target);
    g.drawImage(0, 0, page);
    g.end();
    benchmark::DoNotOptimize(target.constBits());
  }
  state.counters["frame_share"] = FrameShare(state);
}
BENCHMARK(BmDrawPrerenderedPage)->Unit(benchmark::kMillisecond);

}  // namespace
