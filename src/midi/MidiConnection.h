#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <span>

#include "midi/SequencerClockSource.h"
#include "midi/Transport.h"

namespace carvelle {
struct MidiState;
}  // namespace carvelle

// The program's MIDI: port state, the options of the MIDI setup window, and
// callers for the senders, the receiving and the MIDI-clock step followers
// of the session's carvelle::Transport (all kept in its carvelle::MidiState).
// Everything runs on the GUI thread.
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
  std::array<QString, kMaxPorts + 1> input_port_names;
  std::array<QString, kMaxPorts + 1> output_port_names;
  int in_port_count = 0;
  int out_port_count = 0;
};

// ---- Options of the MIDI setup window ----
struct SetupOptions {
  bool real_time_count = false;    // saved option, consulted by no MIDI path
  bool virtual_sysex_on = false;     // saved option, consulted by no MIDI path
  bool xp_option = false;            // saved option, consulted by nothing
  bool cc_map_active = false;  // not saved, consulted by no MIDI path
  int send_interval = 10;        // transmission-delay setting shown by the window
};

// ---- Transfers ----
struct OsUpdateTransfer {
  QByteArray os_update_bytes;  // the operating-system update being sent
};

// ---- Sending ----
// All sends go through the transport of `midi` (MidiState::transport) to the open output of the
// current service and do nothing when there is none. Values are passed on unchanged: callers keep
// data bytes in 0..127 and NRPN numbers and values in 0..16383.

// Sends the three-byte message `status data1 data2`.
void SendCc(carvelle::MidiState& midi, int status, int data1, int data2);
// Sends parameter `n` = `v` as CC 99 (n div 128), CC 98 (n mod 128), CC 6
// (v div 128), CC 38 (v mod 128) on the current channel. Does not look at the
// origin of the change; callers do.
void SendNrpn(carvelle::MidiState& midi, int n, int v);
// Sends the two-byte message `status program`.
void SendPr(carvelle::MidiState& midi, int status, int program);
// Sends a complete SysEx message (requests, program dumps, the sample-name
// request, the OS update) in packets of 256 bytes.
void SendSysex(carvelle::MidiState& midi, std::span<const uint8_t> message);
void SendSysex(carvelle::MidiState& midi, const QByteArray& message);
// Sends an edit-buffer dump: under 50 bytes whole, else packets of 3 bytes,
// or 12 when out_port_name begins with "re" (any case).
void SendSysexEB(carvelle::MidiState& midi, std::span<const uint8_t> message);
void SendSysexEB(carvelle::MidiState& midi, const QByteArray& message);

// ---- Receiving ----
// Hands one packet to the transport of `midi` as received from the instrument's
// input port (carvelle::Transport::Receive). The packet is taken as a piece
// of a byte stream: running status and real-time bytes in between are
// understood, a SysEx message may span packets.
void SysexFilter(carvelle::MidiState& midi, std::span<const uint8_t> packet);
void SysexFilter(carvelle::MidiState& midi, const QByteArray& packet);

// ---- MIDI-clock followers ----
// The followers of the transport of `midi`: start, stop, one clock for layer A,
// one for layer B.
void RunnerStart(carvelle::MidiState& midi);
void StopRunners(carvelle::MidiState& midi);
void RunnerRunA(carvelle::MidiState& midi);
void RunnerRunB(carvelle::MidiState& midi);

// What the followers read each clock. Without one they never arm. The
// source must stay alive while set; pass nullptr to unset.
void SetSequencerClockSource(carvelle::MidiState& midi,
                             const carvelle::SequencerClockSource* source);

}  // namespace MidiConnection
