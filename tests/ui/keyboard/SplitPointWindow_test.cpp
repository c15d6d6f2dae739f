// The key picker and the split-point window: the picker's hit bands and
// caption, and the split point set by picks and by notes from the
// instrument.
#include "ui/keyboard/SplitPointWindow.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include "model/EditBuffer.h"
#include "pictures/PictureBook.h"
#include "support/EditBufferRig.h"
#include "support/SessionForTest.h"
#include "support/TestEnvironment.h"
#include "support/ui/SessionWithControls.h"
#include "support/ui/WindowsForTest.h"
#include "ui/keyboard/KeyPickerStrip.h"
#include "ui/keyboard/KeyboardWindows.h"

namespace {

using carvelle_test::EditBufferRig;
using carvelle_test::Hex;

TEST(PianoKeySelect, HitBandsAndHighlightPlaces) {
  KeyPickerStrip picker(carvelle_test::CurrentPictures());
  struct Case {
    int x, y, key, cur_x, cur_k;
  };
  const Case cases[] = {
      {6, 10, 1, 6, 1},     {6, 29, 0, 0, 0},     {8, 29, 0, 0, 0},      {9, 29, 2, 9, 2},      {10, 29, 2, 9, 2},
      {13, 28, 1, 6, 1},    {14, 28, 2, 9, 2},    {17, 40, 2, 9, 2},     {18, 40, 4, 18, 3},     {19, 40, 4, 18, 3},
      {22, 0, 3, 15, 1},    {27, 40, 5, 27, 0},   {28, 40, 5, 27, 0},    {40, 5, 6, 33, 1},
      {49, 5, 8, 42, 1},    {58, 5, 10, 51, 1},   {59, 5, 11, 54, 3},    {62, 47, 11, 54, 3},
      {63, 29, 12, 63, 0},  {630, 5, 120, 630, 0}, {340, 40, 64, 333, 3}, {332, 40, 62, 324, 2}, {333, 40, 64, 333, 3}, {676, 40, 129, 675, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    EXPECT_EQ(picker.PianoZone(c.x, c.y), c.key);
    EXPECT_EQ(picker.cursor_x, c.cur_x);
    EXPECT_EQ(picker.current_key, c.cur_k);
  }
  EXPECT_EQ(picker.PianoZone(677, 40), -1);
  EXPECT_EQ(picker.cursor_x, 675);  // unchanged
  EXPECT_EQ(picker.PianoZone(-1, 40), -1);
}

// A picker as the split window has it, shown.
struct Picker {
  Picker() {
    picker.setGeometry(0, 0, 677, 48);
    picker.show();
  }
  KeyPickerStrip picker{carvelle_test::CurrentPictures()};
  QSignalSpy on{&picker, &KeyPickerStrip::KeyON};
  QSignalSpy off{&picker, &KeyPickerStrip::KeyOFF};
};

TEST(PianoKeySelect, PressHighlightsAndReportsTheKey) {
  Picker p;
  QTest::mousePress(&p.picker, Qt::LeftButton, {}, QPoint(340, 40));  // key 64, an E
  ASSERT_EQ(p.on.size(), 1);
  EXPECT_EQ(p.on.at(0).at(0).toInt(), 64);
  const QImage down = p.picker.grab().toImage();
  carvelle::PictureBook& pictures = carvelle_test::CurrentPictures();
  EXPECT_EQ(down.pixel(333 + 4, 40), pictures.keyGB().pixel(4, 40));
  EXPECT_EQ(down.pixel(333 - 1, 40), pictures.OctaveLG127().pixel(332, 40));
  QTest::mouseRelease(&p.picker, Qt::LeftButton, {}, QPoint(340, 40));
  ASSERT_EQ(p.off.size(), 1);
  EXPECT_EQ(p.off.at(0).at(0).toInt(), 64);
  EXPECT_EQ(p.picker.grab().toImage().pixel(337, 40), pictures.OctaveLG127().pixel(337, 40));

  // Beyond the last key: nothing captured, and the same x again is not
  // even tested; another x is.
  QTest::mousePress(&p.picker, Qt::LeftButton, {}, QPoint(676, 40));
  QTest::mouseRelease(&p.picker, Qt::LeftButton, {}, QPoint(676, 40));
  p.picker.cursor_x = -5;
  QTest::mousePress(&p.picker, Qt::LeftButton, {}, QPoint(676, 40));
  EXPECT_EQ(p.picker.cursor_x, -5);
  QTest::mouseRelease(&p.picker, Qt::LeftButton, {}, QPoint(676, 40));
  EXPECT_EQ(p.on.size(), 1);
  EXPECT_EQ(p.off.size(), 1);
  QTest::mouseClick(&p.picker, Qt::LeftButton, {}, QPoint(3, 40));
  EXPECT_EQ(p.on.size(), 2);
}

TEST(PianoKeySelect, PointerMovesNameTheKeyUnderIt) {
  Picker p;
  QTest::mouseMove(&p.picker, QPoint(318, 40));
  EXPECT_EQ(p.picker.caption_text, "C3");
  QTest::mouseMove(&p.picker, QPoint(321, 5));
  EXPECT_EQ(p.picker.caption_text, "C#3");
  p.picker.caption_text = "kept";
  QTest::mouseMove(&p.picker, QPoint(322, 6));  // same key: nothing
  EXPECT_EQ(p.picker.caption_text, "kept");
  QTest::mouseMove(&p.picker, QPoint(3, 40));
  EXPECT_EQ(p.picker.caption_text, "C-2");
}

// The key's name reads whole: no key edge runs through the letters, and the
// plate under them lies below the black keys, inside the caption's area.
TEST(PianoKeySelect, NameStandsOnAPlateClearOfTheKeyEdges) {
  Picker p;
  for (const QPoint at : {QPoint(290, 40), QPoint(69, 5)}) {  // "G2", the widest "C#-1"
    QTest::mouseMove(&p.picker, at);
    SCOPED_TRACE(p.picker.caption_text.toStdString());
    const QRect plate = p.picker.CaptionPlate();
    ASSERT_FALSE(plate.isEmpty());
    EXPECT_GE(plate.top(), 29);
    EXPECT_LE(plate.right(), 79);
    const QImage shot = p.picker.grab().toImage();
    // Inside the frame only the ivory ground and the red letters (blended
    // into it) show: red above green. A key edge is grey, red equal to green.
    for (int y = plate.top() + 1; y < plate.bottom(); ++y) {
      for (int x = plate.left() + 1; x < plate.right(); ++x) {
        const QRgb pixel = shot.pixel(x, y);
        ASSERT_GT(qRed(pixel), qGreen(pixel)) << x << "," << y;
      }
    }
  }
  p.picker.caption_text.clear();
  EXPECT_TRUE(p.picker.CaptionPlate().isEmpty());
}

// The picker's strip fits its hit bands: in the black keys' rows a pixel is
// dark exactly over a black key's band; each highlight picture leaves the
// neighbouring black keys showing.
TEST(PianoKeySelect, StripAndHighlightsFitTheHitBands) {
  carvelle::PictureBook& pictures = carvelle_test::CurrentPictures();
  const QImage& strip = pictures.OctaveLG127();
  KeyPickerStrip picker(pictures);
  const auto dark = [](QRgb pixel) { return qGray(pixel) < 0x40; };
  for (int x = 0; x < 2 * KeyPickerStrip::kOctaveWidth; ++x) {
    for (const int y : {0, 14, 28}) {
      const int key = picker.PianoZone(x, y);
      EXPECT_EQ(dark(strip.pixel(x, y)), picker.current_key == 1)
          << x << "," << y << " key " << key;
    }
    EXPECT_FALSE(dark(strip.pixel(x, 29))) << x;
  }
  EXPECT_EQ(pictures.keyGS().size(), QSize(8, 29));
  // Each white key of the first octave, highlighted over the strip.
  for (const int key : {0, 2, 4, 5, 7, 9, 11}) {
    picker.SetValue(key == 0 ? 12 : key);  // SetValue acts only on a change
    picker.SetValue(key);
    QImage composed = strip.copy(0, 0, 63, 48);
    QImage alone(63, 48, QImage::Format_ARGB32_Premultiplied);
    alone.fill(Qt::transparent);
    for (QImage* target : {&composed, &alone}) {
      QPainter painter(target);
      picker.PaintKey(painter);
    }
    // Below the black keys the highlight covers exactly the key's hit columns.
    for (int x = 0; x < 63; ++x) {
      EXPECT_EQ(qAlpha(alone.pixel(x, 40)) > 0, picker.PianoZone(x, 40) == key) << key << " at " << x;
    }
    for (int x = 0; x < 63; ++x) {
      const int under = picker.PianoZone(x, 10);
      if (under != key && picker.current_key == 1) {
        EXPECT_TRUE(dark(composed.pixel(x, 10))) << key << " at " << x;
      }
    }
  }
}

class SplitWindowTest : public ::testing::Test {
 protected:
  SplitWindowTest() {
    carvelle::InstallKeyboardWindows(carvelle_test::SessionMidi(), carvelle_test::CurrentWindows());
  }
  ~SplitWindowTest() override { SplitPointWindow::CloseIfOpen(carvelle_test::CurrentWindows()); }

  SplitPointWindow* Open() {
    SplitPointWindow::OpenAt(carvelle_test::CurrentWindows(), carvelle_test::SessionMidi(),
                             carvelle_test::CurrentSession().edit_buffer(), 350, 200);
    SplitPointWindow* window = SplitPointWindow::Existing(carvelle_test::CurrentWindows());
    EXPECT_TRUE(SplitPointWindow::IsOpen(carvelle_test::CurrentWindows()));
    rig.midi().TakeSent();
    return window;
  }
  // All Notes Off on the 16 channels, then NRPN 409 = value.
  static QByteArray SilenceThenSplit(int value) {
    QByteArray bytes;
    for (int channel = 0; channel < 16; ++channel) {
      bytes += Hex("B0 7B 00");
      bytes[bytes.size() - 3] = static_cast<char>(0xB0 + channel);
    }
    bytes += Hex("B0 63 03 B0 62 19 B0 06 00 B0 26");
    bytes += static_cast<char>(value);
    return bytes;
  }
  QByteArray Sent() {
    QByteArray bytes;
    for (const QByteArray& packet : rig.midi().TakeSent()) bytes += packet;
    return bytes;
  }

  EditBufferRig rig;
};

TEST_F(SplitWindowTest, PickSequencesSetTheSplitPointAndCloseOnARepeat) {
  struct Pick {
    int x;
    int value;
    bool open_after;
  };
  struct Case {
    const char* name;
    std::vector<Pick> picks;
  };
  const Case cases[] = {
      {"60 then 60 closes", {{318, 60, true}, {318, 60, false}}},
      {"60 then 62 stays open", {{318, 60, true}, {327, 62, true}}},
      {"124 sets 120", {{650, 120, true}}},
      {"a first pick of 0 stays open", {{3, 0, true}, {3, 0, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QPointer<SplitPointWindow> window = Open();
    ASSERT_FALSE(window.isNull());
    EXPECT_EQ(window->width(), 656);
    EXPECT_EQ(window->height(), 68);
    for (const Pick& pick : c.picks) {
      QTest::mouseClick(window->piano_keys, Qt::LeftButton, {}, QPoint(pick.x, 40));
      EXPECT_EQ(Sent(), SilenceThenSplit(pick.value));
      EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().program().data_bytes[409],
                pick.value);
      EXPECT_EQ(SplitPointWindow::IsOpen(carvelle_test::CurrentWindows()), pick.open_after);
    }
    SplitPointWindow::CloseIfOpen(carvelle_test::CurrentWindows());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
  }
}

TEST_F(SplitWindowTest, NotesFromTheInstrumentSetItWhileTheWindowIsOpen) {
  SplitPointWindow* window = Open();
  window->current_value = 7;
  rig.midi().Receive({Hex("93 7F 40")});  // any channel
  EXPECT_EQ(Sent(), SilenceThenSplit(120));
  EXPECT_EQ(window->piano_keys->caption_text, "C8");
  EXPECT_EQ(window->current_value, 7);
  rig.midi().Receive({Hex("90 3C 00")});  // velocity 0: a note-off
  EXPECT_TRUE(Sent().isEmpty());

  if (!carvelle_test::ShotsFolder().isEmpty()) {
    window->piano_keys->caption_text = "C3";
    QTest::mousePress(window->piano_keys, Qt::LeftButton, {}, QPoint(318, 40));
    window->grab().save(carvelle_test::ShotsFolder() + "/SplitW.png");
    QTest::mouseRelease(window->piano_keys, Qt::LeftButton, {}, QPoint(318, 40));
    Sent();
  }

  SplitPointWindow::CloseIfOpen(carvelle_test::CurrentWindows());
  EXPECT_FALSE(SplitPointWindow::IsOpen(carvelle_test::CurrentWindows()));
  rig.midi().Receive({Hex("90 3C 40")});
  EXPECT_TRUE(Sent().isEmpty());
  EXPECT_EQ(SplitPointWindow::Existing(carvelle_test::CurrentWindows()), nullptr);
}

}  // namespace
