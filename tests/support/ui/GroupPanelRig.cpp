#include "support/ui/GroupPanelRig.h"

#include "io/EditorPreferences.h"
#include "io/ResourceFiles.h"
#include "midi/MidiConnection.h"
#include "model/EditorMemory.h"
#include "model/ParameterSignals.h"
#include "model/PianoRollModel.h"
#include "services/CurrentSamples.h"
#include "services/KnobFilm.h"
#include "services/LayerState.h"
#include "services/SequencerClock.h"
#include "ui/editor/GroupPanel.h"

namespace carvelle_test {

GroupPanelRig::GroupPanelRig(std::initializer_list<int> kinds) {
  PianoRollDrawing::Constructor();
  static const EditBufferSequencerClock clock;
  MidiConnection::SetSequencerClockSource(carvelle::CurrentMidi(), &clock);
  ConnectPanelSequencerCursors(carvelle::CurrentMidi().transport, &cursor_connections_);
  CurrentSamples::LoadSamples();
  carvelle::CurrentIo().preferences.preference_values[0] =
      1;  // one wheel step, as start-up sets it
  (void)KnobFilm::BuildKnobFilm(basicres(carvelle::CurrentIo().resource_files));
  host.resize(1100, 800);
  carvelle::ProgramViews::SetEditor(this);
  for (int layer : {0, 1}) {
    int top = layer * 372;
    for (int kind : kinds) {
      auto* panel = new GroupPanel(&host, kind);
      panel->GroupType = kind;
      panel->setSize();
      panel->InitializeGroups(layer);
      panel->setPosition(0, top);
      panels_[{layer, kind}] = panel;
    }
  }
  host.show();
  for (auto& [key, panel] : panels_) panel->ShowMe();
  QObject::connect(&carvelle::ParameterSignals::Current(),
                   &carvelle::ParameterSignals::ProgramReplaced, &host, [this] { VoiceDisplay(); });
}

GroupPanelRig::~GroupPanelRig() {
  carvelle::ProgramViews::SetEditor(nullptr);
  MidiConnection::SetSequencerClockSource(carvelle::CurrentMidi(), nullptr);
  PianoRollDrawing::State() = PianoRollDrawing::SequencerDrawing{};
  CurrentSamples::State() = CurrentSamples::SampleList{};
  carvelle::CurrentIo().preferences.preference_values[0] = 0;
}

GroupPanel& GroupPanelRig::panel(int layer, int kind) { return *panels_.at({layer, kind}); }

void GroupPanelRig::RefreshAll() { EditorMemory::State().edit_buffer.DisplaySound(); }

// As the main window shows a program: both displays, every panel, the
// split zone, then the four instrument displays.
void GroupPanelRig::VoiceDisplay() {
  ProgramRecord& edit = EditorMemory::State().edit_buffer;
  if (auto* a = ParGroupA(0, 24))
    static_cast<GroupPanel*>(a)->SetLcd(edit.trimName(), edit.Category(), "U1  P1");
  if (auto* b = ParGroupA(1, 24)) static_cast<GroupPanel*>(b)->SetLcd(edit.LayerNameB(), "", "");
  for (auto& [key, panel] : panels_) panel->ParamSSetGroup();
  if (auto* a = ParGroupA(0, 24)) a->ZoneSSetValue(0, edit.DATA[409]);
  for (int layer : {0, 1}) {
    edit.InstrumentLcd1(layer);
    edit.InstrumentLcd2(layer);
  }
}

carvelle::GroupPanelView* GroupPanelRig::ParGroupA(int layer, int group) {
  const auto found = panels_.find({layer != 0 ? 1 : 0, group});
  return found == panels_.end() ? nullptr : found->second;
}

}  // namespace carvelle_test
