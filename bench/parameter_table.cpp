#include <benchmark/benchmark.h>

#include "model/VerU_Module.h"
#include "ui/widgets/param/ParameterControls.h"

// The parameter table is built inside start-up, before the main window
// opens; this measures that build with the controls made from it (aim:
// well under 2 ms).
static void BmLoadParameterTable(benchmark::State& state) {
  carvelle::ParameterControls::Install();
  for (auto _ : state) {
    VerU_Module::LoadP6Parameters();
    benchmark::DoNotOptimize(VerU_Module::Drawn().ParV[4095].get());
  }
  VerU_Module::Reset();
}
BENCHMARK(BmLoadParameterTable)->Unit(benchmark::kMicrosecond);
