// What each kind of parameter control paints into its own picture, checked
// at the pixels that matter against the pictures it is drawn from.
#include <gtest/gtest.h>

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "io/ResourceFiles.h"
#include "pictures/PictureBook.h"
#include "pictures/Pictures.h"
#include "services/KnobFilm.h"
#include "support/SessionForTest.h"
#include "support/ui/SessionWithControls.h"
#include "ui/widgets/param/ParameterWidget.h"

namespace {

// Brings pictures of different formats to one, so that the helpers below compare pixels on equal
// terms.
QImage Argb(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

// Whether `picture` holds, with its corner at `at`, the part `source` of
// `expected` (an opaque picture).
bool ShowsPart(const QImage& picture, QPoint at, const QImage& expected, QRect source) {
  // The comparison is exact, with no tolerance for colour, and stops at the first difference. Both
  // areas must lie inside their pictures.
  const QImage a = Argb(picture);
  const QImage b = Argb(expected);
  for (int y = 0; y < source.height(); ++y) {
    for (int x = 0; x < source.width(); ++x) {
      if (a.pixel(at.x() + x, at.y() + y) != b.pixel(source.x() + x, source.y() + y)) return false;
    }
  }
  return true;
}

bool ShowsWhole(const QImage& picture, QPoint at, const QImage& expected) {
  return ShowsPart(picture, at, expected, expected.rect());
}

// Blank means fully transparent: an opaque pixel in the background's colour does not count as
// blank.
bool IsBlank(const QImage& picture, QRect area) {
  const QImage a = Argb(picture);
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (qAlpha(a.pixel(x, y)) != 0) return false;
    }
  }
  return true;
}

// Whether the control shows the top-left `part` of `led` at `at`, over the
// panel background that lies under the control.
bool ShowsLed(const ParameterWidget& c, QPoint at, const QImage& led, QSize part = QSize()) {
  // A default QSize is invalid and stands for the whole LED. Callers pass a smaller part where a
  // caption or a neighbouring LED covers the rest.
  if (!part.isValid()) part = led.size();
  // The expected picture is composed the way the control should look, with the LED laid over the
  // piece of background at the control's own position, so that see-through LED pixels blend to the
  // same colours.
  QImage expected(c.width_px, c.height_px, QImage::Format_ARGB32_Premultiplied);
  expected.fill(Qt::transparent);
  QPainter p(&expected);
  p.drawImage(QPoint(0, 0), carvelle_test::CurrentPictures().ParGBack(),
              QRect(c.left_px, c.top_px, c.width_px, c.height_px));
  p.drawImage(at, led);
  // The painter has to finish before the image it draws on is read.
  p.end();
  return ShowsPart(c.image, at, expected, QRect(at, part));
}

// Builds a control that has no picture yet; one appears when a host draws it, which Show below
// arranges. The caller owns the control, while the edit buffer and the pictures are borrowed and
// must outlive it.
std::unique_ptr<ParameterWidget> Control(int index, int kind, int left, int top, int width,
                                         int height, int min, int max,
                                         const QString& caption = "CAPTION") {
  auto c = std::make_unique<ParameterWidget>();
  // It edits the test session's edit buffer and paints from the run's
  // pictures, as the parameter controls do.
  c->edit_buffer = &carvelle_test::CurrentSession().edit_buffer();
  c->pictures = &carvelle_test::CurrentPictures();
  c->InitializeMe(index, 14, caption, left, top, width, height, min, max, kind, 0, index);
  return c;
}

// The knob film as start-up builds it.
void EnsureKnobFilm() {
  // The film belongs to the shared pictures, so it is built once and later calls find it there.
  // ASSERT_TRUE returns from the function on failure, which requires a void return type.
  if (carvelle_test::CurrentPictures().KnobFilm().isNull()) {
    ASSERT_TRUE(KnobFilm::BuildKnobFilm(carvelle_test::CurrentPictures(),
                                        KnobFilmData(carvelle_test::SessionIo().resource_files)));
  }
}

