#include "support/ui/GroupPanelRig.h"

#include "editor/Group_Class.h"
#include "files/Preferences_Module.h"
#include "globals/Sample_Module.h"
#include "midi/MIDI_Module.h"
#include "model/Declaration_Module.h"
#include "midi/SequencerClock.h"
#include "sequencer/PolySeqClass.h"

namespace carvelle_test {

GroupPanelRig::GroupPanelRig(std::initializer_list<int> kinds) {
  SeqX_Module::Constructor();
  static const EditBufferSequencerClock clock;
  MIDI_Module::SetSequencerClockSource(&clock);
  MIDI_Module::SetSequencerCursorView(&cursors_);
  Sample_Module::LoadSamples();
  Preferences_Module::Pref_Control[0] = 1;  // one wheel step, as start-up sets it
  host.resize(1100, 800);
  carvelle::ProgramViews::SetEditor(this);
  for (int layer : {0, 1}) {
    int top = layer * 372;
    for (int kind : kinds) {
      auto* panel = new Group_Class(&host, kind);
      panel->GroupType = kind;
      panel->setSize();
      panel->InitializeGroups(layer);
      panel->setPosition(0, top);
      panels_[{layer, kind}] = panel;
    }
  }
  host.show();
  for (auto& [key, panel] : panels_) panel->ShowMe();
}

GroupPanelRig::~GroupPanelRig() {
  carvelle::ProgramViews::SetEditor(nullptr);
  MIDI_Module::SetSequencerClockSource(nullptr);
  MIDI_Module::SetSequencerCursorView(nullptr);
  SeqX_Module::Reset();
  Sample_Module::Reset();
  Preferences_Module::Pref_Control[0] = 0;
}

Group_Class& GroupPanelRig::panel(int layer, int kind) { return *panels_.at({layer, kind}); }

void GroupPanelRig::RefreshAll() { Declaration_Module::EVL_EDIT.Display_Sound(); }

void GroupPanelRig::Voice_Display() {
  for (auto& [key, panel] : panels_) panel->ParamS_SetGroup();
}

carvelle::GroupPanelView* GroupPanelRig::ParGroupA(int layer, int group) {
  const auto found = panels_.find({layer != 0 ? 1 : 0, group});
  return found == panels_.end() ? nullptr : found->second;
}

}  // namespace carvelle_test
