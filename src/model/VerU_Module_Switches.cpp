// The layer, sequencer, arpeggiator and sync switches of the editor.
#include "midi/MIDI_Module.h"
#include "model/Declaration_Module.h"
#include "model/ProgramViews.h"
#include "model/VerU_Module.h"

namespace VerU_Module {

bool PAR_SYNC = false;
bool PadLayer_SYNC = false;

namespace {

// NRPN numbers above the program parameters.
constexpr int kNrpnSequencerRun = 4188;
constexpr int kNrpnEditedLayer = 4190;
constexpr int kSequencerGroup = 17;
constexpr int kDisplayGroup = 24;

// PadSync and Panel can each return null when no such view exists, so both results are tested
// before use. The three pads share the one flag PadLayer_SYNC and so get the same check box state.
void ShowSyncState() {
  using carvelle::PadKind;
  for (PadKind pad : {PadKind::kMousePad, PadKind::kGenetics, PadKind::kMorpher}) {
    if (auto* box = carvelle::ProgramViews::PadSync(pad)) box->SetValue(PadLayer_SYNC);
  }
  if (auto* panel = carvelle::ProgramViews::Panel(0, kDisplayGroup)) panel->Sync_setValue(true);
}

}  // namespace

void Set_Sequencer_OnOff(int /*layer*/, int state, bool send) {
  if (state > 0) {
    // Both arpeggiators go off before the sequencer is started below; stopping the sequencer
    // leaves them as they are.
    Set_Arp_OnOff(0, 0, true);
    Set_Arp_OnOff(1, 0, true);
  }
  for (int layer : {0, 1}) {
    if (auto* panel = carvelle::ProgramViews::Panel(layer, kSequencerGroup)) panel->SeqPolyBut_Set(state);
  }
  Declaration_Module::EVL_EDIT.SequencerState = state;
  if (state != 0) {
    MIDI_Module::Runner_START();
  } else {
    MIDI_Module::Runner_STOP();
  }
  if (send) MIDI_Module::Send_NRPN(kNrpnSequencerRun, state);
}

void Set_Current_Layer(int layer, bool send) {
  // The field and NRPN 4190 know two layers; a received 5 means B.
  layer = layer == 0 ? 0 : 1;
  Declaration_Module::EVL_EDIT.EditB_ON = layer;
  // The clock followers stop on each call, even when the layer stays the same, and nothing here
  // starts them again.
  MIDI_Module::Runner_STOP();
  if (auto* panel = carvelle::ProgramViews::Panel(0, kDisplayGroup)) panel->sControl_SetValue(layer);
  // Sends the value after it was reduced to 0 or 1, so a received 5 goes out as 1.
  if (send) MIDI_Module::Send_NRPN(kNrpnEditedLayer, layer);
}

void Set_Arp_OnOff(int layer, int state, bool apply) {
  Declaration_Module::EVL_EDIT.SetArp(layer, state, apply);
}

QString LayerName(int layer) {
  return layer == 0 ? QStringLiteral("Layer A") : QStringLiteral("Layer B");
}

void set_PAR_SYNC(bool on) {
  PAR_SYNC = on;
  // The other flag is cleared whatever `on` is, so set_PAR_SYNC(false) leaves both off. Flags are
  // written before ShowSyncState, which reads them.
  PadLayer_SYNC = false;
  ShowSyncState();
}

void set_PAD_SYNC(bool on) {
  PadLayer_SYNC = on;
  PAR_SYNC = false;
  ShowSyncState();
}

void ResetSwitches() {
  // Writes the flags directly and leaves the views as they were.
  PAR_SYNC = false;
  PadLayer_SYNC = false;
}

}  // namespace VerU_Module