// Has the host draw the control once (which makes its picture), then shows
// `value`.
void Show(ParameterWidget& c, int value) {
  // The order matters: the film must exist before a knob is drawn, and the picture must exist
  // before the value is set, so that the new value is painted into it. The host image serves just
  // as a target and its content is not read.
  EnsureKnobFilm();
  QImage host(1200, 400, QImage::Format_ARGB32_Premultiplied);
  QPainter g(&host);
  c.GetImage(g);
  c.SetValueSilently(value);
}

// The knob film frame as it appears over the panel background.
QImage FrameOverBackground(int frame, int x) {
  EnsureKnobFilm();
  QImage expected(56, 56, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&expected);
  // A new QImage holds undefined pixels. Source mode replaces them with the background instead of
  // blending with them; the frame is then blended on top.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  // The background is taken from column x and row 0, the frame's place inside the knob, and not
  // from the knob's place on the panel.
  p.drawImage(0, 0, carvelle_test::CurrentPictures().ParGBack(), x, 0, 56, 56);
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p.drawImage(0, 0, carvelle_test::CurrentPictures().KnobFilm(),
              carvelle::Pictures::KnobFrameX(frame), 0, 56, 56);
  return expected;
}

TEST(ParameterWidgetDrawing, NoPictureUntilAHostDrawsTheControl) {
  auto knob = Control(140, ParameterWidget::kKindKnob, 130, 24, 85, 65, 0, 127);
  // A value may be set before there is a picture. The frame index follows at once: 64 of 127 is
  // 30.2 sixtieths, cut to 30.
  knob->SetValueSilently(64);
  EXPECT_FALSE(knob->HasPicture());
  EXPECT_EQ(knob->knob_index, 30);
  Show(*knob, 64);
  EXPECT_TRUE(knob->HasPicture());
  EXPECT_EQ(knob->image.size(), QSize(85, 65));
}

TEST(ParameterWidgetDrawing, KnobShowsItsFrameCentredOnItsWidth) {
  struct Case {
    int width, x;
  };
  // The frame's left edge is (width - 50) / 2 in whole numbers, although the frame is 56 wide: 85
  // gives 17, and both 80 and 81 give 15.
  const Case cases[] = {{60, 5}, {65, 7}, {73, 11}, {78, 14}, {80, 15}, {81, 15}, {82, 16}, {85, 17}};
  for (const Case& c : cases) {
    auto knob = Control(140, ParameterWidget::kKindKnob, 130, 24, c.width, 65, 0, 12);
    Show(*knob, 12);  // frame 60
    // The top 36 rows of the frame lie above the value text.
    const QImage expected = FrameOverBackground(60, c.x);
    // A knob 60 wide cuts the frame's last column.
    const int shown = std::min(56, c.width - c.x);
    EXPECT_TRUE(ShowsPart(knob->image, QPoint(c.x, 0), expected, QRect(0, 0, shown, 36)))
        << "width " << c.width;
  }
  auto knob = Control(140, ParameterWidget::kKindKnob, 130, 24, 85, 65, 0, 60);
  Show(*knob, 12);  // value 12 of 0..60: frame 12
  EXPECT_EQ(knob->knob_index, 12);
  EXPECT_TRUE(
      ShowsPart(knob->image, QPoint(17, 0), FrameOverBackground(12, 17), QRect(0, 0, 56, 36)));
}

TEST(ParameterWidgetDrawing, KnobsEverywhereShowTheSameCornerOfTheBackground) {
  auto a = Control(140, ParameterWidget::kKindKnob, 130, 24, 85, 65, 0, 127);
  auto b = Control(141, ParameterWidget::kKindKnob, 400, 200, 85, 65, 0, 127);
  Show(*a, 0);
  Show(*b, 0);
  // The 17 columns left of the frame show bare background. They match the background's corner at
  // (0, 0) for both knobs, although one sits at (130, 24) and the other at (400, 200).
  EXPECT_TRUE(ShowsPart(a->image, QPoint(0, 0), carvelle_test::CurrentPictures().ParGBack(),
                        QRect(0, 0, 17, 36)));
  EXPECT_TRUE(ShowsPart(b->image, QPoint(0, 0), carvelle_test::CurrentPictures().ParGBack(),
                        QRect(0, 0, 17, 36)));
}

