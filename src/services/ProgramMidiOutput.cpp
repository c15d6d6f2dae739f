/*
 * Carries the editor's MIDI output calls to the connection, the dump requests and the on-line
 * check, all working on the one MIDI state behind midi_. The methods add no checks or buffering,
 * so arguments arrive as the caller gave them.
 */
#include "services/ProgramMidiOutput.h"

#include "midi/KeyboardSettings.h"
#include "midi/MidiConnection.h"
#include "midi/MidiState.h"
#include "services/InstrumentSysex.h"
#include "services/MidiSetupTimers.h"

namespace carvelle {

void TransportOutput::SendNrpn(int n, int v) {
  MidiConnection::SendNrpn(midi_, n, v);
}
void TransportOutput::SendSysex(const QByteArray& message) {
  MidiConnection::SendSysex(midi_, message);
}
// The status byte must already include the channel, as SelectBankProgram adds it; SendChannel is
// not consulted here.
void TransportOutput::SendControlChange(int status, int data1, int data2) {
  MidiConnection::SendCc(midi_, status, data1, data2);
}
void TransportOutput::SendProgramChange(int status, int program) {
  MidiConnection::SendPr(midi_, status, program);
}
void TransportOutput::RequestDump(int type, int bank, int program) {
  InstrumentSysex::DumpRequest(midi_, type, bank, program);
}
void TransportOutput::StartSequencerCursor() {
  MidiConnection::RunnerStart(midi_);
}
void TransportOutput::StopSequencerCursor() {
  MidiConnection::StopRunners(midi_);
}
void TransportOutput::ResetNrpnReceiver() { midi_.transport.ForgetNrpnNumber(); }
// Writes the same field SendChannel reads, so the next caller that builds a status byte from it
// uses the new channel.
void TransportOutput::SetSendChannel(int channel) {
  midi_.keyboard.midi_channel = channel;
}
int TransportOutput::SendChannel() const { return midi_.keyboard.midi_channel; }
bool TransportOutput::InstrumentOnLine() const { return MidiSetupTimers::InstrumentAnswers(midi_); }

}  // namespace carvelle
