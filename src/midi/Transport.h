#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "midi/MidiService.h"
#include "midi/MidiStreamSplitter.h"
#include "midi/NrpnQueue.h"
#include "midi/SequencerClockSource.h"

namespace carvelle {

// One whole MIDI message as the receivers use it. Intentionally copyable.
struct MidiEvent {
  enum class Kind : uint8_t {
    kNrpn,           // controller 38 ended an NRPN: number, value 0..16383
    kProgramChange,  // channel, number = program 0..127
    kController,     // channel, number = controller 0..127, value 0..127
    kNoteOn,         // channel, number = note, value = velocity 1..127
    kNoteOff,        // channel, number = note, value = velocity; a note-on
                     // with velocity 0 is a note-off
    kChannelOther,   // poly or channel pressure, pitch bend: channel only
    kSysex,          // bytes F0 .. F7
    kClock,          // F8
    kSystem,         // every other system message
  };

  Kind kind = Kind::kSystem;
  uint8_t channel = 0;  // 0..15 for channel messages, else 0
  int number = 0;
  int value = 0;
  QByteArray bytes;  // the whole message as received
};

// Turns a stream of received packets into MidiEvents: cuts the stream into
// whole messages (MidiStreamSplitter) and gathers NRPNs from controllers 99
// (number, high 7 bits), 98 (number, low 7 bits), 6 (value, high 7 bits) and
// 38 (value, low 7 bits), whatever their channel. Controller 38 always ends
// an NRPN with the parts last received; a number part never received since
// the start or ForgetNrpnNumber() counts as 255, so such an NRPN names no
// parameter. Intentionally copyable.
class MidiDecoder {
 public:
  // Appends one event per message completed by `packet`, in stream order.
  void Feed(std::span<const uint8_t> packet, std::vector<MidiEvent>* events);
  // Forgets a half-received NRPN number.
  void ForgetNrpnNumber() { number_msb_ = number_lsb_ = kNoPart; }
  // Forgets everything half received.
  void Reset();

 private:
  static constexpr int kNoPart = 255;

  MidiEvent Decode(std::span<const uint8_t> message);

  MidiStreamSplitter splitter_;
  int number_msb_ = kNoPart;
  int number_lsb_ = kNoPart;
  int value_msb_ = 0;
};

// The three activity lights: a message came from the instrument, went out,
// or came from the controller keyboard.
enum class MidiActivity : uint8_t { kIn, kOut, kKeyboard };

// How SysEx goes out, and what of the controller keyboard is passed on. The
// instrument takes every slicing below; the defaults are those the program
// has always sent, and the recorded traffic depends on them.
struct TransportOptions {
  // A SysEx message (request, program dump, OS update) goes out in packets
  // of at most this many bytes.
  size_t sysex_packet = 256;
  // An edit-buffer dump shorter than this goes out as one packet...
  size_t edit_dump_whole_below = 50;
  // ...a longer one in packets of this many bytes...
  size_t edit_dump_packet = 3;
  // ...or of this many when the output port's name begins with "re" (any
  // letter case).
  size_t edit_dump_packet_re_port = 12;
  // Clock and other system messages from the controller keyboard are passed
  // on to the instrument (the MIDI setup window's clock option).
  bool pass_keyboard_clock = false;
};

// What the received-parameter queue's timer does when it runs next.
enum class ReceivedJob : uint8_t {
  kNone,
  kApplyParameters,      // an NRPN was queued
  kLoadSelectedProgram,  // the instrument selected a stored bank or program
};

// The one path of MIDI out of and into the program. Sending assembles
// NRPNs, program changes and SysEx and hands them as packets to the
// service its slot holds (MidiServiceSlot) when an output port is open;
// with none, nothing goes out. Receiving decodes the packets of both input
// roles (each role with its own decoder, so the keyboard's controllers
// never mix with the instrument's NRPNs) and announces them as events.
//
// One instance serves the program (MidiState::transport); tests may make
// their own. Not copyable.
class Transport : public QObject {
  Q_OBJECT

 public:
  // Sends through whatever service `service` holds at the time; the slot
  // outlives the transport.
  explicit Transport(const MidiServiceSlot& service, QObject* parent = nullptr);
  Transport(const Transport&) = delete;
  Transport& operator=(const Transport&) = delete;
  ~Transport() override = default;