TEST(ParameterWidgetDrawing, ValueShownByAKnobStaysWithinItsRange) {
  auto knob = Control(140, ParameterWidget::kKindKnob, 130, 24, 85, 65, 0, 127);
  // No host has drawn this knob, so the clamping is seen in its fields alone: 200 becomes 127,
  // with the last frame and the matching text.
  knob->SetValueSilently(200);
  EXPECT_EQ(knob->current_value, 127);
  EXPECT_EQ(knob->knob_index, 60);
  EXPECT_EQ(knob->value_text, "127");
}

TEST(ParameterWidgetDrawing, ValueChangedRepaintsTheBodyWithoutTheCaption) {
  auto knob = Control(140, ParameterWidget::kKindKnob, 130, 24, 85, 65, 0, 127, "OSC 1 RATE");
  Show(*knob, 10);
  // Below the knob frame (rows 0..55), where only the caption is drawn.
  const QRect caption_rows(0, 56, 85, 7);
  // Rows that differ from the background prove that the caption is there to begin with; without
  // this the check after ValueChanged could pass for the wrong reason.
  EXPECT_FALSE(ShowsPart(knob->image, caption_rows.topLeft(),
                         carvelle_test::CurrentPictures().ParGBack(), caption_rows));
  // A change of value repaints the background and the body but not the caption, so these rows turn
  // bare until Paint draws everything again.
  knob->ValueChanged(20, "twenty");
  EXPECT_EQ(knob->knob_index, knob->GetValueK(20));
  EXPECT_TRUE(ShowsPart(knob->image, caption_rows.topLeft(),
                        carvelle_test::CurrentPictures().ParGBack(), caption_rows));
  knob->Paint();
  EXPECT_FALSE(ShowsPart(knob->image, caption_rows.topLeft(),
                         carvelle_test::CurrentPictures().ParGBack(), caption_rows));
  // The value already shown changes nothing, its text included.
  knob->ValueChanged(20, "other");
  EXPECT_EQ(knob->value_text, "twenty");
}

TEST(ParameterWidgetDrawing, ValueFieldShowsItsTextInCapitalsAndEndsItsBox) {
  auto lower = Control(150, ParameterWidget::kKindValueBox, 0, 0, 90, 38, 0, 10, "SOURCE");
  auto upper = Control(151, ParameterWidget::kKindValueBox, 0, 0, 90, 38, 0, 10, "SOURCE");
  // Both fields start at 1, so the change to 2 below is a real one; a value already shown would be
  // ignored together with its text.
  Show(*lower, 1);
  Show(*upper, 1);
  lower->ValueChanged(2, "Sawtooth");
  upper->ValueChanged(2, "SAWTOOTH");
  // Equal pictures from differently written texts show that the capitals are made while drawing.
  EXPECT_EQ(lower->image, upper->image);
  // The right end repeats the box picture's left edge.
  EXPECT_TRUE(ShowsPart(lower->image, QPoint(88, 0), carvelle_test::CurrentPictures().PxLabelCnt(),
                        QRect(0, 0, 2, 21)));
  EXPECT_TRUE(ShowsPart(lower->image, QPoint(0, 0), carvelle_test::CurrentPictures().PxLabelCnt(),
                        QRect(0, 0, 30, 3)));
}

