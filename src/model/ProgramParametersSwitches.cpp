// The layer, sequencer, arpeggiator and sync switches of the editor.
#include "format/ProgramFormat.h"
#include "model/EditBuffer.h"
#include "model/ProgramParameters.h"

namespace ProgramParameters {

namespace {

// Announces both flags together, because setting one link clears the other: the view of the
// cleared one would otherwise go on showing it as set.
void ShowSyncState(carvelle::EditBuffer& edit) {
  const carvelle::SyncSwitches& switches = edit.sync_switches();
  emit edit.display().PadSyncChanged(switches.pad_layers_linked);
  emit edit.parameter_signals().LayerSyncChanged(switches.layers_linked);
}

}  // namespace

void SetSequencerOnOff(carvelle::EditBuffer& edit, int /*layer*/, int state, bool send) {
  if (state > 0) {
    // The arpeggiators of both layers are switched off before the new run state is announced,
    // stored or sent.
    SetArpOnOff(edit, 0, 0, true);
    SetArpOnOff(edit, 1, 0, true);
  }
  emit edit.parameter_signals().SequencerSwitched(state);
  edit.program().sequencer_state = state;
  carvelle::MidiOutput& output = edit.output();
  if (state != 0) {
    output.StartSequencerCursor();
  } else {
    output.StopSequencerCursor();
  }
  if (send) output.SendNrpn(carvelle::kNrpnSequencerRun, state);
}

void SetCurrentLayer(carvelle::EditBuffer& edit, int layer, bool send) {
  // The field and NRPN 4190 know two layers; a received 5 means B.
  layer = layer == 0 ? 0 : 1;
  edit.program().edited_layer = layer;
  // Runs on every call, also when `layer` is already the edited one, and comes before the views
  // hear of the change.
  edit.output().StopSequencerCursor();
  emit edit.parameter_signals().EditedLayerChanged(layer);
  if (send) edit.output().SendNrpn(carvelle::kNrpnEditedLayer, layer);
}

void SetArpOnOff(carvelle::EditBuffer& edit, int layer, int state, bool apply) {
  edit.program().SetArp(layer, state, apply);
}

void ToggleArp(carvelle::EditBuffer& edit, int layer) {
  ProgramRecord& program = edit.program();
  if (layer == 0) {
    // Any byte above 0 counts as on, so 1 gives 0 and 0 gives 1. The one value goes to both the
    // record and the NRPN, which keeps them in step.
    const int value = program.ArpAOn() ? 0 : 1;
    program.SetParamChangeA(carvelle::kArpSwitchByte, value);
    edit.output().SendNrpn(carvelle::kArpSwitchByte, value);
  } else {
    // Layer B's twin lies kLayerSize higher, both as byte offset and as NRPN number, so `n` serves
    // both calls.
    const int n = carvelle::kLayerSize + carvelle::kArpSwitchByte;
    const int value = program.ArpBOn() ? 0 : 1;
    program.SetParamChangeB(n, value);
    edit.output().SendNrpn(n, value);
  }
}

QString LayerName(int layer) {
  return layer == 0 ? QStringLiteral("Layer A") : QStringLiteral("Layer B");
}

void SetParSync(carvelle::EditBuffer& edit, bool on) {
  edit.sync_switches().layers_linked = on;
  // Cleared when `on` is false too, so switching this link off leaves neither set. Both flags must
  // be written before ShowSyncState reads them.
  edit.sync_switches().pad_layers_linked = false;
  ShowSyncState(edit);
}

void SetPadSync(carvelle::EditBuffer& edit, bool on) {
  edit.sync_switches().pad_layers_linked = on;
  edit.sync_switches().layers_linked = false;
  ShowSyncState(edit);
}

}  // namespace ProgramParameters
