// The on-screen piano's keyboard: its hit test, its mouse gestures, and the
// key pictures fitting the hit test.
#include "ui/keyboard/PianoKeyboard.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <vector>

#include "pictures/PictureBook.h"
#include "support/TestEnvironment.h"
#include "support/ui/SessionWithControls.h"

namespace {

TEST(GrandPiano, KeyGeometryAndHitTest) {
  EXPECT_EQ(PianoKeyboard::KeyLeft(0), 0);
  EXPECT_EQ(PianoKeyboard::KeyLeft(76), 792);  // the last key an 810 canvas shows
  EXPECT_EQ(PianoKeyboard::KeyLeft(77), 810);
  EXPECT_EQ(PianoKeyboard::KeyLeft(155), 12 * 126 + 108);
  EXPECT_EQ(PianoKeyboard::KeyIndex(61), 1);

  struct Case {
    int x, y, key;
  };
  const Case cases[] = {
      {10, 10, 0},   {11, 10, 1},   {22, 10, 2},   {10, 63, 0},   {17, 70, 0},    {18, 70, 2},  {130, 20, 12},
      {9, 10, 0},    {21, 10, 1},   {22, 62, 2},   {32, 62, 3},    {42, 0, 3},   {43, 0, 4},
      {65, 5, 6},    {75, 5, 6},    {76, 5, 7},    {84, 5, 8},     {94, 5, 8},   {104, 5, 10},
      {114, 5, 10},  {115, 5, 11},  {125, 5, 11},  {125, 90, 11},  {126, 5, 12}, {126, 90, 12},
      {135, 10, 12}, {136, 10, 12}, {137, 10, 13}, {1400, 90, 132},  // beyond key 127: callers ignore it
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PianoKeyboard::PianoZone(c.x, c.y), c.key) << c.x << "," << c.y;
  }
}

// A canvas as the piano window has it, shown so that it has opened.
struct Canvas {
  Canvas() {
    piano.setGeometry(0, 0, 810, 92);
    piano.show();
  }
  std::vector<QString> Events() {
    std::vector<QString> events;
    for (const QList<QVariant>& e : on) events.push_back(QString("on %1").arg(e.at(0).toInt()));
    for (const QList<QVariant>& e : off) events.push_back(QString("off %1").arg(e.at(0).toInt()));
    on.clear();
    off.clear();
    return events;
  }
  PianoKeyboard piano{carvelle_test::CurrentPictures()};
  QSignalSpy on{&piano, &PianoKeyboard::KeyOn};
  QSignalSpy off{&piano, &PianoKeyboard::KeyOff};
};

TEST(GrandPiano, PressDragAndReleaseRaiseKeysInOrder) {
  struct Case {
    bool drag_me;
    std::vector<QString> events;
  };
  const Case cases[] = {{true, {"on 0", "on 2", "on 4", "off 0", "off 2", "off 4"}},
                        {false, {"on 0", "off 0"}}};
  for (const Case& c : cases) {
    Canvas canvas;
    canvas.piano.dragging = c.drag_me;
    QTest::mousePress(&canvas.piano, Qt::LeftButton, {}, QPoint(5, 80));
    for (const int x : {6, 20, 30, 40, 50}) QTest::mouseMove(&canvas.piano, QPoint(x, 80));
    QTest::mouseMove(&canvas.piano, QPoint(50, 85));  // vertical only: nothing
    QTest::mouseRelease(&canvas.piano, Qt::LeftButton, {}, QPoint(50, 85));
    EXPECT_EQ(canvas.Events(), c.events);
    for (int key = 0; key < 128; ++key) EXPECT_FALSE(canvas.piano.IsDown(key)) << key;
  }
}

TEST(GrandPiano, PressesOutsideTheKeysAreNotCaptured) {
  Canvas canvas;
  QTest::mousePress(&canvas.piano, Qt::LeftButton, {}, QPoint(40, 96));
  QTest::mouseRelease(&canvas.piano, Qt::LeftButton, {}, QPoint(40, 96));
  EXPECT_TRUE(canvas.Events().empty());
}