TEST(ParameterWidgetDrawing, SwitchesShowTheirStateLeds) {
  auto voices = Control(408, ParameterWidget::kKindSwitch, 270, 60, 35, 22, 0, 2, "16 VOICES");
  Show(*voices, 2);
  // Its caption sits on the LED's lower rows.
  EXPECT_TRUE(ShowsLed(*voices, QPoint(0, 0), carvelle_test::CurrentPictures().LedPxRect2(),
                       QSize(35, 12)));
  // Drawing the same control again with another value also checks that the previous LED is
  // replaced.
  Show(*voices, 1);
  EXPECT_TRUE(ShowsLed(*voices, QPoint(0, 0), carvelle_test::CurrentPictures().LedPxRect1(),
                       QSize(35, 12)));

  // This switch shows a square LED 14 pixels in, where the one above has a rectangular LED at its
  // left edge.
  auto narrow = Control(182, ParameterWidget::kKindSwitch, 20, 20, 50, 36, 0, 1);
  Show(*narrow, 1);
  EXPECT_TRUE(ShowsLed(*narrow, QPoint(14, 0), carvelle_test::CurrentPictures().LedPxSqr1()));
  Show(*narrow, 0);
  EXPECT_TRUE(ShowsLed(*narrow, QPoint(14, 0), carvelle_test::CurrentPictures().LedPxSqr0()));

  auto led = Control(100, ParameterWidget::kKindLedToggle, 20, 20, 80, 26, 0, 1);
  Show(*led, 1);
  EXPECT_TRUE(ShowsLed(*led, QPoint(0, 3), carvelle_test::CurrentPictures().LedPxSqr1()));

  auto small = Control(101, ParameterWidget::kKindSmallLed, 20, 20, 50, 24, 0, 1);
  Show(*small, 1);
  EXPECT_TRUE(ShowsLed(*small, QPoint(20, 0), carvelle_test::CurrentPictures().LedLphp1()));

  auto pair = Control(102, ParameterWidget::kKindSideButtons, 20, 20, 80, 40, 0, 2);
  // Value 2 lights the right button and leaves the left one dark. The left LED is compared over 20
  // columns because the right one begins there, at 25 + 20 = 45.
  Show(*pair, 2);
  EXPECT_TRUE(
      ShowsLed(*pair, QPoint(25, 0), carvelle_test::CurrentPictures().LedLphp0(), QSize(20, 12)));
  EXPECT_TRUE(ShowsLed(*pair, QPoint(45, 0), carvelle_test::CurrentPictures().LedLphp1()));

  auto two = Control(103, ParameterWidget::kKindTwoButtons, 20, 20, 100, 32, 0, 2);
  Show(*two, 1);
  // The button shows a 20 by 12 piece of the LED squeezed to 11 rows, so the expected picture goes
  // through the same scaling.
  const QImage lit = carvelle_test::CurrentPictures().LedRect1().copy(0, 0, 20, 12).scaled(20, 11);
  EXPECT_TRUE(ShowsLed(*two, QPoint(20, 0), lit));
}

TEST(ParameterWidgetDrawing, ABModeKeepsItsTextsBesideItsLeds) {
  auto ab = Control(407, ParameterWidget::kKindABMode, 10, 10, 230, 22, 0, 2, "A-B MODE");
  Show(*ab, 0);
  EXPECT_TRUE(ShowsWhole(ab->image, QPoint(0, 0), carvelle_test::CurrentPictures().LedPxRect0()));
  EXPECT_TRUE(ShowsWhole(ab->image, QPoint(112, 0), carvelle_test::CurrentPictures().LedPxRect0()));
  // This area lies between the two LEDs, the second of which starts at column 112. The control
  // sits at (10, 10), so the background under it is found by moving the area by the same amount.
  const QRect split_text(40, 2, 60, 14);
  EXPECT_FALSE(ShowsPart(ab->image, split_text.topLeft(),
                         carvelle_test::CurrentPictures().ParGBack(),
                         split_text.translated(10, 10)));
  // The second value changes the right LED, and the text between the LEDs has to survive that.
  Show(*ab, 2);
  EXPECT_TRUE(ShowsWhole(ab->image, QPoint(112, 0), carvelle_test::CurrentPictures().LedPxRect1()));
  EXPECT_FALSE(ShowsPart(ab->image, split_text.topLeft(),
                         carvelle_test::CurrentPictures().ParGBack(),
                         split_text.translated(10, 10)));

  // A picture made anew by scaling has no texts: only the LEDs are drawn.
  ab->ScaleMe();
  EXPECT_TRUE(IsBlank(ab->image, split_text));
  EXPECT_TRUE(ShowsWhole(ab->image, QPoint(112, 0), carvelle_test::CurrentPictures().LedPxRect1()));
}

TEST(ParameterWidgetDrawing, KindsWithoutALookKeepTheirPicture) {
  for (int kind : {ParameterWidget::kKindSlider, ParameterWidget::kKindDragOnly,
                   ParameterWidget::kKindToggle}) {
    auto c = Control(120, kind, 0, 0, 40, 40, 0, 127);
    // These kinds accept the value and get a picture, but nothing is painted into it, so it stays
    // transparent.
    Show(*c, 77);
    EXPECT_TRUE(IsBlank(c->image, c->image.rect())) << "kind " << kind;
  }
}

