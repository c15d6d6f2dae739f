/*
 * Checks the self-drawn controls of the editor panel without opening a window: which columns a key
 * zone lights, which points each control claims, what a switch sends and paints, and how a pressed
 * button looks. Pictures come from the shared picture book, so results are compared pixel by pixel
 * with the same source images the controls draw from. Hit tests use panel coordinates, while pixel
 * checks on a control's own image count from its top left corner. The switch test also needs the
 * edit buffer rig, which collects the NRPN messages sent.
 */
#include <gtest/gtest.h>

#include <QPainter>

#include "model/Command.h"
#include "pictures/PictureBook.h"
#include "support/EditBufferRig.h"
#include "support/SessionForTest.h"
#include "support/ui/SessionWithControls.h"
#include "ui/editor/KeyZonePicture.h"
#include "ui/editor/PanelButton.h"
#include "ui/editor/PanelSwitch.h"

namespace {

// The table works out to 25 columns for 12 keys: 12..24 gives 25..50 and 0..120 gives 0..250. A
// range with left above right (61..60) and the empty range 0..0 light nothing.
TEST(KeyZonePicture, LitColumnsFollowTheKeyTables) {
  struct Case {
    int left, right;
    bool lit;
    int lx, rx;  // lit columns lx .. rx - 1
  } const cases[] = {{0, 0, false, 0, 0},   {0, 1, true, 0, 4},    {0, 60, true, 0, 125},
                     {12, 24, true, 25, 50}, {61, 60, false, 0, 0}, {0, 120, true, 0, 250}};
  for (const Case& c : cases) {
    SCOPED_TRACE(QString("%1..%2").arg(c.left).arg(c.right).toStdString());
    // Starting at -1, which no case expects, shows that a lit range really writes both results.
    // For an unlit range they are not looked at.
    int lx = -1, rx = -1;
    EXPECT_EQ(KeyZonePicture::LitColumns(c.left, c.right, &lx, &rx), c.lit);
    if (c.lit) {
      EXPECT_EQ(lx, c.lx);
      EXPECT_EQ(rx, c.rx);
    }
  }
}

// The composed picture takes the lit columns from the light keyboard and
// everything else from the dark one.
TEST(KeyZonePicture, PictureCopiesOnlyTheLitColumnsFromTheLightKeyboard) {
  carvelle::PictureBook& pictures = carvelle_test::CurrentPictures();
  KeyZonePicture zone(pictures, 16, 244, 253, 28, true);
  zone.zone_left_key = 12;
  zone.zone_right_key = 24;
  // All three pictures are brought to one pixel format so that equal colours compare as equal
  // values.
  const QImage picture = zone.MakeZones().convertToFormat(QImage::Format_ARGB32);
  const QImage light = pictures.UOct127().convertToFormat(QImage::Format_ARGB32);
  const QImage dark = pictures.UOct127Drk().convertToFormat(QImage::Format_ARGB32);
  // Both sides of each border are sampled (24 and 25, 49 and 50), plus the first and last columns
  // of the 253 wide picture.
  for (int x : {0, 24, 25, 49, 50, 252}) {
    SCOPED_TRACE(x);
    const bool lit = x >= 25 && x < 50;
    EXPECT_EQ(picture.pixel(x, 2), (lit ? light : dark).pixel(x, 2));
  }
  EXPECT_EQ(zone.height_px, 18);  // whatever height was asked for
}

// The zone at 16, 244 is 253 by 18, so it answers for x 17 to 268 and y 245 to 261. The button at
// 100, 160 also claims its far corner, 100 + 100 = 200 and 160 + 18 = 178.
TEST(PanelControls, HitTestsExcludeEdgesButTheButtonIncludesThem) {
  carvelle::PictureBook& pictures = carvelle_test::CurrentPictures();
  KeyZonePicture zone(pictures, 16, 244, 253, 28, true);
  PanelSwitch led(pictures, 34, 210, 110, 22, 1, 0, "Edit Layer B", 0, 1, 4190, true);
  PanelButton button(pictures, 100, 160, 100, 18, "SEQUENCER A",
                     carvelle::Command::kShowSequencerA);
  struct Case {
    const char* name;
    int x, y;
    bool zone, led, button;
  } const cases[] = {
      {"zone left edge", 16, 250, false, false, false},  {"zone inside", 17, 245, true, false, false},
      {"zone bottom (18 high)", 100, 262, false, false, false}, {"zone last row", 268, 261, true, false, false},
      {"led top-left edge", 34, 210, false, false, false},      {"led inside", 35, 211, false, true, false},
      {"led right edge", 144, 220, false, false, false},        {"button top-left", 100, 160, false, false, true},
      {"button bottom-right", 200, 178, false, false, true},    {"past the button", 201, 170, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(zone.IsMe(c.x, c.y), c.zone);
    EXPECT_EQ(led.IsMe(c.x, c.y), c.led);
    EXPECT_EQ(button.Contains(c.x, c.y), c.button);
  }
  // Hidden controls must refuse the very points they accepted above.
  zone.shown = false;
  led.shown = false;
  EXPECT_FALSE(zone.IsMe(17, 245));
  EXPECT_FALSE(led.IsMe(35, 211));
}

TEST(PanelSwitch, SendsItsNrpnOnlyWhenAskedAndShowsTheLed) {
  carvelle::PictureBook& pictures = carvelle_test::CurrentPictures();
  carvelle_test::EditBufferRig rig;
  PanelSwitch led(pictures, 34, 210, 110, 22, 1, 0, "Edit Layer B", 0, 1, 4190, true);
  QImage panel(280, 344, QImage::Format_ARGB32_Premultiplied);
  panel.fill(Qt::black);
  QPainter g(&panel);
  // With no MIDI service passed, the switch still changes its LED but sends nothing.
  led.setValue(g, 1, nullptr);
  EXPECT_TRUE(rig.SentNrpns().empty());
  const QRgb lit = led.image.pixel(17, 11);
  led.setValue(g, 0, &carvelle_test::SessionMidi());
  EXPECT_EQ(rig.SentNrpns(), (std::vector<std::pair<int, int>>{{4190, 0}}));
  EXPECT_NE(led.image.pixel(17, 11), lit);
  led.setValue(g, 7, &carvelle_test::SessionMidi());  // no LED for 7: the off LED stays
  // The earlier pair 4190, 0 is absent: reading the sent messages also empties the list.
  EXPECT_EQ(rig.SentNrpns(), (std::vector<std::pair<int, int>>{{4190, 7}}));
  EXPECT_EQ(led.image.pixel(17, 11), pictures.LedPxRect0().pixel(17, 11));
  // Painting has to end before the panel's pixels are read back.
  g.end();
  EXPECT_EQ(panel.pixel(34 + 17, 210 + 11), led.image.pixel(17, 11));

  // The NRPN number -1 marks a switch that never sends, even when a MIDI service is passed.
  PanelSwitch silent(pictures, 40, 14, 28, 20, 1, 0, "", 0, 1, -1, true);
  silent.SetValue(1, &carvelle_test::SessionMidi());
  EXPECT_TRUE(rig.SentNrpns().empty());
}

// The panel raises the button's command on a release (DisplayPanels tests).
TEST(PanelButton, KeepsItsCommandAndPressedLooksDarker) {
  carvelle::PictureBook& pictures = carvelle_test::CurrentPictures();
  using carvelle::Command;
  EXPECT_EQ(PanelButton(pictures, 0, 0, 80, 18, "A", Command::kShowSequencerA).command,
            Command::kShowSequencerA);
  EXPECT_EQ(PanelButton(pictures, 0, 0, 80, 18, "B", Command::kShowSequencerB).command,
            Command::kShowSequencerB);

  PanelButton button(pictures, 96, 16, 80, 18, "EDIT", Command::kShowSequencerA);
  EXPECT_FALSE(button.isMe(95, 16));
  EXPECT_FALSE(button.button_down);
  // The picture depends on button_down, so this one must be taken before the hit below sets it.
  const QImage up = button.Picture();
  // A hit is not a plain query: isMe also sets button_down. The point is the far corner, 96 + 80
  // and 16 + 18, which still counts.
  EXPECT_TRUE(button.isMe(176, 34));
  EXPECT_TRUE(button.button_down);
  const QImage down = button.Picture();
  EXPECT_LT(qGray(down.pixel(4, 3)), qGray(up.pixel(4, 3)));
}

}  // namespace
