#include <benchmark/benchmark.h>

#include <QApplication>

#include "pictures/PictureBook.h"
#include "support/StoreMidi.h"
#include "ui/diagnostics/DebugLogWindow.h"
#include "ui/widgets/KeptWindows.h"

// The debug log appends each traffic line to what it shows; the time per
// line must not grow with the log. Goal: a line at the end of 10,000 costs
// at most twice a line at the start.

namespace {

const QByteArray kNrpnByte("\xB0\x63\x01", 3);

void LogLines(benchmark::State& state, int already) {
  carvelle::PictureBook pictures;
  carvelle::KeptWindows windows(pictures);
  DebugLogWindow& log = DebugLogWindow::Get(windows, carvelle_bench::StoreMidi());
  for (auto _ : state) {
    state.PauseTiming();
    log.ClearD();
    for (int i = 0; i < already; ++i) log.PrintXS(kNrpnByte);
    state.ResumeTiming();
    for (int i = 0; i < 100; ++i) log.PrintXR(kNrpnByte);
  }
  state.SetItemsProcessed(state.iterations() * 100);
}

void BmLogLinesIntoAnEmptyLog(benchmark::State& state) { LogLines(state, 0); }
void BmLogLinesAfter10000(benchmark::State& state) { LogLines(state, 10000); }
BENCHMARK(BmLogLinesIntoAnEmptyLog)->Unit(benchmark::kMicrosecond)->Iterations(5);
BENCHMARK(BmLogLinesAfter10000)->Unit(benchmark::kMicrosecond)->Iterations(5);

}  // namespace
