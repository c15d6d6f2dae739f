// The value text is computed on every value change while a knob is dragged,
// and up to 101 times while a value menu is built.
#include <benchmark/benchmark.h>

#include "model/ValueMenus.h"
#include "model/ValueTexts.h"

namespace {

void BmValueTextAcrossKinds(benchmark::State& state) {
  const int kinds[] = {0, 5, 7, 13, 21, 83, 217, 420};
  int value = 0;
  for (auto _ : state) {
    for (int kind : kinds) benchmark::DoNotOptimize(ProgramParameters::ValueText(kind, value));
    value = (value + 1) & 127;
  }
  state.SetItemsProcessed(state.iterations() * 8);
}
BENCHMARK(BmValueTextAcrossKinds);

void BmBuildLongestValueMenu(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(carvelle::ValueTextMenu(13));
}
BENCHMARK(BmBuildLongestValueMenu);

void BmBuildDestinationMenu(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(carvelle::DestinationMenu());
}
BENCHMARK(BmBuildDestinationMenu);

}  // namespace
