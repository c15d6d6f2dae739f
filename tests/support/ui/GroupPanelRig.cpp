/*
 * Puts group panels of the requested kinds on one host widget, once for each of the two layers,
 * and wires them to the current session. The constructor prepares the sequencer, samples and knob
 * film before it makes the panels, then shows them and connects the edit buffer's announcements. A
 * replaced program leads to VoiceDisplay, which redraws whatever panels exist, found through Find.
 * The session outlives the rig, so the destructor takes back what was placed in it.
 */
#include "support/ui/GroupPanelRig.h"

#include "io/EditorPreferences.h"
#include "io/ResourceFiles.h"
#include "midi/MidiConnection.h"
#include "model/EditBuffer.h"
#include "model/ParameterSignals.h"
#include "model/PolySequencer.h"
#include "pictures/PictureBook.h"
#include "services/CurrentSamples.h"
#include "services/KnobFilm.h"
#include "services/SequencerClock.h"
#include "support/SessionForTest.h"
#include "support/ui/SessionWithControls.h"
#include "ui/editor/GroupPanel.h"
#include "ui/editor/VoicePanelCalls.h"

namespace carvelle_test {

GroupPanelRig::GroupPanelRig(std::initializer_list<int> kinds) {
  EditorMemory::MakeSequencerDrawing(carvelle_test::CurrentSession().sequencer(),
                                     carvelle_test::CurrentSession().output(),
                                     carvelle_test::CurrentSession().edit_buffer());
  MidiConnection::SetSequencerClockSource(carvelle_test::SessionMidi(), &clock_);
  // The panel is looked up on each call, so this can be connected while panels_ is still empty;
  // the lookup gives null if kind 17 was not requested.
  ConnectPanelSequencerCursors(carvelle_test::SessionMidi().transport, &cursor_connections_,
                               [this](int layer) { return Find(layer, 17); });
  carvelle_test::CurrentSession().samples().Load(carvelle_test::SessionIo().resource_files);
  carvelle_test::SessionIo().preferences.preference_values[0] =
      1;  // one wheel step, as start-up sets it
  (void)KnobFilm::BuildKnobFilm(carvelle_test::CurrentPictures(),
                                KnobFilmData(carvelle_test::SessionIo().resource_files));
  host.resize(1100, 800);
  for (int layer : {0, 1}) {
    // Layer 0 starts at y = 0 and layer 1 at y = 372. Panels of one layer share the same position
    // and so lie on top of each other.
    int top = layer * 372;
    for (int kind : kinds) {
      auto* panel = new GroupPanel(
          carvelle_test::CurrentPictures(), carvelle_test::CurrentControls().drawn(),
          carvelle_test::CurrentSession().parameters(), carvelle_test::SessionIo().preferences,
          carvelle_test::CurrentSession().sequencer(), carvelle_test::CurrentSession().samples(),
          carvelle_test::CurrentSession().edit_buffer(), &host, kind);
      panel->group_type = kind;
      panel->SetSize();
      panel->InitializeGroups(layer);
      panel->SetPosition(0, top);
      panels_[{layer, kind}] = panel;
    }
  }
  host.show();
  for (auto& [key, panel] : panels_) panel->ShowMe();
  carvelle::ParameterSignals& announcer =
      carvelle_test::CurrentSession().edit_buffer().parameter_signals();
  QObject::connect(&announcer, &carvelle::ParameterSignals::ProgramReplaced, &host,
                   [this] { VoiceDisplay(); });
  carvelle::FollowPanelAnnouncements(carvelle_test::CurrentSession().edit_buffer(), host,
                                     [this](int layer, int kind) { return Find(layer, kind); });
}

GroupPanelRig::~GroupPanelRig() {
  // The ProgramReplaced handler captures this rig, so it is cut before the members it uses are
  // destroyed.
  QObject::disconnect(&carvelle_test::CurrentSession().edit_buffer().parameter_signals(), nullptr,
                      &host, nullptr);
  // The session was given the address of clock_, which ends with the rig.
  MidiConnection::SetSequencerClockSource(carvelle_test::SessionMidi(), nullptr);
  carvelle_test::CurrentSession().sequencer().piano_roll.reset();
  carvelle_test::CurrentSession().samples() = CurrentSamples::SampleList{};
  carvelle_test::SessionIo().preferences.preference_values[0] = 0;
}

// Throws std::out_of_range for a kind the rig was not built with, where Find returns null.
GroupPanel& GroupPanelRig::panel(int layer, int kind) { return *panels_.at({layer, kind}); }

void GroupPanelRig::RefreshAll() {
  carvelle_test::CurrentSession().edit_buffer().program().DisplaySound();
}

// As the main window shows a program: both displays, every panel, the
// split zone, then the four instrument displays.
void GroupPanelRig::VoiceDisplay() {
  ProgramRecord& edit = carvelle_test::CurrentSession().edit_buffer().program();
  // Kind 24 is present only if the test asked for it, so each use is guarded, as are the
  // instrument panels below.
  if (GroupPanel* a = Find(0, 24))
    a->SetLcd(edit.TrimName(),
              edit.Category(carvelle_test::CurrentSession().library().category_names), "U1  P1");
  if (GroupPanel* b = Find(1, 24)) b->SetLcd(edit.LayerNameB(), "", "");
  for (auto& [key, panel] : panels_) panel->ShowEditBuffer();
  if (GroupPanel* a = Find(0, 24)) a->ZoneSSetValue(0, edit.data_bytes[409]);
  for (int layer : {0, 1}) {
    for (int kind : {1, 2}) {
      if (GroupPanel* instrument = Find(layer, kind)) instrument->ShowSampleChoice();
    }
  }
}

GroupPanel* GroupPanelRig::Find(int layer, int kind) {
  // Any nonzero layer counts as layer 1: Find(3, 17) looks up {1, 17}.
  const auto found = panels_.find({layer != 0 ? 1 : 0, kind});
  return found == panels_.end() ? nullptr : found->second;
}

}  // namespace carvelle_test
