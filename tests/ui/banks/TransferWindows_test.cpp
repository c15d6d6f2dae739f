/*
 * Drives the two windows that write programs to the instrument: one sends whole banks, the other a
 * short queue of pasted programs. Each test opens its window through a session command, clicks the
 * real buttons and steps the transfer by hand instead of waiting for its timer. The order of the
 * writes is then read from the rig, along with the programs that arrived. Windows and session are
 * shared between tests, so the fixture connects the windows before each test and hides them
 * afterwards.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <vector>

#include "services/BankTransmit.h"
#include "services/BankTransmitCommands.h"
#include "services/ProgramWriteQueue.h"
#include "support/SessionForTest.h"
#include "support/TestEnvironment.h"
#include "support/TransferRig.h"
#include "support/ui/RunningProgram.h"
#include "support/ui/WindowsForTest.h"
#include "ui/app/WindowConnections.h"
#include "ui/banks/TransmitWindow.h"
#include "ui/banks/WriteQueueWindow.h"

namespace {

using carvelle_test::TransferRig;
using Writes = std::vector<std::pair<int, int>>;

// Saves nothing unless a screenshot folder is set, so ordinary runs leave no pictures.
void Shot(QWidget& window, const QString& name) {
  if (carvelle_test::ShotsFolder().isEmpty()) return;
  window.grab().save(carvelle_test::ShotsFolder() + "/" + name + ".png");
}

class TransferWindows : public ::testing::Test {
 protected:
  // Both windows are told not to wait for their closing, since the tests click in them after the
  // opening call has returned.
  TransferWindows() {
    TransmitWindow::Get(carvelle_test::CurrentWindows(), carvelle_test::CurrentSession().transmit())
        .SetWaitForClose(false);
    WriteQueueWindow::Get(carvelle_test::CurrentWindows(),
                          carvelle_test::CurrentSession().write_queue())
        .SetWaitForClose(false);
    carvelle::ConnectTransmitWindow(
        carvelle_test::CurrentSession().transmit(),
        TransmitWindow::Get(carvelle_test::CurrentWindows(),
                            carvelle_test::CurrentSession().transmit()));
    carvelle::ConnectWriteQueueWindow(
        carvelle_test::CurrentSession().write_queue(),
        WriteQueueWindow::Get(carvelle_test::CurrentWindows(),
                              carvelle_test::CurrentSession().write_queue()));
  }
  // Hides both windows even when an assertion has ended the test early, so the next one does not
  // find them open.
  ~TransferWindows() override {
    TransmitWindow::Get(carvelle_test::CurrentWindows(), carvelle_test::CurrentSession().transmit())
        .hide();
    WriteQueueWindow::Get(carvelle_test::CurrentWindows(),
                          carvelle_test::CurrentSession().write_queue())
        .hide();
  }
  TransferRig rig_;
};

TEST_F(TransferWindows, TransmitWindowWritesAUserBankFromARealStartClick) {
  TransmitWindow& window = TransmitWindow::Get(carvelle_test::CurrentWindows(),
                                               carvelle_test::CurrentSession().transmit());
  // Answers the question that the menu command asks; it has to be queued before the call.
  rig_.asker.answers = {carvelle::Answer::kYes};
  BankTransmitCommands::MenuTransmitBank(carvelle_test::CurrentSession().transmit(), 2);
  ASSERT_TRUE(window.isVisible());
  // The command counts banks from 0 and the heading from 1, so bank 2 reads User 3.
  EXPECT_EQ(window.HeadingLabel()->text(), "Transmit Program  Bank User 3");
  EXPECT_EQ(window.PacingButton()->text(), "10 mS");
  EXPECT_EQ(window.IntervalSlider()->value(), 10);

  QTest::mouseClick(window.StartButton(), Qt::LeftButton);
  EXPECT_FALSE(window.StartButton()->isEnabled());
  EXPECT_TRUE(carvelle_test::CurrentSession().transmit().FireTimer().isActive());
  // Qt's default coarse timer may be off by about 5 percent; a precise one aims at the
  // millisecond.
  EXPECT_EQ(carvelle_test::CurrentSession().transmit().FireTimer().timerType(), Qt::PreciseTimer);
  carvelle_test::RunTransmitWindow(40);
  // Start writes slot 0 itself and the 40 steps add slots 1 to 40, which makes 41 programs. The
  // status line gives the last as P41, and as slot 40 at its end.
  EXPECT_EQ(window.ProgressBar()->value(), 41);
  EXPECT_EQ(window.StatusLabel()->text(), "Writing  to: U3  P41   Ed 2 40");
  Shot(window, "M_TRN_mid_transfer");

  // More steps than the 87 programs left; the run stops when the transfer is done and the window
  // has closed.
  carvelle_test::RunTransmitWindow(1000);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.ProgressBar()->value(), 128);
  Writes expected;
  for (int slot = 0; slot < 128; ++slot) expected.emplace_back(2, slot);
  EXPECT_EQ(rig_.TakeWrites(), expected);
  for (int slot = 0; slot < 128; ++slot) {
    EXPECT_EQ(rig_.Instrument(2, slot), TransferRig::EditorProgram(2, slot));
  }
}

TEST_F(TransferWindows, TransmitWindowCloseButtonStopsTheTransfer) {
  TransmitWindow& window = TransmitWindow::Get(carvelle_test::CurrentWindows(),
                                               carvelle_test::CurrentSession().transmit());
  BankTransmitCommands::MenuTransmitAllUser(carvelle_test::CurrentSession().transmit());
  QTest::mouseClick(window.StartButton(), Qt::LeftButton);
  // With the write made by Start, two steps bring the total to three, slots 0 to 2.
  carvelle_test::RunTransmitWindow(2);
  QTest::mouseClick(window.CloseButton(), Qt::LeftButton);
  // Steps offered after closing must write nothing more, which the three writes below confirm.
  carvelle_test::RunTransmitWindow(1000);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(rig_.TakeWrites(), (Writes{{0, 0}, {0, 1}, {0, 2}}));

  // The next transfer starts afresh in the same window.
  BankTransmitCommands::MenuTransmitAllUser(carvelle_test::CurrentSession().transmit());
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(window.StartButton()->isEnabled());
  EXPECT_EQ(window.ProgressBar()->value(), 0);
  // Escape comes before Start this time, so this transfer leaves no write at all.
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(rig_.TakeWrites().empty());
}

TEST_F(TransferWindows, WriteQueueWindowInBothViews) {
  WriteQueueWindow& window = WriteQueueWindow::Get(carvelle_test::CurrentWindows(),
                                                   carvelle_test::CurrentSession().write_queue());
  std::vector<ProgramRecord> clipboard(3);
  // Taken from bank 11, so the pasted programs can be told from what bank 1 held before.
  for (int k = 0; k < 3; ++k) (void)clipboard[static_cast<size_t>(k)].SetData(TransferRig::EditorProgram(11, k));
  // Slots 4 to 6 of bank 1 are the U2 P5 to P7 of the caption, one slot for each of the three
  // programs.
  carvelle_test::CurrentSession().write_queue().ExePasteToProgramBank(
      1, 4, 6, "Write/Replace Programs: ", "U2  P5  . . . U2  P7 in the Bank?", clipboard);
  ASSERT_TRUE(window.isVisible());
  EXPECT_EQ(window.height(), WriteQueueWindow::kCollapsedHeight);
  Shot(window, "WinPrgSend_collapsed");
  QTest::mouseClick(window.MoreButton(), Qt::LeftButton);
  EXPECT_EQ(window.height(), WriteQueueWindow::kExpandedHeight);
  EXPECT_TRUE(window.QueueList()->isVisible());

  // OK starts the sending by arming the spool timer, which the loop below then fires by hand.
  QTest::mouseClick(window.OkButton(), Qt::LeftButton);
  EXPECT_TRUE(carvelle_test::CurrentSession().write_queue().SpoolTimer().isActive());
  QTest::mouseClick(window.CancelButton(), Qt::LeftButton);  // ignored while sending
  EXPECT_TRUE(window.isVisible());
  for (int i = 0; i < 3; ++i) {
    // Checked on each pass, because the step before must have armed the timer again for the next
    // program.
    ASSERT_TRUE(carvelle_test::CurrentSession().write_queue().SpoolTimer().isActive());
    carvelle_test::CurrentSession().write_queue().SpoolTimer().stop();
    carvelle_test::CurrentSession().write_queue().TransmitContinuePrg();
  }
  EXPECT_EQ(window.QueueList()->count(), 3);
  // Done is offered once the queue has been sent, and it closes the window where Cancel could not.
  EXPECT_TRUE(window.DoneButton()->isVisible());
  Shot(window, "WinPrgSend_expanded");
  QTest::mouseClick(window.DoneButton(), Qt::LeftButton);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(rig_.TakeWrites(), (Writes{{1, 4}, {1, 5}, {1, 6}}));
  // The paste changes the stored bank as well as the instrument: slot 6, the last of the range,
  // holds the third clipboard program.
  EXPECT_EQ(rig_.Stored(1, 6), TransferRig::EditorProgram(11, 2));
}

}  // namespace
