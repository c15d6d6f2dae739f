#pragma once

#include <functional>

#include "midi/ReceivedChangeTarget.h"

namespace carvelle {

// Where received parameter changes and program selections go in the running
// program: the edit buffer (EditorMemory::edit_buffer) through its
// single-parameter changes, the parameter table's map and ranges
// (ProgramParameters::nrpn_parameters, ParV), the layer and sequencer switches, and the
// stored banks. MidiSetupTimers uses it unless another target is registered.
class EditBufferTarget : public ReceivedChangeTarget {
 public:
  int ParameterIndex(int n) const override;
  bool ParameterRange(int index, int* min, int* max) const override;
  void SetParamChangeA(int index, int value) override;
  void SetParamChangeB(int index, int value) override;
  void SetCurrentLayer(int layer) override;
  void SetSequencerOnOff(int layer, bool on) override;
  void SetUnisonMaximum(int maximum) override;
  void MainParameter(int n, int v) override;
  void LoadStoredProgram(int bank, int program) override;

  // The global settings panel takes received global NRPNs here; until it
  // registers they are dropped.
  std::function<void(int n, int v)> main_parameter;

  // The session's target, made on first use.
  static EditBufferTarget& Default();
};

// Points the MIDI window's received-change queue at the edit buffer.
// Called at start-up once the edit buffer exists.
void ConnectEditBuffer();

}  // namespace carvelle
