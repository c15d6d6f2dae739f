/*
 * Drives the operating system update windows from the file dialog to the last timer, comparing
 * what reaches the test MIDI output with the chosen file. A file picked in the file window is
 * either refused with a message or, after a yes to the question, kept in the session's transfer
 * state and handed to the send window. That window then runs a chain of timers: a short wait, one
 * message per tick, a counted hold and a closing delay. The tests stop timers and call their
 * actions directly, so the chain is checked step by step without waiting in real time.
 */
#include "ui/banks/OsUpdateWindows.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "io/OsUpdate.h"
#include "midi/MidiConnection.h"
#include "services/DumpPacing.h"
#include "services/FileLoading.h"
#include "support/FileRig.h"
#include "support/MidiTestRig.h"
#include "support/SessionForTest.h"
#include "support/TestEnvironment.h"
#include "support/TransferRig.h"
#include "support/ui/WindowsForTest.h"
#include "ui/app/WindowConnections.h"
#include "ui/banks/ReceiveWindow.h"

namespace {

using carvelle_test::Hex;
using carvelle_test::SimulatedInstrument;

// Does nothing unless a screenshot folder is set, so the tests don't depend on one.
void Shot(QWidget& window, const QString& name) {
  if (carvelle_test::ShotsFolder().isEmpty()) return;
  window.grab().save(carvelle_test::ShotsFolder() + "/" + name + ".png");
}

// An update of 300 messages of 1000 bytes each.
QByteArray UpdateFile() {
  QByteArray file;
  for (int m = 0; m < 300; ++m) {
    // 4 header bytes, 995 data bytes and the closing F7 make exactly 1000, which the send test
    // relies on when it slices the file by message number.
    file += Hex("F0 01 30 40");
    // The modulo keeps data bytes below 80 hex, so none can be taken for a MIDI status byte such
    // as F7. The step of 7 makes neighbouring messages differ: message 0 starts its data with 0,
    // message 1 with 7, message 19 with 133 % 128 = 5. A repeated or swapped neighbour would
    // therefore fail the comparison.
    for (int i = 0; i < 995; ++i) file += static_cast<char>((m * 7 + i) % 128);
    file += '\xF7';
  }
  return file;
}

// The two windows, made over the test session's MIDI state, output, file
// chooser and pause.
OsUpdateSendWindow& Sender() {
  return OsUpdateSendWindow::Get(carvelle_test::CurrentWindows(), carvelle_test::SessionMidi(),
                                 carvelle_test::CurrentSession().output(),
                                 carvelle_test::CurrentSession().spool_pace(),
                                 carvelle_test::CurrentSession().questions());
}
// Has to yield the same window that Open shows, since the tests open through one and inspect
// through the other.
OsUpdateFileWindow& FileWindow() {
  return OsUpdateFileWindow::Get(carvelle_test::CurrentWindows(), carvelle_test::SessionMidi(),
                                 carvelle_test::CurrentSession().output(),
                                 carvelle_test::CurrentSession().file_chooser(),
                                 carvelle_test::CurrentSession().spool_pace());
}

class OsUpdate : public ::testing::Test {
 protected:
  OsUpdate() {
    (void)ReceiveWindow::Get(carvelle_test::CurrentWindows(),
                             carvelle_test::CurrentSession().receiver());
    carvelle::ConnectBankLoaderWindow(
        carvelle_test::CurrentWindows(), carvelle_test::SessionMidi(),
        carvelle_test::CurrentSession().file_chooser(),
        carvelle_test::CurrentSession().bank_loader(),
        carvelle_test::CurrentSession().bank_signals(), carvelle_test::CurrentSession().staging(),
        carvelle_test::CurrentSession().library(), carvelle_test::CurrentSession().transmit(),
        carvelle_test::CurrentSession().questions(), carvelle_test::CurrentSession().edit_buffer());
  }
  // Runs even when a failed ASSERT leaves a test halfway, so no timer goes on sending and no
  // window stays visible for the next test. The body runs before the members are destroyed, so the
  // rigs still exist while the windows are being quieted.
  ~OsUpdate() override {
    Sender().EndTimer().stop();
    Sender().HoldTimer().stop();
    Sender().SendTimer().stop();
    Sender().ArmTimer().stop();
    Sender().hide();
    FileWindow().hide();
  }
  // Joins the packets sent since the last call. Taking them also removes them, which is why each
  // call in the send loop sees one message and not a growing total.
  QByteArray Sent() {
    QByteArray bytes;
    for (const QByteArray& packet : rig_.midi.TakeSent()) bytes += packet;
    return bytes;
  }

