#include "services/MidiSetupTimers.h"

#include <gtest/gtest.h>

#include <vector>

#include "io/ResourceFiles.h"
#include "midi/MidiConnection.h"
#include "model/EditBuffer.h"
#include "model/EditorMemory.h"
#include "model/ProgramParameters.h"
#include "services/CurrentProgram.h"
#include "services/EditBufferTarget.h"
#include "services/LayerState.h"
#include "support/MidiTestRig.h"

namespace {

using carvelle_test::Hex;
using carvelle_test::MidiTestRig;
using Calls = std::vector<QString>;

std::vector<QByteArray> Packets(const std::vector<const char*>& hex) {
  std::vector<QByteArray> packets;
  for (const char* h : hex) packets.push_back(Hex(h));
  return packets;
}

// Receives `packets`, then runs the queue timer's action as its tick would.
Calls ReceiveAndTick(MidiTestRig& rig, const std::vector<const char*>& hex) {
  rig.Receive(Packets(hex));
  EXPECT_TRUE(MidiSetupTimers::Get().PArMIDITimer.isActive() ||
              carvelle::CurrentMidi().transport.received_job() == carvelle::ReceivedJob::kNone);
  MidiSetupTimers::Get().PArMIDITimerAction();
  return rig.changes().calls;
}

TEST(ParameterQueue, ReceivedNrpnIsAppliedOnTheTickAsTheInstrumentsChange) {
  struct Case {
    const char* name;
    std::vector<const char*> packets;
    Calls calls;
  };
  const Case cases[] = {
      {"four packets", {"B0 63 20", "B0 62 5C", "B0 06 00", "B0 26 01"}, {"seq 0 on", "seq 1 on"}},
      {"one packet", {"B0 63 20 B0 62 5C B0 06 00 B0 26 01"}, {"seq 0 on", "seq 1 on"}},
      {"running status", {"B0 63 20 62 5C 06 00 26 02"}, {"seq 0 off", "seq 1 off"}},
      {"layer A parameter", {"B0 63 03", "B0 62 04", "B0 06 00", "B0 26 48"}, {"A 388=72"}},
      {"layer B parameter", {"B5 63 13 62 04 06 00 26 48"}, {"B 2436=72"}},
      {"value above the range is clamped", {"B0 63 00 62 05 06 01 26 48"}, {"A 5=99"}},
      {"CC 38 alone repeats the last number", {"B0 26 05"}, {"global 32895=5"}},
      {"parameter with no control", {"B0 63 00 62 64 06 00 26 01"}, {}},
      {"ignored number", {"B0 63 20 62 60 06 00 26 01"}, {}},
      {"layer switch", {"B0 63 20 62 5E 06 00 26 01"}, {"layer 1"}},
      {"layer switch out of range", {"B0 63 20 62 5E 06 00 26 02"}, {}},
      {"unison off", {"B0 63 20 62 5F 06 00 26 00"}, {"unison 8"}},
      {"unison on", {"B0 63 20 62 5F 06 00 26 05"}, {"unison 16"}},
      {"global setting", {"B0 63 20 62 2E 06 00 26 03"}, {"global 4142=3"}},
      {"a burst in arrival order", {"B0 63 00 62 01 06 00 26 01", "B0 26 02"}, {"A 1=1", "A 1=2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MidiTestRig rig;
    EXPECT_EQ(ReceiveAndTick(rig, c.packets), c.calls);
    for (const bool up : rig.changes().guard_up) EXPECT_TRUE(up);
    EXPECT_FALSE(carvelle::FollowingOutsideChange(EditorMemory::State().edit_buffer.Changes()));
    EXPECT_EQ(carvelle::CurrentMidi().transport.ParameterQueue().Count, 0);
    EXPECT_TRUE(rig.TakeSent().empty());  // nothing goes back
  }
}

TEST(ParameterQueue, ProgramSelectionLoadsTheStoredProgram) {
  struct Case {
    const char* name;
    std::vector<const char*> packets;
    Calls calls;
  };
  const Case cases[] = {
      {"two packets", {"B0 20 02", "C0 05"}, {"load 2/5"}},
      {"one packet", {"B0 20 02 C0 05"}, {"load 2/5"}},
      // Pairs that arrived before the selection belong to the old program:
      // they are applied first, so the loaded program is not changed by them.
      {"values then selection", {"B0 63 00 62 01 06 00 26 09", "C0 07"}, {"A 1=9", "load 0/7"}},
      {"bank beyond the stored banks", {"B0 20 0C", "C0 05"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MidiTestRig rig;
    EXPECT_EQ(ReceiveAndTick(rig, c.packets), c.calls);
    EXPECT_EQ(carvelle::CurrentMidi().transport.ParameterQueue().Count, 0);
    EXPECT_EQ(carvelle::CurrentMidi().transport.received_job(), carvelle::ReceivedJob::kNone);
  }
}

TEST(ParameterQueue, HoldsAtMostItsCapacity) {
  NrpnQueue queue;
  for (int i = 0; i < NrpnQueue::kCapacity; ++i) EXPECT_TRUE(queue.Add(i, i));
  EXPECT_FALSE(queue.Add(-1, -1));
  queue.Remove();
  EXPECT_EQ(queue.Count, NrpnQueue::kCapacity - 1);
  EXPECT_EQ(queue.A[0], 1);
  EXPECT_EQ(queue.B[queue.Count - 1], NrpnQueue::kCapacity - 1);
}

TEST(InstrumentInput, NotesAreAnnouncedWithTheirChannel) {
  struct Case {
    const char* name;
    const char* packet;
    Calls calls;
  };
  const Case cases[] = {
      {"note on", "91 3C 40", {"on 1 60"}},
      {"note on, another channel", "90 3C 40", {"on 0 60"}},
      {"velocity 0 is a note off", "91 3C 00", {"off 1 60"}},
      {"note off", "81 3C 40", {"off 1 60"}},
      {"two notes in one packet", "91 3C 40 3E 40", {"on 1 60", "on 1 62"}},
      {"controllers are no notes", "B1 07 64", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MidiTestRig rig;
    carvelle_test::Announcements announced;
    rig.Receive({Hex(c.packet)});
    EXPECT_EQ(announced.calls, c.calls);
  }
}

TEST(InstrumentInput, LightFlashesOncePerPacketWithAChannelMessageOrSysexStart) {
  MidiTestRig rig;
  rig.Receive({Hex("F0 01 30 7F"), Hex("01 02"), Hex("03 F7")});
  EXPECT_EQ(rig.lights().in, 1);  // the SysEx start only
  rig.Receive({Hex("F8"), Hex("FA"), Hex("FC")});
  EXPECT_EQ(rig.lights().in, 1);  // system messages do not flash
  rig.Receive({Hex("B0 07 64 B0 0A 40")});
  EXPECT_EQ(rig.lights().in, 2);
}

TEST(InstrumentInput, SysexIsHandedOverOnceWholeAndNeverAgain) {
  MidiTestRig rig;
  std::vector<QByteArray> handed;
  QObject receiver;
  QObject::connect(&carvelle::CurrentMidi().transport, &carvelle::Transport::SysexReceived,
                   &receiver, [&handed](const QByteArray& m) { handed.push_back(m); });
  rig.Receive({Hex("F0 01 30 0F 01"), Hex("02 03"), Hex("F7")});
  // A late fragment ending in F7 must not revive the finished message.
  rig.Receive({Hex("04 05 F7")});
  rig.Receive({Hex("F0 01 30 0F 09 F7")});
  EXPECT_EQ(handed, (std::vector<QByteArray>{Hex("F0 01 30 0F 01 02 03 F7"), Hex("F0 01 30 0F 09 F7")}));
}

// A sequencer with fixed clock settings.
struct Clock : carvelle::SequencerClockSource {
  int divider[2] = {6, 6};
  int last[2] = {15, 15};
  int edit_layer = 0;
  bool same = true;
  int ab_mode = 0;
  int getClockDivider(int layer) const override { return divider[layer]; }
  int SeqLen(int layer) const override { return last[layer]; }
  int edited_layer() const override { return edit_layer; }
  bool IsBpmAndClkDivTheSame() const override { return same; }
  int GetABmode() const override { return ab_mode; }
};

TEST(ClockFollowing, CursorMovesOnTheFirstClockOfEachStepAndWraps) {
  MidiTestRig rig;
  Clock clock;
  carvelle_test::Announcements cursors;
  clock.same = false;  // layer A only
  MidiConnection::SetSequencerClockSource(carvelle::CurrentMidi(), &clock);
  MidiConnection::RunnerStart(carvelle::CurrentMidi());
  std::vector<int> moved_at;
  for (int c = 1; c <= 97; ++c) {
    const size_t before = cursors.calls.size();
    rig.Receive({Hex("F8")});
    if (cursors.calls.size() != before) moved_at.push_back(c);
  }
  // Step 0 was the last step drawn at start, so the first move is step 1.
  std::vector<int> expected;
  for (int c = 7; c <= 91; c += 6) expected.push_back(c);
  expected.push_back(97);  // the 97th clock wraps to step 0
  EXPECT_EQ(moved_at, expected);
  EXPECT_EQ(cursors.calls.back(), "0:0");
}

TEST(ClockFollowing, WhichLayersFollow) {
  struct Case {
    const char* name;
    bool same;
    int edit_layer, ab_mode;
    Calls calls;  // after six clocks at d = 3
  };
  const Case cases[] = {
      {"equal settings: both, A first", true, 0, 0, {"0:1", "1:1"}},
      {"layer B edited, normal mode", false, 1, 0, {"1:1"}},
      {"layer B edited, split mode", false, 1, 1, {"0:1"}},
      {"layer A edited, normal mode", false, 0, 0, {"0:1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MidiTestRig rig;
    Clock clock;
    carvelle_test::Announcements cursors;
    clock.divider[0] = clock.divider[1] = 3;
    clock.same = c.same;
    clock.edit_layer = c.edit_layer;
    clock.ab_mode = c.ab_mode;
    MidiConnection::SetSequencerClockSource(carvelle::CurrentMidi(), &clock);
    MidiConnection::RunnerStart(carvelle::CurrentMidi());
    rig.Receive({Hex("F8 F8 F8 F8 F8 F8")});
    EXPECT_EQ(cursors.calls, c.calls);
  }
}

TEST(ClockFollowing, StopRemovesTheCursorsAndDisarms) {
  MidiTestRig rig;
  Clock clock;
  carvelle_test::Announcements cursors;
  MidiConnection::SetSequencerClockSource(carvelle::CurrentMidi(), &clock);
  MidiConnection::RunnerStart(carvelle::CurrentMidi());
  MidiConnection::StopRunners(carvelle::CurrentMidi());
  rig.Receive({Hex("F8 F8 F8 F8 F8 F8 F8")});
  MidiConnection::StopRunners(
      carvelle::CurrentMidi());  // with none running: the window's ruler still hears it
  EXPECT_EQ(cursors.calls, (Calls{"stopped 1 1", "stopped 0 0"}));
}

}  // namespace

namespace {

using carvelle_test::MidiTestRig;

TEST(ParameterQueue, ReceivedValueReachesTheEditBufferClampedToItsRange) {
  MidiTestRig rig;
  ProgramParameters::LoadP6Parameters();
  EditorMemory::State().edit_buffer.INITIALIZE(BasicProgramA(carvelle::CurrentIo().resource_files));
  MidiSetupTimers::Get().SetReceivedChangeTarget(&carvelle::EditBufferTarget::Default());
  // A layer-A parameter whose range ends below 127, and its layer-B twin.
  int n = -1;
  for (int i = 1; i < 2048 && n < 0; ++i) {
    const carvelle::ParamDef* c = &ProgramParameters::Table().param_defs[static_cast<size_t>(i)];
    if (ProgramParameters::Table().nrpn_parameters[static_cast<size_t>(i)] == i && c->Max < 100 &&
        c->Min == 0)
      n = i;
  }
  ASSERT_GE(n, 0);
  const int max = ProgramParameters::Table().param_defs[static_cast<size_t>(n)].Max;
  auto nrpn = [](int number, int value) {
    return QByteArray::fromHex(QString("B0 63 %1 62 %2 06 %3 26 %4")
                                   .arg(number / 128, 2, 16, QLatin1Char('0'))
                                   .arg(number % 128, 2, 16, QLatin1Char('0'))
                                   .arg(value / 128, 2, 16, QLatin1Char('0'))
                                   .arg(value % 128, 2, 16, QLatin1Char('0'))
                                   .remove(' ')
                                   .toLatin1());
  };
  rig.Receive({nrpn(n, 1), nrpn(n + 2048, 1000)});
  MidiSetupTimers::Get().PArMIDITimerAction();
  const QByteArray data = EditorMemory::State().edit_buffer.getData();
  EXPECT_EQ(static_cast<uint8_t>(data[n]), 1);
  EXPECT_EQ(static_cast<uint8_t>(data[n + 2048]), max);
  EXPECT_TRUE(rig.TakeSent().empty());
  EXPECT_FALSE(carvelle::FollowingOutsideChange(EditorMemory::State().edit_buffer.Changes()));
  ProgramParameters::Reset();
}

}  // namespace
