#pragma once

namespace carvelle {

// What received parameter changes and program selections reach in the
// editor: the edit buffer, the parameter table, the layer and sequencer
// switches and the global settings panel. The transport applies received
// data only through this interface, with the echo guard on.
class ReceivedChangeTarget {
 public:
  virtual ~ReceivedChangeTarget() = default;
  // The parameter index NRPN `n` (0..4095) names, 0 when it names none
  // (parameter 0 itself is index 0 of NRPN 0).
  virtual int ParameterIndex(int n) const { return n; }
  // The value range of parameter `index`; false when unknown.
  virtual bool ParameterRange(int index, int* min, int* max) const {
    (void)index, (void)min, (void)max;
    return false;
  }
  virtual void SetParamChangeA(int index, int value) { (void)index, (void)value; }
  virtual void SetParamChangeB(int index, int value) { (void)index, (void)value; }
  // Switches the edited layer (0 A, 1 B) without sending.
  virtual void SetCurrentLayer(int layer) { (void)layer; }
  // Switches the sequencer of `layer` without sending.
  virtual void SetSequencerOnOff(int layer, bool on) { (void)layer, (void)on; }
  // The unison-mode maximum (8 or 16), which its value texts depend on.
  virtual void SetUnisonMaximum(int maximum) { (void)maximum; }
  // A received global-settings NRPN (4096 and up).
  virtual void MainParameter(int n, int v) { (void)n, (void)v; }
  // The edit buffer copies stored program (bank 0..11, program 0..127) and
  // shows it.
  virtual void LoadStoredProgram(int bank, int program) { (void)bank, (void)program; }
};

}  // namespace carvelle
