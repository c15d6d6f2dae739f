/*
 * Puts free functions and global port state in front of one shared carvelle::Transport. The
 * senders, SysexFilter and the clock followers forward to ProgramTransport, adding what the
 * globals hold, such as the channel for NRPNs or the output port's name for edit-buffer dumps.
 * Reset returns the globals defined here and the transport to their start-up state.
 */
#include "midi/MIDI_Module.h"

#include "format/ModuleState.h"
#include "midi/KeyboardSettings.h"
#include "midi/MidiService.h"

namespace MIDI_Module {

int MIDI_IN_NUMBER = 0;
int MIDI_OUT_NUMBER = 0;
int MIDI_KBD_NUMBER = 0;
QString MIDI_IN_STRING;
QString MIDI_OUT_STRING;
QString MIDI_KBD_STRING;
// Port n is named at position n + 1, so the extra element makes up for the unused position 0.
std::array<QString, kMaxPorts + 1> MIDIPORT_IN_NAME;
std::array<QString, kMaxPorts + 1> MIDIPORT_OUT_NAME;
int MIDIPORT_IN_COUNT = 0;
int MIDIPORT_OUT_COUNT = 0;

bool RealTmCnt = false;
bool VsysexOn = false;
bool CCMapActive = false;
int xInterval = 10;

QByteArray SYSEXSTR;

namespace {

// The span only points into the array, so it is valid only while `data` lives unchanged.
std::span<const uint8_t> Bytes(const QByteArray& data) {
  return {reinterpret_cast<const uint8_t*>(data.constData()), static_cast<size_t>(data.size())};
}

}  // namespace

carvelle::Transport& ProgramTransport() {
  // Built on the first call, so code running during static initialization can already use it.
  static carvelle::Transport transport;
  return transport;
}

// ---- Sending ----

void Send_CC(int status, int data1, int data2) {
  ProgramTransport().SendControlChange(status, data1, data2);
}

void Send_NRPN(int n, int v) { ProgramTransport().SendNrpn(Key_Piano_Module::MIDI_CH, n, v); }

void Send_PR(int status, int program) { ProgramTransport().SendProgramChange(status, program); }

void Send_sysex(std::span<const uint8_t> message) { ProgramTransport().SendSysex(message); }

void Send_sysex(const QByteArray& message) { Send_sysex(Bytes(message)); }

void Send_sysexEB(std::span<const uint8_t> message) {
  ProgramTransport().SendEditBufferDump(message, MIDI_OUT_STRING);
}

void Send_sysexEB(const QByteArray& message) { Send_sysexEB(Bytes(message)); }

// ---- Receiving ----

void SysexFilter(std::span<const uint8_t> packet) {
  ProgramTransport().Receive(carvelle::PortRole::kInstrument, packet);
}

void SysexFilter(const QByteArray& packet) { SysexFilter(Bytes(packet)); }

// ---- MIDI-clock followers ----

void Runner_START() { ProgramTransport().StartClockFollowers(); }
void Runner_STOP() { ProgramTransport().StopClockFollowers(); }
void Runner_RUN_A() { ProgramTransport().FollowClock(0); }
void Runner_RUN_B() { ProgramTransport().FollowClock(1); }

void SetSequencerClockSource(const carvelle::SequencerClockSource* source) {
  ProgramTransport().SetSequencerClockSource(source);
}

void Reset() {
  MIDI_IN_NUMBER = MIDI_OUT_NUMBER = MIDI_KBD_NUMBER = 0;
  MIDI_IN_STRING.clear();
  MIDI_OUT_STRING.clear();
  MIDI_KBD_STRING.clear();
  MIDIPORT_IN_NAME.fill(QString());
  MIDIPORT_OUT_NAME.fill(QString());
  MIDIPORT_IN_COUNT = MIDIPORT_OUT_COUNT = 0;
  RealTmCnt = VsysexOn = CCMapActive = false;
  xInterval = 10;
  SYSEXSTR.clear();
  carvelle::Transport& transport = ProgramTransport();
  // A clock source must stay alive while set; unsetting it here leaves its owner free to destroy
  // it.
  transport.SetSequencerClockSource(nullptr);
  transport.ListenTo(nullptr);
  transport.SetOptions(carvelle::TransportOptions());
  transport.ResetReceiving();
}

namespace {
// Constructing this object at static initialization hands Reset to ModuleState.
const carvelle::ModuleState kState(&Reset);
}  // namespace

}  // namespace MIDI_Module
