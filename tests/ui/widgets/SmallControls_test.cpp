// The small drawn controls: LED check boxes, the small and arrow buttons,
// the channel selector, the label, the wheel control and the program
// group selector.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QSignalSpy>
#include <QTest>
#include <limits>

#include "io/EditorPreferences.h"
#include "model/BankNames.h"
#include "model/ProgramBanks.h"
#include "support/SessionForTest.h"
#include "support/ui/SessionWithControls.h"
#include "ui/widgets/ArrowButton.h"
#include "ui/widgets/ControlDrawing.h"
#include "ui/widgets/ControlTestSupport.h"
#include "ui/widgets/GroupSourceRow.h"
#include "ui/widgets/LedCheck.h"
#include "ui/widgets/MidiChannelSelector.h"
#include "ui/widgets/SimpleLabel.h"
#include "ui/widgets/TabButton.h"
#include "ui/widgets/ValueControl.h"

namespace {

using controls_test::AnswerNextMenu;
using controls_test::BoxOfColour;
using controls_test::Grab;

void Press(QWidget& w, QPoint p, Qt::MouseButton b = Qt::LeftButton) {
  QTest::mousePress(&w, b, Qt::NoModifier, p);
}
void Release(QWidget& w, QPoint p, Qt::MouseButton b = Qt::LeftButton) {
  QTest::mouseRelease(&w, b, Qt::NoModifier, p);
}
// Builds the move by hand so that it reports the left button as held, which is what marks it as a
// drag. The changed button is NoButton, as for any move. Points outside the widget are allowed and
// are used to test dragging off.
void DragTo(QWidget& w, QPoint p) {
  QMouseEvent move(QEvent::MouseMove, QPointF(p), w.mapToGlobal(QPointF(p)),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&w, &move);
}
// Goes straight to the widget at a fixed point, so neither the real pointer nor the focus matters.
// A negative angle means a turn towards the user.
void Wheel(QWidget& w, int angle_y) {
  QWheelEvent event(QPointF(5, 5), w.mapToGlobal(QPointF(5, 5)), QPoint(),
                    QPoint(0, angle_y), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(&w, &event);
}

TEST(LedCheckBox, LedTopFollowsHeightWhenCaptioned) {
  // With a caption the top is (height - 12) / 2 cut toward zero: 16 gives 2 and 13 gives 0. Height
  // 9 gives -1.5, cut to -1, so a low control lets the LED start above its edge. Without a caption
  // the top stays 0 whatever the spare height, as at 20.
  const std::tuple<int, bool, int> cases[] = {
      {13, true, 0}, {14, true, 1}, {16, true, 2}, {20, true, 4},
      {9, true, -1}, {20, false, 0}};
  for (const auto& [height, caption, top] : cases) {
    SCOPED_TRACE(height);
    EXPECT_EQ(carvelle::LedCheckBase::LedTop(height, caption), top);
  }
}

TEST(LedCheckBox, PressFlipsThenTellsTheHostOnce) {
  PlainLedCheck box{carvelle_test::CurrentPictures()};
  box.resize(91, 13);
  bool seen = false;
  int clicks = 0;
  QObject::connect(&box, &PlainLedCheck::Clicked, [&] {
    ++clicks;
    seen = box.current_value;  // the host reads the new state
  });
  // The flip belongs to the press, so neither the move nor the release outside the 91-pixel width
  // may undo it or raise a second Clicked.
  Press(box, {80, 6});
  DragTo(box, {300, 6});  // dragging off changes nothing more
  Release(box, {300, 6});
  EXPECT_TRUE(box.current_value);
  EXPECT_TRUE(seen);
  EXPECT_EQ(clicks, 1);
  box.SetValue(true);  // from elsewhere: no event
  box.SetValue(false);
  EXPECT_EQ(clicks, 1);
}

TEST(LedCheckBox, CaptionColoursAndBackgrounds) {
  PlainLedCheck plain{carvelle_test::CurrentPictures()};  // black text by default, no background
  plain.resize(91, 13);
  // QColor::rgb() fills the top byte with an opaque alpha, so it is masked off before comparing
  // plain RGB values.
  EXPECT_EQ(plain.fcolor.rgb() & 0xFFFFFF, 0x000000u);
  plain.fcolor = carvelle::Rgb(0x00FF00);
  plain.SetCaption("Sync");
  const QImage image = Grab(plain);
  // A 13-pixel control: LED at 0, baseline at 0 + text_size.
  EXPECT_EQ(BoxOfColour(image, 0x00FF00, 0x30),
            controls_test::TextBox(carvelle::SystemFont(11), "Sync", 24, 11,
                                   QSize(91, 13)));
  // The far corner lies clear of LED and text, so zero alpha there shows that this kind paints no
  // background of its own.
  EXPECT_EQ(qAlpha(image.pixel(90, 12)), 0);

  LabelledLedCheck flat{carvelle_test::CurrentPictures()};
  flat.resize(85, 14);
  EXPECT_EQ(Grab(flat).pixel(80, 12) & 0xFFFFFF, 0x282828u);

  LedOnlyCheck small{carvelle_test::CurrentPictures()};
  small.resize(22, 16);
  small.show();
  // Showing the control replaces the 22 x 16 it was given with its own fixed size.
  EXPECT_EQ(small.size(), QSize(20, 20));
  QSignalSpy clicked(&small, &LedOnlyCheck::Clicked);
  Press(small, {3, 3});
  EXPECT_TRUE(small.current_value);
  EXPECT_EQ(clicked.count(), 1);
}

TEST(TabButton, EveryClickRaisesChangedAndOpeningResetsTheLook) {
  TabButton button{carvelle_test::CurrentPictures()};
  button.resize(198, 16);
  button.top_offset = 5;
  button.fore_colour = carvelle::Rgb(0xFF0000);
  button.show();
  // Opening the button discards an offset and a text colour set beforehand. Code that wants its
  // own look must therefore set it after show(), as the next test does.
  EXPECT_EQ(button.top_offset, 0);
  EXPECT_EQ(button.fore_colour.rgb() & 0xFFFFFF, 0x000000u);
  QSignalSpy changed(&button, &TabButton::Changed);
  // The right button goes down and raises Changed just as the left one does; the handler does not
  // tell them apart.
  Press(button, {20, 8}, Qt::RightButton);
  EXPECT_TRUE(button.down);
  Release(button, {20, 8}, Qt::RightButton);
  EXPECT_EQ(changed.count(), 1);
  Press(button, {20, 8});
  Release(button, {0, 8});  // the left column does not count
  EXPECT_EQ(changed.count(), 1);
}

TEST(TabButton, CaptionBaselineAtFontSizeAndUnknownStylesPaintNothing) {
  TabButton button{carvelle_test::CurrentPictures()};
  button.resize(198, 16);
  button.show();
  // Style 16 is one that draws, and it is set after show() together with the colour so that the
  // opening cannot reset them.
  button.style_index = 16;
  button.fore_colour = carvelle::Rgb(0xFF00FF);
  button.SetCaption("MIDI PORTS");
  const QFont font = carvelle::SystemFont(11);
  // The expected box is worked out from the same font and centring helpers, so the check does not
  // depend on the installed font's widths. The baseline is 12 for a font of size 11 here.
  EXPECT_EQ(BoxOfColour(Grab(button), 0xFF00FF, 0x30),
            controls_test::TextBox(
                font, "MIDI PORTS",
                carvelle::CentredTextX(198, carvelle::TextWidth(font, "MIDI PORTS")),
                12, QSize(198, 16)));

  // One past the style just drawn: neither caption nor face may appear, so the middle of the
  // button stays fully transparent.
  button.style_index = 17;
  const QImage none = Grab(button);
  EXPECT_TRUE(BoxOfColour(none, 0xFF00FF, 0x40).isNull());
  EXPECT_EQ(qAlpha(none.pixel(100, 8)), 0);
}

TEST(ArrowButton, ActionOnlyOnAReleaseStrictlyInside) {
  struct Case {
    QPoint release;
    int actions;
  };
  // On a 34 x 141 button column 0 and row 0 do not count, but the last column 33 and last row 140
  // do. The rule is 0 < x < 34 and 0 < y < 141, so x = 34 is already outside.
  const Case cases[] = {{{10, 10}, 1}, {{0, 10}, 0},  {{10, 0}, 0},
                        {{34, 10}, 0}, {{33, 140}, 1}, {{50, 50}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.release.x());
    ArrowButton button{carvelle_test::CurrentPictures()};
    button.resize(34, 141);
    QSignalSpy action(&button, &ArrowButton::Action);
    Press(button, {10, 10});
    EXPECT_EQ(Grab(button).pixel(20, 5) & 0xFFFFFF, 0x494949u);
    Release(button, c.release);
    EXPECT_EQ(action.count(), c.actions);
    // The button comes up after a release outside as well; otherwise a cancelled press would leave
    // it drawn as held.
    EXPECT_FALSE(button.arrow_down);
    const QImage up = Grab(button);
    EXPECT_EQ(up.pixel(20, 5) & 0xFFFFFF, 0x383838u);
    EXPECT_EQ(up.pixel(0, 70) & 0xFFFFFF, 0x6A6A6Au);
  }
}

TEST(MidiChannelSelector, MenuChoiceIsReportedBeforeItShows) {
  MidiChannelSelector selector;
  selector.resize(100, 16);
  selector.show();
  // Showing the selector sets its own size over the 100 x 16 asked for, and no channel is named
  // until one is chosen.
  EXPECT_EQ(selector.size(), QSize(110, 18));
  EXPECT_TRUE(selector.caption_text.isEmpty());

  QStringList shown_while_reported;
  // Records the caption as it stands during the signal. Listeners run before the caption changes,
  // so they must take the channel from the signal's argument and not from caption_text.
  QObject::connect(&selector, &MidiChannelSelector::Changed, [&](int) {
    shown_while_reported << selector.caption_text;
  });
  QSignalSpy changed(&selector, &MidiChannelSelector::Changed);
  struct Case {
    QString choose;
    int channel;  // -1: nothing reported
    QString shown;
  };
  const Case cases[] = {{"All Channels", 0, "All Channels"},
                        {"Channel 16", 16, "Channel 16"},
                        {"Channel 16", 16, "Channel 16"},  // again: reported
                        {QString(), -1, "Channel 16"}};
  QStringList entries;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown.toStdString());
    changed.clear();
    entries.clear();
    // The answer is arranged before the press because the press itself opens the menu. By the time
    // Press returns, the menu has been answered and its entries noted: All Channels plus 16
    // channels makes 17.
    AnswerNextMenu(c.choose, &entries);
    Press(selector, {30, 9});
    EXPECT_EQ(entries.size(), 17);
    // An assertion that stops the test, since the next lines index the first signal and there is
    // none when the menu is dismissed.
    ASSERT_EQ(changed.count(), c.channel < 0 ? 0 : 1);
    if (c.channel >= 0) {
      EXPECT_EQ(changed.at(0).at(0).toInt(), c.channel);
    }
    EXPECT_EQ(selector.caption_text, c.shown);
  }
  // The captions lag one behind the choices: empty during the first report, then the first choice,
  // then the second. The dismissed menu adds no fourth entry.
  EXPECT_EQ(shown_while_reported,
            QStringList({"", "All Channels", "Channel 16"}));
  // The setter does not limit the number to the 16 channels the menu offers; it simply names what
  // it is given.
  selector.SetChannel(17);
  EXPECT_EQ(selector.caption_text, "Channel 17");
}

