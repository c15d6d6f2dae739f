// The layer, sequencer, arpeggiator and sync switches of the editor.
#include "format/ProgramFormat.h"
#include "model/EditBuffer.h"
#include "model/EditorMemory.h"
#include "model/ProgramParameters.h"

namespace ProgramParameters {

namespace {

// The session's announcer the edit buffer links to; null while none is.
carvelle::EditBuffer* Announcer() { return EditorMemory::State().edit_buffer.Changes(); }

// The way out of that announcer: the switches send nothing while none is
// linked.
carvelle::MidiOutput* Output() {
  carvelle::EditBuffer* changes = Announcer();
  return changes != nullptr ? &changes->output() : nullptr;
}

void ShowSyncState(const carvelle::SyncSwitches& switches) {
  carvelle::EditBuffer* changes = Announcer();
  if (changes == nullptr) return;
  emit changes->display().PadSyncChanged(switches.pad_layers_linked);
  emit changes->parameter_signals().LayerSyncChanged(switches.layers_linked);
}

}  // namespace

void SetSequencerOnOff(int /*layer*/, int state, bool send) {
  if (state > 0) {
    SetArpOnOff(0, 0, true);
    SetArpOnOff(1, 0, true);
  }
  if (carvelle::EditBuffer* changes = Announcer()) {
    emit changes->parameter_signals().SequencerSwitched(state);
  }
  EditorMemory::State().edit_buffer.sequencer_state = state;
  carvelle::MidiOutput* output = Output();
  if (output == nullptr) return;
  if (state != 0) {
    output->StartSequencerCursor();
  } else {
    output->StopSequencerCursor();
  }
  if (send) output->SendNrpn(carvelle::kNrpnSequencerRun, state);
}

void SetCurrentLayer(int layer, bool send) {
  // The field and NRPN 4190 know two layers; a received 5 means B.
  layer = layer == 0 ? 0 : 1;
  EditorMemory::State().edit_buffer.edited_layer = layer;
  carvelle::EditBuffer* changes = Announcer();
  if (changes == nullptr) return;
  changes->output().StopSequencerCursor();
  emit changes->parameter_signals().EditedLayerChanged(layer);
  if (send) changes->output().SendNrpn(carvelle::kNrpnEditedLayer, layer);
}

void SetArpOnOff(int layer, int state, bool apply) {
  EditorMemory::State().edit_buffer.SetArp(layer, state, apply);
}

void ToggleArp(int layer) {
  ProgramRecord& edit = EditorMemory::State().edit_buffer;
  if (layer == 0) {
    const int value = edit.ArpAOn() ? 0 : 1;
    edit.SetParamChangeA(carvelle::kArpSwitchByte, value);
    if (carvelle::MidiOutput* output = Output()) output->SendNrpn(carvelle::kArpSwitchByte, value);
  } else {
    const int n = carvelle::kLayerSize + carvelle::kArpSwitchByte;
    const int value = edit.ArpBOn() ? 0 : 1;
    edit.SetParamChangeB(n, value);
    if (carvelle::MidiOutput* output = Output()) output->SendNrpn(n, value);
  }
}

QString LayerName(int layer) {
  return layer == 0 ? QStringLiteral("Layer A") : QStringLiteral("Layer B");
}

void SetParSync(carvelle::SyncSwitches& switches, bool on) {
  switches.layers_linked = on;
  switches.pad_layers_linked = false;
  ShowSyncState(switches);
}

void SetPadSync(carvelle::SyncSwitches& switches, bool on) {
  switches.pad_layers_linked = on;
  switches.layers_linked = false;
  ShowSyncState(switches);
}

}  // namespace ProgramParameters