TEST(ParameterWidgetDrawing, HostCopiesOnlyVisibleControls) {
  auto knob = Control(140, ParameterWidget::kKindKnob, 10, 20, 85, 65, 0, 127);
  QImage host(200, 100, QImage::Format_ARGB32_Premultiplied);
  host.fill(Qt::black);
  const QImage before = host;
  knob->visible = false;
  {
    QPainter g(&host);
    knob->GetImage(g);
  }
  EXPECT_EQ(host, before);
  knob->visible = true;
  {
    QPainter g(&host);
    knob->GetImage(g);
  }
  EXPECT_TRUE(ShowsWhole(host, QPoint(10, 20), knob->image));
}

// A panel drawing its controls straight into its picture shows what copying
// their own pictures shows, pixel for pixel, through changes of value, over a
// ground of every colour and with the panel's painter set up otherwise; only
// the kinds that keep what their picture holds, and a control the panel
// ground does not wholly cover, still make a picture.
TEST(ParameterWidgetDrawing, APanelDrawingControlsStraightShowsWhatTheirPicturesShow) {
  // Show is not used in this test, so the film has to be provided here before a knob is drawn.
  EnsureKnobFilm();
  struct Case {
    int index, kind, left, top, width, height, max;
    const char* caption;
    bool keeps_picture;
  };
  // The second value box starts at 950 and is 90 wide, so it reaches column 1040; it is the case
  // the panel ground does not wholly cover. The last two rows are kinds that need their earlier
  // content.
  const Case cases[] = {
      {140, ParameterWidget::kKindKnob, 130, 24, 85, 65, 127, "OSC 1 RATE", false},
      {141, ParameterWidget::kKindKnob, 7, 3, 60, 65, 12, "", false},
      {150, ParameterWidget::kKindValueBox, 20, 200, 90, 38, 10, "SOURCE", false},
      {151, ParameterWidget::kKindValueBox, 950, 10, 90, 38, 10, "BEYOND THE GROUND", true},
      {152, ParameterWidget::kKindPlainBox, 300, 100, 100, 18, 10, "SPLIT", false},
      {153, ParameterWidget::kKindLedToggle, 400, 100, 90, 22, 2, "LOOP", false},
      {154, ParameterWidget::kKindTwoButtons, 500, 100, 110, 30, 2, "", false},
      {155, ParameterWidget::kKindSwitch, 600, 100, 65, 40, 2, "REVERSE", false},
      {408, ParameterWidget::kKindSwitch, 700, 100, 80, 40, 2, "16 VOICES", false},
      {156, ParameterWidget::kKindSideButtons, 300, 200, 80, 40, 2, "SLOPE", false},
      {157, ParameterWidget::kKindSmallLed, 400, 200, 60, 24, 1, "SMALL", false},
      {158, ParameterWidget::kKindSlider, 500, 200, 30, 100, 127, "", false},
      {159, ParameterWidget::kKindToggle, 550, 200, 30, 30, 1, "", false},
      {160, ParameterWidget::kKindABMode, 600, 200, 120, 22, 2, "", true},
      {161, ParameterWidget::kKindStrip5, 700, 200, 80, 80, 4, "", true},
  };
  // Each number is scaled to the range as v * max / 2, which for a maximum of 127 gives 0, 63, 127
  // and 63. Stepping back down checks that traces of the higher value are removed.
  const int values[] = {0, 1, 2, 1};
  for (const Case& k : cases) {
    auto straight = Control(k.index, k.kind, k.left, k.top, k.width, k.height, 0, k.max, k.caption);
    auto copied = Control(k.index, k.kind, k.left, k.top, k.width, k.height, 0, k.max, k.caption);
    QImage panel(1100, 320, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < panel.height(); ++y) {
      // Neighbouring pixels differ in colour, so a piece of ground copied from a slightly wrong
      // place would show up in the comparison.
      for (int x = 0; x < panel.width(); ++x) panel.setPixel(x, y, qRgb(x * 7 % 256, y * 5 % 256, 90));
    }
    // Copied before either painter starts, so both panels begin with the same pixels.
    QImage expected = panel;
    QPainter g(&panel);
    // These settings go to the straight painter alone. The drawing must not depend on hints or a
    // font left behind by the panel.
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    g.setRenderHint(QPainter::Antialiasing);
    g.setFont(QFont(QStringLiteral("Arial"), 20));
    QPainter e(&expected);
    for (int v : values) {
      straight->SetValueSilently(v * k.max / 2);
      straight->DrawOnPanel(g);
      copied->SetValueSilently(v * k.max / 2);
      copied->GetImage(e);
    }
    g.end();
    e.end();
    EXPECT_EQ(panel, expected) << "kind " << k.kind << " at " << k.left;
    // Equal pixels are not enough: a control that quietly made its own picture and copied it would
    // pass the comparison above, so this is checked separately.
    EXPECT_EQ(straight->HasPicture(), k.keeps_picture) << "kind " << k.kind << " at " << k.left;
  }
}