TEST(MidiChannelSelector, DrawsFieldFrameAndTriangle) {
  MidiChannelSelector selector;
  selector.resize(110, 18);
  const QImage image = Grab(selector);
  EXPECT_EQ(image.pixel(50, 9) & 0xFFFFFF, 0x000000u);
  EXPECT_EQ(image.pixel(0, 0) & 0xFFFFFF, 0xB6B6B6u);
  // The triangle covers x 96 to 104 and y 7 to 11, which leaves 5 free columns at the right of the
  // 110-pixel field.
  EXPECT_EQ(BoxOfColour(image, 0xC0C0C0), QRect(96, 7, 9, 5));
}

TEST(SimpleLabel, OpaqueCentresTransparentStartsAtTwo) {
  SimpleLabel opaque;
  opaque.resize(46, 16);
  opaque.InitializeMe("", "System", 12, true, 1, carvelle::Rgb(0x000000),
                      carvelle::Rgb(0xF3F3F3), false);
  opaque.Caption("12");
  const QImage image = Grab(opaque);
  EXPECT_EQ(image.pixel(1, 1) & 0xFFFFFF, 0x000000u);
  const QFont font = carvelle::SystemFont(12, true);
  const int width = carvelle::TextWidth(font, QStringLiteral("12"));
  // The baseline sits at 13, one below the font size of 12. Opaque text is centred in the 46
  // pixels, unlike the transparent label below, which starts at x = 2.
  EXPECT_EQ(BoxOfColour(image, 0xF3F3F3, 0x30),
            controls_test::TextBox(font, "12", carvelle::CentredTextX(46, width),
                                   13, QSize(46, 16)));

  SimpleLabel transparent;
  transparent.resize(328, 16);
  transparent.InitializeMe("No track selected.", "System", 12, true, 1,
                           carvelle::Rgb(0x000000), carvelle::Rgb(0xF3F3F3),
                           true);
  const QImage clear = Grab(transparent);
  EXPECT_EQ(qAlpha(clear.pixel(300, 2)), 0);  // no background
  // Left end and baseline as on an opaque ground (smoothing differs).
  EXPECT_EQ(BoxOfColour(clear, 0xF3F3F3, 0x30).topLeft(),
            controls_test::TextBox(carvelle::SystemFont(12, true),
                                   "No track selected.", 2, 13, QSize(328, 16))
                .topLeft());
}

