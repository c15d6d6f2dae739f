// The windows take what the model announces through the connections the
// main window makes, and only while the main window lives.
#include "ui/app/WindowConnections.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <memory>

#include "midi/ReceivedDataSignals.h"
#include "model/BankListSignals.h"
#include "model/ProgramRecord.h"
#include "services/BankTransmit.h"
#include "services/ProgramMessages.h"
#include "services/ProgramWriteQueue.h"
#include "support/ProgramBytes.h"
#include "support/SessionForTest.h"
#include "support/ui/SessionWithControls.h"
#include "support/ui/WindowsForTest.h"
#include "ui/app/EditorWindow.h"
#include "ui/app/MainMenuBar.h"
#include "ui/banks/TransmitWindow.h"
#include "ui/banks/WriteQueueWindow.h"
#include "ui/diagnostics/DumpCompareWindow.h"

TEST(WindowConnections, UndoCaptionsReachTheEditMenuOfTheLivingMainWindow) {
  auto window = std::make_unique<EditorWindow>(carvelle_test::CurrentSession(),
                                               carvelle_test::CurrentControls(),
                                               carvelle_test::CurrentWindows());
  emit carvelle_test::CurrentSession().undo_captions().UndoCaptionChanged(
      QStringLiteral("Undo Cutoff"));
  emit carvelle_test::CurrentSession().undo_captions().RedoCaptionChanged(
      QStringLiteral("Can't Redo "));
  EXPECT_EQ(window->Menu()->Item(QStringLiteral("EditUndo"))->text(),
            QStringLiteral("Undo Cutoff"));
  EXPECT_EQ(window->Menu()->Item(QStringLiteral("EditRedo"))->text(),
            QStringLiteral("Can't Redo "));
  window.reset();
  // Nothing is left connected to a window that is gone.
  emit carvelle_test::CurrentSession().undo_captions().UndoCaptionChanged(
      QStringLiteral("Undo Resonance"));
}

TEST(WindowConnections, ADumpCheckFillsTheOpenComparisonReferenceFirst) {
  auto window = std::make_unique<EditorWindow>(carvelle_test::CurrentSession(),
                                               carvelle_test::CurrentControls(),
                                               carvelle_test::CurrentWindows());
  DumpCompareWindow& compare = DumpCompareWindow::Get(carvelle_test::CurrentWindows());
  ProgramRecord program;
  const QByteArray reference = QByteArray::fromHex("F0013003F7");
  program.TestData(carvelle_test::CurrentSession().edit_buffer().display(),
                   carvelle_test::PatternProgram(12), reference);
  EXPECT_EQ(compare.ListB(0)->count(), reference.size());
  EXPECT_EQ(compare.ListB(1)->count(), ProgramMessages::FormatPxProgramEdit(program).size());

  // Without the main window the check reaches no list.
  window.reset();
  program.TestData(carvelle_test::CurrentSession().edit_buffer().display(),
                   carvelle_test::PatternProgram(13), QByteArray::fromHex("F0F7"));
  EXPECT_EQ(compare.ListB(0)->count(), reference.size());
}

// What the instrument sent reaches the main window once, however often it
// was connected (a job served twice would add a program twice), and nothing
// once the window is gone.
TEST(WindowConnections, ReceivedDataReachesTheLivingMainWindowOnce) {
  auto window = std::make_unique<EditorWindow>(carvelle_test::CurrentSession(),
                                               carvelle_test::CurrentControls(),
                                               carvelle_test::CurrentWindows());
  carvelle::ConnectReceivedData(carvelle_test::CurrentSession(), *window);
  std::vector<int> refreshed;
  QObject lists;
  QObject::connect(&carvelle_test::CurrentSession().bank_signals(),
                   &carvelle::BankListSignals::BankChanged, &lists,
                   [&refreshed](int bank) { refreshed.push_back(bank); });
  carvelle::ReceivedDataSignals& received = carvelle_test::SessionMidi().received_data;
  emit received.BankReceived(3);
  EXPECT_EQ(refreshed, std::vector<int>{3});

  window.reset();
  emit received.BankReceived(4);
  EXPECT_EQ(refreshed, std::vector<int>{3});
}

// The running program makes the transfer windows when their sessions first
// announce anything: that first announcement reaches the new window as the
// later ones do, and a window made and connected before (as tests do) gets
// each announcement once.
TEST(WindowConnections, TransferWindowsMadeOnFirstUseMissNothingAndGetNothingTwice) {
  carvelle::Session& session = carvelle_test::CurrentSession();
  carvelle::KeptWindows& windows = carvelle_test::CurrentWindows();
  QObject context;
  carvelle::ConnectTransmitWindowOnFirstUse(session.transmit(), windows, context);
  carvelle::ConnectWriteQueueWindowOnFirstUse(session.write_queue(), windows, context);
  ASSERT_EQ(windows.Existing<TransmitWindow>(), nullptr);
  ASSERT_EQ(windows.Existing<WriteQueueWindow>(), nullptr);

  emit session.transmit().TitleChanged(QStringLiteral("Transmit Bank User 1"));
  const TransmitWindow* transmit = windows.Existing<TransmitWindow>();
  ASSERT_NE(transmit, nullptr);
  EXPECT_EQ(transmit->HeadingLabel()->text(), QStringLiteral("Transmit Bank User 1"));
  emit session.transmit().ProgressChanged(64);
  EXPECT_EQ(transmit->ProgressBar()->value(), 64);
  EXPECT_EQ(windows.Existing<WriteQueueWindow>(), nullptr);

  WriteQueueWindow& queue = WriteQueueWindow::Get(windows, session.write_queue());
  carvelle::ConnectWriteQueueWindow(session.write_queue(), queue);
  emit session.write_queue().ListRowAdded(QStringLiteral("U1 P1"));
  emit session.write_queue().ListRowAdded(QStringLiteral("U1 P2"));
  EXPECT_EQ(queue.QueueList()->count(), 2);
}
