/*
 * Checks the preferences window against the global Pref_Control array, in both directions:
 * choosing a row must store its option, and activating the window must show the options as they
 * stand. Entry 0 is the wheel direction, 1 or -1, and entry 1 the knob drag mode. The array
 * outlives each test, so the fixture resets it before and after.
 */
#include "app/PrefWin.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "support/TestEnvironment.h"
#include "files/Preferences_Module.h"

namespace {

using Preferences_Module::Pref_Control;

class PrefWinTest : public ::testing::Test {
 protected:
  void SetUp() override { Preferences_Module::Reset(); }
  void TearDown() override { Preferences_Module::Reset(); }
};

TEST_F(PrefWinTest, ShowsTheOptionsAndStoresEveryChoice) {
  Pref_Control[0] = 1;  // as start-up leaves it without a preferences file
  PrefWin* window = PrefWin::Open();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  EXPECT_EQ(window->ECcom(0)->currentText(), "Scroll Down to Increase values");
  EXPECT_EQ(window->ECcom(1)->currentText(), "Circular motion");
  if (!carvelle_test::ShotsFolder().isEmpty()) {
    window->grab().save(carvelle_test::ShotsFolder() + "/PrefWin.png");
  }

  window->ECcom(0)->setCurrentIndex(1);
  window->ECcom(1)->setCurrentIndex(2);
  // The wheel list stores a direction, not its row: row 1 gives -1. The knob list stores the row
  // number itself, so row 2 gives 2.
  EXPECT_EQ(Pref_Control[0], -1);
  EXPECT_EQ(Pref_Control[1], 2);

  // Typed text that names no row changes nothing.
  QTest::keyClicks(window->ECcom(1)->lineEdit(), "diagonal");
  QTest::keyClick(window->ECcom(1)->lineEdit(), Qt::Key_Return);
  EXPECT_EQ(Pref_Control[1], 2);

  QTest::mouseClick(window->PushButton1(), Qt::LeftButton);
  // Lets events still pending after the click run before the option is read.
  QTest::qWait(0);
  EXPECT_EQ(Pref_Control[0], -1);  // OK keeps every choice
}

TEST_F(PrefWinTest, ActivationReadsTheOptionsAsTheyAreNow) {
  // One window serves all cases and is never shown; calling Event_Activate directly stands in for
  // activation, and each call must replace the rows left by the last.
  PrefWin window;
  struct Case {
    const char* name;
    int64_t wheel, knob;
    const char* wheel_row;
    int knob_row;
    int64_t wheel_after;
  } const cases[] = {
      {"scroll down, vertical", 1, 1, "Scroll Down to Increase values", 1, 1},
      {"scroll up, both", -1, 2, "Scroll Up to Increase values", 2, -1},
      {"empty wheel line becomes scroll up", 0, 0, "Scroll Up to Increase values", 0, -1},
      {"hand-edited knob mode selects nothing", 1, 7, "Scroll Down to Increase values", -1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Pref_Control[0] = c.wheel;
    Pref_Control[1] = c.knob;
    window.Event_Activate();
    EXPECT_EQ(window.ECcom(0)->currentText(), c.wheel_row);
    EXPECT_EQ(window.ECcom(1)->currentIndex(), c.knob_row);
    EXPECT_EQ(Pref_Control[0], c.wheel_after);
    // The knob option is left as found even when no row matches: 7 selects row -1 yet stays 7,
    // while a wheel value of 0 is rewritten to -1.
    EXPECT_EQ(Pref_Control[1], c.knob);
  }
}

}  // namespace
