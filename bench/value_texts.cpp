// The value text is computed on every value change while a knob is dragged,
// and up to 101 times while a value menu is built.
#include <benchmark/benchmark.h>

#include <memory>

#include "model/ProgramParameters.h"
#include "model/ValueMenus.h"
#include "model/ValueTexts.h"

namespace {

void BmValueTextAcrossKinds(benchmark::State& state) {
  const int kinds[] = {0, 5, 7, 13, 21, 83, 217, 420};
  const auto table = std::make_unique<ProgramParameters::ParameterTable>();
  int value = 0;
  for (auto _ : state) {
    for (int kind : kinds) {
      benchmark::DoNotOptimize(ProgramParameters::ValueText(*table, kind, value));
    }
    value = (value + 1) & 127;
  }
  state.SetItemsProcessed(state.iterations() * 8);
}
BENCHMARK(BmValueTextAcrossKinds);

void BmBuildLongestValueMenu(benchmark::State& state) {
  const auto table = std::make_unique<ProgramParameters::ParameterTable>();
  for (auto _ : state) benchmark::DoNotOptimize(carvelle::ValueTextMenu(*table, 13));
}
BENCHMARK(BmBuildLongestValueMenu);

void BmBuildDestinationMenu(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(carvelle::DestinationMenu());
}
BENCHMARK(BmBuildDestinationMenu);

}  // namespace
