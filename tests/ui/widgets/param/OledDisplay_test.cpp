/*
 * Exercises the display in its large and small layouts: what it draws, when it asks its host to
 * repaint or rename, and which points it claims. A recording host is attached before each test and
 * collects the display's requests. Drawn text is detected by comparing the display's picture with
 * the bare background it was made from. The display origin belongs to the shared session, so a
 * test that depends on a position sets it before calling SetTypeA.
 */
#include "ui/widgets/param/OledDisplay.h"

#include <gtest/gtest.h>

#include <QPainter>

#include "model/ProgramParameters.h"
#include "pictures/PictureBook.h"
#include "support/SessionForTest.h"
#include "support/ui/SessionWithControls.h"

namespace {

// Stands in for the panel: it counts repaint requests and keeps the rename codes in the order they
// arrive.
class RecordingHost : public OledDisplay::Observer {
 public:
  void OledRepaintRequested(OledDisplay&) override { ++repaints; }
  void OledRenameRequested(OledDisplay&, const QString& code) override { codes << code; }
  int repaints = 0;
  QStringList codes;
};

class OledDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override { display_.SetObserver(&host_); }

  // Whether the display's picture differs from its background anywhere in
  // `area`, that is, whether text was drawn there.
  bool HasTextIn(const QImage& background, QRect area) const {
    const QImage shown = display_.picture.convertToFormat(QImage::Format_ARGB32);
    const QImage plain = background.convertToFormat(QImage::Format_ARGB32);
    // QRect's bottom() and right() are the last row and column inside the area, hence the
    // inclusive bounds.
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) {
        if (shown.pixel(x, y) != plain.pixel(x, y)) return true;
      }
    }
    return false;
  }

  // Declared before the display so that it is destroyed after it; the display holds a pointer to
  // this host.
  RecordingHost host_;
  OledDisplay display_{carvelle_test::CurrentPictures()};
};

TEST_F(OledDisplayTest, LargeLayoutShowsNumberNameAndCategory) {
  carvelle_test::CurrentSession().parameters().display_origin.oled_left = 20;
  carvelle_test::CurrentSession().parameters().display_origin.oled_top = 22;
  display_.SetTypeA(carvelle_test::CurrentSession().parameters().display_origin);
  EXPECT_EQ(QRect(display_.left, display_.top, display_.width_px, display_.height_px),
            QRect(20, 22, 240, 62));
  display_.SetDisplay("  Glass Pad  ", "Pads", "U1  P5");
  EXPECT_EQ(display_.sound_name, "Glass Pad");
  // SetTypeA and SetDisplay together lead to exactly one repaint request.
  EXPECT_EQ(host_.repaints, 1);
  const QImage background = carvelle_test::CurrentPictures().MoLCD().copy(0, 0, 240, 62);
  EXPECT_TRUE(HasTextIn(background, QRect(10, 6, 80, 12)));    // number
  EXPECT_TRUE(HasTextIn(background, QRect(10, 24, 100, 12)));  // name
  EXPECT_TRUE(HasTextIn(background, QRect(76, 46, 30, 9)));    // category
  // The last 40 columns stay bare, which also shows that HasTextIn does not report a difference
  // everywhere.
  EXPECT_FALSE(HasTextIn(background, QRect(200, 0, 40, 62)));
}

TEST_F(OledDisplayTest, SmallLayoutDrawsOnlyTheName) {
  display_.SetTypeB(carvelle_test::CurrentSession().parameters().display_origin);
  EXPECT_TRUE(display_.small_layout);
  EXPECT_EQ(display_.picture.size(), QSize(240, 32));
  display_.SetDisplay("Layer B", "Pads", "U1  P5");
  // The category is stored even though this layout does not draw it.
  EXPECT_EQ(display_.sound_category, "Pads");
  const QImage background = carvelle_test::CurrentPictures().MoLCDSm().copy(0, 0, 240, 32);
  EXPECT_TRUE(HasTextIn(background, QRect(10, 8, 50, 12)));
  EXPECT_FALSE(HasTextIn(background, QRect(76, 21, 100, 11))) << "no category line";
}

TEST_F(OledDisplayTest, SetProgKeepsBlanksThatSetLcdTrims) {
  display_.SetTypeA(carvelle_test::CurrentSession().parameters().display_origin);
  display_.SetProgram("  Name  ");
  EXPECT_EQ(display_.sound_name, "  Name  ");
  display_.SetDisplay("  Name  ", "", "");
  EXPECT_EQ(display_.sound_name, "Name");
}

TEST_F(OledDisplayTest, HostRenderedDisplayNeverPaintsItself) {
  // Set before the layout and the texts, so that neither step may ask for a repaint.
  display_.render_type = true;
  display_.SetTypeA(carvelle_test::CurrentSession().parameters().display_origin);
  display_.SetDisplay("Name", "Cat", "001");
  EXPECT_EQ(host_.repaints, 0);

  QImage own(240, 62, QImage::Format_ARGB32_Premultiplied);
  own.fill(Qt::black);
  const QImage before = own;
  {
    // The inner scope ends the painter before the image is compared.
    QPainter g(&own);
    display_.PaintEvent(g);
  }
  EXPECT_EQ(own, before);

  QImage panel(400, 120, QImage::Format_ARGB32_Premultiplied);
  panel.fill(Qt::black);
  {
    QPainter g(&panel);
    display_.Render(g);
  }
  // Render puts the picture at the display's own left and top within the panel, where PaintEvent
  // above left its target untouched.
  EXPECT_EQ(panel.copy(display_.left, display_.top, 240, 62).convertToFormat(QImage::Format_ARGB32),
            display_.picture.convertToFormat(QImage::Format_ARGB32));
}

TEST_F(OledDisplayTest, ClickAsksToRenameWhatTheDisplayShows) {
  display_.SetTypeA(carvelle_test::CurrentSession().parameters().display_origin);
  // Pressing only claims the click; the request goes out on release. Two releases give two codes,
  // "ED" for the large layout and "LR" for the small one, and the press adds none.
  EXPECT_TRUE(display_.MouseDown(5, 5));
  display_.MouseUp(5, 5);
  display_.SetTypeB(carvelle_test::CurrentSession().parameters().display_origin);
  display_.MouseUp(5, 5);
  EXPECT_EQ(host_.codes, QStringList({"ED", "LR"}));
}

TEST_F(OledDisplayTest, IsMeExcludesTheEdgesAndHiddenDisplays) {
  carvelle_test::CurrentSession().parameters().display_origin.oled_left = 20;
  carvelle_test::CurrentSession().parameters().display_origin.oled_top = 10;
  display_.SetTypeA(carvelle_test::CurrentSession().parameters().display_origin);
  // With left 20 and width 240 the accepted columns are 21 to 259; with top 10 and height 62 the
  // accepted rows are 11 to 71.
  EXPECT_TRUE(display_.IsMe(21, 11));
  EXPECT_TRUE(display_.IsMe(259, 71));
  EXPECT_FALSE(display_.IsMe(20, 30));
  EXPECT_FALSE(display_.IsMe(260, 30));
  EXPECT_FALSE(display_.IsMe(100, 72));
  display_.visible = false;
  EXPECT_FALSE(display_.IsMe(100, 30));
}

}  // namespace
