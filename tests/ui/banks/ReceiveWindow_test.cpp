/*
 * Checks how program banks are received from a simulated instrument, by clicking in the window and
 * reading back requests, stored programs and labels. The fixture joins the session's receiver to
 * the window and to incoming MIDI: a request goes out, its dump fills a slot, and the pacing timer
 * is armed for the next request. The tests do not wait for the timers to run out; they fire the
 * pacing timer through Drive and the reply timer through FireTimeout. Receiver and window belong
 * to the shared session and window set, so the fixture puts them to rest after each test.
 */
#include "ui/banks/ReceiveWindow.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <algorithm>
#include <tuple>
#include <vector>

#include "midi/OnlineCheck.h"
#include "model/ProgramBanks.h"
#include "services/BankReceive.h"
#include "support/SessionForTest.h"
#include "support/TestEnvironment.h"
#include "support/TransferRig.h"
#include "support/ui/WindowsForTest.h"
#include "ui/app/WindowConnections.h"

namespace {

using carvelle_test::SimulatedInstrument;
using carvelle_test::TransferRig;
using Requests = std::vector<std::pair<int, int>>;

// With no screenshot folder set this returns at once, so the tests run the same with or without
// pictures.
void Shot(QWidget& window, const QString& name) {
  if (carvelle_test::ShotsFolder().isEmpty()) return;
  window.grab().save(carvelle_test::ShotsFolder() + "/" + name + ".png");
}

class BankReceive : public ::testing::Test {
 protected:
  BankReceive() {
    carvelle::ConnectReceiveWindow(receiver_, window_);
    // The receive's part of what the main window connects.
    carvelle::ConnectReceiveSessionToDumps(carvelle_test::SessionMidi().received_data, receiver_,
                                           receive_steps_);
    // The slider keeps its value when the window is reopened, so every test starts from 1 and not
    // from what an earlier one left.
    window_.SpeedSlider()->setValue(1);
  }
  // Ends a receive that a failed assertion may have left open, so that the next test finds the
  // shared receiver idle.
  ~BankReceive() override {
    window_.hide();
    receiver_.Reset();
  }

  // The program requests the instrument received since the last call.
  Requests TakeRequests() {
    Requests requests;
    for (const QByteArray& m : rig_.instrument.SysexReceived()) {
      // A request has seven bytes with 0x05 as the fourth; bank and slot follow, so 2 and 5 there
      // become {2, 5}. The casts are needed because char may be signed.
      if (m.size() == 7 && static_cast<uint8_t>(m[3]) == 0x05) {
        requests.emplace_back(static_cast<uint8_t>(m[4]), static_cast<uint8_t>(m[5]));
      }
    }
    // Clearing drops messages of other kinds too, not just the requests gathered above.
    rig_.instrument.ClearReceived();
    return requests;
  }

  // Delivers the instrument's answers and fires the pacing timer whenever
  // it is armed, as the event loop would, `steps` times at most.
  void Drive(int steps = 100000) {
    for (int i = 0; i < steps; ++i) {
      // One step takes in the waiting dump and then sends the next request. From a fresh start,
      // Drive(40) therefore stores slots 0 to 39 and leaves the request for slot 40 open.
      rig_.midi.service().DeliverPending();
      // An idle pacing timer after delivery means that the receive has ended or is still waiting
      // for a usable dump.
      if (!receiver_.PacingTimer().isActive()) return;
      // Stopped first, so that the timer is active on the next pass only if something armed it
      // again.
      receiver_.PacingTimer().stop();
      receiver_.PacingTimerAction();
    }
  }

  // Runs the timeout's action without waiting for the real period. A failed assertion leaves just
  // this helper; the calling test goes on.
  void FireTimeout() {
    ASSERT_TRUE(receiver_.ReplyTimer().isActive());
    receiver_.ReplyTimer().stop();
    receiver_.ReplyTimerAction();
  }

