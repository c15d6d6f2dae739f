// The voice editor's sequencer miniatures: both layers' surfaces rendered
// from a full six-track, 64-step sequence and painted as 378 x 250 views,
// beside a plain copy of the 384 x 640 surface background. Aim: both
// miniatures under 2 ms, an eighth of a 16 ms frame.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "model/Declaration_Module.h"
#include "sequencer/PolySeqClass.h"
#include "sequencer/SeqStepLayout.h"

namespace {

// Every step of every track a note, each fourth step tied to the one before.
void FullSequence() {
  auto& data = Declaration_Module::EVL_EDIT.DATA;
  for (int layer = 0; layer < 2; ++layer) {
    for (int t = 0; t < SeqStepLayout::kTracks; ++t) {
      for (int s = 0; s < SeqStepLayout::kSteps; ++s) {
        const bool tied = s % 4 == 3;
        data[static_cast<size_t>(SeqStepLayout::NoteOffset(layer, t) + s)] =
            static_cast<uint8_t>((tied ? 0x80 : 0) | (36 + (s * 7 + t * 5) % 60));
        data[static_cast<size_t>(SeqStepLayout::VelocityOffset(layer, t) + s)] = static_cast<uint8_t>(0x80 | 100);
      }
    }
  }
}

void BM_BothMiniatures(benchmark::State& state) {
  FullSequence();
  SeqX_Module::Constructor();
  QImage panel(420, 320, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    QPainter g(&panel);
    SeqX_Module::SEQ_EDIT->Surface(0).PaintSequencer(g, 30, 60, 0, 0);
    SeqX_Module::SEQ_EDIT->Surface(1).PaintSequencer(g, 30, 60, 0, 0);
    benchmark::DoNotOptimize(panel.constBits());
  }
  SeqX_Module::Reset();
}
BENCHMARK(BM_BothMiniatures)->Unit(benchmark::kMicrosecond);

// The floor: one copy of a 384 x 640 picture, what each render starts with.
void BM_BackgroundCopy(benchmark::State& state) {
  QImage background(384, 640, QImage::Format_ARGB32_Premultiplied);
  background.fill(0xFF67655C);
  QImage surface(384, 640, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    QPainter g(&surface);
    g.setCompositionMode(QPainter::CompositionMode_Source);
    g.drawImage(0, 0, background);
    g.end();
    benchmark::DoNotOptimize(surface.constBits());
  }
}
BENCHMARK(BM_BackgroundCopy)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
