/*
 * Checks the bytes that leave through MidiConnection: how a parameter number and value become
 * controller packets, how SysEx is cut into slices, and on which channel a channel choice is sent.
 * A test builds its rig first, then sets what it needs in the session's MIDI state, sends, and
 * compares the packets taken from the rig with the expected ones. That state belongs to the
 * session, not to the test, so each table row starts with a new rig.
 */
#include "midi/MidiConnection.h"

#include <gtest/gtest.h>

#include <vector>

#include "midi/KeyboardSettings.h"
#include "services/GlobalSettings.h"
#include "services/MidiPorts.h"
#include "support/MidiTestRig.h"
#include "support/SessionForTest.h"

namespace {

using carvelle_test::Hex;
using carvelle_test::MidiTestRig;

// The length must be at least 2, so that F0 and F7 each have a byte of their own. The filler 0x11
// is below 0x80 and so counts as SysEx data, not as a status byte.
QByteArray Message(int length) {
  QByteArray m(length, '\x11');
  m[0] = '\xF0';
  m[length - 1] = '\xF7';
  return m;
}

std::vector<int> Sizes(const std::vector<QByteArray>& packets) {
  std::vector<int> sizes;
  for (const QByteArray& p : packets) sizes.push_back(static_cast<int>(p.size()));
  return sizes;
}

QByteArray Joined(const std::vector<QByteArray>& packets) {
  QByteArray all;
  for (const QByteArray& p : packets) all += p;
  return all;
}

TEST(MidiSending, NrpnGoesOutAsFourControllersOnTheCurrentChannel) {
  struct Case {
    const char* name;
    int channel, n, v;
    std::vector<const char*> packets;
  };
  // Number and value are each split into two 7-bit halves, high half first, sent as controllers
  // 63, 62, 06 and 26 (hex). So 4188 = 32 * 128 + 92 gives 20 5C, and 200 = 1 * 128 + 72 gives 01
  // 48. 16383 = 127 * 128 + 127 is the largest value that fits.
  const Case cases[] = {
      {"sequencer switch", 0, 4188, 1, {"B0 63 20", "B0 62 5C", "B0 06 00", "B0 26 01"}},
      {"layer B parameter", 0, 2436, 200, {"B0 63 13", "B0 62 04", "B0 06 01", "B0 26 48"}},
      {"channel 16, top values", 15, 16383, 16383, {"BF 63 7F", "BF 62 7F", "BF 06 7F", "BF 26 7F"}},
      {"parameter 0", 3, 0, 0, {"B3 63 00", "B3 62 00", "B3 06 00", "B3 26 00"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MidiTestRig rig;
    carvelle_test::SessionMidi().keyboard.midi_channel = c.channel;
    MidiConnection::SendNrpn(carvelle_test::SessionMidi(), c.n, c.v);
    std::vector<QByteArray> expected;
    for (const char* p : c.packets) expected.push_back(Hex(p));
    EXPECT_EQ(rig.TakeSent(), expected);
    // The output light counts packets, so one NRPN gives four flashes.
    EXPECT_EQ(rig.lights().out, 4);
  }
}

TEST(MidiSending, SysexIsSlicedByKind) {
  struct Case {
    const char* name;
    bool edit_buffer;
    const char* out_port;
    int length;
    std::vector<int> slices;
  };
  // The last slice takes the remainder: 4688 = 1562 * 3 + 2 = 390 * 12 + 8, 50 = 16 * 3 + 2, and
  // 4690 = 18 * 256 + 82.
  std::vector<int> eb_threes(1562, 3);
  eb_threes.push_back(2);
  std::vector<int> eb_twelves(390, 12);
  eb_twelves.push_back(8);
  std::vector<int> fifty(16, 3);
  fifty.push_back(2);
  std::vector<int> dump(18, 256);
  dump.push_back(82);
  // The rows sit on both sides of each limit. Ordinary SysEx goes out whole up to 256 bytes; an
  // edit buffer goes out whole at 49 and is cut from 50. The port name picks the edit buffer's
  // slice size, 3 or 12, and the two spellings of "Remote" show that letter case does not matter.
  const Case cases[] = {
      {"256 whole", false, "", 256, {256}},
      {"257", false, "", 257, {256, 1}},
      {"program dump", false, "", 4690, dump},
      {"edit buffer short", true, "Zizirar I:Zizirar I", 49, {49}},
      {"edit buffer 50", true, "Zizirar I:Zizirar I", 50, fifty},
      {"edit buffer 3s", true, "Zizirar I:Zizirar I", 4688, eb_threes},
      {"edit buffer RE port", true, "Remote X", 4688, eb_twelves},
      {"edit buffer rE port", true, "rEmote", 4688, eb_twelves},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MidiTestRig rig;
    carvelle_test::SessionMidi().ports.out_port_name = c.out_port;
    const QByteArray m = Message(c.length);
    if (c.edit_buffer) {
      MidiConnection::SendSysexEB(carvelle_test::SessionMidi(), m);
    } else {
      MidiConnection::SendSysex(carvelle_test::SessionMidi(), m);
    }
    const std::vector<QByteArray> sent = rig.TakeSent();
    EXPECT_EQ(Sizes(sent), c.slices);
    EXPECT_EQ(Joined(sent), m);  // every byte once, in order
  }
}

TEST(MidiSending, NothingGoesOutWithoutAnOutput) {
  MidiTestRig rig;
  rig.service().CloseOutput();
  MidiConnection::SendCc(carvelle_test::SessionMidi(), 0xB0, 1, 2);
  MidiConnection::SendPr(carvelle_test::SessionMidi(), 0xC0, 5);
  // 300 bytes is past both slicing limits, so the sliced paths are the ones tried here.
  MidiConnection::SendSysex(carvelle_test::SessionMidi(), Message(300));
  MidiConnection::SendSysexEB(carvelle_test::SessionMidi(), Message(300));
  EXPECT_TRUE(rig.TakeSent().empty());
  EXPECT_EQ(rig.lights().out, 0);
}

TEST(MidiSending, ProgramChangeIsTwoBytes) {
  MidiTestRig rig;
  MidiConnection::SendCc(carvelle_test::SessionMidi(), 0xB2, 32, 3);
  MidiConnection::SendPr(carvelle_test::SessionMidi(), 0xC2, 127);
  EXPECT_EQ(rig.TakeSent(), (std::vector<QByteArray>{Hex("B2 20 03"), Hex("C2 7F")}));
}

}  // namespace

namespace {

TEST(MidiSending, ChannelChoiceTellsTheInstrumentOnTheOldChannelFirst) {
  struct Case {
    int old_channel, choice, new_channel;
    const char* first;
  };
  // The choice counts channels from 1, so 16 becomes channel 15 and 1 becomes 0; choice 0 also
  // ends on channel 0. The value sent is the choice itself, not the channel derived from it. The
  // status byte of the first packet shows the old channel: BF for 15, B4 for 4.
  const Case cases[] = {{0, 16, 15, "B0 63 20"}, {15, 0, 0, "BF 63 20"}, {4, 1, 0, "B4 63 20"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    MidiTestRig rig;
    carvelle_test::SessionMidi().keyboard.midi_channel = c.old_channel;
    GlobalSettings::SetMidiChan(carvelle_test::CurrentSession().output(), c.choice);
    const std::vector<QByteArray> sent = rig.TakeSent();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0], Hex(c.first));  // NRPN 4142 = 32 * 128 + 46
    EXPECT_EQ(sent[1].right(1), Hex("2E"));
    EXPECT_EQ(static_cast<uint8_t>(sent[3][2]), c.choice);
    EXPECT_EQ(carvelle_test::SessionMidi().keyboard.midi_channel, c.new_channel);
  }
}

}  // namespace
