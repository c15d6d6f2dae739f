#pragma once

#include "midi/MidiObservers.h"

namespace carvelle {

// What the MIDI transport's received changes reach: the edit buffer
// Declaration_Module::EVL_EDIT through its single-parameter changes, the
// layer and sequencer switches, and the stored banks for a received
// program change. Nothing here sends anything back.
class EditBufferLink : public ReceivedChangeTarget {
 public:
  int ParameterIndex(int n) const override;
  // Byte parameters with a range answer it; a 16-bit pair answers false,
  // its value is limited to 0..999 by the change itself.
  bool ParameterRange(int index, int* min, int* max) const override;
  void SetParamChange_A(int index, int value) override;
  void SetParamChange_B(int index, int value) override;
  void Set_Current_Layer(int layer) override;
  void Set_Sequencer_OnOff(int layer, bool on) override;
  void SetUnisonMaximum(int maximum) override;
  // A slot that never held a program leaves the edit buffer as it is.
  void LoadStoredProgram(int bank, int program) override;
};

// Registers one EditBufferLink with the MIDI window's received-change
// queue. Called at start-up once the edit buffer exists.
void ConnectEditBuffer();

}  // namespace carvelle
