/*
 * Carries changes that arrive over MIDI into the edit buffer and the control tables.
 * ConnectEditBuffer registers one link object with MIDI_IO; its methods check indices, then
 * forward to VerU_Module or EVL_EDIT.
 */
#include "model/EditBufferLink.h"

#include "controls/param/KvoVirCont.h"
#include "midi/MIDI_IO.h"
#include "model/Declaration_Module.h"
#include "model/VerU_Module.h"

namespace carvelle {
namespace {

// The control whose Max is the unison voice count read by the unison
// value texts; it carries no parameter.
constexpr int kVoiceCountControl = 124;

// Null both for an index out of range and for a slot without a control, so callers test once; the
// table keeps ownership.
const KvoVirCont* Control(int index) {
  if (index < 0 || index >= kProgramSize) return nullptr;
  return VerU_Module::ParV[static_cast<size_t>(index)].get();
}

}  // namespace

int EditBufferLink::ParameterIndex(int n) const {
  if (n < 0 || n >= kProgramSize) return 0;
  return VerU_Module::PAMP[static_cast<size_t>(n)];
}

// On false, min and max stay unwritten; an empty range such as 0..0 counts as none.
bool EditBufferLink::ParameterRange(int index, int* min, int* max) const {
  const KvoVirCont* c = Control(index);
  if (c == nullptr || c->is_MSB || c->Max <= c->Min) return false;
  *min = c->Min;
  *max = c->Max;
  return true;
}

void EditBufferLink::SetParamChange_A(int index, int value) {
  if (index >= 0 && index < kLayerSize) Declaration_Module::EVL_EDIT.SetParamChange_A(index, value);
}

// The index stays program-wide: layer B starts at kLayerSize and is not rebased to 0.
void EditBufferLink::SetParamChange_B(int index, int value) {
  if (index >= kLayerSize && index < kProgramSize) Declaration_Module::EVL_EDIT.SetParamChange_B(index, value);
}

void EditBufferLink::Set_Current_Layer(int layer) { VerU_Module::Set_Current_Layer(layer, false); }

void EditBufferLink::Set_Sequencer_OnOff(int layer, bool on) {
  VerU_Module::Set_Sequencer_OnOff(layer, on ? 1 : 0, false);
}

void EditBufferLink::SetUnisonMaximum(int maximum) {
  if (auto& control = VerU_Module::ParV[kVoiceCountControl]) control->Max = maximum;
}

void EditBufferLink::LoadStoredProgram(int bank, int program) {
  if (bank < 0 || bank >= kBankCount || program < 0 || program >= kProgramsPerBank) return;
  const PX_program& stored = Declaration_Module::PX_PROG[static_cast<size_t>(bank)][static_cast<size_t>(program)];
  // An unloaded slot leaves the edit buffer as it was.
  if (!stored.OK()) return;
  Declaration_Module::EVL_EDIT.CopyFrom(stored);
  Declaration_Module::EVL_EDIT.Display_Sound();
}

void ConnectEditBuffer() {
  // Static, because MIDI_IO is handed its address, which must outlive this call.
  static EditBufferLink link;
  MIDI_IO::Get().SetReceivedChangeTarget(&link);
}

}  // namespace carvelle