TEST(SimpleLabel, ResizedLabelKeepsItsPictureUntilTheNextText) {
  SimpleLabel label;
  label.resize(46, 16);
  label.InitializeMe("", "System", 12, false, 1, carvelle::Rgb(0x204060),
                     carvelle::Rgb(0xFFFFFF), false);
  // A plain resize does not redraw. The picture made by InitializeMe still ends at column 46, so
  // column 70 is bare until Caption builds a picture of the new width. SetBounds differs: it
  // replaces the picture straight away.
  label.resize(80, 16);
  EXPECT_EQ(qAlpha(Grab(label).pixel(70, 8)), 0);  // old 46-pixel picture
  label.Caption("x");
  EXPECT_EQ(Grab(label).pixel(70, 8) & 0xFFFFFF, 0x204060u);
  label.SetBounds(0, 0, 60, 16);  // a new empty picture until Caption
  EXPECT_EQ(label.drawn_picture.size(), QSize(60, 16));
}

class ValueControlTest : public ::testing::Test {
 protected:
  // The preferences belong to a session shared between tests, so the wheel step is put back to 0
  // here. Without this a step set by one test would change how the next one scrolls.
  void TearDown() override { carvelle_test::SessionIo().preferences.preference_values[0] = 0; }
};

TEST_F(ValueControlTest, WheelsDragFromTopToBottom) {
  ValueControl wheel(carvelle_test::CurrentPictures(), carvelle_test::SessionIo().preferences);
  wheel.control_type = 30;
  wheel.min_value = 0;
  wheel.max_value = 127;
  wheel.resize(24, 137);
  wheel.show();
  wheel.range = 1.0f;  // one unit per pixel
  EXPECT_EQ(wheel.current_value, 0);
  QSignalSpy changed(&wheel, &ValueControl::ValueChanged);
  struct Case {
    int y;
    int64_t value;
    int raised;  // total so far
  };
  // The value stays at 127 down to y = 10 and then falls by one per pixel: at 70 it is 127 - 60 =
  // 67. From 10 to the height of 137 there are exactly 127 pixels, and 500 clamps to 0. Repeating
  // 11 leaves the total at 2, because the signal follows a change of value and not a move.
  const Case cases[] = {{0, 127, 1},  {10, 127, 1}, {11, 126, 2},
                        {11, 126, 2}, {70, 67, 3},  {500, 0, 4}};
  Press(wheel, {5, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y);
    DragTo(wheel, {5, c.y});
    EXPECT_EQ(wheel.current_value, c.value);
    EXPECT_EQ(changed.count(), c.raised);
  }
  Release(wheel, {5, 500});

  ValueControl pitch(carvelle_test::CurrentPictures(), carvelle_test::SessionIo().preferences);
  pitch.control_type = 31;
  pitch.min_value = 0;
  pitch.max_value = 127;
  pitch.resize(24, 137);
  pitch.show();
  // Kind 31 opens in the middle of its range where kind 30 opened at 0. Of 0 to 127 the upper of
  // the two middle values is taken.
  EXPECT_EQ(pitch.current_value, 64);
}