  TransferRig rig_;
  QObject receive_steps_;
  carvelle::ReceiveSession& receiver_ = carvelle_test::CurrentSession().receiver();
  ReceiveWindow& window_ = ReceiveWindow::Get(carvelle_test::CurrentWindows(), receiver_);
};

TEST_F(BankReceive, UserBankWithTheSliderAt25FillsTheBankByteForByteAndCloses) {
  // Kind 1 stands for bank 0. The other single banks follow the same count: 3 requests bank 2, and
  // 12 is titled A-4.
  ReceiveWindow::ShowMe(carvelle_test::CurrentWindows(), receiver_, 1);
  ASSERT_TRUE(window_.isVisible());
  EXPECT_EQ(window_.HeadingLabel()->text(), "Receive Program Bank U-1");
  EXPECT_EQ(carvelle_test::SessionMidi().selection.receive_kind, 1);
  window_.SpeedSlider()->setValue(25);
  EXPECT_EQ(window_.SpeedLabel()->text(), "250 mS");
  EXPECT_EQ(receiver_.Interval(), 25);

  QTest::mouseClick(window_.StartButton(), Qt::LeftButton);
  EXPECT_TRUE(carvelle_test::SessionMidi().selection.receiving);
  EXPECT_EQ(window_.StatusLabel()->text(), "Requesting Program Bank U-1");
  // The first request is watched too, for as long as a dump takes on a
  // 5-pin MIDI link.
  EXPECT_TRUE(receiver_.ReplyTimer().isActive());
  EXPECT_EQ(receiver_.ReplyTimer().interval(), carvelle::ReplyTimeoutMs(4690));
  EXPECT_EQ(TakeRequests(), (Requests{{0, 0}}));

  Drive(40);
  // Slider value 25 gives 25 * 10 + 1 = 251 ms. A stopped QTimer still reports its interval, so
  // this holds whether or not it is running.
  EXPECT_EQ(receiver_.PacingTimer().interval(), 251);
  EXPECT_EQ(window_.ProgressBar()->value(), 40);
  // Captions count programs from 1, so P40 is slot 39, the last one stored.
  EXPECT_TRUE(window_.StatusLabel()->text().startsWith("Receiving Program: U1  P40 "));
  Shot(window_, "M_REC_mid_receive");

  Drive();
  EXPECT_FALSE(window_.isVisible());
  EXPECT_FALSE(carvelle_test::SessionMidi().selection.receiving);
  EXPECT_EQ(carvelle_test::SessionMidi().selection.receive_kind, 0);
  Requests expected;
  // Starts at slot 1 because the request for slot 0 was already taken above.
  for (int slot = 1; slot < 128; ++slot) expected.emplace_back(0, slot);
  EXPECT_EQ(TakeRequests(), expected);
  for (int slot = 0; slot < 128; ++slot) {
    ASSERT_EQ(rig_.Stored(0, slot), rig_.Instrument(0, slot)) << slot;
  }
  // The first slot of the next bank must still hold the editor's program.
  EXPECT_EQ(rig_.Stored(1, 0), TransferRig::EditorProgram(1, 0));
  EXPECT_NE(std::find(rig_.refreshes.banks.begin(), rig_.refreshes.banks.end(), 0),
            rig_.refreshes.banks.end());
}

TEST_F(BankReceive, AllFactoryBanksWalkBanks4To7) {
  ReceiveWindow::ShowMe(carvelle_test::CurrentWindows(), receiver_, 22);
  EXPECT_EQ(window_.HeadingLabel()->text(), "Receive Factory Program Banks");
  QTest::mouseClick(window_.StartButton(), Qt::LeftButton);
  EXPECT_EQ(window_.StatusLabel()->text(), "Requesting All Factory Program Banks ");
  // The 128th step stores slot 127 of bank 4 and already requests the first program of bank 5; the
  // bar stays at 128 until that dump arrives.
  Drive(128);
  EXPECT_EQ(window_.ProgressBar()->value(), 128);
  Drive(1);
  EXPECT_EQ(window_.ProgressBar()->value(), 1);  // the bar restarts for bank 5
  Drive();
  EXPECT_FALSE(window_.isVisible());
  const Requests requests = TakeRequests();
  ASSERT_EQ(requests.size(), 512u);
  EXPECT_EQ(requests.front(), std::make_pair(4, 0));
  EXPECT_EQ(requests[128], std::make_pair(5, 0));
  EXPECT_EQ(requests.back(), std::make_pair(7, 127));
  for (int bank = 4; bank < 8; ++bank) {
    for (int slot = 0; slot < 128; ++slot)
      ASSERT_EQ(rig_.Stored(bank, slot), rig_.Instrument(bank, slot));
  }
  // The slots just before and just after the four factory banks show that the walk kept to its
  // range.
  EXPECT_EQ(rig_.Stored(3, 127), TransferRig::EditorProgram(3, 127));
  EXPECT_EQ(rig_.Stored(8, 0), TransferRig::EditorProgram(8, 0));
}

TEST_F(BankReceive, ASilentInstrumentBringsTheQuestionAndOkAsksForTheSameSlotAgain) {
  ReceiveWindow::ShowMe(carvelle_test::CurrentWindows(), receiver_, 3);
  QTest::mouseClick(window_.StartButton(), Qt::LeftButton);
  // Slots 0 to 3 are stored and slot 4 is requested while the instrument still answers. Its dump
  // is therefore delivered by the next Drive, and slot 5 is the first to go unanswered.
  Drive(4);
  rig_.instrument.SetSilent(true);
  Drive();
  EXPECT_EQ(TakeRequests().back(), std::make_pair(2, 5));
  EXPECT_EQ(window_.ProgressBar()->value(), 5);
  EXPECT_FALSE(receiver_.PacingTimer().isActive());

  rig_.instrument.SetSilent(false);
  rig_.asker.answers = {carvelle::Answer::kOk};
  FireTimeout();
  EXPECT_EQ(rig_.asker.Texts().back(), "Data not received or received incomplete - request again?");
  EXPECT_EQ(TakeRequests(), (Requests{{2, 5}}));
  EXPECT_TRUE(receiver_.ReplyTimer().isActive());
  Drive();
  EXPECT_FALSE(window_.isVisible());
  for (int slot = 0; slot < 128; ++slot) ASSERT_EQ(rig_.Stored(2, slot), rig_.Instrument(2, slot));
}

TEST_F(BankReceive, EveryDamagedDumpChangesNoSlotAndTheSameSlotIsAskedAgain) {
  using Damage = SimulatedInstrument::Damage;
  for (const Damage damage : {Damage::kTruncated, Damage::kOverlong, Damage::kForeignHeader,
                              Damage::kHighBitBody, Damage::kNoEnd, Damage::kWrongSlot}) {
    SCOPED_TRACE(static_cast<int>(damage));
    ReceiveWindow::ShowMe(carvelle_test::CurrentWindows(), receiver_, 2);
    rig_.instrument.SetDamage(damage);
    QTest::mouseClick(window_.StartButton(), Qt::LeftButton);
    Drive();
    // Slot 1 is checked along with the requested slot 0, since a dump with the wrong slot could
    // land elsewhere.
    EXPECT_EQ(rig_.Stored(1, 0), TransferRig::EditorProgram(1, 0));
    EXPECT_EQ(rig_.Stored(1, 1), TransferRig::EditorProgram(1, 1));
    EXPECT_EQ(window_.ProgressBar()->value(), 0);

    rig_.instrument.SetDamage(Damage::kNone);
    rig_.asker.answers = {carvelle::Answer::kOk};
    // Discards the first request for slot 0, so that the one expected below can only be the
    // repeat.
    TakeRequests();
    FireTimeout();
    EXPECT_EQ(TakeRequests(), (Requests{{1, 0}}));
    Drive(1);
    EXPECT_EQ(rig_.Stored(1, 0), rig_.Instrument(1, 0));
    EXPECT_EQ(window_.ProgressBar()->value(), 1);
    // Closing ends the receive, and slot 0 then gets the editor's program back, so each kind of
    // damage starts from the same state.
    QTest::mouseClick(window_.CloseButton(), Qt::LeftButton);
    EXPECT_FALSE(window_.isVisible());
    (void)carvelle_test::CurrentSession().banks()[1][0].SetData(TransferRig::EditorProgram(1, 0));
  }
}

TEST_F(BankReceive, CancelStandsStillAndCloseRefreshesTheBanksItTouched) {
  ReceiveWindow::ShowMe(carvelle_test::CurrentWindows(), receiver_, 23);
  QTest::mouseClick(window_.StartButton(), Qt::LeftButton);
  // Slots 0 and 1 are stored here; the dump for slot 2 is already on its way and arrives in the
  // next Drive, leaving slot 3 unanswered.
  Drive(2);
  rig_.instrument.SetSilent(true);
  Drive();
  TakeRequests();
  rig_.asker.answers = {carvelle::Answer::kCancel};
  FireTimeout();
  EXPECT_FALSE(receiver_.PacingTimer().isActive());
  EXPECT_FALSE(receiver_.ReplyTimer().isActive());
  Drive();
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_TRUE(window_.isVisible());
  // Cancel stops both timers but does not end the receive; that takes closing the window.
  EXPECT_TRUE(carvelle_test::SessionMidi().selection.receiving);

  // Start begins again from the first program of the first bank.
  rig_.instrument.SetSilent(false);
  QTest::mouseClick(window_.StartButton(), Qt::LeftButton);
  EXPECT_EQ(TakeRequests(), (Requests{{8, 0}}));
  // Emptied so that the list checked below holds only the refresh made by closing.
  rig_.refreshes.banks.clear();
  QTest::keyClick(&window_, Qt::Key_Escape);
  EXPECT_FALSE(window_.isVisible());
  EXPECT_FALSE(carvelle_test::SessionMidi().selection.receiving);
  EXPECT_EQ(carvelle_test::SessionMidi().selection.receive_kind, 0);
  EXPECT_EQ(rig_.refreshes.banks, std::vector<int>{8});
  EXPECT_EQ(rig_.Stored(8, 2), rig_.Instrument(8, 2));
  // Nothing more goes out after closing, not even a dump still on its way.
  Drive();
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(BankReceive, TheDelaySliderSetsLabelAndPeriodAndSurvivesReopening) {
  ReceiveWindow::ShowMe(carvelle_test::CurrentWindows(), receiver_, 5);
  EXPECT_EQ(window_.HeadingLabel()->text(), "Receive Program Bank F-1");
  for (const auto& [value, label, period] : std::vector<std::tuple<int, QString, int>>{
           {100, "1000 mS", 1001}, {1, "10 mS", 11}, {7, "70 mS", 71}}) {
    window_.SpeedSlider()->setValue(value);
    EXPECT_EQ(window_.SpeedLabel()->text(), label);
    EXPECT_EQ(receiver_.PacingMs(), period);
  }
  QTest::mouseClick(window_.CloseButton(), Qt::LeftButton);
  ReceiveWindow::ShowMe(carvelle_test::CurrentWindows(), receiver_, 12);
  EXPECT_EQ(window_.HeadingLabel()->text(), "Receive Program Bank A-4");
  // The last value set above, 7, is still there although another bank was opened.
  EXPECT_EQ(window_.SpeedSlider()->value(), 7);
}

}  // namespace
