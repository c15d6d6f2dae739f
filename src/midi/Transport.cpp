/*
 * Carries MIDI between the service and the rest of the program, in both directions. Outgoing calls
 * build whole messages, cut them into packets where needed and pass them through SendPacket, which
 * sends only while an output is open. Incoming packets go through the decoder of their role, and
 * the resulting events are then acted on one by one. Instrument events fill the parameter queue,
 * arm a job and drive the step followers; keyboard events are mostly forwarded to the output. The
 * results are announced as signals.
 */
#include "midi/Transport.h"

#include <algorithm>
#include <array>

namespace carvelle {

namespace {

// A view, not a copy: `data` must stay alive and unchanged while the span is in use.
std::span<const uint8_t> Bytes(const QByteArray& data) {
  return {reinterpret_cast<const uint8_t*>(data.constData()), static_cast<size_t>(data.size())};
}

// Controllers that carry the parts of an NRPN.
constexpr int kNrpnNumberMsb = 99;
constexpr int kNrpnNumberLsb = 98;
constexpr int kDataEntryMsb = 6;
constexpr int kDataEntryLsb = 38;
// Bank select, low 7 bits (controller 32): the instrument sends the bank
// number there. Banks 0..11 are the stored banks (User, Factory, Add-on).
constexpr int kBankSelect = 32;
constexpr int kStoredBanks = 12;

}  // namespace

// ---- MidiDecoder ----

void MidiDecoder::Feed(std::span<const uint8_t> packet, std::vector<MidiEvent>* events) {
  // A message split over packets becomes an event only with the packet that completes it, so a
  // call may append nothing.
  splitter_.Feed(packet, [this, events](std::span<const uint8_t> message) {
    events->push_back(Decode(message));
  });
}

void MidiDecoder::Reset() {
  splitter_.Reset();
  ForgetNrpnNumber();
  value_msb_ = 0;
}

MidiEvent MidiDecoder::Decode(std::span<const uint8_t> message) {
  MidiEvent event;
  // A deep copy, so the event stays valid after the splitter's span is gone.
  event.bytes = QByteArray(reinterpret_cast<const char*>(message.data()),
                           static_cast<qsizetype>(message.size()));
  const uint8_t status = message[0];
  if (status >= 0xF0) {
    event.kind = status == 0xF0   ? MidiEvent::Kind::kSysex
                 : status == 0xF8 ? MidiEvent::Kind::kClock
                                  : MidiEvent::Kind::kSystem;
    return event;
  }
  // The splitter hands over channel messages with all their data bytes.
  event.channel = status & 0x0F;
  const int data1 = message.size() > 1 ? message[1] : 0;
  const int data2 = message.size() > 2 ? message[2] : 0;
  switch (status & 0xF0) {
    case 0x80:
      event.kind = MidiEvent::Kind::kNoteOff;
      event.number = data1;
      event.value = data2;
      break;
    case 0x90:
      event.kind = data2 != 0 ? MidiEvent::Kind::kNoteOn : MidiEvent::Kind::kNoteOff;
      event.number = data1;
      event.value = data2;
      break;
    case 0xB0:
      event.kind = MidiEvent::Kind::kController;
      event.number = data1;
      event.value = data2;
      // Controllers 99, 98 and 6 only store their part and stay kController events; 38 turns its
      // own event into the NRPN. Received as 1, 20, 2 and 5, they give number 1 * 128 + 20 = 148
      // and value 2 * 128 + 5 = 261. The parts are kept afterwards, so another 38 alone makes a
      // new NRPN with the same number.
      switch (data1) {
        case kNrpnNumberMsb:
          number_msb_ = data2;
          break;
        case kNrpnNumberLsb:
          number_lsb_ = data2;
          break;
        case kDataEntryMsb:
          value_msb_ = data2;
          break;
        case kDataEntryLsb:
          event.kind = MidiEvent::Kind::kNrpn;
          // With neither number part received this is 255 * 128 + 255 = 32895, above the highest
          // real number, 16383.
          event.number = number_msb_ * 128 + number_lsb_;
          event.value = value_msb_ * 128 + data2;
          break;
        default:
          break;
      }
      break;
    case 0xC0:
      event.kind = MidiEvent::Kind::kProgramChange;
      event.number = data1;
      break;
    default:
      event.kind = MidiEvent::Kind::kChannelOther;
      break;
  }
  return event;
}

// ---- Transport ----

Transport::Transport(const MidiServiceSlot& service, QObject* parent)
    : QObject(parent), service_(service) {}

void Transport::ListenTo(MidiService* service) {
  // Dropping the old connection first keeps packets from arriving twice when the same service is
  // set again.
  disconnect(listening_);
  listening_ = {};
  if (service != nullptr) {
    listening_ = connect(service, &MidiService::PacketReceived, this, &Transport::OnPacket);
  }
}

// The slot is read for each packet, so a service put there later is used without telling the
// transport. The signals follow Send and are left out when nothing could go out.
void Transport::SendPacket(std::span<const uint8_t> packet) {
  MidiService* service = service_.get();
  if (service == nullptr || service->OpenOutputIndex() < 0) return;
  service->Send(packet);
  emit PacketSent();
  emit ActivityChanged(MidiActivity::kOut);
}

// The last packet takes the rest: 600 bytes at 256 go out as 256, 256 and 88. `packet_size` must
// be above 0, or the loop would not advance.
void Transport::SendSliced(std::span<const uint8_t> message, size_t packet_size) {
  for (size_t at = 0; at < message.size(); at += packet_size) {
    SendPacket(message.subspan(at, std::min(packet_size, message.size() - at)));
  }
}

void Transport::Announce(std::span<const uint8_t> message) {
  emit MessageSent(QByteArray(reinterpret_cast<const char*>(message.data()),
                              static_cast<qsizetype>(message.size())));
}

void Transport::SendControlChange(int status, int data1, int data2) {
  const std::array<uint8_t, 3> message = {static_cast<uint8_t>(status), static_cast<uint8_t>(data1),
                                          static_cast<uint8_t>(data2)};
  SendPacket(message);
  Announce(message);
}

// Controller 38 must go last, since a receiver that works like MidiDecoder completes the NRPN on
// it with the parts it holds by then. Number 300 and value 1000 go out as 2, 44, 7 and 104.
// MessageSent is emitted for each of the four before NrpnSent.
void Transport::SendNrpn(int channel, int number, int value) {
  const int status = 0xB0 + channel;
  SendControlChange(status, kNrpnNumberMsb, number / 128);
  SendControlChange(status, kNrpnNumberLsb, number % 128);
  SendControlChange(status, kDataEntryMsb, value / 128);
  SendControlChange(status, kDataEntryLsb, value % 128);
  emit NrpnSent(number, value);
}

void Transport::SendProgramChange(int status, int program) {
  const std::array<uint8_t, 2> message = {static_cast<uint8_t>(status),
                                          static_cast<uint8_t>(program)};
  SendPacket(message);
  Announce(message);
}

void Transport::SendSysex(std::span<const uint8_t> message) {
  SendSliced(message, options_.sysex_packet);
  Announce(message);
}

void Transport::SendEditBufferDump(std::span<const uint8_t> message,
                                   const QString& output_port_name) {
  // With the default options 49 bytes go out whole, while 50 bytes take 17 packets of up to 3
  // bytes, or 5 of up to 12 on an "re" port.
  if (message.size() < options_.edit_dump_whole_below) {
    SendPacket(message);
  } else {
    const bool re_port = output_port_name.left(2).toLower() == QLatin1String("re");
    SendSliced(message, re_port ? options_.edit_dump_packet_re_port : options_.edit_dump_packet);
  }
  // Announced once and whole, after the slices, so listeners never see the slicing.
  Announce(message);
}

void Transport::PassOn(std::span<const uint8_t> message) { SendPacket(message); }

void Transport::SendPlayedNote(int status, int note, int velocity) {
  SendControlChange(status, note, velocity);
  emit NotePlayed((status & 0xF0) == 0x90, note);
}

// Received comes last, so its directly connected listeners find the queue, the job and the bank
// state already updated by this packet.
void Transport::Receive(PortRole role, std::span<const uint8_t> packet) {
  std::vector<MidiEvent> events;
  if (role == PortRole::kInstrument) {
    instrument_.Feed(packet, &events);
    ActOnInstrumentPacket(events);
  } else {
    keyboard_.Feed(packet, &events);
    ActOnKeyboardPacket(events);
  }
  emit Received(role, events);
}

void Transport::ActOnInstrumentPacket(const std::vector<MidiEvent>& events) {
  bool flash = false;
  for (const MidiEvent& event : events) {
    emit MessageReceived(event.bytes);
    if (ActOnInstrumentEvent(event)) flash = true;
  }
  // Emitted after the loop, so a packet with several messages flashes the light once.
  if (flash) emit ActivityChanged(MidiActivity::kIn);
}

bool Transport::ActOnInstrumentEvent(const MidiEvent& event) {
  switch (event.kind) {
    case MidiEvent::Kind::kSysex:
      emit SysexReceived(event.bytes);
      return true;
    case MidiEvent::Kind::kClock:
      // Both followers get every clock; one that isn't running ignores it.
      FollowClock(0);
      FollowClock(1);
      return false;
    case MidiEvent::Kind::kSystem:
      return false;
    case MidiEvent::Kind::kNrpn:
      // There is one job slot and the latest event wins: an NRPN after a program change replaces
      // kLoadSelectedProgram. The pair is queued before the signal, so listeners can already find
      // it there.
      received_job_ = ReceivedJob::kApplyParameters;
      parameter_queue_.Add(event.number, event.value);
      emit NrpnReceived(event.number, event.value);
      return true;
    case MidiEvent::Kind::kController:
      if (event.number == kBankSelect) {
        // Only a stored bank can become current: the current bank indexes
        // the stored banks everywhere.
        foreign_bank_ = event.value >= kStoredBanks;
        // Value 11 is the last one announced. From 12 on only the flag is set, and a job armed
        // earlier stays as it is.
        if (!foreign_bank_) {
          received_job_ = ReceivedJob::kLoadSelectedProgram;
          emit StoredBankSelected(event.value);
        }
      }
      return true;
    case MidiEvent::Kind::kProgramChange:
      if (!foreign_bank_) {
        received_job_ = ReceivedJob::kLoadSelectedProgram;
        emit StoredProgramSelected(event.number);
      }
      return true;
    case MidiEvent::Kind::kNoteOn:
    case MidiEvent::Kind::kNoteOff:
      emit NoteReceived(PortRole::kInstrument, event.kind == MidiEvent::Kind::kNoteOn, event.channel,
                        event.number);
      return true;
    case MidiEvent::Kind::kChannelOther:
      return true;
  }
  return false;
}

// System messages and SysEx leave the loop body through `continue`, so they neither set the
// light's flag nor reach the note handling below.
void Transport::ActOnKeyboardPacket(const std::vector<MidiEvent>& events) {
  bool channel_message = false;
  for (const MidiEvent& event : events) {
    switch (event.kind) {
      case MidiEvent::Kind::kSysex:
        continue;
      case MidiEvent::Kind::kClock:
      case MidiEvent::Kind::kSystem:
        if (options_.pass_keyboard_clock) PassOn(Bytes(event.bytes));
        continue;
      case MidiEvent::Kind::kNoteOn:
      case MidiEvent::Kind::kNoteOff:
      case MidiEvent::Kind::kNrpn:
      case MidiEvent::Kind::kController:
      case MidiEvent::Kind::kProgramChange:
      case MidiEvent::Kind::kChannelOther:
        break;
    }
    channel_message = true;
    // An NRPN event holds only the bytes of its controller 38; the other three controllers were
    // passed on as events of their own, so the instrument still gets all four.
    PassOn(Bytes(event.bytes));
    if (event.kind == MidiEvent::Kind::kNoteOn || event.kind == MidiEvent::Kind::kNoteOff) {
      emit NoteReceived(PortRole::kKeyboard, event.kind == MidiEvent::Kind::kNoteOn, event.channel,
                        event.number);
    }
  }
  if (channel_message) emit ActivityChanged(MidiActivity::kKeyboard);
}

// Options, clock source and the service listened to are kept. The followers stop here without
// SequencerStepsStopped.
void Transport::ResetReceiving() {
  instrument_.Reset();
  keyboard_.Reset();
  parameter_queue_.Clear();
  received_job_ = ReceivedJob::kNone;
  foreign_bank_ = false;
  instrument_online_ = false;
  followers_ = {};
}

ReceivedJob Transport::TakeReceivedJob() {
  // Read before clearing, so each armed job is handed out once.
  const ReceivedJob job = received_job_;
  received_job_ = ReceivedJob::kNone;
  return job;
}

void Transport::StartOnlineCheck(int reply_timeout_ms) {
  instrument_online_ = false;
  emit OnlineCheckStarted(reply_timeout_ms);
}

// `shown_step` is kept from the last run: if that ended on step 5, the first clock announces step
// 0; if it ended on step 0, the first announcement is step 1.
void Transport::StartClockFollowers() {
  ClockFollower& a = followers_[0];
  ClockFollower& b = followers_[1];
  a.clocks = b.clocks = 0;
  a.running = b.running = false;
  if (clock_source_ == nullptr) return;
  if (clock_source_->IsBpmAndClkDivTheSame()) {
    a.running = b.running = true;
  } else if (clock_source_->EditedLayer() == 0) {
    a.running = true;
  } else if (clock_source_->GetABmode() != 0) {
    a.running = true;
  } else {
    b.running = true;
  }
}

void Transport::StopClockFollowers() {
  ClockFollower& a = followers_[0];
  ClockFollower& b = followers_[1];
  a.clocks = b.clocks = 0;
  // Saved before the flags are cleared, because the signal reports which followers were running.
  // It is emitted even when neither was.
  const bool layer_a = a.running;
  const bool layer_b = b.running;
  a.running = b.running = false;
  emit SequencerStepsStopped(layer_a, layer_b);
}

// `layer` must be 0 or 1, as it indexes the two followers. The source is read anew, so edits to
// divider or length act on the next clock.
void Transport::FollowClock(int layer) {
  ClockFollower& f = followers_[layer];
  if (!f.running || clock_source_ == nullptr) return;
  // The lower bounds prevent a division by zero and keep at least one step. SequenceLength is used
  // as the index of the last step: with divider 6 and last 15, counts 0..5 are step 0, count 6 is
  // step 1, and count 96 wraps to 0.
  const int divider = std::max(1, clock_source_->ClockDivider(layer));
  const int last = std::max(0, clock_source_->SequenceLength(layer));
  if (f.clocks > divider * (last + 1) - 1) f.clocks = 0;  // the sequence wrapped
  const int step = f.clocks / divider;
  ++f.clocks;
  if (step == f.shown_step) return;  // the cursor is already there
  f.shown_step = step;
  emit SequencerStepReached(layer, step);
}

QObject* Transport::ConnectionGroup(const QString& group) {
  // Deleting null does nothing, so the first call for a name needs no check. Pointers to an
  // earlier receiver dangle after this.
  delete findChild<QObject*>(group, Qt::FindDirectChildrenOnly);
  // Owned by the transport, so it and its connections end with the transport at the latest.
  auto* receiver = new QObject(this);
  receiver->setObjectName(group);
  return receiver;
}

void Transport::OnPacket(PortRole role, const QByteArray& packet) { Receive(role, Bytes(packet)); }

}  // namespace carvelle
