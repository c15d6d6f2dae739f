// Cost of the picture accessors and of painting program rows, which run for
// every visible control and row on every repaint.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "io/IoState.h"
#include "io/ResourceFiles.h"
#include "model/CategoryNames.h"
#include "model/ProgramRecord.h"
#include "pictures/PictureBook.h"

namespace {

// Fonts and pictures need a GUI application; one for the whole run.
void EnsureApplication() {
  // Static because QGuiApplication keeps referring to argc and argv for as long as it lives.
  static int argc = 1;
  static char name[] = "bench_resources";
  static char* argv[] = {name, nullptr};
  if (QGuiApplication::instance() == nullptr) {
    // Must precede the constructor, which picks the platform; it also replaces any value already
    // set.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
  }
}

void BmPictureAccessorCached(benchmark::State& state) {
  EnsureApplication();
  carvelle::PictureBook pictures;
  // Called before the loop, so its cost is not timed.
  pictures.MoLCD();
  for (auto _ : state) benchmark::DoNotOptimize(&pictures.ParGBack());
}
BENCHMARK(BmPictureAccessorCached);

void BmPictureByNameCached(benchmark::State& state) {
  EnsureApplication();
  carvelle::PictureBook pictures;
  // The first lookup of this name happens here, so the loop times repeated lookups only.
  pictures.Get(u"uOct127drk");
  for (auto _ : state) benchmark::DoNotOptimize(&pictures.Get(u"uOct127drk"));
}
BENCHMARK(BmPictureByNameCached);

void BmDrawEveryPicture(benchmark::State& state) {
  EnsureApplication();
  carvelle::PictureBook pictures;
  for (auto _ : state) {
    // Without the reset, passes after the first would time cached lookups; the reset itself is
    // part of the measured time.
    pictures.Reset();
    for (const QString& name : pictures.Names()) benchmark::DoNotOptimize(&pictures.Get(name));
  }
}
BENCHMARK(BmDrawEveryPicture)->Unit(benchmark::kMillisecond);

void BmPaintExpandedRow(benchmark::State& state) {
  EnsureApplication();
  ProgramRecord program;
  carvelle::IoState io;
  program.InitializeFrom(BasicProgramA(io.resource_files));
  const carvelle::CategoryNames names;
  carvelle::PictureBook pictures;
  QImage row(400, 48, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    // Opened and closed within each pass, so the painter's set-up and end count towards the row's
    // time. The image is reused, which keeps its allocation out.
    QPainter g(&row);
    program.RowDrawExp(names, false, 0, 4, pictures, g, row.size(), 0);
  }
}
BENCHMARK(BmPaintExpandedRow)->Unit(benchmark::kMicrosecond);

}  // namespace
