#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>

#include "io/IoState.h"
#include "io/ResourceFiles.h"
#include "model/ProgramParameters.h"
#include "pictures/PictureBook.h"
#include "services/KnobFilm.h"
#include "support/StoreMidi.h"
#include "ui/widgets/param/ParameterControls.h"
#include "ui/widgets/param/ParameterWidget.h"

// One value shown on a knob: the value text, the film frame and the whole
// picture repainted, as during a drag or a received NRPN.
static void BmKnobShowsValue(benchmark::State& state) {
  carvelle::IoState io;
  carvelle::PictureBook pictures;
  (void)KnobFilm::BuildKnobFilm(pictures, KnobFilmData(io.resource_files));
  ParameterWidget knob;
  knob.pictures = &pictures;
  knob.InitializeMe(140, 14, "OSC 1 RATE", 130, 24, 85, 65, 0, 127, ParameterWidget::kKindKnob, 0,
                    140);
  QImage panel(700, 200, QImage::Format_ARGB32_Premultiplied);
  QPainter g(&panel);
  knob.GetImage(g);
  int v = 0;
  for (auto _ : state) {
    knob.SetValueSilently(v);
    knob.GetImage(g);
    v = (v + 1) & 127;
  }
}
BENCHMARK(BmKnobShowsValue)->Unit(benchmark::kMicrosecond);

// A whole page shown anew: every layer-A control repaints its value and is
// copied into its panel's buffer (a received program, a page switch).
static void BmAllLayerAControlsShowAProgram(benchmark::State& state,
                                            carvelle::ParameterControls& controls_shown) {
  carvelle::IoState io;
  (void)KnobFilm::BuildKnobFilm(controls_shown.pictures(), KnobFilmData(io.resource_files));
  ProgramParameters::BuildParameterTable(carvelle_bench::StoreEditBuffer());
  QImage panel(1000, 340, QImage::Format_ARGB32_Premultiplied);
  QPainter g(&panel);
  int v = 0;
  auto& controls = controls_shown.drawn().controls;
  for (auto _ : state) {
    for (int n = 0; n < 2048; ++n) {
      ParameterWidget& c = *controls[static_cast<size_t>(n)];
      c.SetValueSilently(v);
      c.GetImage(g);
    }
    v = (v + 1) & 63;
  }
  g.end();
  ProgramParameters::Reset(carvelle_bench::StoreEditBuffer());
}

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // The parameter controls, following the store's table for the run.
  carvelle::PictureBook pictures;
  carvelle::ParameterControls controls(pictures);
  controls.Follow(carvelle_bench::StoreEditBuffer());
  benchmark::RegisterBenchmark("BmAllLayerAControlsShowAProgram", BmAllLayerAControlsShowAProgram,
                               std::ref(controls))
      ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
