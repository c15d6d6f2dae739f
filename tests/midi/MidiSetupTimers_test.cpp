/*
 * Checks how input from the instrument turns into changes of the editor: NRPNs and program changes
 * are queued and applied by the parameter queue's timer action, while notes, SysEx and clocks are
 * announced as they are received. The tests call that action themselves instead of waiting for the
 * timer. Most cases take a snapshot of the edit buffer, feed packets and compare the differences,
 * and many also check that nothing is sent back. The session is shared by the tests, so its state
 * is set up per case, and the snapshot comes after that setup.
 */
#include "services/MidiSetupTimers.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <functional>
#include <vector>

#include "io/ResourceFiles.h"
#include "midi/MidiConnection.h"
#include "midi/MidiState.h"
#include "midi/ReceivedDataSignals.h"
#include "model/EditBuffer.h"
#include "model/ParameterSignals.h"
#include "model/ProgramParameters.h"
#include "support/EditBufferRig.h"
#include "support/MidiTestRig.h"
#include "support/ProgramBytes.h"
#include "support/SessionForTest.h"

namespace {

using carvelle_test::EditBufferRig;
using carvelle_test::Hex;
using carvelle_test::MidiTestRig;
using Calls = std::vector<QString>;

std::vector<QByteArray> Packets(const std::vector<const char*>& hex) {
  std::vector<QByteArray> packets;
  for (const char* h : hex) packets.push_back(Hex(h));
  return packets;
}

ProgramRecord& Edit() { return carvelle_test::CurrentSession().edit_buffer().program(); }

// The unison mode's row of the parameter table, whose maximum the
// instrument switches.
int& UnisonMaximum() {
  // Returned by reference because the cases also write to it, setting the value the received
  // message is then expected to switch, 16 to 8 or 8 to 16.
  return carvelle_test::CurrentSession().parameters().param_defs[124].max_value;
}

// What received changes did to the editor since the recorder was made, one
// line each: "A 172=90" / "B 2220=90" (a byte of the edit buffer, layer A
// below 2048), "layer 1", "seq on" / "seq off", "unison 16"; then what was
// announced beyond the edit buffer ("global 4142=3"). It also keeps every
// parameter change the controls were told of ("172=9") and its origin.
class ReceivedEffects {
 public:
  // The snapshot is taken here, so a case's own setup must run before this object is made, or it
  // would be reported as a received change. The connection uses the member connections_ as its
  // context, so it ends with the recorder and the lambda cannot run on a destroyed one.
  explicit ReceivedEffects(MidiTestRig& rig)
      : rig_(rig),
        data_(Edit().Data()),
        layer_(Edit().edited_layer),
        sequencer_(Edit().sequencer_state),
        unison_(UnisonMaximum()) {
    rig_.received().calls.clear();
    QObject::connect(&carvelle_test::CurrentSession().edit_buffer().parameter_signals(),
                     &carvelle::ParameterSignals::ParameterChanged, &connections_,
                     [this](int n, int value, carvelle::ChangeOrigin origin) {
                       told.push_back(QString("%1=%2").arg(n).arg(value));
                       origins.push_back(origin);
                     });
  }

  // The order is fixed and is not the order of arrival: changed bytes by rising index, then layer,
  // sequencer and unison, then announcements. Expected lists must be written that way. Only start
  // and end are compared, so a byte changed twice gives one line with its final value.
  Calls Seen() const {
    Calls seen;
    const QByteArray data = Edit().Data();
    for (int i = 0; i < data.size(); ++i) {
      if (data[i] == data_[i]) continue;
      seen.push_back(QString("%1 %2=%3")
                         .arg(i < carvelle::kLayerSize ? "A" : "B")
                         .arg(i)
                         .arg(static_cast<uint8_t>(data[i])));
    }
    if (Edit().edited_layer != layer_) seen.push_back(QString("layer %1").arg(Edit().edited_layer));
    if (Edit().sequencer_state != sequencer_)
      seen.push_back(Edit().sequencer_state != 0 ? "seq on" : "seq off");
    if (UnisonMaximum() != unison_) seen.push_back(QString("unison %1").arg(UnisonMaximum()));
    seen.insert(seen.end(), rig_.received().calls.begin(), rig_.received().calls.end());
    return seen;
  }

