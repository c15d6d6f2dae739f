#include "editor/PanelSequencerCursors.h"

#include "editor/Group_Class.h"
#include "model/ProgramViews.h"

namespace {

constexpr int kSequencerKind = 17;

Group_Class* SequencerPanel(int layer) {
  return dynamic_cast<Group_Class*>(carvelle::ProgramViews::Panel(layer, kSequencerKind));
}

}  // namespace

void PanelSequencerCursors::runner_Pulse(int layer, int step) {
  if (Group_Class* panel = SequencerPanel(layer)) panel->runner_Pulse(step);
}

void PanelSequencerCursors::runner_Stop(int layer) {
  if (Group_Class* panel = SequencerPanel(layer)) panel->runner_Stop();
}
