#include "services/ProgramMidiOutput.h"

#include "midi/KeyboardSettings.h"
#include "midi/MidiConnection.h"
#include "services/InstrumentSysex.h"
#include "services/MidiSetupTimers.h"

namespace carvelle {

void TransportOutput::SendNrpn(int n, int v) { MidiConnection::SendNrpn(n, v); }
void TransportOutput::SendSysex(const QByteArray& message) { MidiConnection::SendSysex(message); }
void TransportOutput::SendControlChange(int status, int data1, int data2) {
  MidiConnection::SendCc(status, data1, data2);
}
void TransportOutput::SendProgramChange(int status, int program) {
  MidiConnection::SendPr(status, program);
}
void TransportOutput::RequestDump(int type, int bank, int program) {
  InstrumentSysex::DumpRequest(type, bank, program);
}
void TransportOutput::StartSequencerCursor() { MidiConnection::RunnerStart(); }
void TransportOutput::StopSequencerCursor() { MidiConnection::StopRunners(); }
void TransportOutput::ResetNrpnReceiver() { MidiConnection::ProgramTransport().ForgetNrpnNumber(); }
void TransportOutput::SetSendChannel(int channel) {
  KeyboardSettings::Keyboard().midi_channel = channel;
}
int TransportOutput::SendChannel() const { return KeyboardSettings::Keyboard().midi_channel; }
bool TransportOutput::InstrumentOnLine() const { return MidiSetupTimers::InstrumentAnswers(); }

}  // namespace carvelle
