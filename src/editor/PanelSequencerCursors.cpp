/*
 * Passes play-step pulses and stops on to whatever shows them: a layer's sequencer panel, or the
 * step ruler of the sequencer window. The target is looked up again on every call, so no pointer
 * can outlast its panel or window. A call whose target does not exist does nothing.
 */
#include "editor/PanelSequencerCursors.h"

#include "editor/Group_Class.h"
#include "model/ProgramViews.h"
#include "sequencer/ui/SeqEditCon.h"
#include "sequencer/ui/SeqGP.h"
#include "sequencer/ui/SqS_Hor_Control.h"

namespace {

constexpr int kSequencerKind = 17;

Group_Class* SequencerPanel(int layer) {
  // The cast gives null for a missing panel and for one that is not a Group_Class, so callers need
  // only one test.
  return dynamic_cast<Group_Class*>(carvelle::ProgramViews::Panel(layer, kSequencerKind));
}

}  // namespace

void PanelSequencerCursors::runner_Pulse(int layer, int step) {
  if (Group_Class* panel = SequencerPanel(layer)) panel->runner_Pulse(step);
}

void PanelSequencerCursors::runner_Stop(int layer) {
  if (Group_Class* panel = SequencerPanel(layer)) panel->runner_Stop();
}

int PanelSequencerCursors::SequencerWindowLayer() const {
  const SeqGP* window = SeqGP::Instance();
  // Reports -1 unless the window is both flagged as on and present.
  return Seqen_Module::SeqWin_ON && window != nullptr ? window->SeqPE()->Layer_ID : -1;
}

void PanelSequencerCursors::ruler_Pulse(int step) {
  if (SeqGP* window = SeqGP::Instance()) window->SeqPE()->SHC()->runner_Pulse(step);
}

void PanelSequencerCursors::ruler_Stop() {
  if (SeqGP* window = SeqGP::Instance()) window->SeqPE()->SHC()->runner_Stop();
}
