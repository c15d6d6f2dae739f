// The running program's key state: presses and releases of the whole
// application by Mac key code, auto-repeat ignored, everything released
// when the application is left.
#include "ui/widgets/KeyStateWatcher.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

#include "support/SessionForTest.h"

namespace {

// Feeds key events to a plain widget and checks that the application-wide watcher notices them,
// then checks two free functions that translate Qt keys to Mac codes and to text. The watcher is
// held by reference and not owned, so keys are released both before and after each test; otherwise
// a key left down would leak into the next one.
class KeyStateWatcherTest : public ::testing::Test {
 protected:
  KeyStateWatcherTest()
      : watcher(carvelle::KeyStateWatcher::Install(carvelle_test::SessionMidi())) {
    watcher.ReleaseAll();
  }
  ~KeyStateWatcherTest() override {
    watcher.ReleaseAll();
    // Unhooks the watcher from the shared MIDI state, so later tests do not read held keys through
    // it.
    carvelle_test::SessionMidi().key_state = nullptr;
  }
  // Builds the event by hand because the `QTest` key helpers offer no way to set the auto-repeat
  // flag. `sendEvent` delivers before it returns, so an event on the stack is fine.
  void Send(QEvent::Type type, int key, const QString& text, bool repeat = false, Qt::KeyboardModifiers mods = {}) {
    QKeyEvent event(type, key, mods, text, repeat);
    QApplication::sendEvent(&widget, &event);
  }
  carvelle::KeyStateWatcher& watcher;
  QWidget widget;
};

TEST_F(KeyStateWatcherTest, HeldKeysByTheirMacCodes) {
  EXPECT_EQ(carvelle_test::SessionMidi().key_state, &watcher);
  QTest::keyPress(&widget, Qt::Key_C);
  // Qt's Control key is what `CommandDown` reports.
  QTest::keyPress(&widget, Qt::Key_Control);
  EXPECT_TRUE(watcher.IsKeyDown(8));
  EXPECT_TRUE(watcher.CommandDown());
  Send(QEvent::KeyRelease, Qt::Key_C, "c", true);  // an auto-repeat's release
  EXPECT_TRUE(watcher.IsKeyDown(8));
  QTest::keyRelease(&widget, Qt::Key_C);
  QTest::keyRelease(&widget, Qt::Key_Control);
  EXPECT_FALSE(watcher.IsKeyDown(8));
  EXPECT_FALSE(watcher.CommandDown());

  // 7 and the ampersand share code 26, being the same key without and with Shift on a US layout. A
  // key without a Mac code gives -1.
  const std::pair<int, int> keys[] = {{Qt::Key_Z, 6},   {Qt::Key_M, 46},    {Qt::Key_Space, 49},
                                      {Qt::Key_7, 26},  {Qt::Key_Ampersand, 26}, {Qt::Key_Left, 123},
                                      {Qt::Key_Shift, 56}, {Qt::Key_F1, 122}, {Qt::Key_VolumeUp, -1}};
  for (const auto& [qt_key, code] : keys) EXPECT_EQ(carvelle::MacKeyCodeOfQtKey(qt_key), code) << qt_key;
}

TEST_F(KeyStateWatcherTest, LeavingTheApplicationReleasesEveryKey) {
  QTest::keyPress(&widget, Qt::Key_Z);
  QTest::keyPress(&widget, Qt::Key_N);
  // The state change is simulated by sending the event to the application object; no release
  // events follow for the two held keys.
  QApplicationStateChangeEvent inactive(Qt::ApplicationInactive);
  QApplication::sendEvent(qApp, &inactive);
  EXPECT_FALSE(watcher.AnyDown());
}

TEST(KeyText, CtrlLettersReadAsTheLetter) {
  // With Ctrl held, the event's text may be a control character (Ctrl+Z gives 0x1A, as Z is the
  // 26th letter) or empty, so the letter has to come from the key and Shift. Return keeps its "\r"
  // even with Ctrl.
  const struct {
    int key;
    Qt::KeyboardModifiers mods;
    QString text;
    QString expected;
  } cases[] = {
      {Qt::Key_Z, Qt::ControlModifier, QString(QChar(0x1A)), "z"},
      {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, QString(QChar(0x1A)), "Z"},
      {Qt::Key_Y, Qt::ControlModifier, QString(), "y"},
      {Qt::Key_7, Qt::ControlModifier, QString(), "7"},
      {Qt::Key_C, Qt::NoModifier, "c", "c"},
      {Qt::Key_C, Qt::ShiftModifier, "C", "C"},
      {Qt::Key_Return, Qt::ControlModifier, "\r", "\r"},
  };
  for (const auto& c : cases) {
    const QKeyEvent event(QEvent::KeyPress, c.key, c.mods, c.text);
    EXPECT_EQ(carvelle::KeyTextOf(event), c.expected) << c.key;
  }
}

}  // namespace
