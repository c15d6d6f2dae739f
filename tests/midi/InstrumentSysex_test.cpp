/*
 * Exercises the SysEx exchange with the instrument in both directions: dump requests, the handling
 * of the answers, and what the instrument keeps of the messages sent to it. The Transfer tests run
 * a request through the loopback to a simulated instrument, call Deliver to let the answer arrive,
 * then compare the edit buffer, the bank slots and the recorded signals. The SysexDispatch tests
 * hand finished messages straight to ReceiveSysex, so that malformed ones can be tried without a
 * transport. Both work on one shared test session, so the tables reset the flags and records they
 * check before each case.
 */
#include "services/InstrumentSysex.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "midi/KeyboardSettings.h"
#include "midi/MidiConnection.h"
#include "midi/OnlineCheck.h"
#include "midi/ReceivedDataSignals.h"
#include "model/EditBuffer.h"
#include "model/ProgramBanks.h"
#include "services/EditBufferRequests.h"
#include "services/MidiSetupTimers.h"
#include "services/ProgramExchange.h"
#include "services/ProgramMessages.h"
#include "support/FreshState.h"
#include "support/MidiTestRig.h"
#include "support/SessionForTest.h"
#include "support/SimulatedInstrument.h"

namespace {

// The test session's slot exchange.
ProgramExchange::SlotExchange& Exchange() { return carvelle_test::CurrentSession().exchange(); }

// The test session's requests for the instrument's edit buffer.
carvelle::EditBufferRequests& Requests() {
  return carvelle_test::CurrentSession().edit_buffer_requests();
}

using carvelle_test::Hex;
using carvelle_test::MidiTestRig;
using carvelle_test::SimulatedInstrument;
using Calls = std::vector<QString>;

// Copies by length, so zero bytes inside the program are kept.
QByteArray Bytes(const SimulatedInstrument::Program& p) {
  return QByteArray(reinterpret_cast<const char*>(p.data()), static_cast<qsizetype>(p.size()));
}

// The rig with the simulated instrument on its instrument port.
class Transfer : public ::testing::Test {
 protected:
  Transfer() : instrument_(&rig_.service(), MidiTestRig::kInstrumentPort) {}

  // Messages wait in the loopback until this call, so a test must call it between a request and
  // the check of its result.
  void Deliver() { rig_.service().DeliverPending(); }
  QByteArray Edit() const { return carvelle_test::CurrentSession().edit_buffer().program().Data(); }
  QByteArray Slot(int bank, int program) const {
    return carvelle_test::CurrentSession().banks()[bank][program].Data();
  }