TEST_F(ValueControlTest, KeysAndWheelStepOtherKinds) {
  // Entry 0 is the signed wheel step. A notch towards the user adds it and a notch away subtracts
  // it, so -1 turns the direction round. The arrow key below does not use it: Down still raises
  // the value by one.
  carvelle_test::SessionIo().preferences.preference_values[0] = -1;
  ValueControl knob(carvelle_test::CurrentPictures(), carvelle_test::SessionIo().preferences);
  knob.control_type = 2;
  knob.min_value = 0;
  knob.max_value = 3;
  knob.show();
  QSignalSpy changed(&knob, &ValueControl::ValueChanged);
  QTest::keyClick(&knob, Qt::Key_Down);
  EXPECT_EQ(knob.current_value, 1);
  Wheel(knob, -120);  // towards the user: +1 x -1
  EXPECT_EQ(knob.current_value, 0);
  Wheel(knob, -120);  // below Min: nothing
  EXPECT_EQ(knob.current_value, 0);
  EXPECT_EQ(changed.count(), 2);

  // A step of 0 moves nothing, so no signal may follow although the value has room to rise.
  carvelle_test::SessionIo().preferences.preference_values[0] = 0;  // no direction chosen yet
  Wheel(knob, 120);
  EXPECT_EQ(changed.count(), 2);

  ValueControl other(carvelle_test::CurrentPictures(), carvelle_test::SessionIo().preferences);
  other.control_type = 7;  // no keys
  other.max_value = 10;
  other.show();
  QTest::keyClick(&other, Qt::Key_Down);
  EXPECT_EQ(other.current_value, 0);
}

