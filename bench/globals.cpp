// The global view and the sample list. Showing a globals dump redraws the
// 27 setting controls into the panel's picture (a frame at 60 Hz is 16 ms;
// the aim is under 2 ms). A received sample list is taken whole: loading
// 16,000 records is timed beside a plain copy of the same bytes (aim: under
// 1 ms).

#include <benchmark/benchmark.h>

#include <QApplication>

#include "io/IoState.h"
#include "io/ResourceFiles.h"
#include "model/MidiOutput.h"
#include "model/Question.h"
#include "model/SampleCatalog.h"
#include "pictures/PictureBook.h"
#include "services/GlobalSettings.h"
#include "services/GlobalSettingsSignals.h"
#include "services/KnobFilm.h"
#include "support/StoreMidi.h"
#include "ui/globals/GlobalSettingsPanel.h"
#include "ui/widgets/param/GlobalSettingsTable.h"
#include "ui/widgets/param/ParameterControls.h"

namespace {

QApplication& App() {
  static int argc = 1;
  static char name[] = "bench_globals";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
  return app;
}

void BmDisplayMainOfTheGlobalSettings(benchmark::State& state) {
  App();
  carvelle::IoState io;
  carvelle::PictureBook pictures;
  (void)KnobFilm::BuildKnobFilm(pictures, KnobFilmData(io.resource_files));
  carvelle::ParameterControls controls(pictures);
  GlobalSettingsTable::ConstructMain(controls.settings(), pictures);
  carvelle::GlobalSettingsSignals globals;  // heard by nobody
  GlobalSettings::ReceivedValues received;
  carvelle::MidiOutput silent;  // the panel's edits send nothing
  const carvelle::Questions questions;  // no menu opens
  GlobalSettingsPanel panel(pictures, controls.settings(), carvelle_bench::StoreMidi(),
                            io.preferences, globals, carvelle_bench::StoreEditBuffer(), silent,
                            received, questions);
  panel.setGeometry(0, 0, 1200, 700);
  panel.InitializeGlobals();
  int shift = 0;
  for (auto _ : state) {
    for (size_t i = 0; i < received.values.size(); ++i) {
      received.values[i] = static_cast<int>((i + static_cast<size_t>(shift)) % 17);
    }
    panel.DisplayMain();
    ++shift;
  }
  state.SetItemsProcessed(state.iterations() * 27);
}
BENCHMARK(BmDisplayMainOfTheGlobalSettings)->Unit(benchmark::kMicrosecond);

// A list of 16,000 records spread over the first groups' categories.
QByteArray LargeSampleList() {
  QByteArray list("\xF0\x01\x30\x69", 4);
  list.append(QByteArray(2 * 41 * 17, '\0'));
  constexpr int kRecords = 16000;
  constexpr int kPairs = 40;
  for (int k = 0; k < kPairs; ++k) {
    list[4 + 2 * k] = static_cast<char>((kRecords / kPairs) / 128);
    list[5 + 2 * k] = static_cast<char>((kRecords / kPairs) % 128);
  }
  list.append(QByteArray(64 * kRecords, 'a'));
  list.append('\xF7');
  return list;
}

void BmLoadSampleList16000(benchmark::State& state) {
  const QByteArray list = LargeSampleList();
  for (auto _ : state) {
    SampleCatalog table;
    benchmark::DoNotOptimize(table.LoadSampleData(list).ok());
  }
  state.SetBytesProcessed(state.iterations() * list.size());
}
BENCHMARK(BmLoadSampleList16000)->Unit(benchmark::kMicrosecond);

void BmPlainCopyOfTheSameBytes(benchmark::State& state) {
  const QByteArray list = LargeSampleList();
  for (auto _ : state) {
    QByteArray copy(list.constData(), list.size());
    benchmark::DoNotOptimize(copy.data());
  }
  state.SetBytesProcessed(state.iterations() * list.size());
}
BENCHMARK(BmPlainCopyOfTheSameBytes)->Unit(benchmark::kMicrosecond);

}  // namespace
