#include "services/ProgramMidiOutput.h"

#include "midi/KeyboardSettings.h"
#include "midi/MidiConnection.h"
#include "services/InstrumentSysex.h"
#include "services/LayerState.h"
#include "services/MidiSetupTimers.h"

namespace carvelle {

void TransportOutput::SendNrpn(int n, int v) {
  MidiConnection::SendNrpn(carvelle::CurrentMidi(), n, v);
}
void TransportOutput::SendSysex(const QByteArray& message) {
  MidiConnection::SendSysex(carvelle::CurrentMidi(), message);
}
void TransportOutput::SendControlChange(int status, int data1, int data2) {
  MidiConnection::SendCc(carvelle::CurrentMidi(), status, data1, data2);
}
void TransportOutput::SendProgramChange(int status, int program) {
  MidiConnection::SendPr(carvelle::CurrentMidi(), status, program);
}
void TransportOutput::RequestDump(int type, int bank, int program) {
  InstrumentSysex::DumpRequest(type, bank, program);
}
void TransportOutput::StartSequencerCursor() {
  MidiConnection::RunnerStart(carvelle::CurrentMidi());
}
void TransportOutput::StopSequencerCursor() {
  MidiConnection::StopRunners(carvelle::CurrentMidi());
}
void TransportOutput::ResetNrpnReceiver() { carvelle::CurrentMidi().transport.ForgetNrpnNumber(); }
void TransportOutput::SetSendChannel(int channel) {
  carvelle::CurrentMidi().keyboard.midi_channel = channel;
}
int TransportOutput::SendChannel() const { return carvelle::CurrentMidi().keyboard.midi_channel; }
bool TransportOutput::InstrumentOnLine() const { return MidiSetupTimers::InstrumentAnswers(); }

}  // namespace carvelle
