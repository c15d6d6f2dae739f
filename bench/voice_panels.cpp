// The voice editor's live paths, each against a 16 ms frame: one step of an
// envelope-graph drag (value stored, NRPN sent, graph and knob redrawn) and
// one MIDI clock that moves a sequencer panel's step cursor.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include "io/IoState.h"
#include "io/ResourceFiles.h"
#include "midi/MidiConnection.h"
#include "model/EditBuffer.h"
#include "model/MidiOutput.h"
#include "model/PolySequencer.h"
#include "model/ProgramParameters.h"
#include "pictures/PictureBook.h"
#include "services/CurrentSamples.h"
#include "services/KnobFilm.h"
#include "services/SequencerClock.h"
#include "support/StoreMidi.h"
#include "ui/editor/GroupPanel.h"
#include "ui/editor/PanelSequencerCursors.h"
#include "ui/editor/VoicePanelCalls.h"
#include "ui/widgets/param/ParameterControls.h"

namespace {

// The panels of one kind for both layers, following the model's
// announcements as the main window's do.
class Panels {
 public:
  Panels(carvelle::ParameterControls& controls, int kind,
         const EditorMemory::SequencerModel& sequencer) {
    for (int layer : {0, 1}) {
      auto* panel = new GroupPanel(
          controls.pictures(), controls.drawn(), carvelle_bench::StoreEditBuffer().parameters(),
          preferences_, sequencer, samples_, carvelle_bench::StoreEditBuffer(), &host_, kind);
      panel->group_type = kind;
      panel->SetSize();
      panel->InitializeGroups(layer);
      panels_[layer] = panel;
    }
    host_.resize(1100, 400);
    host_.show();
    panels_[0]->ShowMe();
    panels_[1]->ShowMe();
    carvelle::FollowPanelAnnouncements(carvelle_bench::StoreEditBuffer(), host_,
                                       [this](int layer, int kind) { return Find(layer, kind); });
  }
  GroupPanel* Find(int layer, int kind) {
    return kind == panels_[0]->group_type ? panels_[layer != 0 ? 1 : 0] : nullptr;
  }
  GroupPanel& panel(int layer) { return *panels_[layer]; }

 private:
  // Preferences as first made, before any file is read: circular knob
  // drags, an inert wheel.
  EditorPreferences::Preferences preferences_;
  // No sample list loaded: the instrument displays name no sample.
  const CurrentSamples::SampleList samples_;
  QWidget host_;
  GroupPanel* panels_[2] = {};
};

// The editor as start-up leaves it, without a session: the store's edit
// buffer (program, undo history, layer sync and the announcer the panels
// follow) holds the basic program, and the sequencer drawing model is made.
class EditorStart {
 public:
  // The knob film goes into `pictures`.
  explicit EditorStart(carvelle::PictureBook& pictures) {
    carvelle::IoState io;
    (void)KnobFilm::BuildKnobFilm(pictures, KnobFilmData(io.resource_files));
    if (carvelle_bench::StoreEditBuffer().parameters().param_defs[0].caption_text.isEmpty())
      ProgramParameters::BuildParameterTable(carvelle_bench::StoreEditBuffer());
    (void)carvelle_bench::StoreEditBuffer();
    carvelle_bench::StoreEditBuffer().program().InitializeFrom(BasicProgramA(io.resource_files));
    EditorMemory::MakeSequencerDrawing(sequencer, silent, carvelle_bench::StoreEditBuffer());
  }
  EditorStart(const EditorStart&) = delete;
  EditorStart& operator=(const EditorStart&) = delete;

  carvelle::MidiOutput silent;  // the note preview sends nothing
  EditorMemory::SequencerModel sequencer;
};

}  // namespace

// A press on the amplifier's attack handle, then drag steps one pixel
// apart, back and forth: each changes the attack by one.
static void BmEnvelopeDragStep(benchmark::State& state, carvelle::ParameterControls& controls) {
  const EditorStart editor(controls.pictures());
  Panels panels(controls, 5, editor.sequencer);
  GroupPanel& panel = panels.panel(0);
  const EnvelopeGraph& g = *panel.envelope_graph;
  const int x = g.left_px + g.graph_left + g.point_x[1];
  const int y = g.top_px + g.graph_top + g.point_y[1];
  panel.MouseDown(x, y, false);
  int dx = 1;
  int step = 1;
  for (auto _ : state) {
    panel.MouseDrag(x + dx, y);
    dx += step;
    if (dx == 60 || dx == 0) step = -step;
  }
  panel.MouseUp(x + dx, y);
}

// Clocks at one clock a step, so that every clock moves the cursor.
static void BmClockMovesTheCursor(benchmark::State& state, carvelle::ParameterControls& controls) {
  const EditorStart editor(controls.pictures());
  Panels panels(controls, 17, editor.sequencer);
  const EditBufferSequencerClock clock(editor.sequencer,
                                       carvelle_bench::StoreEditBuffer().program());
  QObject cursor_connections;
  MidiConnection::SetSequencerClockSource(carvelle_bench::StoreMidi(), &clock);
  ConnectPanelSequencerCursors(carvelle_bench::StoreMidi().transport, &cursor_connections,
                               [&panels](int layer) { return panels.Find(layer, 17); });
  carvelle_bench::StoreEditBuffer().program().data_bytes[387] = 11;  // the shortest clock divide
  carvelle_bench::StoreEditBuffer().program().data_bytes[2048 + 387] = 11;
  for (int s = 0; s < 16; ++s)
    carvelle_bench::StoreEditBuffer().program().data_bytes[503 + s] |= 0x80;
  editor.sequencer.piano_roll->SequencerLen(0, 0);
  MidiConnection::RunnerStart(carvelle_bench::StoreMidi());
  for (auto _ : state) MidiConnection::RunnerRunA(carvelle_bench::StoreMidi());
  MidiConnection::StopRunners(carvelle_bench::StoreMidi());
  MidiConnection::SetSequencerClockSource(carvelle_bench::StoreMidi(), nullptr);
}

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // The panels' parameter controls, following the store's table for the run.
  carvelle::PictureBook pictures;
  carvelle::ParameterControls controls(pictures);
  controls.Follow(carvelle_bench::StoreEditBuffer());
  benchmark::RegisterBenchmark("BmEnvelopeDragStep", BmEnvelopeDragStep, std::ref(controls))
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("BmClockMovesTheCursor", BmClockMovesTheCursor, std::ref(controls))
      ->Unit(benchmark::kMicrosecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