// Any wheel step a preferences file can hold keeps the value in Min..Max.
TEST_F(ValueControlTest, WheelStepOfAnySizeNeverLeavesTheRange) {
  constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();
  constexpr int64_t kMin64 = std::numeric_limits<int64_t>::min();
  // The 64-bit minimum has no positive counterpart, so negating it for the other direction would
  // overflow. 2147483648 and -2147483649 lie just outside 32 bits and would change sign if
  // narrowed. Plain 3 and -3 stay inside the range from 5, giving 2 or 8.
  const int64_t steps[] = {kMax64, kMin64, kMin64 + 1, 2147483648LL, -2147483649LL, 3, -3};
  for (const int64_t step : steps) {
    for (const int angle : {120, -120}) {
      SCOPED_TRACE(testing::Message() << "step " << step << " angle " << angle);
      carvelle_test::SessionIo().preferences.preference_values[0] = step;
      ValueControl knob(carvelle_test::CurrentPictures(), carvelle_test::SessionIo().preferences);
      knob.control_type = 2;
      knob.min_value = 0;
      knob.max_value = 10;
      knob.show();
      // Written directly to the field, which skips clamping and signals, so that each step starts
      // from the same middle value.
      knob.current_value = 5;
      Wheel(knob, angle);
      EXPECT_GE(knob.current_value, 0);
      EXPECT_LE(knob.current_value, 10);
      // Adding a step to the largest value, or taking one from the smallest, would overflow a
      // signed integer, and signed overflow is undefined in C++.
      knob.current_value = kMax64;  // even from the end of the type
      Wheel(knob, angle);
      knob.current_value = kMin64;
      Wheel(knob, angle);
    }
  }
}