TEST(GrandPiano, KeysLitByTheHostStayLitThroughMouseGestures) {
  Canvas canvas;
  canvas.piano.PaintKeyDN(60, true);  // a note from the instrument
  QTest::mouseClick(&canvas.piano, Qt::LeftButton, {}, QPoint(5, 80));
  EXPECT_EQ(canvas.Events(), (std::vector<QString>{"on 0", "off 0"}));
  EXPECT_TRUE(canvas.piano.IsDown(60));
  EXPECT_FALSE(canvas.piano.IsDown(0));

  // A press on the key drawn last (last_note) plays nothing; its release
  // releases only what the mouse pressed.
  canvas.piano.PaintKeyDN(2, true);
  QTest::mouseClick(&canvas.piano, Qt::LeftButton, {}, QPoint(22, 80));
  EXPECT_TRUE(canvas.Events().empty());
  EXPECT_TRUE(canvas.piano.IsDown(2));
  canvas.piano.PaintKeyUP(60, true);
  EXPECT_FALSE(canvas.piano.IsDown(60));
  EXPECT_EQ(canvas.piano.last_note, -1);
}

// The colour class of a pixel: dark (a black key), light (a white key).
bool Dark(QRgb pixel) { return qGray(pixel) < 0x40; }

// The key pictures fit the hit test: over every column of two octaves and
// at rows in the black keys' band and below it, a pixel is dark exactly
// where the hit test answers a black key, with every key released and with
// every white key pressed (a pressed white key is drawn over its
// neighbours and must leave them showing).
TEST(GrandPiano, KeyPicturesFitTheHitTest) {
  carvelle::PictureBook& pictures = carvelle_test::CurrentPictures();
  EXPECT_EQ(pictures.KeySu().size(), QSize(11, 63));
  EXPECT_EQ(pictures.KeySd().size(), QSize(11, 63));
  for (const QImage* white :
       {&pictures.KeyCu(), &pictures.KeyDd(), &pictures.KeyEu(), &pictures.KeyFd(),
        &pictures.KeyGu(), &pictures.KeyAd(), &pictures.KeyBu()}) {
    EXPECT_EQ(white->width(), 18);
    EXPECT_LE(white->height(), 92);
  }
  for (const bool pressed : {false, true}) {
    Canvas canvas;
    if (pressed) {
      for (int key = 0; key < 24; ++key) {
        if (!PianoKeyboard::IsBlack(key)) canvas.piano.PaintKeyDN(key, false);
      }
    }
    const QImage picture = canvas.piano.grab().toImage();
    for (int x = 0; x < 2 * PianoKeyboard::kOctaveWidth; ++x) {
      for (const int y : {0, 2, 30, 61, 62, 63, 70, 88}) {
        const int key = PianoKeyboard::PianoZone(x, y);
        EXPECT_EQ(Dark(picture.pixel(x, y)), PianoKeyboard::IsBlack(key))
            << "pressed " << pressed << " x " << x << " y " << y << " key " << key;
      }
    }
    if (pressed && !carvelle_test::ShotsFolder().isEmpty()) {
      picture.save(carvelle_test::ShotsFolder() + "/GrandPiano_whites_down.png");
    }
  }
}

TEST(GrandPiano, TheOffScreenPictureFollowsTheCanvasWidth) {
  Canvas canvas;
  canvas.piano.resize(1334, 92);  // the widest the piano window makes it
  EXPECT_EQ(canvas.piano.Buffer().width(), 1334);
  const QImage picture = canvas.piano.grab().toImage();
  // Key 112 (E, left edge 1170) and key 123 (D sharp, 1292) show.
  EXPECT_FALSE(Dark(picture.pixel(PianoKeyboard::KeyLeft(112) + 9, 80)));
  EXPECT_TRUE(Dark(picture.pixel(PianoKeyboard::KeyLeft(123) + 5, 30)));
}

}  // namespace
