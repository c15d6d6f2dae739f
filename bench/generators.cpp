/*
 * Times two jobs on a pair of pseudo-random parent programs: breeding offspring in three modes,
 * and computing a morph series and painting its graph into an image. Both benchmarks call Parents
 * before their timed loop, which fills the first two slots of the shared store's bank 0 and sets
 * the generator's morph ends from them. The entry point sets up an offscreen Qt application before
 * the benchmarks run.
 */
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <memory>
#include <random>

#include "model/ProgramBanks.h"
#include "model/ProgramParameters.h"
#include "pictures/PictureBook.h"
#include "services/GeneratorEngine.h"
#include "services/Morphing.h"
#include "support/StoreMidi.h"
#include "ui/generators/MorphGraph.h"

// Breeding 128 children, and a morph series with its graph, run while the
// user waits on a button or a slider; both are measured against one 16 ms
// frame (aims: breeding under 2 ms, morph with graph under 5 ms).

namespace {

void Parents(GeneratorEngine& generator) {
  ProgramParameters::BuildParameterTable(carvelle_bench::StoreEditBuffer());
  // The fixed seed gives the same parents on each run, so timings stay comparable; slot 1
  // continues the sequence slot 0 began.
  std::mt19937 random(11);
  for (int slot : {0, 1}) {
    QByteArray bytes(4096, '\0');
    // The mask keeps the low seven bits, 0 to 127: 0x1F3 becomes 0x73, 115.
    for (char& byte : bytes) byte = static_cast<char>(random() & 0x7F);
    carvelle_bench::StoreBanks()[0][slot].SetData(bytes);
  }
  generator.SetLayerFilter(0, true);
  generator.SetLayerFilter(1, true);
  generator.morph_a = carvelle_bench::StoreBanks()[0][0];
  generator.morph_b = carvelle_bench::StoreBanks()[0][1];
}

void BmBreed128Children(benchmark::State& state) {
  GeneratorEngine generator(carvelle_bench::StoreEditBuffer().parameters());
  Parents(generator);
  // Allocated once and reused by each pass, so its allocation is not timed.
  const auto offspring = std::make_unique<EditorMemory::Offspring>();
  for (auto _ : state) {
    benchmark::DoNotOptimize(generator.GeneratePx(carvelle_bench::StoreBanks(), *offspring,
                                                  static_cast<int>(state.range(0)), 0, 0, 0, 1,
                                                  1U));
  }
}
BENCHMARK(BmBreed128Children)->Arg(GeneratorEngine::kModeMix)->Arg(GeneratorEngine::kModeMorph)
    ->Arg(GeneratorEngine::kModeRandom)->Unit(benchmark::kMicrosecond);

void BmMorphSeriesWithGraph(benchmark::State& state) {
  GeneratorEngine generator(carvelle_bench::StoreEditBuffer().parameters());
  Parents(generator);
  carvelle::PictureBook pictures;
  carvelle::MorphGraph graph(pictures, 0, 0, 607, 130);
  QImage back(607, 130, QImage::Format_ARGB32);
  for (auto _ : state) {
    generator.MorphFunction();
    const auto columns = generator.MorphGraphColumns(50);
    QPainter g(&back);
    // Without columns nothing is drawn, and the pass times the series alone.
    if (columns) graph.Draw(g, *columns);
    benchmark::DoNotOptimize(back);
  }
}
BENCHMARK(BmMorphSeriesWithGraph)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // Must precede the application object, which picks its platform when constructed; this replaces
  // a value already in the environment.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
