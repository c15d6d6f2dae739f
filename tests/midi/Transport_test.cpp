/*
 * Checks MIDI in both directions over a loopback service. A decoder turns incoming bytes into
 * typed events, and the transport announces, queues or passes on what arrives, depending on the
 * role of the port. Outgoing messages are built by the transport, cut into packets and read back
 * from the service in the current slot. Tests bring packets in through Receive directly, or
 * through Inject and DeliverPending once ListenTo has named the service.
 */
#include "midi/Transport.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <memory>
#include <vector>

#include "platform/LoopbackMidiService.h"

namespace {

using carvelle::MidiEvent;
using carvelle::PortRole;

QByteArray Hex(const char* text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "")); }

// The span only points into data and must not outlive it. Bytes(Hex(p)) works as a call argument
// because the temporary array lives until the end of the full expression; a span kept in a
// variable would dangle.
std::span<const uint8_t> Bytes(const QByteArray& data) {
  return {reinterpret_cast<const uint8_t*>(data.constData()), static_cast<size_t>(data.size())};
}

// Turns an event into text so that results compare as string lists. The NRPN text has no channel,
// so a match says nothing about the channel its parts came on.
QString Describe(const MidiEvent& e) {
  switch (e.kind) {
    case MidiEvent::Kind::kNrpn:
      return QString("nrpn %1=%2").arg(e.number).arg(e.value);
    case MidiEvent::Kind::kProgramChange:
      return QString("program %1:%2").arg(e.channel).arg(e.number);
    case MidiEvent::Kind::kController:
      return QString("cc %1:%2=%3").arg(e.channel).arg(e.number).arg(e.value);
    case MidiEvent::Kind::kNoteOn:
      return QString("on %1:%2/%3").arg(e.channel).arg(e.number).arg(e.value);
    case MidiEvent::Kind::kNoteOff:
      return QString("off %1:%2/%3").arg(e.channel).arg(e.number).arg(e.value);
    case MidiEvent::Kind::kChannelOther:
      return QString("other %1 %2").arg(e.channel).arg(e.bytes.toHex(' ').toUpper());
    case MidiEvent::Kind::kSysex:
      return QString("sysex %1").arg(e.bytes.toHex(' ').toUpper());
    case MidiEvent::Kind::kClock:
      return QStringLiteral("clock");
    case MidiEvent::Kind::kSystem:
      return QString("system %1").arg(e.bytes.toHex(' ').toUpper());
  }
  return QString();
}