  // Receives from `service` from now on instead of the service listened to
  // before; null listens to none. The connection ends by itself when the
  // service is destroyed.
  void ListenTo(MidiService* service);

  void SetOptions(const TransportOptions& options) { options_ = options; }
  const TransportOptions& options() const { return options_; }
  void SetPassKeyboardClock(bool on) { options_.pass_keyboard_clock = on; }

  // ---- Sending ----
  // Data bytes are passed on unchanged: callers keep them in 0..127.
  // Each message sent is announced by MessageSent, whether or not an output
  // is open; each packet that went out by PacketSent.

  // The three-byte message `status data1 data2`.
  void SendControlChange(int status, int data1, int data2);
  // Parameter `number` = `value` (both 0..16383) on `channel` (0..15) as
  // CC 99 (number div 128), CC 98 (number mod 128), CC 6 (value div 128),
  // CC 38 (value mod 128), each in its own packet.
  void SendNrpn(int channel, int number, int value);
  // The two-byte message `status program`.
  void SendProgramChange(int status, int program);
  // A complete SysEx message, in packets of options().sysex_packet bytes.
  void SendSysex(std::span<const uint8_t> message);
  // An edit-buffer dump, sliced as TransportOptions says for an output port
  // named `output_port_name`.
  void SendEditBufferDump(std::span<const uint8_t> message, const QString& output_port_name);
  // One received message passed on as it is, as one packet; not announced
  // by MessageSent.
  void PassOn(std::span<const uint8_t> message);
  // A note played on the computer keyboard: sent as SendControlChange
  // sends `status note velocity`, then announced by NotePlayed.
  void SendPlayedNote(int status, int note, int velocity);

  // ---- Receiving ----
  // Decodes one packet received on `role`, acts on its events in stream
  // order and then announces them all with Received (also when there are
  // none).
  //
  // From the instrument, each message is first announced by
  // MessageReceived, then: an NRPN is queued in ParameterQueue() (job
  // kApplyParameters) and announced by NrpnReceived; controller 32 selects a
  // stored bank and a program change a program of it (job
  // kLoadSelectedProgram; StoredBankSelected, StoredProgramSelected); notes
  // are announced by NoteReceived, SysEx by SysexReceived; a clock moves the
  // running step followers. A packet holding any message but clock and
  // other system messages flashes the input light once (ActivityChanged).
  //
  // From the controller keyboard: channel messages are passed on to the
  // instrument (PassOn), its notes announced by NoteReceived, and the
  // keyboard light flashes once per packet that held one; clock and other
  // system messages are passed on only with options().pass_keyboard_clock;
  // SysEx is dropped. Nothing from the keyboard is queued or selected.
  void Receive(PortRole role, std::span<const uint8_t> packet);
  // Forgets the instrument's half-received NRPN number.
  void ForgetNrpnNumber() { instrument_.ForgetNrpnNumber(); }
  // Forgets everything received: half-received messages on both roles, the
  // queue and its job, a foreign bank selection, the followers' steps and
  // whether the instrument answered.
  void ResetReceiving();

  // Received NRPN (number, value) pairs waiting for the queue's timer.
  NrpnQueue& ParameterQueue() { return parameter_queue_; }
  const NrpnQueue& ParameterQueue() const { return parameter_queue_; }
  // The job due when the queue's timer runs.
  ReceivedJob received_job() const { return received_job_; }
  // Returns the job due and clears it.
  ReceivedJob TakeReceivedJob();

  // ---- Connection check ----
  // Whether the instrument answered (a program, edit-buffer or
  // global-parameters dump) since the last check started; false at start.
  bool instrument_online() const { return instrument_online_; }
  void SetInstrumentOnline(bool online) { instrument_online_ = online; }
  // Starts a connection check: the instrument counts as off line until it
  // answers; announces OnlineCheckStarted.
  void StartOnlineCheck(int reply_timeout_ms);

