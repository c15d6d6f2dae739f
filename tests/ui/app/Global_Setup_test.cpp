/*
 * Opens the window twice to prove that both calls give the same instance, measures its text field
 * before and after a resize, and shows that a reopened window starts from Passage() again.
 */
#include "ui/globals/Global_Setup.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTest>

#include "support/TestEnvironment.h"

namespace {

TEST(GlobalSetup, TextAreaFillsTheWindowBelowTheCaption) {
  Global_Setup* window = Global_Setup::Open();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  EXPECT_EQ(Global_Setup::Open(), window);  // one window at a time
  EXPECT_EQ(window->EditField1()->geometry(), QRect(0, 27, 644, 392));
  if (!carvelle_test::ShotsFolder().isEmpty()) {
    window->grab().save(carvelle_test::ShotsFolder() + "/Global_Setup.png");
  }
  window->resize(64, 64);
  // Full width, and 64 less the 27 above the field gives 37.
  EXPECT_EQ(window->EditField1()->size(), QSize(64, 37));

  window->EditField1()->setPlainText("changed");
  window->close();  // discards the window and the edit
  QTest::qWait(0);
  Global_Setup* again = Global_Setup::Open();
  EXPECT_EQ(again->EditField1()->toPlainText(), Global_Setup::Passage());
  again->close();
}

}  // namespace
