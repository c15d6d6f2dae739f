#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <span>

#include "midi/SequencerClockSource.h"
#include "midi/Transport.h"

// The program's MIDI: port state, the options of the MIDI setup window, and
// the program's carvelle::Transport with callers for its senders, its
// receiving and its MIDI-clock step followers. Everything runs on the GUI
// thread.
namespace MidiConnection {

// ---- Ports ----
inline constexpr int kMaxPorts = 128;
struct PortSelection {
  // Indices into the last listing; -1 = none.
  int in_port = 0;
  int out_port = 0;
  int keyboard_port = 0;
  // Display names of the ports last activated; saved in the port file.
  QString in_port_name;
  QString out_port_name;
  QString keyboard_port_name;
  // Names of the last listing at positions 1..COUNT; position 0 is unused.
  std::array<QString, kMaxPorts + 1> MIDIPORT_IN_NAME;
  std::array<QString, kMaxPorts + 1> MIDIPORT_OUT_NAME;
  int in_port_count = 0;
  int out_port_count = 0;
};
// This session's ports.
PortSelection& Ports();

// ---- Options of the MIDI setup window ----
struct SetupOptions {
  bool RealTmCnt = false;    // saved option, consulted by no MIDI path
  bool VsysexOn = false;     // saved option, consulted by no MIDI path
  bool CCMapActive = false;  // not saved, consulted by no MIDI path
  int xInterval = 10;        // transmission-delay setting shown by the window
};
// This session's options.
SetupOptions& Options();

// ---- Transfers ----
struct OsUpdateTransfer {
  QByteArray os_update_bytes;  // the operating-system update being sent
};
// This session's transfer.
OsUpdateTransfer& Transfer();

// The transport every message of the program goes out and comes in
// through. The session's, made on first use, listening to the service MIDI
// start-up was given; lives as long as the session. Renewing the session's
// objects makes it anew: listening to nothing, with no clock source and no
// connections to its signals.
carvelle::Transport& ProgramTransport();

// ---- Sending ----
// All sends go through ProgramTransport() to the open output of the current
// service and do nothing when there is none. Values are passed on
// unchanged: callers keep data bytes in 0..127 and NRPN numbers and values
// in 0..16383.

// Sends the three-byte message `status data1 data2`.
void SendCc(int status, int data1, int data2);
// Sends parameter `n` = `v` as CC 99 (n div 128), CC 98 (n mod 128), CC 6
// (v div 128), CC 38 (v mod 128) on the current channel. Does not look at the
// origin of the change; callers do.
void SendNrpn(int n, int v);
// Sends the two-byte message `status program`.
void SendPr(int status, int program);
// Sends a complete SysEx message (requests, program dumps, the sample-name
// request, the OS update) in packets of 256 bytes.
void SendSysex(std::span<const uint8_t> message);
void SendSysex(const QByteArray& message);
// Sends an edit-buffer dump: under 50 bytes whole, else packets of 3 bytes,
// or 12 when out_port_name begins with "re" (any case).
void SendSysexEB(std::span<const uint8_t> message);
void SendSysexEB(const QByteArray& message);

// ---- Receiving ----
// Hands one packet to ProgramTransport() as received from the instrument's
// input port (carvelle::Transport::Receive). The packet is taken as a piece
// of a byte stream: running status and real-time bytes in between are
// understood, a SysEx message may span packets.
void SysexFilter(std::span<const uint8_t> packet);
void SysexFilter(const QByteArray& packet);

// ---- MIDI-clock followers ----
// The followers of ProgramTransport(): start, stop, one clock for layer A,
// one for layer B.
void RunnerStart();
void StopRunners();
void RunnerRunA();
void RunnerRunB();

// What the followers read each clock. Without one they never arm. The
// source must stay alive while set; pass nullptr to unset.
void SetSequencerClockSource(const carvelle::SequencerClockSource* source);

}  // namespace MidiConnection
