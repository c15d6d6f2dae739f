/*
 * Exercises the preferences window against the session's preference_values, where entry 0 holds
 * the wheel direction and entry 1 the knob mode. A choice in a box is stored at once, before OK is
 * pressed, and closing by OK or Escape leaves it stored. Activation runs the other way: it reads
 * the stored values into the boxes and may rewrite an unset direction. The remaining test checks
 * the dark palette for contrast and for reaching a newly made dialog.
 */
#include "ui/app/PreferencesDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "io/EditorPreferences.h"
#include "support/SessionForTest.h"
#include "support/TestEnvironment.h"
#include "support/ui/WindowsForTest.h"
#include "ui/app/CarvelleApplication.h"

namespace {

TEST(PreferencesDialogTest, ShowsTheOptionsAndStoresEveryChoice) {
  carvelle_test::SessionIo().preferences.preference_values[0] =
      1;  // as start-up leaves it without a preferences file
  PreferencesDialog* window =
      PreferencesDialog::Open(carvelle_test::CurrentWindows(), carvelle_test::SessionIo());
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  EXPECT_EQ(window->Combo(0)->currentText(), "Scroll Down to Increase values");
  EXPECT_EQ(window->Combo(1)->currentText(), "Circular motion");
  if (!carvelle_test::ShotsFolder().isEmpty()) {
    window->grab().save(carvelle_test::ShotsFolder() + "/PrefWin.png");
  }

  window->Combo(0)->setCurrentIndex(1);
  window->Combo(1)->setCurrentIndex(2);
  // The second box stores its row index, but the first stores a sign: its row 1 becomes -1. Both
  // are checked before OK to show that the change itself does the storing.
  EXPECT_EQ(carvelle_test::SessionIo().preferences.preference_values[0], -1);
  EXPECT_EQ(carvelle_test::SessionIo().preferences.preference_values[1], 2);

  // Typed text that names no row changes nothing.
  QTest::keyClicks(window->Combo(1)->lineEdit(), "diagonal");
  QTest::keyClick(window->Combo(1)->lineEdit(), Qt::Key_Return);
  EXPECT_EQ(carvelle_test::SessionIo().preferences.preference_values[1], 2);

  QTest::mouseClick(window->OkButton(), Qt::LeftButton);
  QTest::qWait(0);
  EXPECT_EQ(carvelle_test::SessionIo().preferences.preference_values[0], -1);  // OK keeps every choice
}

TEST(PreferencesDialogTest, EscapeClosesTheWindowKeepingEveryChoice) {
  // QPointer turns null when the window is deleted, so the test can ask afterwards whether closing
  // destroyed it.
  QPointer<PreferencesDialog> window =
      PreferencesDialog::Open(carvelle_test::CurrentWindows(), carvelle_test::SessionIo());
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  window->Combo(1)->setCurrentIndex(2);
  // Typed where the focus is: a box's text field, which leaves Escape to the window.
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  QTest::keyClick(focus, Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
  // Closing hides the window but leaves its deletion posted; sending the deferred deletes here
  // carries it out without returning to an event loop.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(carvelle_test::SessionIo().preferences.preference_values[1], 2);
}

// WCAG contrast ratio of two colours, 1..21.
double Contrast(const QColor& a, const QColor& b) {
  // Undoes the gamma curve of each channel, then weights the channels by the eye's sensitivity;
  // the weights add up to 1, so white gives 1 and black 0.
  const auto luminance = [](const QColor& c) {
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
  };
  const double la = luminance(a), lb = luminance(b);
  // The lighter colour goes on top, so the order of the arguments does not matter: white and black
  // give 1.05 / 0.05 = 21, two equal colours 1.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(PreferencesDialogTest, TheDialogWearsTheProgramsDarkLookWithReadableText) {
  const QPalette look = CarvelleApplication::DarkPalette();
  const struct {
    const char* name;
    QPalette::ColorRole text, ground;
  } pairs[] = {{"window", QPalette::WindowText, QPalette::Window},
               {"field", QPalette::Text, QPalette::Base},
               {"alternate rows", QPalette::Text, QPalette::AlternateBase},
               {"button", QPalette::ButtonText, QPalette::Button},
               {"selection", QPalette::HighlightedText, QPalette::Highlight},
               {"tool tip", QPalette::ToolTipText, QPalette::ToolTipBase},
               {"placeholder", QPalette::PlaceholderText, QPalette::Base},
               {"link", QPalette::Link, QPalette::Window}};
  for (const auto& p : pairs) {
    // 4.5 is the WCAG AA minimum for text of normal size.
    EXPECT_GE(Contrast(look.color(QPalette::Active, p.text), look.color(QPalette::Active, p.ground)), 4.5) << p.name;
  }
  EXPECT_LT(look.color(QPalette::Window).lightness(), 64);  // dark, as the panels are

  // A dialog made now takes the look from the application, as at start-up.
  PreferencesDialog window(carvelle_test::SessionIo());
  EXPECT_EQ(window.palette().color(QPalette::Window), look.color(QPalette::Window));
  EXPECT_EQ(window.Combo(0)->palette().color(QPalette::Base), look.color(QPalette::Base));
  EXPECT_EQ(window.style()->name(), "fusion");
  window.resize(window.sizeHint().expandedTo(window.size()));
  const QImage shot = window.grab().toImage();
  // Samples a spot just inside the lower left corner, where bare window background is expected, to
  // prove that the colour is really painted and not just set in the palette.
  EXPECT_EQ(QColor(shot.pixel(1, shot.height() - 2)), look.color(QPalette::Window));
}

TEST(PreferencesDialogTest, ActivationReadsTheOptionsAsTheyAreNow) {
  PreferencesDialog window(carvelle_test::SessionIo());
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
    carvelle_test::SessionIo().preferences.preference_values[0] = c.wheel;
    carvelle_test::SessionIo().preferences.preference_values[1] = c.knob;
    // Called directly, since this window is not shown. A stored 0 for the wheel is written back as
    // -1, while a knob value of 7 matches no row, leaves the box at -1 and stays 7 in the store.
    window.EventActivate();
    EXPECT_EQ(window.Combo(0)->currentText(), c.wheel_row);
    EXPECT_EQ(window.Combo(1)->currentIndex(), c.knob_row);
    EXPECT_EQ(carvelle_test::SessionIo().preferences.preference_values[0], c.wheel_after);
    EXPECT_EQ(carvelle_test::SessionIo().preferences.preference_values[1], c.knob);
  }
}

}  // namespace
