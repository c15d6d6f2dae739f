#include "services/ProgramMidiOutput.h"

#include "format/SessionState.h"
#include "midi/KeyboardSettings.h"
#include "midi/MidiConnection.h"
#include "services/InstrumentSysex.h"
#include "services/MidiSetupTimers.h"

namespace carvelle {

namespace {

class TransportOutput final : public MidiOutput {
 public:
  void SendNrpn(int n, int v) override { MidiConnection::SendNrpn(n, v); }
  void SendSysex(const QByteArray& message) override { MidiConnection::SendSysex(message); }
  void SendControlChange(int status, int data1, int data2) override {
    MidiConnection::SendCc(status, data1, data2);
  }
  void SendProgramChange(int status, int program) override {
    MidiConnection::SendPr(status, program);
  }
  void RequestDump(int type, int bank, int program) override {
    InstrumentSysex::DumpRequest(type, bank, program);
  }
  void StartSequencerCursor() override { MidiConnection::RunnerStart(); }
  void StopSequencerCursor() override { MidiConnection::StopRunners(); }
  void ResetNrpnReceiver() override { MidiConnection::ProgramTransport().ForgetNrpnNumber(); }
  void SetSendChannel(int channel) override { KeyboardSettings::Keyboard().MIDI_CH = channel; }
  int SendChannel() const override { return KeyboardSettings::Keyboard().MIDI_CH; }
  bool InstrumentOnLine() const override { return MidiSetupTimers::InstrumentAnswers(); }
};

}  // namespace

MidiOutput& ProgramMidiOutput() { return SessionState::Of<TransportOutput>(); }

}  // namespace carvelle
