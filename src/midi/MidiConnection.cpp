#include "midi/MidiConnection.h"

#include "format/SessionState.h"
#include "midi/KeyboardSettings.h"
#include "midi/MidiService.h"

namespace MidiConnection {

namespace {

std::span<const uint8_t> Bytes(const QByteArray& data) {
  return {reinterpret_cast<const uint8_t*>(data.constData()), static_cast<size_t>(data.size())};
}

}  // namespace

PortSelection& Ports() { return carvelle::SessionState::Of<PortSelection>(); }
SetupOptions& Options() { return carvelle::SessionState::Of<SetupOptions>(); }
OsUpdateTransfer& Transfer() { return carvelle::SessionState::Of<OsUpdateTransfer>(); }

carvelle::Transport& ProgramTransport() { return carvelle::SessionState::Of<carvelle::Transport>(); }

// ---- Sending ----

void SendCc(int status, int data1, int data2) {
  ProgramTransport().SendControlChange(status, data1, data2);
}

void SendNrpn(int n, int v) {
  ProgramTransport().SendNrpn(KeyboardSettings::Keyboard().midi_channel, n, v);
}

void SendPr(int status, int program) { ProgramTransport().SendProgramChange(status, program); }

void SendSysex(std::span<const uint8_t> message) { ProgramTransport().SendSysex(message); }

void SendSysex(const QByteArray& message) { SendSysex(Bytes(message)); }

void SendSysexEB(std::span<const uint8_t> message) {
  ProgramTransport().SendEditBufferDump(message, Ports().out_port_name);
}

void SendSysexEB(const QByteArray& message) { SendSysexEB(Bytes(message)); }

// ---- Receiving ----

void SysexFilter(std::span<const uint8_t> packet) {
  ProgramTransport().Receive(carvelle::PortRole::kInstrument, packet);
}

void SysexFilter(const QByteArray& packet) { SysexFilter(Bytes(packet)); }

// ---- MIDI-clock followers ----

void RunnerStart() { ProgramTransport().StartClockFollowers(); }
void StopRunners() { ProgramTransport().StopClockFollowers(); }
void RunnerRunA() { ProgramTransport().FollowClock(0); }
void RunnerRunB() { ProgramTransport().FollowClock(1); }

void SetSequencerClockSource(const carvelle::SequencerClockSource* source) {
  ProgramTransport().SetSequencerClockSource(source);
}

}  // namespace MidiConnection