TEST(ParameterWidgetDrawing, ScaleMeTruncatesTheGeometry) {
  auto knob = Control(140, ParameterWidget::kKindKnob, 10, 20, 85, 65, 0, 127);
  // The given sizes are fractional and the pixel sizes are cut, not rounded: 84.9 becomes 84 and
  // 64.99 becomes 64. The new picture takes the cut size.
  knob->given_left = 12.7f;
  knob->given_width = 84.9f;
  knob->given_height = 64.99f;
  knob->ScaleMe();
  EXPECT_EQ(knob->left_px, 12);
  EXPECT_EQ(knob->width_px, 84);
  EXPECT_EQ(knob->height_px, 64);
  EXPECT_EQ(knob->image.size(), QSize(84, 64));
}

// --- LED strips. -------------------------------------------------------

bool Lit(const ParameterWidget& c, QPoint at) {
  return ShowsPart(c.image, at, carvelle_test::CurrentPictures().FiltLED1(), QRect(0, 0, 12, 12));
}
// Lit and Dark both need an exact match over the LED's 12 by 12 pixels, so a place where no LED
// was drawn is neither.
bool Dark(const ParameterWidget& c, QPoint at) {
  return ShowsPart(c.image, at, carvelle_test::CurrentPictures().FiltLED0(), QRect(0, 0, 12, 12));
}

TEST(ParameterWidgetDrawing, StripsMoveTheirLight) {
  auto arp = Control(389, ParameterWidget::kKindStrip5, 0, 0, 80, 80, 0, 4);
  // The LEDs of this strip are 16 rows apart starting at row 1, so value 3 is at 1 + 48 = 49 and
  // value 1 at 17.
  Show(*arp, 3);
  EXPECT_TRUE(Lit(*arp, {3, 49}));
  Show(*arp, 1);
  // Moving the light takes two steps, darkening the old place and lighting the new one; this
  // checks the first.
  EXPECT_TRUE(Dark(*arp, {3, 49}));
  EXPECT_TRUE(Lit(*arp, {3, 17}));
  EXPECT_EQ(arp->press_value, 1);

  // This strip has two columns. Values up to 6 run down the left one, so 6 is at 2 + 96 = 98, and
  // 7 starts again at the top of the right one, so 9 is at 2 + 32 = 34.
  auto divide = Control(387, ParameterWidget::kKindStripDivide, 0, 0, 138, 114, 0, 12);
  Show(*divide, 9);
  EXPECT_TRUE(Lit(*divide, {66, 34}));
  Show(*divide, 6);
  EXPECT_TRUE(Dark(*divide, {66, 34}));
  EXPECT_TRUE(Lit(*divide, {47, 98}));

  auto lfo = Control(254, ParameterWidget::kKindStripShape, 0, 0, 70, 78, 0, 4);
  Show(*lfo, 2);
  // Old and new place are the same LED here, so darkening the old one after lighting the new one
  // would put the light out.
  lfo->Paint();
  EXPECT_TRUE(Lit(*lfo, {4, 34})) << "painting the same value twice keeps it lit";
}

