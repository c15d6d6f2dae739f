/*
 * Drives single CommandButton widgets with simulated mouse events and checks the signals, fields
 * and painted pixels that follow. Buttons are set up through SetMe or by writing their public
 * fields, then clicked, shown or grabbed as an image. Signal spies and the fixture's command list
 * gather what a click raises, so both must be connected before the click. Counts add up within a
 * test, which is why later expectations compare against totals from earlier clicks.
 */
#include "ui/widgets/CommandButton.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <vector>

#include "model/Command.h"
#include "support/ui/SessionWithControls.h"
#include "ui/widgets/ControlTestSupport.h"

namespace {

using controls_test::AnswerNextMenu;
using controls_test::Grab;

using carvelle::Command;

// Each test gets a fresh fixture, so `commands` starts empty. Within one test it gathers the
// commands of all buttons passed to Record.
class CommandButtonTest : public ::testing::Test {
 protected:
  // Keeps the commands `button` raises in `commands`.
  void Record(CommandButton& button) {
    // The lambda captures the fixture without a context object. That holds because the buttons are
    // locals of the test body and die before the fixture does.
    QObject::connect(&button, &CommandButton::CommandClicked,
                     [this](Command command) { commands.push_back(command); });
  }

  std::vector<Command> commands;
};

// Press and release take separate points, in w's own coordinates, so a test can press inside and
// let go outside. Avoid {0, 0}: QTest treats a null point as the widget's centre.
void Click(QWidget& w, QPoint press, QPoint release,
           Qt::MouseButton button = Qt::LeftButton) {
  QTest::mousePress(&w, button, Qt::NoModifier, press);
  QTest::mouseRelease(&w, button, Qt::NoModifier, release);
}

// The second SetMe argument picks the route: kRaiseChanged emits Changed and no command, while a
// real command goes out through CommandClicked and leaves Changed silent.
TEST_F(CommandButtonTest, ClickRaisesChangedOrSendsTheCommand) {
  CommandButton notify(carvelle_test::CurrentPictures(), nullptr, 4);
  notify.resize(60, 18);
  notify.SetMe("VIEW", CommandButton::kRaiseChanged, 202);
  Record(notify);
  QSignalSpy changed(&notify, &CommandButton::Changed);
  Click(notify, {10, 9}, {10, 9});
  EXPECT_EQ(changed.count(), 1);
  EXPECT_TRUE(commands.empty());

  CommandButton send(carvelle_test::CurrentPictures(), nullptr, 2);
  send.resize(60, 18);
  send.SetMe("MIDI", Command::kShowMidiSetup, 201);
  Record(send);
  QSignalSpy send_changed(&send, &CommandButton::Changed);
  Click(send, {10, 9}, {10, 9});
  EXPECT_EQ(send_changed.count(), 0);
  EXPECT_EQ(commands, std::vector<Command>{Command::kShowMidiSetup});
}

TEST_F(CommandButtonTest, ReleaseCountsOnlyInsideTheClickArea) {
  struct Case {
    const char* name;
    QPoint release;
    bool clicks;
  };
  // For a 60 by 18 button the accepted area is x 1 to 60 and y 0 to 18, both ends included. It is
  // not Qt's rect(), which ends at 59 and 17 and includes column 0.
  const Case cases[] = {
      {"left column", {0, 9}, false},   {"first column in", {1, 9}, true},
      {"right edge W", {60, 9}, true},  {"past right edge", {61, 9}, false},
      {"top row", {30, 0}, true},       {"bottom edge H", {30, 18}, true},
      {"below bottom", {30, 19}, false}, {"above top", {30, -1}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new button and spy per case keep the expected count at 0 or 1.
    CommandButton button{carvelle_test::CurrentPictures()};
    button.resize(60, 18);
    button.SetMe("OK", CommandButton::kRaiseChanged, 202);
    QSignalSpy changed(&button, &CommandButton::Changed);
    Click(button, {30, 9}, c.release);
    EXPECT_EQ(changed.count(), c.clicks ? 1 : 0);
    // The pressed state must end on release even when the release is too far out to count as a
    // click.
    EXPECT_FALSE(button.is_down);
  }
}

TEST_F(CommandButtonTest, ContextualPressIsAPlainPressUnlessTheHostTakesIt) {
  CommandButton button{carvelle_test::CurrentPictures()};
  button.resize(60, 18);
  button.SetMe("OK", CommandButton::kRaiseChanged, 202);
  QSignalSpy changed(&button, &CommandButton::Changed);
  // Before the host opts in, the right button presses and clicks just as the left one does.
  QTest::mousePress(&button, Qt::RightButton, Qt::NoModifier, {10, 9});
  EXPECT_TRUE(button.is_down);
  QTest::mouseRelease(&button, Qt::RightButton, Qt::NoModifier, {10, 9});
  EXPECT_EQ(changed.count(), 1);

  int asked = 0;
  button.SetTakesContextualPress(true);
  QObject::connect(&button, &CommandButton::ContextualPress, [&] { ++asked; });
  Click(button, {10, 9}, {10, 9}, Qt::RightButton);
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(button.is_down);
  // Still the 1 from the earlier plain click: once the host takes the contextual press, it neither
  // holds the button down nor raises Changed.
  EXPECT_EQ(changed.count(), 1);
}

TEST_F(CommandButtonTest, OwnMenuReportsTheEntryCountingSeparators) {
  CommandButton button{carvelle_test::CurrentPictures()};
  button.resize(80, 18);
  button.SetMe("EDIT", CommandButton::kRaiseChanged, 202);
  // The "-" entry uses up an index: Copy is 0, Paste 1, the separator 2, so Delete is reported as
  // 3.
  for (const char* text : {"Copy", "Paste", "-", "Delete", "Clear All"}) {
    button.AddMenuItem(text, false);
  }
  button.show();
  QSignalSpy chosen(&button, &CommandButton::PopMenu);
  QSignalSpy status(&button, &CommandButton::MenuStatus);
  QSignalSpy changed(&button, &CommandButton::Changed);

  QStringList seen;
  // The answer has to be arranged before the click, since the click is what opens the menu.
  AnswerNextMenu("Delete", &seen);
  Click(button, {10, 9}, {10, 9});
  ASSERT_EQ(chosen.count(), 1);
  EXPECT_EQ(chosen.at(0).at(0).toInt(), 3);
  EXPECT_EQ(seen, QStringList({"Copy", "Paste", "-", "Delete", "Clear All"}));
  EXPECT_EQ(status.count(), 1);

  AnswerNextMenu(QString());  // dismissed
  Click(button, {10, 9}, {10, 9});
  EXPECT_EQ(chosen.count(), 1);
  // MenuStatus comes once per opened menu, chosen from or not, whereas PopMenu comes only for a
  // choice.
  EXPECT_EQ(status.count(), 2);
  // With menu entries present, a click opens the menu instead of raising Changed, despite
  // kRaiseChanged.
  EXPECT_EQ(changed.count(), 0);
  EXPECT_FALSE(button.is_down);
}

TEST_F(CommandButtonTest, MenuShowsTheCheckMarkOnlyWhereAsked) {
  CommandButton button{carvelle_test::CurrentPictures()};
  button.resize(80, 18);
  button.AddMenuItem("One", false);
  button.AddMenuItem("Two", true);
  button.AddMenuItem("Three", false);
  button.show();
  QStringList checked;
  AnswerNextMenu(QString(), nullptr, &checked);
  Click(button, {10, 9}, {10, 9});
  EXPECT_EQ(checked, QStringList({"Two"}));
}

TEST_F(CommandButtonTest, SetMeAppliesEachStylesLayout) {
  struct Case {
    int64_t style;
    int64_t justific, font_size, top_offset;
    QRgb fore;
    int height;
  };
  // Styles outside the table keep what the button had (here: the defaults
  // plus a 5 set beforehand, and the layout's height 20).
  const Case cases[] = {
      {77, 1, 11, 5, 0x000000, 20},  {201, 1, 11, 1, 0x000000, 20},
      {202, 1, 11, 1, 0x000000, 20}, {203, 1, 11, 1, 0xFFFFFF, 17},
      {9, 0, 0, 5, 0x123456, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    CommandButton button{carvelle_test::CurrentPictures()};
    button.resize(70, 20);
    // These values are set before SetMe and differ from what the styles write, so a kept field can
    // be told from a written one. Style 77 keeps the 5 but turns 0x123456 into black; 203 also
    // changes the height from 20 to 17.
    button.text_top_offset = 5;
    button.fore_colour = carvelle::Rgb(0x123456);
    button.SetMe("X", CommandButton::kRaiseChanged, c.style);
    EXPECT_EQ(button.Style(), c.style);
    EXPECT_EQ(button.justification, c.justific);
    EXPECT_EQ(button.text_font_size, c.font_size);
    EXPECT_EQ(button.text_top_offset, c.top_offset);
    // The mask drops the alpha byte, leaving RGB to compare.
    EXPECT_EQ(button.fore_colour.rgb() & 0xFFFFFF, c.fore);
    EXPECT_EQ(button.height(), c.height);
  }
}

// Half the spare width, rounded toward zero: (60 - 33) / 2 gives 13, and (40 - 43) / 2 gives -1
// where a right shift would give -2.
TEST(CommandButtonLayout, CentredCaptionTruncatesTowardZero) {
  EXPECT_EQ(carvelle::CentredTextX(60, 33), 13);
  EXPECT_EQ(carvelle::CentredTextX(60, 34), 13);
  EXPECT_EQ(carvelle::CentredTextX(40, 43), -1);  // not -2
}

TEST_F(CommandButtonTest, ToggleStyleShowsTheOnColours) {
  CommandButton button{carvelle_test::CurrentPictures()};
  button.resize(40, 18);
  button.SetMe("1", CommandButton::kRaiseChanged, 77);
  button.SetValue(true, carvelle::Rgb(0x808080), carvelle::Rgb(0xFFFFFF));
  QImage on = Grab(button);
  // The first SetValue colour fills the face and the second draws the edge, checked at opposite
  // corners of the 40 by 18 image.
  EXPECT_EQ(on.pixel(5, 2) & 0xFFFFFF, 0x808080u);
  EXPECT_EQ(on.pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(on.pixel(39, 17) & 0xFFFFFF, 0xFFFFFFu);

  button.SetValue(false, carvelle::Rgb(0x000000), carvelle::Rgb(0xC0C0C0));
  QImage off = Grab(button);
  EXPECT_EQ(off.pixel(5, 2) & 0xFFFFFF, 0x000000u);
  EXPECT_EQ(off.pixel(0, 0) & 0xFFFFFF, 0xC0C0C0u);
}

TEST_F(CommandButtonTest, PressedDrawnButtonMovesItsCaptionRightAndUp) {
  CommandButton button{carvelle_test::CurrentPictures()};
  button.resize(60, 20);
  button.text_font_size = 12;
  button.justification = 1;
  button.caption_text = "Go";
  // Both backgrounds are black so that green pixels can come only from the caption, and the box
  // around them gives its position.
  button.back_colour = carvelle::Rgb(0x000000);
  button.back_colour_down = carvelle::Rgb(0x000000);
  button.fore_colour = carvelle::Rgb(0x00FF00);
  const QRect up = controls_test::BoxOfColour(Grab(button), 0x00FF00);
  QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, {10, 9});
  const QRect down = controls_test::BoxOfColour(Grab(button), 0x00FF00);
  ASSERT_FALSE(up.isNull());
  // Image y grows downward, so -1 means one pixel up.
  EXPECT_EQ(down.topLeft(), up.topLeft() + QPoint(1, -1));
  QTest::mouseRelease(&button, Qt::LeftButton, Qt::NoModifier, {10, 9});
}

TEST_F(CommandButtonTest, UnknownStylePaintsNothing) {
  CommandButton button{carvelle_test::CurrentPictures()};
  button.resize(40, 18);
  button.SetMe("X", CommandButton::kRaiseChanged, 5);
  const QImage image = Grab(button);
  // ASSERT stops at the first painted pixel instead of reporting up to 720 failures.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      ASSERT_EQ(qAlpha(image.pixel(x, y)), 0) << x << "," << y;
}

TEST_F(CommandButtonTest, OpeningClearsTheOnStateAndAsksTheHost) {
  CommandButton button{carvelle_test::CurrentPictures()};
  button.resize(40, 18);
  button.SetValue(true, carvelle::Rgb(0x808080), carvelle::Rgb(0xFFFFFF));
  QSignalSpy open(&button, &CommandButton::OpenMe);
  button.show();
  button.hide();
  button.show();
  // OpenMe belongs to the first show only; hiding and showing again does not repeat it.
  EXPECT_EQ(open.count(), 1);
  // A value set before the first show is lost, though its on colour stays. Code that wants a
  // button to appear on must call SetValue after showing it.
  EXPECT_FALSE(button.current_value);
  EXPECT_EQ(button.back_colour_on.rgb() & 0xFFFFFF, 0x808080u);
}

}  // namespace