  // Queues a single dialog answer for a single click; a later click without a new answer acts as a
  // cancelled dialog.
  void Choose(const QString& name, const QByteArray& bytes) {
    files_.dialogs.answers = {files_.WriteFile(name, bytes)};
    QTest::mouseClick(FileWindow().FromFileButton(), Qt::LeftButton);
  }

  carvelle_test::FileRig files_;
  carvelle_test::TransferRig rig_;
};

TEST_F(OsUpdate, RefusedFilesSendNothingAndTheWindowStays) {
  OsUpdateFileWindow::Open(carvelle_test::CurrentWindows(), carvelle_test::SessionMidi(),
                           carvelle_test::CurrentSession().output(),
                           carvelle_test::CurrentSession().file_chooser(),
                           carvelle_test::CurrentSession().spool_pace());
  OsUpdateFileWindow& loader = FileWindow();
  ASSERT_TRUE(loader.isVisible());
  Shot(loader, "ADOSUP");
  // A window with a title bar and a line that says what it is for.
  EXPECT_FALSE(loader.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(loader.windowTitle(), "Zizirar I OS Update");
  EXPECT_TRUE(loader.Explanation()->isVisible());
  EXPECT_TRUE(loader.Explanation()->text().contains("operating system"));
  QByteArray dumps;
  for (int slot = 0; slot < 3; ++slot) {
    dumps +=
        SimulatedInstrument::ProgramDump(0, slot, SimulatedInstrument::PatternProgram(0, slot));
  }
  // Each file fails in a different way: no bytes at all, a complete SysEx message with another
  // header, an update cut 500 bytes into its 151st message, and three whole program dumps that are
  // not an update.
  const std::vector<std::pair<QString, QByteArray>> files = {
      {"empty.syx", QByteArray()},
      {"foreign.syx", Hex("F0 41 10 42 12 00 F7")},
      {"truncated.syx", UpdateFile().left(150500)},
      {"bank.syx", dumps},
  };
  // Drops whatever was sent before this point, so the check after the loop covers the refused
  // files alone.
  rig_.midi.TakeSent();
  for (const auto& [name, bytes] : files) {
    SCOPED_TRACE(name.toStdString());
    // Clears the texts of the previous file, so the count of 1 below holds for each file
    // separately.
    rig_.asker.Forget();
    Choose(name, bytes);
    EXPECT_TRUE(loader.isVisible());
    EXPECT_FALSE(Sender().isVisible());
    // For the empty file only the windows and the output are checked, not a message.
    if (!bytes.isEmpty()) {
      ASSERT_EQ(rig_.asker.Texts().size(), 1);
      EXPECT_TRUE(
          rig_.asker.Texts()[0].startsWith(name + " is not a Zizirar I OS update; nothing was sent."));
    }
  }
  EXPECT_TRUE(Sent().isEmpty());
  // A refused file must not be left behind in the transfer state either.
  EXPECT_TRUE(carvelle_test::SessionMidi().transfer.os_update_bytes.isEmpty());
  // A cancelled dialog leaves the window as it was, too.
  QTest::mouseClick(loader.FromFileButton(), Qt::LeftButton);
  EXPECT_TRUE(loader.isVisible());
  QTest::mouseClick(loader.CancelButton(), Qt::LeftButton);
  EXPECT_FALSE(loader.isVisible());
}

TEST_F(OsUpdate, AValidFileAsksThenGoesOutUnchangedAndTheWindowsCloseAfter30And10Seconds) {
  const QByteArray file = UpdateFile();
  OsUpdateFileWindow::Open(carvelle_test::CurrentWindows(), carvelle_test::SessionMidi(),
                           carvelle_test::CurrentSession().output(),
                           carvelle_test::CurrentSession().file_chooser(),
                           carvelle_test::CurrentSession().spool_pace());
  rig_.midi.TakeSent();
  // Answering no first shows that the question alone neither opens the send window nor sends
  // anything.
  rig_.asker.answers = {carvelle::Answer::kNo};
  Choose("os.syx", file);
  ASSERT_EQ(rig_.asker.Texts().size(), 1);
  EXPECT_EQ(rig_.asker.Texts()[0],
            "Send os.syx (300000 bytes, 300 SysEx messages) to the Zizirar I as its new operating "
            "system?");
  EXPECT_FALSE(Sender().isVisible());
  EXPECT_TRUE(Sent().isEmpty());

  rig_.asker.answers = {carvelle::Answer::kYes};
  Choose("os.syx", file);
  OsUpdateSendWindow& sender = Sender();
  ASSERT_TRUE(sender.isVisible());
  EXPECT_EQ(sender.StatusLabel()->text(), "---");
  EXPECT_EQ(carvelle_test::SessionMidi().transfer.os_update_bytes, file);
  Shot(sender, "M_UP");
  QTest::mouseClick(sender.StartButton(), Qt::LeftButton);
  EXPECT_FALSE(sender.StartButton()->isEnabled());
  EXPECT_FALSE(sender.CancelButton()->isVisible());
  EXPECT_EQ(sender.StatusLabel()->text(), "Transmitting OS... DO NOT TURN OFF POWER! ");
  ASSERT_TRUE(sender.ArmTimer().isActive());
  EXPECT_EQ(sender.ArmTimer().interval(), 500);
  // Start only arms a 500 ms timer; the first message waits for SendWhenShown.
  EXPECT_TRUE(Sent().isEmpty());

  // Stopped before its action is called by hand, so the same step cannot also be run by the timer.
  sender.ArmTimer().stop();
  sender.SendWhenShown();
  // One message per send, each whole, paced as a bank write; the bar counts
  // the messages sent.
  const QList<QByteArray> messages = carvelle::OsUpdateMessages(file);
  ASSERT_EQ(messages.size(), 300);
  EXPECT_EQ(sender.HoldBar()->maximum(), 300);
  for (int m = 0; m < 300; ++m) {
    SCOPED_TRACE(m);
    // Message 0 has already gone out in SendWhenShown, so only messages 1 to 299 need a tick of
    // the send timer.
    if (m > 0) {
      ASSERT_TRUE(sender.SendTimer().isActive());
      EXPECT_EQ(sender.SendTimer().interval(),
                carvelle_test::CurrentSession().spool_pace().spool_period_ms());
      sender.SendTimer().stop();
      sender.SendNextMessage();
    }
    // Message 299, the last, covers bytes 299000 to 299999.
    ASSERT_EQ(Sent(), file.mid(qsizetype{m} * 1000, 1000));
    EXPECT_EQ(sender.HoldBar()->value(), m + 1);
    EXPECT_FALSE(sender.HoldTimer().isActive());
  }
  sender.SendTimer().stop();
  // One tick more than there are messages: it finds nothing left to send and starts the hold
  // instead. The same bar is then reused, its maximum going from 300 messages to 30 seconds.
  sender.SendNextMessage();
  EXPECT_TRUE(Sent().isEmpty());
  EXPECT_EQ(sender.HoldBar()->maximum(), 30);
  ASSERT_TRUE(sender.HoldTimer().isActive());
  // While the instrument takes the update in, the window takes no input.
  QTest::keyClick(&sender, Qt::Key_Escape);
  EXPECT_TRUE(sender.isVisible());
  for (int second = 1; second <= 30; ++second) {
    // Checked before each tick, so the closing timer may start at the 30th tick and no earlier.
    EXPECT_FALSE(sender.EndTimer().isActive());
    sender.HoldTimerAction();
    EXPECT_EQ(sender.HoldBar()->value(), second);
  }
  EXPECT_FALSE(sender.HoldTimer().isActive());
  ASSERT_TRUE(sender.EndTimer().isActive());
  EXPECT_EQ(sender.EndTimer().interval(), 10000);
  sender.EndTimer().stop();
  sender.EndTimerAction();
  EXPECT_FALSE(sender.isVisible());
  EXPECT_FALSE(FileWindow().isVisible());
  EXPECT_EQ(carvelle_test::SessionMidi().transfer.os_update_bytes, file);  // kept after the update
}

// The question has been answered with yes here, yet nothing may go out until Start is pressed.
TEST_F(OsUpdate, CancelBeforeStartSendsNothingAndClosesBoth) {
  OsUpdateFileWindow::Open(carvelle_test::CurrentWindows(), carvelle_test::SessionMidi(),
                           carvelle_test::CurrentSession().output(),
                           carvelle_test::CurrentSession().file_chooser(),
                           carvelle_test::CurrentSession().spool_pace());
  rig_.midi.TakeSent();
  rig_.asker.answers = {carvelle::Answer::kYes};
  Choose("os.syx", UpdateFile());
  ASSERT_TRUE(Sender().isVisible());
  QTest::mouseClick(Sender().CancelButton(), Qt::LeftButton);
  EXPECT_FALSE(Sender().isVisible());
  EXPECT_FALSE(FileWindow().isVisible());
  EXPECT_TRUE(Sent().isEmpty());
}

}  // namespace