TEST(GroupPrgTest, LabelsNumberProgramsFromOneAsTheBankListsDo) {
  // Banks and programs count from 0 inside and from 1 on screen, so program 127 reads P128. Bank 4
  // reads F1 and bank 11 reads A4, in line with four banks to a letter.
  const std::tuple<int, int, const char*> cases[] = {
      {0, 0, "U1  P1"}, {0, 3, "U1  P4"}, {1, 5, "U2  P6"}, {4, 10, "F1  P11"}, {11, 127, "A4  P128"}};
  GroupSourceRow row(carvelle_test::CurrentSession().banks());
  const QFontMetrics metrics(carvelle::SystemFont(12, true));
  for (const auto& [bank, prog, label] : cases) {
    row.SelectItem(bank, prog, false, false);
    EXPECT_EQ(row.SlotLabel(), label);
    EXPECT_EQ(row.SlotLabel(), carvelle::FormatPrg(bank, prog));
    // The name starts past the label, bold or not.
    EXPECT_LT(5 + metrics.horizontalAdvance(row.SlotLabel()), row.NameLeft()) << label;
  }
}

TEST(GroupPrgTest, WheelStepsAcrossBanksAndStopsAtTheEnds) {
  GroupSourceRow row(carvelle_test::CurrentSession().banks());
  row.resize(160, 22);
  row.SelectItem(2, 127, false, false);
  QSignalSpy changed(&row, &GroupSourceRow::Changed);
  // Past program 127 the step carries into the next bank at program 0, and the opposite notch
  // borrows back to 127. Both raise Changed.
  Wheel(row, -120);  // towards the user: next program
  EXPECT_EQ(row.bank_number, 3);
  EXPECT_EQ(row.program_number, 0);
  Wheel(row, 120);
  EXPECT_EQ(row.bank_number, 2);
  EXPECT_EQ(row.program_number, 127);
  ASSERT_EQ(changed.count(), 2);
  EXPECT_TRUE(changed.at(0).at(0).toBool());

  // Bank 11, program 127 and bank 0, program 0 are the two ends. The wheel neither wraps round nor
  // signals there, and SelectItem called this way does not raise Changed either, so the count
  // stays at 2.
  row.SelectItem(11, 127, false, false);
  Wheel(row, -120);
  row.SelectItem(0, 0, false, false);
  Wheel(row, 120);
  EXPECT_EQ(changed.count(), 2);
  EXPECT_EQ(row.bank_number, 0);
}

TEST(GroupPrgTest, ClickFlipsSelectionAndPaintsTheProgramName) {
  // The name is written into the shared session's banks before the row is made, so the row has a
  // known text to paint. The spaces around it are part of the stored name.
  carvelle_test::CurrentSession().banks()[3][7].SetNameA("  Glass Pad ");
  GroupSourceRow row(carvelle_test::CurrentSession().banks());
  row.resize(160, 22);
  row.SelectItem(3, 7, false, false);
  QSignalSpy select(&row, &GroupSourceRow::SelectChange);
  Press(row, {20, 10});
  EXPECT_TRUE(row.selected);
  const QImage on = Grab(row);
  EXPECT_EQ(on.pixel(2, 2) & 0xFFFFFF, 0x585858u);
  // Selected, label and name share one colour, so a single box spans both, and its right edge past
  // 100 shows that the name was drawn too.
  const QRect name = BoxOfColour(on, 0x9BE2FD, 0x30);
  EXPECT_GT(name.right(), 100);  // label and name
  Press(row, {20, 10});
  EXPECT_FALSE(row.selected);
  EXPECT_EQ(select.count(), 2);
  const QImage off = Grab(row);
  EXPECT_EQ(off.pixel(2, 2) & 0xFFFFFF, 0x000000u);
  EXPECT_EQ(off.pixel(0, 0) & 0xFFFFFF, 0xAAAAAAu);
  // The label starts near the left edge, so white beginning at 49 or later means that just the
  // name is white when the row is off and the label has another colour.
  EXPECT_GE(BoxOfColour(off, 0xFFFFFF, 0x30).left(), 49);
}

}  // namespace