TEST(ParameterWidgetDrawing, OscillatorShapeLightsOneRowOrNone) {
  auto shape = Control(138, ParameterWidget::kKindStripOscShape, 0, 0, 74, 70, 0, 4);
  Show(*shape, 4);
  EXPECT_TRUE(Lit(*shape, {1, 54}));
  // Value 0 has no row of its own. The rows belong to values 1 to 4, 18 pixels apart, and the one
  // lit for 4 has to go dark again.
  Show(*shape, 0);
  for (int y : {0, 18, 36, 54}) EXPECT_TRUE(Dark(*shape, {1, y})) << y;
}

TEST(ParameterWidgetDrawing, TwoStateStripAndStripsAfterScaling) {
  auto seg = Control(300, ParameterWidget::kKindTwoStates, 0, 0, 40, 40, 0, 9);
  // The range goes to 9 but there are two places: 0 uses the upper LED, and 5 lights the lower
  // one.
  Show(*seg, 5);
  EXPECT_TRUE(Lit(*seg, {6, 20}));
  EXPECT_TRUE(Dark(*seg, {6, 3}));

  auto arp = Control(389, ParameterWidget::kKindStrip5, 0, 0, 80, 80, 0, 4);
  Show(*arp, 2);
  // Columns from 20 on hold the printed labels, to the right of the LEDs.
  EXPECT_TRUE(ShowsPart(arp->image, QPoint(20, 0), carvelle_test::CurrentPictures().StripLedArpM(),
                        QRect(20, 0, 60, 80)));
  // Scaling replaces the picture. The current light is drawn into the new one, for value 2 at row
  // 1 + 32 = 33, while the labels are not.
  arp->ScaleMe();
  EXPECT_TRUE(IsBlank(arp->image, QRect(20, 0, 60, 80))) << "no labels after a new picture";
  EXPECT_TRUE(Lit(*arp, {3, 33}));
}

}  // namespace

namespace {

// The value text of a knob stands whole inside the knob's circle and below
// the reach of its pointer, however long it is: a long text is drawn
// smaller or shortened, never past the circle or under the pointer line.
TEST(ParameterWidgetDrawing, KnobValueTextStaysInsideTheKnobBelowThePointer) {
  const char* const texts[] = {"-12", "-50", "0 dB", "+63", "127", "120 bpm", "1/16 T", "-24 dB"};
  for (const int width : {60, 85}) {
    for (const char* text : texts) {
      SCOPED_TRACE(std::string(text) + " width " + std::to_string(width));
      // Both at the lowest value, the pointer nearest the text; one shows
      // the text, the other none. No caption under either.
      auto shown = Control(140, ParameterWidget::kKindKnob, 130, 24, width, 65, 0, 60, QString());
      auto blank = Control(140, ParameterWidget::kKindKnob, 130, 24, width, 65, 0, 60, QString());
      // Starting at 1 makes the change to 0 below a real one; ValueChanged ignores a value that is
      // already shown, and the texts would not arrive.
      Show(*shown, 1);
      Show(*blank, 1);
      shown->ValueChanged(0, QString::fromLatin1(text));
      blank->ValueChanged(0, QString());
      const QImage a = Argb(shown->image);
      const QImage b = Argb(blank->image);
      // The middle of the 56 pixel frame: its left edge plus 28, which gives 33 for a width of 60
      // and 45 for 85. The division is in whole numbers, as in the placing of the frame.
      const double cx = (width - 50) / 2 + 28.0;
      int inked = 0;
      for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
          // The two knobs differ in nothing but the text, so a differing pixel belongs to the
          // text.
          if (a.pixel(x, y) == b.pixel(x, y)) continue;
          ++inked;
          // Adding 0.5 measures from the centre of the pixel. The limit of 26.5 stays inside the
          // frame's half width of 28.
          EXPECT_LE(std::hypot(x + 0.5 - cx, y + 0.5 - 28.0), 26.5) << "at " << x << "," << y;
          EXPECT_GE(y, 43) << "at " << x << "," << y;
        }
      }
      // Without a minimum of drawn pixels the limits above would also hold for a text that was not
      // drawn at all.
      EXPECT_GT(inked, 10);
    }
  }
}

}  // namespace
