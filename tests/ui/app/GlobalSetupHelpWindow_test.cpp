/*
 * Checks that the help window keeps one open instance, that its text area takes the space left
 * under a 27-pixel strip at different sizes, and that an edit is gone after closing and opening
 * again.
 */
#include "ui/globals/GlobalSetupHelpWindow.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTest>

#include "support/TestEnvironment.h"
#include "support/ui/WindowsForTest.h"

namespace {

TEST(GlobalSetupHelpWindow, TextAreaFillsTheWindowBelowTheCaption) {
  GlobalSetupHelpWindow* window = GlobalSetupHelpWindow::Open(carvelle_test::CurrentWindows());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  EXPECT_EQ(GlobalSetupHelpWindow::Open(carvelle_test::CurrentWindows()),
            window);  // one window at a time
  EXPECT_EQ(window->TextField()->geometry(), QRect(0, 27, 644, 392));
  if (!carvelle_test::ShotsFolder().isEmpty()) {
    window->grab().save(carvelle_test::ShotsFolder() + "/Global_Setup.png");
  }
  window->resize(64, 64);
  // The strip keeps its height, so 64 - 27 = 37 rows remain for the text.
  EXPECT_EQ(window->TextField()->size(), QSize(64, 37));

  window->TextField()->setPlainText("changed");
  window->close();  // discards the window and the edit
  // Runs the pending events, deferred deletions included, before the next Open.
  QTest::qWait(0);
  GlobalSetupHelpWindow* again = GlobalSetupHelpWindow::Open(carvelle_test::CurrentWindows());
  EXPECT_EQ(again->TextField()->toPlainText(), GlobalSetupHelpWindow::Passage());
  again->close();
}

}  // namespace
