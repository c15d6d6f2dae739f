/*
 * Forwards sending, receiving and clock following to the Transport inside the MidiState passed in.
 * No state is kept here, so each call acts on the caller's session. That state also supplies two
 * values the callers don't pass: the keyboard channel for NRPNs and the output port name for
 * edit-buffer dumps.
 */
#include "midi/MidiConnection.h"

#include "midi/MidiState.h"

namespace MidiConnection {

namespace {

std::span<const uint8_t> Bytes(const QByteArray& data) {
  // No bytes are copied, so the span must not outlive `data`.
  return {reinterpret_cast<const uint8_t*>(data.constData()), static_cast<size_t>(data.size())};
}

}  // namespace

// ---- Sending ----

void SendCc(carvelle::MidiState& midi, int status, int data1, int data2) {
  midi.transport.SendControlChange(status, data1, data2);
}

void SendNrpn(carvelle::MidiState& midi, int n, int v) {
  // Parameter 4190 with value 1 goes out as CC 99 = 32, CC 98 = 94, CC 6 = 0 and CC 38 = 1.
  midi.transport.SendNrpn(midi.keyboard.midi_channel, n, v);
}

void SendPr(carvelle::MidiState& midi, int status, int program) {
  midi.transport.SendProgramChange(status, program);
}

void SendSysex(carvelle::MidiState& midi, std::span<const uint8_t> message) {
  midi.transport.SendSysex(message);
}

void SendSysex(carvelle::MidiState& midi, const QByteArray& message) {
  SendSysex(midi, Bytes(message));
}

void SendSysexEB(carvelle::MidiState& midi, std::span<const uint8_t> message) {
  // The name sets the packet size: a 60-byte dump takes 20 packets of 3 bytes, or 5 of 12 when the
  // name begins with "re".
  midi.transport.SendEditBufferDump(message, midi.ports.out_port_name);
}

void SendSysexEB(carvelle::MidiState& midi, const QByteArray& message) {
  SendSysexEB(midi, Bytes(message));
}

// ---- Receiving ----

void SysexFilter(carvelle::MidiState& midi, std::span<const uint8_t> packet) {
  midi.transport.Receive(carvelle::PortRole::kInstrument, packet);
}

void SysexFilter(carvelle::MidiState& midi, const QByteArray& packet) {
  SysexFilter(midi, Bytes(packet));
}

// ---- MIDI-clock followers ----

void RunnerStart(carvelle::MidiState& midi) { midi.transport.StartClockFollowers(); }
void StopRunners(carvelle::MidiState& midi) { midi.transport.StopClockFollowers(); }
void RunnerRunA(carvelle::MidiState& midi) { midi.transport.FollowClock(0); }
void RunnerRunB(carvelle::MidiState& midi) { midi.transport.FollowClock(1); }

void SetSequencerClockSource(carvelle::MidiState& midi,
                             const carvelle::SequencerClockSource* source) {
  midi.transport.SetSequencerClockSource(source);
}

}  // namespace MidiConnection
