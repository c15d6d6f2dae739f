#pragma once

#include "model/MidiOutput.h"

namespace carvelle {

struct MidiState;

// The program's transport as the model's outgoing side: NRPNs, SysEx and
// short messages go out through the MidiConnection senders, dump requests
// through InstrumentSysex, the sequencer cursor through the clock
// followers, the channel is the MIDI state's keyboard.midi_channel, and the
// instrument counts as on-line as MidiSetupTimers::InstrumentAnswers says.
// It keeps nothing itself; the Session owns the program's and hands it down
// (Session::output()).
class TransportOutput final : public MidiOutput {
 public:
  // `midi` must outlive the calls made through this output; it need not be
  // made yet (the Session makes this output before its MIDI state).
  explicit TransportOutput(MidiState& midi) : midi_(midi) {}
  TransportOutput(const TransportOutput&) = delete;
  TransportOutput& operator=(const TransportOutput&) = delete;

  void SendNrpn(int n, int v) override;
  void SendSysex(const QByteArray& message) override;
  void SendControlChange(int status, int data1, int data2) override;
  void SendProgramChange(int status, int program) override;
  void RequestDump(int type, int bank, int program) override;
  void StartSequencerCursor() override;
  void StopSequencerCursor() override;
  void ResetNrpnReceiver() override;
  void SetSendChannel(int channel) override;
  int SendChannel() const override;
  bool InstrumentOnLine() const override;

 private:
  MidiState& midi_;
};

}  // namespace carvelle
