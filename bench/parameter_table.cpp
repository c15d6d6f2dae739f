#include <benchmark/benchmark.h>

#include "model/ProgramParameters.h"
#include "pictures/PictureBook.h"
#include "support/StoreMidi.h"
#include "ui/widgets/param/ParameterControls.h"

// The parameter table is built inside start-up, before the main window
// opens; this measures that build with the controls made from it (aim:
// well under 2 ms).
static void BmLoadParameterTable(benchmark::State& state) {
  carvelle::PictureBook pictures;
  carvelle::ParameterControls controls(pictures);
  controls.Follow(carvelle_bench::StoreEditBuffer());
  for (auto _ : state) {
    ProgramParameters::BuildParameterTable(carvelle_bench::StoreEditBuffer());
    benchmark::DoNotOptimize(controls.drawn().controls[4095].get());
  }
  ProgramParameters::Reset(carvelle_bench::StoreEditBuffer());
}
BENCHMARK(BmLoadParameterTable)->Unit(benchmark::kMicrosecond);