  Calls told;
  std::vector<carvelle::ChangeOrigin> origins;

 private:
  MidiTestRig& rig_;
  const QByteArray data_;
  const int layer_, sequencer_, unison_;
  QObject connections_;
};

// Receives `packets`, then runs the queue timer's action as its tick would.
void ReceiveAndTick(MidiTestRig& rig, const std::vector<const char*>& hex) {
  // A queued job needs a running timer, or outside the tests no tick would come to apply it. With
  // no job pending the timer may be idle, and the action below must then do nothing harmful to the
  // case.
  rig.Receive(Packets(hex));
  EXPECT_TRUE(MidiSetupTimers::Get(carvelle_test::SessionMidi()).parameter_queue_timer.isActive() ||
              carvelle_test::SessionMidi().transport.received_job() == carvelle::ReceivedJob::kNone);
  MidiSetupTimers::Get(carvelle_test::SessionMidi()).ParameterQueueTimerAction();
}

TEST(ParameterQueue, ReceivedNrpnIsAppliedOnTheTickAsTheInstrumentsChange) {
  struct Case {
    const char* name;
    std::vector<const char*> packets;
    Calls calls;
    std::function<void()> before = [] {};
  };
  const auto sequencer_on = [] { Edit().sequencer_state = 1; };
  // Numbers and values are read as high * 128 + low: 01 2C is 172, 11 2C is 17 * 128 + 44 = 2220,
  // and 01 48 is 200, which is limited to 164. A lone controller 38 with no number before it gives
  // 32895 = 255 * 128 + 255. In the burst the second packet reuses number 172, so only the final
  // value 2 is seen. The layer switch ignores a value of 2, whereas 2 turns the sequencer off and
  // 5 turns unison on.
  const Case cases[] = {
      // The sequencer switched on switches both arpeggiators off.
      {"four packets", {"B0 63 20", "B0 62 5C", "B0 06 00", "B0 26 01"}, {"A 388=0", "B 2436=0", "seq on"}},
      {"one packet", {"B0 63 20 B0 62 5C B0 06 00 B0 26 01"}, {"A 388=0", "B 2436=0", "seq on"}},
      {"running status", {"B0 63 20 62 5C 06 00 26 02"}, {"seq off"}, sequencer_on},
      {"layer A parameter", {"B0 63 01 62 2C 06 00 26 5A"}, {"A 172=90"}},
      {"layer B parameter", {"B5 63 11 62 2C 06 00 26 5A"}, {"B 2220=90"}},
      {"value above the range is clamped", {"B0 63 01 62 2C 06 01 26 48"}, {"A 172=164"}},
      {"CC 38 alone repeats the last number", {"B0 26 05"}, {"global 32895=5"}},
      {"parameter with no control", {"B0 63 00 62 64 06 00 26 01"}, {}},
      {"ignored number", {"B0 63 20 62 60 06 00 26 01"}, {}},
      {"layer switch", {"B0 63 20 62 5E 06 00 26 01"}, {"layer 1"}},
      {"layer switch out of range", {"B0 63 20 62 5E 06 00 26 02"}, {}},
      {"unison off", {"B0 63 20 62 5F 06 00 26 00"}, {"unison 8"}, [] { UnisonMaximum() = 16; }},
      {"unison on", {"B0 63 20 62 5F 06 00 26 05"}, {"unison 16"}, [] { UnisonMaximum() = 8; }},
      {"global setting", {"B0 63 20 62 2E 06 00 26 03"}, {"global 4142=3"}},
      {"a burst in arrival order", {"B0 63 01 62 2C 06 00 26 01", "B0 26 02"}, {"A 172=2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditBufferRig rig;
    // Runs before the recorder is made, so that the preset value is part of its snapshot.
    c.before();
    ReceivedEffects effects(rig.midi());
    ReceiveAndTick(rig.midi(), c.packets);
    EXPECT_EQ(effects.Seen(), c.calls);
    for (const carvelle::ChangeOrigin origin : effects.origins)
      EXPECT_EQ(origin, carvelle::ChangeOrigin::kInstrument);
    // The mark for an outside change must be gone once the action returns; it is also expected to
    // be off for rows that changed nothing.
    EXPECT_FALSE(carvelle::FollowingOutsideChange(Edit().Changes()));
    EXPECT_EQ(carvelle_test::SessionMidi().transport.ParameterQueue().count, 0);
    EXPECT_TRUE(rig.midi().TakeSent().empty());  // nothing goes back
  }
}

TEST(ParameterQueue, ProgramSelectionLoadsTheStoredProgram) {
  struct Case {
    const char* name;
    std::vector<const char*> packets;
    int bank, program;  // the slot loaded, -1 none
    Calls told;         // the changes applied before
  };
  // Without a bank select the program comes from bank 0, as in the third row. 0C is bank 12, past
  // the stored ones, so nothing is loaded and the edit buffer keeps its bytes.
  const Case cases[] = {
      {"two packets", {"B0 20 02", "C0 05"}, 2, 5, {}},
      {"one packet", {"B0 20 02 C0 05"}, 2, 5, {}},
      // Pairs that arrived before the selection belong to the old program:
      // they are applied first, so the loaded program is not changed by them.
      {"values then selection", {"B0 63 01 62 2C 06 00 26 09", "C0 07"}, 0, 7, {"172=9"}},
      {"bank beyond the stored banks", {"B0 20 0C", "C0 05"}, -1, -1, {}},
  };
  // Every stored slot holds a program of its own.
  const auto slot_program = [](int bank, int program) {
    // The seed differs for each slot as long as a bank holds at most 128 programs; bank 2, program
    // 5 gives 100 + 256 + 5 = 361. Loading the wrong slot therefore shows in the comparison.
    return carvelle_test::PatternProgram(static_cast<uint32_t>(100 + bank * 128 + program));
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditBufferRig rig;
    for (int bank = 0; bank < carvelle::kBankCount; ++bank) {
      for (int program = 0; program < carvelle::kProgramsPerBank; ++program) {
        ASSERT_TRUE(carvelle_test::CurrentSession().banks()[bank][program].SetData(
            slot_program(bank, program)));
      }
    }
    const QByteArray before = Edit().Data();
    ReceivedEffects effects(rig.midi());
    ReceiveAndTick(rig.midi(), c.packets);
    // The changes told to the controls are compared, not the bytes, because the program loaded
    // afterwards overwrites byte 172 and hides that the value 9 was ever applied.
    EXPECT_EQ(effects.told, c.told);
    if (c.bank < 0) {
      EXPECT_EQ(Edit().Data(), before);
    } else {
      // Guards the check below: if the stored program had 9 at byte 172 itself, a value applied
      // too late, after the load, could not be noticed.
      ASSERT_NE(static_cast<uint8_t>(slot_program(c.bank, c.program)[172]), 9);
      EXPECT_EQ(Edit().Data(), slot_program(c.bank, c.program));
    }
    EXPECT_EQ(carvelle_test::SessionMidi().transport.ParameterQueue().count, 0);
    EXPECT_EQ(carvelle_test::SessionMidi().transport.received_job(), carvelle::ReceivedJob::kNone);
  }
}

TEST(ParameterQueue, HoldsAtMostItsCapacity) {
  NrpnQueue queue;
  // Entry i holds i as both number and value, so the checks after Remove can tell which entry is
  // where. The refused -1 must leave no trace: the last value is still kCapacity - 1, and the
  // first number is 1 because the oldest entry left.
  for (int i = 0; i < NrpnQueue::kCapacity; ++i) EXPECT_TRUE(queue.Add(i, i));
  EXPECT_FALSE(queue.Add(-1, -1));
  queue.Remove();
  EXPECT_EQ(queue.count, NrpnQueue::kCapacity - 1);
  EXPECT_EQ(queue.numbers[0], 1);
  EXPECT_EQ(queue.values[queue.count - 1], NrpnQueue::kCapacity - 1);
}

TEST(InstrumentInput, NotesAreAnnouncedWithTheirChannel) {
  struct Case {
    const char* name;
    const char* packet;
    Calls calls;
  };
  // In the row with two notes the second pair, 3E 40, has no status byte of its own and takes 91
  // from the first by running status. Notes are announced with the channel they came on, whatever
  // the editor's own channel is.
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
  // The count runs on through the test: two controllers in one packet raise it by one, from 1 to
  // 2.
  rig.Receive({Hex("B0 07 64 B0 0A 40")});
  EXPECT_EQ(rig.lights().in, 2);
}

TEST(InstrumentInput, SysexIsHandedOverOnceWholeAndNeverAgain) {
  MidiTestRig rig;
  std::vector<QByteArray> handed;
  // Context object for the connection. It is declared after the vector and so destroyed first,
  // which ends the connection while the vector still exists.
  QObject receiver;
  QObject::connect(&carvelle_test::SessionMidi().transport, &carvelle::Transport::SysexReceived,
                   &receiver, [&handed](const QByteArray& m) { handed.push_back(m); });
  // Nothing is handed over until F7 arrives; the three packets then come out as one message of 8
  // bytes. The next message must start empty, without the bytes of the stray fragment.
  rig.Receive({Hex("F0 01 30 0F 01"), Hex("02 03"), Hex("F7")});
  // A late fragment ending in F7 must not revive the finished message.
  rig.Receive({Hex("04 05 F7")});
  rig.Receive({Hex("F0 01 30 0F 09 F7")});
  EXPECT_EQ(handed, (std::vector<QByteArray>{Hex("F0 01 30 0F 01 02 03 F7"), Hex("F0 01 30 0F 09 F7")}));
}

// A sequencer with fixed clock settings.
struct Clock : carvelle::SequencerClockSource {
  // The divider is the number of clocks per step, and last is the index of the last step, not a
  // count: 15 means 16 steps, so one round takes 16 * 6 = 96 clocks.
  int divider[2] = {6, 6};
  int last[2] = {15, 15};
  int edit_layer = 0;
  bool same = true;
  int ab_mode = 0;
  int ClockDivider(int layer) const override { return divider[layer]; }
  int SequenceLength(int layer) const override { return last[layer]; }
  int EditedLayer() const override { return edit_layer; }
  bool IsBpmAndClkDivTheSame() const override { return same; }
  int GetABmode() const override { return ab_mode; }
};

TEST(ClockFollowing, CursorMovesOnTheFirstClockOfEachStepAndWraps) {
  MidiTestRig rig;
  Clock clock;
  carvelle_test::Announcements cursors;
  clock.same = false;  // layer A only
  MidiConnection::SetSequencerClockSource(carvelle_test::SessionMidi(), &clock);
  MidiConnection::RunnerStart(carvelle_test::SessionMidi());
  std::vector<int> moved_at;
  // Clocks are sent one at a time, and the number of cursor calls before and after each tells
  // which clock moved the cursor.
  for (int c = 1; c <= 97; ++c) {
    const size_t before = cursors.calls.size();
    rig.Receive({Hex("F8")});
    if (cursors.calls.size() != before) moved_at.push_back(c);
  }
  // Step 0 was the last step drawn at start, so the first move is step 1.
  std::vector<int> expected;
  // Clocks 1 to 6 belong to step 0, so step 1 begins on clock 7 and step 15 on clock 7 + 14 * 6 =
  // 91. A cursor that moved on the last clock of a step would give 6, 12 and so on.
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
  // With equal settings both layers move, whichever is edited. Otherwise a single layer does: the
  // edited one in normal mode, and layer A in split mode even while B is edited.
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
    MidiConnection::SetSequencerClockSource(carvelle_test::SessionMidi(), &clock);
    MidiConnection::RunnerStart(carvelle_test::SessionMidi());
    // At three clocks per step, step 1 begins on clock 4 and step 2 would begin on clock 7. Six
    // clocks thus give exactly one move for each layer that follows.
    rig.Receive({Hex("F8 F8 F8 F8 F8 F8")});
    EXPECT_EQ(cursors.calls, c.calls);
  }
}

TEST(ClockFollowing, StopRemovesTheCursorsAndDisarms) {
  MidiTestRig rig;
  Clock clock;
  carvelle_test::Announcements cursors;
  MidiConnection::SetSequencerClockSource(carvelle_test::SessionMidi(), &clock);
  MidiConnection::RunnerStart(carvelle_test::SessionMidi());
  MidiConnection::StopRunners(carvelle_test::SessionMidi());
  // At six clocks per step the seventh would move the cursor if the runners were still armed. Both
  // layers were running because the settings are equal, hence "stopped 1 1" first and "stopped 0
  // 0" for the second stop.
  rig.Receive({Hex("F8 F8 F8 F8 F8 F8 F8")});
  MidiConnection::StopRunners(
      carvelle_test::SessionMidi());  // with none running: the window's ruler still hears it
  EXPECT_EQ(cursors.calls, (Calls{"stopped 1 1", "stopped 0 0"}));
}

}  // namespace

namespace {

using carvelle_test::MidiTestRig;

TEST(ParameterQueue, ReceivedValueReachesTheEditBufferClampedToItsRange) {
  MidiTestRig rig;
  // This test uses the plain MIDI rig, so it builds the parameter table and fills the program
  // itself; the table is reset at the end.
  ProgramParameters::BuildParameterTable(carvelle_test::CurrentSession().edit_buffer());
  carvelle_test::CurrentSession().edit_buffer().program().InitializeFrom(
      BasicProgramA(carvelle_test::SessionIo().resource_files));
  // A layer-A parameter whose range ends below 127, and its layer-B twin.
  int n = -1;
  // Takes the first number that maps to itself, starts at 0 and ends below 100. If there is none,
  // n stays -1 and the assertion below stops the test before the table is indexed with it.
  for (int i = 1; i < 2048 && n < 0; ++i) {
    const carvelle::ParamDef* c =
        &carvelle_test::CurrentSession().parameters().param_defs[static_cast<size_t>(i)];
    if (carvelle_test::CurrentSession().parameters().nrpn_parameters[static_cast<size_t>(i)] == i &&
        c->max_value < 100 && c->min_value == 0)
      n = i;
  }
  ASSERT_GE(n, 0);
  const int max =
      carvelle_test::CurrentSession().parameters().param_defs[static_cast<size_t>(n)].max_value;
  // Builds one packet with running status, each half padded to two hex digits. 1000 becomes 07 68,
  // as 7 * 128 + 104. Adding 2048 = 16 * 128 to the number raises only its high half.
  auto nrpn = [](int number, int value) {
    return QByteArray::fromHex(QString("B0 63 %1 62 %2 06 %3 26 %4")
                                   .arg(number / 128, 2, 16, QLatin1Char('0'))
                                   .arg(number % 128, 2, 16, QLatin1Char('0'))
                                   .arg(value / 128, 2, 16, QLatin1Char('0'))
                                   .arg(value % 128, 2, 16, QLatin1Char('0'))
                                   .remove(' ')
                                   .toLatin1());
  };
  // 1 is within the range and must arrive unchanged, while 1000 is above a maximum below 100 and
  // must be stored as that maximum. The two go to different layers, so neither overwrites the
  // other.
  rig.Receive({nrpn(n, 1), nrpn(n + 2048, 1000)});
  MidiSetupTimers::Get(carvelle_test::SessionMidi()).ParameterQueueTimerAction();
  const QByteArray data = carvelle_test::CurrentSession().edit_buffer().program().Data();
  EXPECT_EQ(static_cast<uint8_t>(data[n]), 1);
  EXPECT_EQ(static_cast<uint8_t>(data[n + 2048]), max);
  EXPECT_TRUE(rig.TakeSent().empty());
  EXPECT_FALSE(carvelle::FollowingOutsideChange(&carvelle_test::CurrentSession().edit_buffer()));
  ProgramParameters::Reset(carvelle_test::CurrentSession().edit_buffer());
}

}  // namespace

namespace {

// Received NRPNs and program changes reach the edit buffer through the
// ordinary single-parameter change, limited to each parameter's range, and
// nothing is echoed back.
TEST(ReceivedChanges, AreAppliedLimitedAndNotEchoed) {
  struct Case {
    const char* name;
    int nrpn, value;
    int byte, stored;
  };
  // A 16-bit parameter takes two bytes, high byte first. 999 = 3 * 256 + 231, so byte 7 holds 3
  // and byte 8 holds 231; the last row is limited from 16383 to 999 before it is split.
  const Case cases[] = {
      {"cutoff of layer A", 172, 90, 172, 90},
      {"cutoff above its range", 172, 16000, 172, 164},
      {"16-bit START of layer B", 2048 + 7, 999, 2048 + 7, 3},
      {"16-bit value above 999", 7, 16383, 8, 231},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditBufferRig rig;
    // Goes straight to the step that applies a pair, past the queue and its timer.
    MidiSetupTimers::Get(carvelle_test::SessionMidi()).FirePar(c.nrpn, c.value);
    EXPECT_EQ(Edit().data_bytes[c.byte], c.stored);
    EXPECT_TRUE(rig.SentNrpns().empty());
  }
}

TEST(ReceivedChanges, SwitchesAndProgramChangesFollowTheInstrument) {
  EditBufferRig rig;
  MidiSetupTimers& setup = MidiSetupTimers::Get(carvelle_test::SessionMidi());
  setup.FirePar(carvelle::kNrpnSequencerRun, 1);
  EXPECT_EQ(Edit().sequencer_state, 1);
  setup.FirePar(carvelle::kNrpnEditedLayer, 1);
  EXPECT_EQ(Edit().edited_layer, 1);
  setup.FirePar(carvelle::kNrpnUnisonMode, 1);
  EXPECT_EQ(carvelle_test::CurrentSession().parameters().param_defs[124].max_value, 16);
  EXPECT_TRUE(rig.SentNrpns().empty());

  // Puts bank select and program change in one packet, then runs the queue's action, since the
  // load happens there and not on receipt.
  const auto select = [&rig](const char* packets) {
    rig.midi().Receive({Hex(packets)});
    MidiSetupTimers::Get(carvelle_test::SessionMidi()).ParameterQueueTimerAction();
  };
  const QByteArray before = Edit().Data();
  select("B0 20 03 C0 07");  // never filled: the edit buffer stays
  EXPECT_EQ(Edit().Data(), before);
  ASSERT_TRUE(
      carvelle_test::CurrentSession().banks()[3][7].SetData(carvelle_test::PatternProgram(33)));
  select("B0 20 03 C0 07");
  EXPECT_EQ(Edit().Data(), carvelle_test::PatternProgram(33));
  EXPECT_TRUE(rig.SentSysex().empty());
  // Bank 12 is out of range, so the program loaded just before must still be in the edit buffer.
  select("B0 20 0C C0 00");
  EXPECT_EQ(Edit().Data(), carvelle_test::PatternProgram(33));
}

}  // namespace

// The setup timers belong to the MIDI state they were made over: each state
// makes its own on first use, a look never makes one, and they go with it.
TEST(SetupTimers, EachMidiStateKeepsItsOwnAndTakesThemAlong) {
  MidiSetupTimers& session_timers = MidiSetupTimers::Get(carvelle_test::SessionMidi());
  // A QPointer turns null when its object is destroyed, so it can show after the inner scope that
  // the timers went with their state. A plain pointer would only dangle.
  QPointer<MidiSetupTimers> other_timers;
  {
    carvelle::MidiState other;
    // Must come before the first Get, which makes the timers; after that Existing returns the same
    // object as Get.
    EXPECT_EQ(MidiSetupTimers::Existing(other), nullptr);
    other_timers = &MidiSetupTimers::Get(other);
    EXPECT_NE(other_timers.data(), &session_timers);
    EXPECT_EQ(MidiSetupTimers::Existing(other), other_timers.data());
    EXPECT_EQ(&MidiSetupTimers::Get(other), other_timers.data());
    EXPECT_TRUE(other_timers->connection_watch_timer.isActive());
  }
  EXPECT_TRUE(other_timers.isNull());
  // The end of the other state must leave the session's own timers in place.
  EXPECT_EQ(MidiSetupTimers::Existing(carvelle_test::SessionMidi()), &session_timers);
}
