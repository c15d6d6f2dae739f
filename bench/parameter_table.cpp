#include <benchmark/benchmark.h>

#include "model/ProgramParameters.h"
#include "support/StoreMidi.h"
#include "ui/widgets/param/ParameterControls.h"

// The parameter table is built inside start-up, before the main window
// opens; this measures that build with the controls made from it (aim:
// well under 2 ms).
static void BmLoadParameterTable(benchmark::State& state) {
  carvelle::ParameterControls::Install(carvelle_bench::StoreEditBuffer().parameter_signals());
  for (auto _ : state) {
    ProgramParameters::LoadP6Parameters();
    benchmark::DoNotOptimize(ProgramParameters::Drawn().controls[4095].get());
  }
  ProgramParameters::Reset();
}
BENCHMARK(BmLoadParameterTable)->Unit(benchmark::kMicrosecond);