  // Must stay ahead of instrument_, which is built on this rig's service and has to be destroyed
  // before it.
  MidiTestRig rig_;
  SimulatedInstrument instrument_;
};

TEST_F(Transfer, RequestsHaveTheirBytesAndCheckTheConnection) {
  struct Case {
    const char* name;
    int type, bank, prog;
    const char* bytes;
    bool clears_online;
  };
  // A request is F0 01 30, the type, and F7. Only the program request adds bank and program: 8 and
  // 127 become 08 7F. The globals case passes 3 and 9 to show that they are left out.
  const Case cases[] = {
      {"globals", 14, 3, 9, "F0 01 30 0E F7", true},
      {"program", 5, 8, 127, "F0 01 30 05 08 7F F7", false},
      {"edit buffer", 6, 0, 0, "F0 01 30 06 F7", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> periods;
    QObject receiver;
    QObject::connect(&carvelle_test::SessionMidi().transport, &carvelle::Transport::OnlineCheckStarted,
                     &receiver, [&periods](int ms) { periods.push_back(ms); });
    // With no answer coming, the online flag can be changed only by the request itself.
    instrument_.SetSilent(true);
    carvelle_test::SessionMidi().transport.SetInstrumentOnline(true);
    rig_.TakeSent();
    InstrumentSysex::DumpRequest(carvelle_test::SessionMidi(), c.type, c.bank, c.prog);
    EXPECT_EQ(rig_.TakeSent(), std::vector<QByteArray>{Hex(c.bytes)});
    // The globals and edit buffer requests clear the flag and start one online check, so the
    // answer has to set it again. A program request leaves the flag alone and starts none.
    EXPECT_EQ(carvelle_test::SessionMidi().transport.instrument_online(), !c.clears_online);
    EXPECT_EQ(periods.size(), c.clears_online ? 1u : 0u);
  }
}

TEST_F(Transfer, OnlineTimerLeavesRoomForAnEditBufferOnASlowLink) {
  // 4688 bytes at 3125 bytes a second take 1.5 s; the indicator must not
  // read the flag before the dump can have arrived.
  EXPECT_GE(carvelle::ReplyTimeoutMs(4688), 3000);
  // Even an empty answer is given half a second.
  EXPECT_EQ(carvelle::ReplyTimeoutMs(0), 500);
}

TEST_F(Transfer, ProgramDumpInOddPacketsBecomesEditBufferAndSlot) {
  // The first two packets split the dump after 1 and 8 bytes, so the message has to be put
  // together across packets before its header or length can be judged.
  instrument_.SetPacketSizes({1, 7, 300, 2, 61});
  InstrumentSysex::DumpRequest(carvelle_test::SessionMidi(), 5, 2, 17);
  Deliver();
  const QByteArray expected = Bytes(SimulatedInstrument::PatternProgram(2, 17));
  EXPECT_EQ(Edit(), expected);
  EXPECT_EQ(Slot(2, 17), expected);
  EXPECT_EQ(carvelle_test::SessionMidi().selection.current_bank, 2);
  EXPECT_EQ(carvelle_test::SessionMidi().selection.current_program, 17);
  EXPECT_TRUE(carvelle_test::SessionMidi().transport.instrument_online());
  // The mark for a change from outside must be off again once the dump is stored, or later edits
  // would still count as the instrument's.
  EXPECT_FALSE(carvelle::FollowingOutsideChange(&carvelle_test::CurrentSession().edit_buffer()));
  EXPECT_EQ(rig_.received().calls, (Calls{"banks 2"}));
}

// The library job is served before the save, although the save was set first. Both flags are
// cleared as they are served, so the next dump does not repeat the jobs.
TEST_F(Transfer, EditBufferServesWaitingJobsInOrder) {
  Requests().Jobs().save_to_file = true;
  Requests().Jobs().add_to_library = true;
  InstrumentSysex::DumpRequest(carvelle_test::SessionMidi(), 6, 0, 0);
  Deliver();
  EXPECT_EQ(Edit(), Bytes(instrument_.EditBuffer()));
  EXPECT_EQ(rig_.received().calls, (Calls{"library", "save 4688 Sim B11 P127"}));
  EXPECT_FALSE(Requests().Jobs().save_to_file);
  EXPECT_FALSE(Requests().Jobs().add_to_library);
}

TEST_F(Transfer, WholeBankIsReceivedSlotBySlot) {
  // Stands in for the bank-receive window: asks for the next program at once.
  QObject receive_window;
  QObject::connect(&carvelle_test::SessionMidi().received_data,
                   &carvelle::ReceivedDataSignals::ReceiveRequestDue, &receive_window,
                   [](int type, int bank, int program) {
                     // The request goes out from inside the handling of the previous answer. That
                     // keeps the chain going, so the single Deliver below brings in all 128
                     // programs.
                     InstrumentSysex::DumpRequest(carvelle_test::SessionMidi(), type, bank,
                                                  program);
                   });
  const Calls& calls = rig_.received().calls;
  instrument_.SetPacketSizes({256});
  carvelle_test::SessionMidi().selection.receiving = true;
  // A single-bank receive uses the bank index plus one as its kind, so 3 belongs to bank index 2
  // in the request below.
  carvelle_test::SessionMidi().selection.receive_kind = 3;  // bank U3
  InstrumentSysex::DumpRequest(carvelle_test::SessionMidi(), 5, 2, 0);
  Deliver();
  for (int p = 0; p < 128; ++p) {
    ASSERT_EQ(Slot(2, p), Bytes(SimulatedInstrument::PatternProgram(2, p))) << p;
  }
  EXPECT_FALSE(carvelle_test::CurrentSession().edit_buffer().program().OK());  // the edit buffer is
                                                                               // left alone
  ASSERT_GE(calls.size(), 2u);
  // The text counts programs from 1, while the name the instrument put in the pattern counts from
  // 0; both mean slot 0. The next request is announced after the progress of the slot just stored.
  EXPECT_EQ(calls[0], "progress 1 Receiving Program: U3  P1 Sim B02 P000");
  EXPECT_EQ(calls[1], "request 5 2 1");
  EXPECT_EQ(calls[calls.size() - 2], "banks 2");
  EXPECT_EQ(calls.back(), "close");
  // One request per slot: nothing is asked for twice, and nothing after program 127.
  EXPECT_EQ(instrument_.RequestsReceived(), 128);
}

TEST_F(Transfer, MultiBankReceiveMovesToTheNextBankAndStopsAtTheLast) {
  struct Case {
    int type, bank;
    const char* last_call;
  };
  // Kind 21 goes on from bank 1 to program 0 of bank 2 and closes after bank 3. Kind 5 covers bank
  // 4 alone and closes at its end, while kind 22 goes on from bank 6 to bank 7.
  const Case cases[] = {{21, 1, "request 5 2 0"}, {21, 3, "close"}, {5, 4, "close"}, {22, 6, "request 5 7 0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type * 100 + c.bank);
    rig_.received().calls.clear();
    carvelle_test::SessionMidi().selection.receiving = true;
    carvelle_test::SessionMidi().selection.receive_kind = c.type;
    // Starting at program 127 reaches the end of the bank with one answer. No window is connected
    // here, so the follow-up request is recorded but not sent.
    InstrumentSysex::DumpRequest(carvelle_test::SessionMidi(), 5, c.bank, 127);
    Deliver();
    EXPECT_EQ(rig_.received().calls.back(), c.last_call);
  }
}

TEST_F(Transfer, DamagedAnswersChangeNothing) {
  using Damage = SimulatedInstrument::Damage;
  struct Case {
    const char* name;
    Damage damage;
    int request;  // 5 or 6
    bool receive;
  };
  const Case cases[] = {
      {"truncated program", Damage::kTruncated, 5, false},
      {"overlong program", Damage::kOverlong, 5, false},
      {"foreign program", Damage::kForeignHeader, 5, false},
      {"high bit in program", Damage::kHighBitBody, 5, false},
      {"program with no end", Damage::kNoEnd, 5, false},
      {"truncated edit buffer", Damage::kTruncated, 6, false},
      {"foreign edit buffer", Damage::kForeignHeader, 6, false},
      {"high bit in edit buffer", Damage::kHighBitBody, 6, false},
      {"edit buffer with no end", Damage::kNoEnd, 6, false},
      {"another slot during a receive", Damage::kWrongSlot, 5, true},
  };
  // Differs from the pattern the instrument holds for slot 1/1, so a damaged answer that was
  // stored even in part would show in the comparison.
  const QByteArray before_edit = Bytes(SimulatedInstrument::PatternProgram(0, 0));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    carvelle_test::CurrentSession().edit_buffer().program() = ProgramRecord();
    carvelle_test::Renew(carvelle_test::CurrentSession().banks());
    carvelle_test::SessionMidi().selection.current_bank = 0;
    (void)carvelle_test::CurrentSession().edit_buffer().program().SetData(before_edit);
    // Fills the requested slot 1 and its neighbours 0 and 2, so that a write to the wrong slot is
    // noticed too.
    for (int p = 0; p < 3; ++p)
      (void)carvelle_test::CurrentSession().banks()[1][p].SetData(before_edit);
    rig_.received().calls.clear();
    // Only the wrong-slot case runs as a receive, where an answer for a slot other than the one
    // asked for must be refused. Its kind 2 belongs to bank 1.
    carvelle_test::SessionMidi().selection.receiving = c.receive;
    carvelle_test::SessionMidi().selection.receive_kind = c.receive ? 2 : 0;
    instrument_.SetDamage(c.damage);
    InstrumentSysex::DumpRequest(carvelle_test::SessionMidi(), c.request, 1, 1);
    Deliver();
    EXPECT_EQ(Edit(), before_edit);
    for (int p = 0; p < 3; ++p) EXPECT_EQ(Slot(1, p), before_edit) << p;
    EXPECT_EQ(carvelle_test::SessionMidi().selection.current_bank, 0);
    EXPECT_TRUE(rig_.received().calls.empty());
    EXPECT_FALSE(carvelle::FollowingOutsideChange(&carvelle_test::CurrentSession().edit_buffer()));
    // The link recovers: the next good answer is taken.
    instrument_.SetDamage(Damage::kNone);
    if (c.receive) carvelle_test::SessionMidi().selection.receiving = false;
    // After the cases with no end, this dump must be recognised as a new message although the one
    // before it was never closed.
    InstrumentSysex::DumpRequest(carvelle_test::SessionMidi(), 5, 1, 2);
    Deliver();
    EXPECT_EQ(Slot(1, 2), Bytes(SimulatedInstrument::PatternProgram(1, 2)));
  }
}

// The request clears the online flag, and the held answer leaves it cleared. When the answer does
// come, it is still accepted and sets the flag. The second half starts from that set flag, so the
// poll has to clear it, and the silent instrument leaves the status at not connected.
TEST_F(Transfer, SilentAndLateInstrument) {
  instrument_.SetLate(true);
  InstrumentSysex::DumpRequest(carvelle_test::SessionMidi(), 6, 0, 0);
  Deliver();
  EXPECT_FALSE(carvelle_test::SessionMidi().transport.instrument_online());
  EXPECT_FALSE(carvelle_test::CurrentSession().edit_buffer().program().OK());
  instrument_.ReleaseHeld();
  Deliver();
  EXPECT_TRUE(carvelle_test::SessionMidi().transport.instrument_online());
  EXPECT_EQ(Edit(), Bytes(instrument_.EditBuffer()));

  instrument_.SetLate(false);
  instrument_.SetSilent(true);
  MidiSetupTimers::Poll(carvelle_test::SessionMidi());
  Deliver();
  EXPECT_FALSE(carvelle_test::SessionMidi().transport.instrument_online());
  EXPECT_EQ(MidiSetupTimers::Get(carvelle_test::SessionMidi()).StatusState(), MidiSetupTimers::Status::kNotConnected);
}

TEST(SysexDispatch, ShortDumpIsShownWithItsBytes) {
  MidiTestRig rig;
  struct Case {
    const char* bytes;
    Calls calls;
  };
  // The text gives the total length, F0 and F7 included, and the bytes in hex without leading
  // zeros, so 01 appears as 1. Even such a stub proves that the instrument answers, so the online
  // flag is set.
  const Case cases[] = {
      {"F0 01 30 02 F7", {"message PROGRAM EDIT BUFFER DUMP len:( 5) F0 1 30 2 F7"}},
      {"F0 01 30 03 F7", {"message PROGRAM EDIT BUFFER DUMP len:( 5) F0 1 30 3 F7"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    rig.received().calls.clear();
    carvelle_test::SessionMidi().transport.SetInstrumentOnline(false);
    InstrumentSysex::ReceiveSysex(carvelle_test::SessionMidi(),
                                  carvelle_test::CurrentSession().edit_buffer(), Requests().Jobs(),
                                  Exchange(), Hex(c.bytes));
    EXPECT_EQ(rig.received().calls, c.calls);
    EXPECT_TRUE(carvelle_test::SessionMidi().transport.instrument_online());
  }
}

TEST(SysexDispatch, MessagesAreCheckedBeforeTheyReachTheirOwner) {
  MidiTestRig rig;
  const QByteArray globals = Hex("F0 01 30 0F") + QByteArray(33, '\x01') + Hex("F7");
  QByteArray samples = Hex("F0 01 30 69") + QByteArray(1394, '\x00') + Hex("F7");
  struct Case {
    const char* name;
    QByteArray message;
    Calls calls;
    bool online;
  };
  // Lengths count the whole message: four header bytes, the values and F7, so 33 values make 38
  // and 1394 make 1399. Globals and program dumps set the online flag, but samples do not. The
  // last case has 4 + 4684 + 1 = 4689 bytes, one more than an edit buffer dump: it is not stored
  // or shown, yet it still counts as a sign of life.
  const Case cases[] = {
      {"globals", globals, {"globals 38"}, true},
      {"globals, no values", Hex("F0 01 30 0F F7"), {}, false},
      {"globals, longer than the settings", Hex("F0 01 30 0F") + QByteArray(102, '\x01') + Hex("F7"), {"globals 107"}, true},
      {"globals, foreign header", Hex("F0 00 30 0F 01 F7"), {}, false},
      {"globals, no end", globals.left(globals.size() - 1) + Hex("7F"), {}, false},
      {"samples", samples, {"samples 1399"}, false},
      {"samples, count table cut", samples.left(1300) + Hex("F7"), {}, false},
      {"unknown number", Hex("F0 01 30 44 F7"), {}, false},
      {"too short to dispatch", Hex("F0 01 30"), {}, false},
      {"program dump of a wrong length", Hex("F0 01 30 02") + QByteArray(4684, '\x00') + Hex("F7"), {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rig.received().calls.clear();
    // Cleared for each case, so the flag read below is the effect of this message alone.
    carvelle_test::SessionMidi().transport.SetInstrumentOnline(false);
    InstrumentSysex::ReceiveSysex(carvelle_test::SessionMidi(),
                                  carvelle_test::CurrentSession().edit_buffer(), Requests().Jobs(),
                                  Exchange(), c.message);
    EXPECT_EQ(rig.received().calls, c.calls);
    EXPECT_EQ(carvelle_test::SessionMidi().transport.instrument_online(), c.online);
    EXPECT_FALSE(carvelle::FollowingOutsideChange(&carvelle_test::CurrentSession().edit_buffer()));
  }
}

TEST(SysexDispatch, GlobalsAnswerPutsTheSetupOnLine) {
  MidiTestRig rig;
  // The poll puts the status at Not Connected first, so the on-line caption can come only from the
  // globals answer. That answer also stops the watch timer.
  MidiSetupTimers::Poll(carvelle_test::SessionMidi());
  EXPECT_EQ(MidiSetupTimers::Get(carvelle_test::SessionMidi()).StatusCaption(), "Not Connected");
  InstrumentSysex::ReceiveSysex(carvelle_test::SessionMidi(),
                                carvelle_test::CurrentSession().edit_buffer(), Requests().Jobs(),
                                Exchange(), Hex("F0 01 30 0F 01 02 01 F7"));
  EXPECT_EQ(MidiSetupTimers::Get(carvelle_test::SessionMidi()).StatusCaption(), "ORVANE:  ZIZIRAR I ON-LINE");
  EXPECT_FALSE(
      MidiSetupTimers::Get(carvelle_test::SessionMidi()).connection_watch_timer.isActive());
}

// The guard after an exchange drops the first complete message of any
// kind, so an edit-buffer dump arriving first cannot leave it armed for a
// later, unrelated program dump.
TEST(SysexDispatch, ExchangeGuardDropsTheNextMessageWhateverItsKind) {
  MidiTestRig rig;
  const QByteArray program = SimulatedInstrument::ProgramDump(1, 1, SimulatedInstrument::PatternProgram(1, 1));
  const QByteArray edit = SimulatedInstrument::EditBufferDump(SimulatedInstrument::PatternProgram(2, 2));
  const QByteArray before = carvelle_test::CurrentSession().edit_buffer().program().Data();
  // Arms the guard by hand, in the state an exchange leaves behind. The edit buffer dump is
  // dropped and disarms it, so the program dump that follows reaches slot 1/1.
  Exchange().pair().exchanging = true;
  InstrumentSysex::ReceiveSysex(carvelle_test::SessionMidi(),
                                carvelle_test::CurrentSession().edit_buffer(), Requests().Jobs(),
                                Exchange(), edit);
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().program().Data(), before);
  EXPECT_FALSE(Exchange().pair().exchanging);
  InstrumentSysex::ReceiveSysex(carvelle_test::SessionMidi(),
                                carvelle_test::CurrentSession().edit_buffer(), Requests().Jobs(),
                                Exchange(), program);
  EXPECT_TRUE(carvelle_test::CurrentSession().banks()[1][1].OK());

  // A globals dump is dropped the same way.
  rig.received().calls.clear();
  Exchange().pair().exchanging = true;
  InstrumentSysex::ReceiveSysex(carvelle_test::SessionMidi(),
                                carvelle_test::CurrentSession().edit_buffer(), Requests().Jobs(),
                                Exchange(), Hex("F0 01 30 0F 01 02 F7"));
  EXPECT_TRUE(rig.received().calls.empty());
  EXPECT_FALSE(Exchange().pair().exchanging);
}

TEST_F(Transfer, InstrumentKeepsWhatItIsSent) {
  carvelle_test::SessionMidi().keyboard.midi_channel = 2;
  MidiConnection::SendNrpn(carvelle_test::SessionMidi(), 2436, 200);
  // The instrument pairs a program change with the bank selected last, so controller 32 has to go
  // out before it; together they are recorded as bank 4, program 9. Both status bytes carry
  // channel 2, as the keyboard does.
  MidiConnection::SendCc(carvelle_test::SessionMidi(), 0xB2, 32, 4);
  MidiConnection::SendPr(carvelle_test::SessionMidi(), 0xC2, 9);
  ProgramRecord program;
  (void)program.SetData(Bytes(SimulatedInstrument::PatternProgram(5, 5)));
  MidiConnection::SendSysex(carvelle_test::SessionMidi(),
                            ProgramMessages::FormatPxProgram(program, 7, 127));
  // MIDI carries the number and the value in 7-bit halves, 2436 as 19 * 128 + 4 and 200 as 1 * 128
  // + 72, so equality here shows that they were split and joined correctly.
  EXPECT_EQ(instrument_.Nrpns(), (std::vector<std::pair<int, int>>{{2436, 200}}));
  EXPECT_EQ(instrument_.ProgramChanges(), (std::vector<std::pair<int, int>>{{4, 9}}));
  EXPECT_EQ(Bytes(instrument_.Stored(7, 127)), program.Data());
  ASSERT_EQ(instrument_.SysexReceived().size(), 1u);
  // Two bytes more than the 4688 of an edit buffer dump, for the bank and program numbers.
  EXPECT_EQ(instrument_.SysexReceived()[0].size(), 4690);
}

}  // namespace
