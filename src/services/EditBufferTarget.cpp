/*
 * Turns received parameter changes and program selections into changes of the edit buffer, the
 * layer and sequencer switches and the parameter table. ParameterIndex maps a received number to a
 * parameter index, ParameterRange gives the limits for that index, and the index then belongs to
 * one of the two SetParamChange methods. Indexes and slots outside the tables are ignored or
 * answered with 0 or false.
 */
#include "services/EditBufferTarget.h"

#include "format/ProgramFormat.h"
#include "format/SessionState.h"
#include "model/EditorMemory.h"
#include "model/ProgramParameters.h"
#include "services/MidiSetupTimers.h"

namespace carvelle {

namespace {
// The table row of the unison mode, whose maximum the instrument switches.
constexpr int kUnisonControl = 124;
}  // namespace

int EditBufferTarget::ParameterIndex(int n) const {
  // A number outside the map answers 0, which a caller cannot tell from an entry that holds 0.
  if (n < 0 || n >= static_cast<int>(ProgramParameters::Table().nrpn_parameters.size())) return 0;
  return ProgramParameters::Table().nrpn_parameters[static_cast<size_t>(n)];
}

// On false neither *min nor *max is written, so the answer has to be tested before they are used.
bool EditBufferTarget::ParameterRange(int index, int* min, int* max) const {
  if (index < 0 || index >= kProgramSize) return false;
  const ParamDef& def = ProgramParameters::Table().param_defs[static_cast<size_t>(index)];
  // A 16-bit pair has no byte range here: the change itself limits it to 0..999.
  if (def.is_msb || def.Max <= def.Min) return false;
  *min = def.Min;
  *max = def.Max;
  return true;
}

void EditBufferTarget::SetParamChangeA(int index, int value) {
  // Indexes below kLayerSize belong here, those from kLayerSize up to kProgramSize - 1 to
  // SetParamChangeB; an index given to the wrong method does nothing.
  if (index >= 0 && index < kLayerSize)
    EditorMemory::State().edit_buffer.SetParamChangeA(index, value);
}

void EditBufferTarget::SetParamChangeB(int index, int value) {
  if (index >= kLayerSize && index < kProgramSize)
    EditorMemory::State().edit_buffer.SetParamChangeB(index, value);
}

void EditBufferTarget::SetCurrentLayer(int layer) {
  ProgramParameters::SetCurrentLayer(layer, false);
}

void EditBufferTarget::SetSequencerOnOff(int layer, bool on) {
  ProgramParameters::SetSequencerOnOff(layer, on ? 1 : 0, false);
}

void EditBufferTarget::SetUnisonMaximum(int maximum) {
  // This changes the shared table, so ParameterRange answers with the new maximum from here on.
  ProgramParameters::Table().param_defs[kUnisonControl].Max = maximum;
}

void EditBufferTarget::MainParameter(int n, int v) {
  if (main_parameter) main_parameter(n, v);
}

void EditBufferTarget::LoadStoredProgram(int bank, int program) {
  if (bank < 0 || bank >= kBankCount || program < 0 || program >= kProgramsPerBank) return;
  ProgramRecord& edit = EditorMemory::State().edit_buffer;
  const ProgramRecord& stored =
      EditorMemory::State().stored_banks[static_cast<size_t>(bank)][static_cast<size_t>(program)];
  if (!stored.OK()) return;  // a slot never filled leaves the edit buffer alone
  edit.CopyFrom(stored);
  // Must follow the copy, so that the program just loaded is the one displayed.
  edit.DisplaySound();
}

EditBufferTarget& EditBufferTarget::Default() { return SessionState::Of<EditBufferTarget>(); }

void ConnectEditBuffer() {
  MidiSetupTimers::Get().SetReceivedChangeTarget(&EditBufferTarget::Default());
}

}  // namespace carvelle