TEST(MidiDecoder, MessagesBecomeTypedEvents) {
  struct Case {
    const char* name;
    std::vector<const char*> packets;
    QStringList events;
  };
  // In the first case controllers 99 and 98 give the number, 3 * 128 + 4 = 388, and 6 and 38 the
  // value, 1 * 128 + 72 = 200. Controller 38 completes the parameter and shows up as the nrpn
  // event instead of a cc event. Without number parts the number is 32895 = 255 * 128 + 255, above
  // 16383, the highest that two 7-bit parts can form. A lone C2 at the end of a stream waits for
  // its data and gives no event.
  const Case cases[] = {
      {"NRPN, one packet",
       {"B0 63 03 B0 62 04 B0 06 01 B0 26 48"},
       {"cc 0:99=3", "cc 0:98=4", "cc 0:6=1", "nrpn 388=200"}},
      // Running status, and parts spread over packets and channels.
      {"NRPN, running status over packets",
       {"B5 63 7F 62", "7F B2 06 7F", "26 7F"},
       {"cc 5:99=127", "cc 5:98=127", "cc 2:6=127", "nrpn 16383=16383"}},
      // The number parts never came: the NRPN names no parameter.
      {"value without a number", {"B0 26 05"}, {"nrpn 32895=5"}},
      {"clock inside a message", {"B0 63 F8 00"}, {"clock", "cc 0:99=0"}},
      {"velocity 0 is a note-off",
       {"91 3C 00 81 3D 40 9F 7F 01"},
       {"off 1:60/0", "off 1:61/64", "on 15:127/1"}},
      {"program change", {"C2 05 C2"}, {"program 2:5"}},
      {"pressure and pitch bend",
       {"A0 3C 10 D1 20 EE 00 40"},
       {"other 0 A0 3C 10", "other 1 D1 20", "other 14 EE 00 40"}},
      {"SysEx over packets", {"F0 01 30", "0F F7"}, {"sysex F0 01 30 0F F7"}},
      {"system messages", {"F2 01 02 FA FC"}, {"system F2 01 02", "system FA", "system FC"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    carvelle::MidiDecoder decoder;
    std::vector<MidiEvent> events;
    // Feed appends, so one vector gathers the events of all packets in a case. The decoder is new
    // for each case, as running status and NRPN parts would otherwise carry over.
    for (const char* p : c.packets) decoder.Feed(Bytes(Hex(p)), &events);
    QStringList described;
    for (const MidiEvent& e : events) described << Describe(e);
    EXPECT_EQ(described, c.events);
  }
}

TEST(MidiDecoder, ForgottenNumberNamesNoParameter) {
  carvelle::MidiDecoder decoder;
  std::vector<MidiEvent> events;
  decoder.Feed(Bytes(Hex("B0 63 03 B0 62 04 B0 06 01")), &events);
  decoder.ForgetNrpnNumber();
  decoder.Feed(Bytes(Hex("B0 26 02")), &events);
  // Three controller events and one NRPN; the check is fatal because events[3] is read next. The
  // expected value is 1 * 128 + 2 = 130, with the 1 sent before the number was forgotten.
  ASSERT_EQ(events.size(), 4u);
  // The value's high part stays: only the number is forgotten.
  EXPECT_EQ(Describe(events[3]), "nrpn 32895=130");
}

// A transport over a loopback service with the instrument's port pair and
// a keyboard input, all open, installed as the current service.
class TransportTest : public ::testing::Test {
 protected:
  static inline const QString kInstrument = QStringLiteral("Zizirar I:Zizirar I");
  static inline const QString kKeyboard = QStringLiteral("USB Keys:USB Keys");

  // ListenTo is not called here, so tests that inject packets must call it themselves. In the
  // input list index 0 is the instrument and index 1 the keyboard. GoogleTest's fatal checks
  // cannot be used in a constructor, so a port that fails to open is reported but the test body
  // still runs.
  TransportTest() {
    service_.SetPorts({kInstrument, kKeyboard}, {kInstrument});
    EXPECT_TRUE(service_.OpenOutput(0));
    EXPECT_TRUE(service_.OpenInput(PortRole::kInstrument, 0));
    EXPECT_TRUE(service_.OpenInput(PortRole::kKeyboard, 1));
    current_.Set(&service_);
    QObject::connect(&transport_, &carvelle::Transport::PacketSent, [this] { ++packets_out_; });
    QObject::connect(&transport_, &carvelle::Transport::MessageSent,
                     [this](const QByteArray& m) { announced_.push_back(m); });
    QObject::connect(&transport_, &carvelle::Transport::Received,
                     [this](PortRole role, const std::vector<MidiEvent>& events) {
                       for (const MidiEvent& e : events) {
                         received_
                             << (role == PortRole::kInstrument ? "instrument " : "keyboard ") +
                                    Describe(e);
                       }
                     });
  }

  // Empties the service's record after reading it, so each call returns only the packets sent
  // since the one before.
  std::vector<QByteArray> TakeSent() {
    std::vector<QByteArray> packets;
    for (const auto& [port, packet] : service_.Sent()) packets.push_back(packet);
    service_.ClearSent();
    return packets;
  }

  carvelle::LoopbackMidiService service_;
  carvelle::MidiServiceSlot current_;  // the service the transport sends through
  // Must stay declared after current_, so that the slot exists when the transport is built and
  // outlives it.
  carvelle::Transport transport_{current_};
  int packets_out_ = 0;
  std::vector<QByteArray> announced_;
  QStringList received_;
};

TEST_F(TransportTest, NrpnAndProgramChangeBytes) {
  // SendNrpn takes a channel counted from 0, so 15 gives status BF, while SendProgramChange takes
  // the whole status byte. 16383 splits into 7F 7F, and 129 = 1 * 128 + 1 into 01 01. Each of the
  // five messages is a packet of its own with its status byte repeated.
  transport_.SendNrpn(15, 16383, 129);
  transport_.SendProgramChange(0xC3, 127);
  const std::vector<QByteArray> expected = {Hex("BF 63 7F"), Hex("BF 62 7F"), Hex("BF 06 01"),
                                            Hex("BF 26 01"), Hex("C3 7F")};
  EXPECT_EQ(TakeSent(), expected);
  EXPECT_EQ(announced_, expected);
  EXPECT_EQ(packets_out_, 5);
}

TEST_F(TransportTest, SysexPacketsFollowTheOptions) {
  struct Case {
    const char* name;
    carvelle::TransportOptions options;
    bool edit_dump;
    const char* port;
    int length;
    std::vector<int> packets;
  };
  carvelle::TransportOptions small;
  small.sysex_packet = 128;
  small.edit_dump_whole_below = 300;
  small.edit_dump_packet = 100;
  // By default a SysEx packet holds 256 bytes, so 257 leaves a packet of 1. An edit dump goes
  // whole below a limit and is otherwise cut to a size that depends on the port: 51 bytes make 17
  // packets of 3, but 75 bytes on port "re" make six of 12 and one of 3. The limit is exclusive:
  // at 300, a dump of 299 bytes stays whole and one of 300 is cut.
  const Case cases[] = {
      {"default, 256 whole", {}, false, "", 256, {256}},
      {"default, 257", {}, false, "", 257, {256, 1}},
      {"128-byte packets", small, false, "", 129, {128, 1}},
      {"edit dump, default, 49 whole", {}, true, "Zizirar I", 49, {49}},
      {"edit dump, default, 51", {}, true, "Zizirar I", 51, std::vector<int>(17, 3)},
      {"edit dump, RE port", {}, true, "re", 25 + 50, {12, 12, 12, 12, 12, 12, 3}},
      {"edit dump, whole below 300", small, true, "", 299, {299}},
      {"edit dump, 100-byte packets", small, true, "Zizirar I", 300, {100, 100, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One transport serves all the cases, so the options are set anew and the counters cleared
    // each time.
    transport_.SetOptions(c.options);
    QByteArray message(c.length, '\x22');
    message[0] = '\xF0';
    message[c.length - 1] = '\xF7';
    packets_out_ = 0;
    announced_.clear();
    if (c.edit_dump) {
      transport_.SendEditBufferDump(Bytes(message), QString::fromLatin1(c.port));
    } else {
      transport_.SendSysex(Bytes(message));
    }
    const std::vector<QByteArray> sent = TakeSent();
    std::vector<int> sizes;
    QByteArray joined;
    for (const QByteArray& p : sent) {
      sizes.push_back(static_cast<int>(p.size()));
      joined += p;
    }
    EXPECT_EQ(sizes, c.packets);
    EXPECT_EQ(joined, message);  // every byte once, in order
    EXPECT_EQ(packets_out_, static_cast<int>(c.packets.size()));
    EXPECT_EQ(announced_, std::vector<QByteArray>{message});  // announced once, whole
  }
}

TEST_F(TransportTest, WithoutAnOutputNothingGoesOutButTheMessageIsAnnounced) {
  service_.CloseOutput();
  transport_.SendControlChange(0xB0, 7, 100);
  transport_.SendSysex(Bytes(Hex("F0 01 30 0E F7")));
  // PassOn does not announce, so this note is missing from announced_ below, while the two Send
  // calls are announced even with no output open.
  transport_.PassOn(Bytes(Hex("90 3C 40")));
  EXPECT_TRUE(TakeSent().empty());
  EXPECT_EQ(packets_out_, 0);
  EXPECT_EQ(announced_, (std::vector<QByteArray>{Hex("B0 07 64"), Hex("F0 01 30 0E F7")}));
  current_.Set(nullptr);
  transport_.SendControlChange(0xB0, 7, 100);  // and nothing breaks with no service
  EXPECT_EQ(packets_out_, 0);
}

// The keyboard's controllers must not complete or spoil the instrument's
// NRPN, which arrives spread over packets between them.
TEST_F(TransportTest, EachRoleGathersItsOwnNrpn) {
  transport_.ListenTo(&service_);
  service_.Inject(kInstrument, Hex("B0 63 03 B0 62 04"));
  // If both roles shared one decoder, this number, 16383, would replace the instrument's 388
  // before its value arrived. The keyboard's own value is 127 * 128 + 0 = 16256.
  service_.Inject(kKeyboard, Hex("B0 63 7F B0 62 7F B0 06 7F"));
  service_.Inject(kInstrument, Hex("B0 06 01"));
  service_.Inject(kKeyboard, Hex("B0 26 00"));
  service_.Inject(kInstrument, Hex("B0 26 48"));
  service_.DeliverPending();
  EXPECT_TRUE(received_.contains("instrument nrpn 388=200"));
  EXPECT_TRUE(received_.contains("keyboard nrpn 16383=16256"));
  EXPECT_EQ(received_.filter("nrpn").size(), 2);
}

// The transport acts on what it receives by itself, message by message in
// stream order: what the instrument sends is announced, queued or selected;
// what the controller keyboard sends is passed on, never queued.
TEST_F(TransportTest, ActsOnReceivedMessagesInStreamOrder) {
  using carvelle::MidiActivity;
  using carvelle::ReceivedJob;
  using carvelle::Transport;
  QStringList acts;
  QObject::connect(&transport_, &Transport::MessageReceived, [&acts](const QByteArray& m) {
    acts << "message " + m.toHex(' ').toUpper();
  });
  QObject::connect(&transport_, &Transport::NrpnReceived,
                   [&acts](int n, int v) { acts << QString("nrpn %1=%2").arg(n).arg(v); });
  QObject::connect(&transport_, &Transport::StoredBankSelected,
                   [&acts](int bank) { acts << QString("bank %1").arg(bank); });
  QObject::connect(&transport_, &Transport::StoredProgramSelected,
                   [&acts](int program) { acts << QString("program %1").arg(program); });
  QObject::connect(&transport_, &Transport::SysexReceived, [&acts](const QByteArray& m) {
    acts << "sysex " + m.toHex(' ').toUpper();
  });
  QObject::connect(&transport_, &Transport::NoteReceived,
                   [&acts](PortRole role, bool on, int channel, int note) {
                     acts << QString("%1 note %2 %3:%4")
                                 .arg(role == PortRole::kInstrument ? "instrument" : "keyboard")
                                 .arg(on ? "on" : "off")
                                 .arg(channel)
                                 .arg(note);
                   });
  QObject::connect(&transport_, &Transport::ActivityChanged, [&acts](MidiActivity activity) {
    if (activity == MidiActivity::kIn) acts << "light in";
    if (activity == MidiActivity::kKeyboard) acts << "light keyboard";
  });
  QObject::connect(&transport_, &Transport::Received,
                   [&acts](PortRole, const std::vector<MidiEvent>&) { acts << "packet"; });

  transport_.Receive(PortRole::kInstrument, Bytes(Hex("B0 63 03 B0 62 04 B0 06 01 B0 26 48")));
  // A bank beyond the twelve stored ones: its program changes select nothing.
  transport_.Receive(PortRole::kInstrument, Bytes(Hex("B0 20 0C C0 05")));
  transport_.Receive(PortRole::kInstrument, Bytes(Hex("B0 20 03 C0 05 91 3C 40 F0 01 F7 F8")));
  transport_.Receive(PortRole::kInstrument, Bytes(Hex("F8 FE")));  // no light
  // A message is announced before its effect, as in "message B0 20 03" and then "bank 3"; the
  // light and the Received signal close the packet. Bank 0C is 12, one past the last stored bank,
  // 11. The third packet also ends in a clock byte but lights once for its other messages.
  EXPECT_EQ(acts, (QStringList{"message B0 63 03", "message B0 62 04", "message B0 06 01",
                               "message B0 26 48", "nrpn 388=200", "light in", "packet",
                               "message B0 20 0C", "message C0 05", "light in", "packet",
                               "message B0 20 03", "bank 3", "message C0 05", "program 5",
                               "message 91 3C 40", "instrument note on 1:60",
                               "message F0 01 F7", "sysex F0 01 F7", "message F8", "light in",
                               "packet", "message F8", "message FE", "packet"}));
  ASSERT_EQ(transport_.ParameterQueue().count, 1);
  EXPECT_EQ(transport_.ParameterQueue().numbers[0], 388);
  EXPECT_EQ(transport_.ParameterQueue().values[0], 200);
  // Taking the job also clears it, as the next check shows. The SysEx and clock after the program
  // change left it in place.
  EXPECT_EQ(transport_.TakeReceivedJob(), ReceivedJob::kLoadSelectedProgram);  // the last job
  EXPECT_EQ(transport_.received_job(), ReceivedJob::kNone);

  // The keyboard: channel messages go out as they came, system messages only
  // with the clock option, SysEx never; one light per packet.
  for (const bool pass_clock : {false, true}) {
    SCOPED_TRACE(pass_clock ? "clock passed on" : "clock held back");
    acts.clear();
    TakeSent();
    transport_.SetPassKeyboardClock(pass_clock);
    transport_.Receive(PortRole::kKeyboard, Bytes(Hex("90 3C 40 F8 F0 01 F7 B0 07 64 80 3C 00")));
    EXPECT_EQ(acts, (QStringList{"keyboard note on 0:60", "keyboard note off 0:60",
                                 "light keyboard", "packet"}));
    std::vector<QByteArray> expected = {Hex("90 3C 40"), Hex("B0 07 64"), Hex("80 3C 00")};
    // The clock keeps its place in the stream, right after the note-on, hence index 1.
    if (pass_clock) expected.insert(expected.begin() + 1, Hex("F8"));
    EXPECT_EQ(TakeSent(), expected);
  }
  EXPECT_EQ(transport_.ParameterQueue().count, 1);  // nothing of the keyboard's queued
  EXPECT_EQ(transport_.received_job(), ReceivedJob::kNone);
}

// Starting MIDI again must not make every packet arrive twice.
TEST_F(TransportTest, ListensToOneServiceOnce) {
  carvelle::LoopbackMidiService other;
  other.SetPorts({kInstrument}, {});
  ASSERT_TRUE(other.OpenInput(PortRole::kInstrument, 0));
  // Each ListenTo replaces the service heard before, so C0 01 from other must be lost. Naming the
  // same service again must not connect twice: C0 02 gives one entry, not two.
  transport_.ListenTo(&other);
  transport_.ListenTo(&service_);
  transport_.ListenTo(&service_);
  other.Inject(kInstrument, Hex("C0 01"));
  service_.Inject(kInstrument, Hex("C0 02"));
  other.DeliverPending();
  service_.DeliverPending();
  EXPECT_EQ(received_, QStringList{"instrument program 0:2"});
  // A null service ends the listening, so C0 03 adds nothing and the size stays 1.
  transport_.ListenTo(nullptr);
  service_.Inject(kInstrument, Hex("C0 03"));
  service_.DeliverPending();
  EXPECT_EQ(received_.size(), 1);
}

// A service that ends while it is the current one leaves the program
// offline; one that ends while another is current changes nothing.
TEST(MidiServiceRegistration, AnEndingServiceStopsBeingCurrent) {
  auto current = std::make_unique<carvelle::LoopbackMidiService>();
  auto other = std::make_unique<carvelle::LoopbackMidiService>();
  carvelle::MidiServiceSlot slot;
  slot.Set(current.get());
  // This service was never put in the slot, so its end must not clear a slot that holds another
  // one.
  other.reset();
  EXPECT_EQ(slot.get(), current.get());
  // The end of the current service empties the slot, so senders are not left with a pointer to a
  // destroyed object.
  current.reset();
  EXPECT_EQ(slot.get(), nullptr);
}

}  // namespace
