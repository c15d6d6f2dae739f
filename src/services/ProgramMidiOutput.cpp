#include "services/ProgramMidiOutput.h"

#include "format/SessionState.h"
#include "midi/KeyboardSettings.h"
#include "services/MIDI_IO.h"
#include "midi/MIDI_Module.h"
#include "services/Ulm_MIDI_Module.h"

namespace carvelle {

namespace {

class TransportOutput final : public MidiOutput {
 public:
  void SendNrpn(int n, int v) override { MIDI_Module::Send_NRPN(n, v); }
  void SendSysex(const QByteArray& message) override { MIDI_Module::Send_sysex(message); }
  void SendControlChange(int status, int data1, int data2) override {
    MIDI_Module::SendCc(status, data1, data2);
  }
  void SendProgramChange(int status, int program) override {
    MIDI_Module::SendPr(status, program);
  }
  void RequestDump(int type, int bank, int program) override {
    Ulm_MIDI_Module::DumpRequest(type, bank, program);
  }
  void StartSequencerCursor() override { MIDI_Module::RunnerStart(); }
  void StopSequencerCursor() override { MIDI_Module::Runner_STOP(); }
  void ResetNrpnReceiver() override { MIDI_Module::ProgramTransport().ForgetNrpnNumber(); }
  void SetSendChannel(int channel) override { Key_Piano_Module::Keyboard().MIDI_CH = channel; }
  int SendChannel() const override { return Key_Piano_Module::Keyboard().MIDI_CH; }
  bool InstrumentOnLine() const override { return MIDI_IO::InstrumentAnswers(); }
};

}  // namespace

MidiOutput& ProgramMidiOutput() { return SessionState::Of<TransportOutput>(); }

}  // namespace carvelle