  // ---- MIDI-clock step followers ----
  // A follower for each sequencer layer (0 A, 1 B) moves that layer's play
  // cursor one step every `clock divider` clocks from the instrument,
  // wrapping after the last step, and announces each new step with
  // SequencerStepReached. They read `source` at every clock; without a
  // source they never start. The source must stay alive while set; null
  // unsets it.
  void SetSequencerClockSource(const SequencerClockSource* source) { clock_source_ = source; }
  // Starts the followers from step 0: both when the layers share tempo and
  // clock divide, else layer A when A is edited or the layers are split or
  // stacked, else layer B.
  void StartClockFollowers();
  // Stops both and announces SequencerStepsStopped with which were running.
  void StopClockFollowers();
  // One clock for the follower of `layer`, when it runs.
  void FollowClock(int layer);
  bool FollowsClock(int layer) const { return followers_[layer].running; }

  // A receiver object for one group of connections to this transport,
  // named `group`. An earlier one of that name is deleted first, which ends
  // its connections, so wiring a group again never doubles it.
  QObject* ConnectionGroup(const QString& group);

 signals:
  // A packet went out to the open output.
  void PacketSent();
  // A message the program sent (whole, however it was sliced).
  void MessageSent(const QByteArray& message);
  // The events of one received packet, in stream order.
  void Received(carvelle::PortRole role, const std::vector<carvelle::MidiEvent>& events);
  // An NRPN sent by SendNrpn, after its four controllers.
  void NrpnSent(int number, int value);
  // A note sent by SendPlayedNote: `on` for a note-on.
  void NotePlayed(bool on, int note);
  // One of the activity lights flashes. kOut comes with every PacketSent.
  void ActivityChanged(carvelle::MidiActivity activity);

  // What Receive made of the received events, announced as it acts on
  // them, in stream order. All on the GUI thread, delivered directly.

  // A whole message from the instrument, before it is acted on.
  void MessageReceived(const QByteArray& message);
  // A complete NRPN from the instrument, queued for the parameter timer.
  void NrpnReceived(int number, int value);
  // A SysEx message (F0 .. F7) from the instrument.
  void SysexReceived(const QByteArray& message);
  // The instrument selected stored bank `bank` (0..11) by controller 32, or
  // `program` (0..127) of the stored bank by a program change; both arm the
  // load of the selected program. A bank beyond the stored ones is not
  // announced, nor are program changes while it is selected.
  void StoredBankSelected(int bank);
  void StoredProgramSelected(int program);
  // A note-on or note-off on `channel` (0..15) from the port of `role`.
  void NoteReceived(carvelle::PortRole role, bool on, int channel, int note);
  // A connection check started: the instrument's answer is due within
  // `reply_timeout_ms`, when the on-line indicator shows the outcome.
  void OnlineCheckStarted(int reply_timeout_ms);
  // The MIDI-clock follower of `layer` (0 A, 1 B) moved its play cursor to
  // `step`.
  void SequencerStepReached(int layer, int step);
  // The followers stopped; `layer_a` / `layer_b` say which were running.
  void SequencerStepsStopped(bool layer_a, bool layer_b);

 private:
  // The state of one clock follower.
  struct ClockFollower {
    bool running = false;
    int clocks = 0;      // clocks since the start of the sequence
    int shown_step = 0;  // the step last announced
  };

  // Sends one packet when an output is open.
  void SendPacket(std::span<const uint8_t> packet);
  void SendSliced(std::span<const uint8_t> message, size_t packet_size);
  void Announce(std::span<const uint8_t> message);
  void OnPacket(PortRole role, const QByteArray& packet);
  void ActOnInstrumentPacket(const std::vector<MidiEvent>& events);
  // Acts on one message from the instrument; true when it flashes the light.
  bool ActOnInstrumentEvent(const MidiEvent& event);
  void ActOnKeyboardPacket(const std::vector<MidiEvent>& events);

  TransportOptions options_;
  MidiDecoder instrument_;
  MidiDecoder keyboard_;
  NrpnQueue parameter_queue_;
  ReceivedJob received_job_ = ReceivedJob::kNone;
  // The instrument selected a bank beyond the stored ones: its program
  // changes name no stored slot until it selects one of them again.
  bool foreign_bank_ = false;
  bool instrument_online_ = false;
  const SequencerClockSource* clock_source_ = nullptr;
  std::array<ClockFollower, 2> followers_;
  const MidiServiceSlot& service_;
  QMetaObject::Connection listening_;
};

}  // namespace carvelle
