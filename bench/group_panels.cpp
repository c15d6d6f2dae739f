// The voice editor's 48 group panels: a whole program shown on all of them,
// against a bare copy of their pictures, and one value shown with its
// repaint. A frame at 60 Hz is 16 ms.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <QWidget>
#include <array>
#include <memory>

#include "io/IoState.h"
#include "io/ResourceFiles.h"
#include "model/EditBuffer.h"
#include "model/ParameterSignals.h"
#include "model/PolySequencer.h"
#include "model/ProgramParameters.h"
#include "pictures/PictureBook.h"
#include "services/CurrentSamples.h"
#include "services/KnobFilm.h"
#include "support/StoreMidi.h"
#include "ui/editor/GroupPanel.h"
#include "ui/editor/VoicePanelCalls.h"
#include "ui/widgets/param/ParameterControls.h"
#include "ui/widgets/param/ParameterWidget.h"

namespace {

// Both layers' panels, all built and shown, following the model's
// announcements as the main window's do.
class Panels {
 public:
  Panels() {
    host = std::make_unique<QWidget>();
    (void)KnobFilm::BuildKnobFilm(pictures, KnobFilmData(io_.resource_files));
    // The table makes its controls through the store's announcer.
    controls.Follow(carvelle_bench::StoreEditBuffer());
    ProgramParameters::BuildParameterTable(carvelle_bench::StoreEditBuffer());
    carvelle_bench::StoreEditBuffer().program().InitializeFrom(BasicProgramA(io_.resource_files));
    for (int layer = 0; layer < 2; ++layer) {
      for (int kind = 1; kind <= 24; ++kind) {
        auto panel = std::make_unique<GroupPanel>(
            pictures, controls.drawn(), carvelle_bench::StoreEditBuffer().parameters(),
            io_.preferences, sequencer_, samples_, carvelle_bench::StoreEditBuffer(), host.get(),
            kind);
        panel->group_type = kind;
        panel->SetSize();
        panel->InitializeGroups(layer);
        panel->ShowMe();
        (void)panel->Picture();  // as just after the first frame
        panels[layer][kind] = std::move(panel);
      }
    }
    carvelle::ParameterSignals& announcer = carvelle_bench::StoreEditBuffer().parameter_signals();
    QObject::connect(&announcer, &carvelle::ParameterSignals::ProgramReplaced, host.get(),
                     [this] { VoiceDisplay(); });
    carvelle::FollowPanelAnnouncements(
        carvelle_bench::StoreEditBuffer(), *host, [this](int layer, int kind) -> GroupPanel* {
          return kind >= 1 && kind <= 24 ? panels[layer == 0 ? 0 : 1][kind].get() : nullptr;
        });
  }

  // The panels' parameter controls, made before them and never ended.
  carvelle::PictureBook pictures;
  carvelle::ParameterControls controls{pictures};

  void VoiceDisplay() {
    for (auto& layer : panels) {
      for (int kind = 1; kind <= 24; ++kind) layer[kind]->ShowEditBuffer();
    }
  }
  // Every panel's picture copied into a window-size picture, as the screen
  // repaint after a refresh does.
  void PaintAll(QImage& window) {
    QPainter p(&window);
    for (int layer = 0; layer < 2; ++layer) {
      for (int kind = 1; kind <= 24; ++kind) {
        const GroupPanel& panel = *panels[layer][kind];
        p.drawImage(carvelle_bench::StoreEditBuffer().parameters().group_lefts[kind] < 0
                        ? 0
                        : carvelle_bench::StoreEditBuffer().parameters().group_lefts[kind],
                    layer * 344 + carvelle_bench::StoreEditBuffer().parameters().group_tops[kind],
                    panel.panel_picture);
      }
    }
  }

  carvelle::IoState io_;
  // No drawing model: the sequencer panel draws no miniature.
  const EditorMemory::SequencerModel sequencer_;
  // No sample list loaded: the instrument displays name no sample.
  const CurrentSamples::SampleList samples_;
  std::unique_ptr<QWidget> host;
  std::array<std::array<std::unique_ptr<GroupPanel>, 25>, 2> panels;
};

// Made once and never destroyed: the application of main ends before any
// static would, and a widget must not outlive it.
Panels& Shared() {
  static Panels* const panels = new Panels;
  return *panels;
}

// Two programs that differ in every byte, each inside its parameter's range.
std::array<std::array<uint8_t, 4096>, 2> TwoPrograms() {
  std::array<std::array<uint8_t, 4096>, 2> programs{};
  const auto& controls = Shared().controls.drawn().controls;
  for (int n = 0; n < 4096; ++n) {
    const ParameterWidget& c = *controls[static_cast<size_t>(n)];
    const int lo = std::max(c.min_value, 0);
    const int hi = std::min(std::max(c.max_value, lo + 1), 255);
    programs[0][static_cast<size_t>(n)] = static_cast<uint8_t>(lo);
    programs[1][static_cast<size_t>(n)] = static_cast<uint8_t>(hi);
  }
  return programs;
}

void BmShowProgramOnAllPanels(benchmark::State& state) {
  Panels& panels = Shared();
  const auto programs = TwoPrograms();
  QImage window(1024, 746, QImage::Format_ARGB32_Premultiplied);
  int i = 0;
  for (auto _ : state) {
    carvelle_bench::StoreEditBuffer().program().data_bytes = programs[static_cast<size_t>(i)];
    carvelle_bench::StoreEditBuffer().program().DisplaySound();
    panels.PaintAll(window);
    i ^= 1;
  }
}
BENCHMARK(BmShowProgramOnAllPanels)->Unit(benchmark::kMillisecond);

void BmBlitAllPanelPictures(benchmark::State& state) {
  Panels& panels = Shared();
  QImage window(1024, 746, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) panels.PaintAll(window);
}
BENCHMARK(BmBlitAllPanelPictures)->Unit(benchmark::kMillisecond);

// One knob value shown and its rectangle copied to the screen picture.
void BmParSetValueWithRepaint(benchmark::State& state) {
  Panels& panels = Shared();
  GroupPanel& lfo = *panels.panels[0][10];
  const ParameterWidget& knob = *panels.controls.drawn().controls[253];
  const QRect rect(knob.left_px, knob.top_px, knob.width_px, knob.height_px);
  QImage window(1024, 746, QImage::Format_ARGB32_Premultiplied);
  int v = 0;
  for (auto _ : state) {
    lfo.SetShownValue(253, v, true);
    QPainter p(&window);
    p.drawImage(rect.topLeft(), lfo.panel_picture, rect);
    v = (v + 1) % 255;
  }
}
BENCHMARK(BmParSetValueWithRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
