#pragma once

#include <QByteArray>

#include <cstdint>
#include <span>

namespace carvelle {

// Windows and panels that the transport tells about traffic and state. The
// core calls these interfaces; the windows implement them and register with
// the setters in MIDI_Module.h. Each method has an empty default, so a
// window implements only what it shows. All calls come on the GUI thread.

// The developer windows that log the traffic: each complete message and
// each NRPN pair, received and sent. Nothing is reported while none is
// registered.
class MidiTrafficView {
 public:
  virtual ~MidiTrafficView() = default;
  virtual void MessageReceived(std::span<const uint8_t> message) { (void)message; }
  virtual void MessageSent(std::span<const uint8_t> message) { (void)message; }
  virtual void NrpnReceived(int nrpn, int value) { (void)nrpn, (void)value; }
  virtual void NrpnSent(int nrpn, int value) { (void)nrpn, (void)value; }
};

// The three activity lights of the main window's top frame.
class MidiActivityView {
 public:
  virtual ~MidiActivityView() = default;
  virtual void Trigger_IN() {}
  virtual void Trigger_OUT() {}
  virtual void Trigger_KBD() {}
};

// The on-line indicator of the main window: a connection check arms its
// one-shot timer, which repaints the indicator after `period_ms`.
class OnlineIndicatorView {
 public:
  virtual ~OnlineIndicatorView() = default;
  virtual void StartOnlineTimer(int period_ms) { (void)period_ms; }
};

// The on-screen keyboard and the split-point picker.
class KeyboardView {
 public:
  virtual ~KeyboardView() = default;
  // Keys lit by notes from the instrument's port.
  virtual void NoteON(int note) { (void)note; }
  virtual void NoteOFF(int note) { (void)note; }
  // Keys lit by notes from the controller keyboard.
  virtual void NoteON_R(int note) { (void)note; }
  virtual void NoteOFF_R(int note) { (void)note; }
  // The split-point window takes a played key.
  virtual void SetSplitNote(int note) { (void)note; }
};

// The play-step cursors of the sequencer panels (layer 0 = A, 1 = B) and of
// the sequencer window's step ruler.
class SequencerCursorView {
 public:
  virtual ~SequencerCursorView() = default;
  virtual void runner_Pulse(int layer, int step) { (void)layer, (void)step; }
  virtual void runner_Stop(int layer) { (void)layer; }
  // The sequencer window: the layer it shows (0 or 1), or -1 when closed.
  virtual int SequencerWindowLayer() const { return -1; }
  virtual void ruler_Pulse(int step) { (void)step; }
  virtual void ruler_Stop() {}
};

}  // namespace carvelle

namespace carvelle {

// What received parameter changes and program selections reach in the
// editor: the edit buffer, the parameter table, the layer and sequencer
// switches and the global settings panel. The transport applies received
// data only through this interface, as the instrument's changes.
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
  virtual void SetParamChange_A(int index, int value) { (void)index, (void)value; }
  virtual void SetParamChange_B(int index, int value) { (void)index, (void)value; }
  // Switches the edited layer (0 A, 1 B) without sending.
  virtual void Set_Current_Layer(int layer) { (void)layer; }
  // Switches the sequencer of `layer` without sending.
  virtual void Set_Sequencer_OnOff(int layer, bool on) { (void)layer, (void)on; }
  // The unison-mode maximum (8 or 16), which its value texts depend on.
  virtual void SetUnisonMaximum(int maximum) { (void)maximum; }
  // A received global-settings NRPN (4096 and up).
  virtual void MAIN_Parameter(int n, int v) { (void)n, (void)v; }
  // The edit buffer copies stored program (bank 0..11, program 0..127) and
  // shows it.
  virtual void LoadStoredProgram(int bank, int program) { (void)bank, (void)program; }
};

}  // namespace carvelle

namespace carvelle {

// What the MIDI-clock step followers read of the edit buffer and its
// sequencer, each time a clock arrives.
class SequencerClockSource {
 public:
  virtual ~SequencerClockSource() = default;
  // MIDI clocks per sequencer step of `layer` (0 A, 1 B): 48, 24, 12, 8, 6,
  // 4 or 3.
  virtual int getClockDivider(int layer) const = 0;
  // Index of the last step of `layer`'s sequence, from 0.
  virtual int SeqLen(int layer) const = 0;
  // The layer being edited, 0 or 1.
  virtual int EditB_ON() const = 0;
  // Both layers have the same tempo and clock divide.
  virtual bool is_BPM_and_ClkDiv_the_same() const = 0;
  // A/B mode: 0 normal, 1 split, 2 stack.
  virtual int get_ABmode() const = 0;
};

}  // namespace carvelle
