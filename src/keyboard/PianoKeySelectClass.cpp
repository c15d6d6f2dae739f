/*
 * Draws a piano keyboard strip and turns mouse presses on it into key-on and key-off signals. A
 * press is mapped to a key number by its position; that same step sets the picture and x position
 * of the highlight, which the paint step draws only while a key is held. Moving the mouse updates
 * a caption describing the split point under the pointer.
 */
#include "keyboard/PianoKeySelectClass.h"

#include <QPainter>

#include "controls/ControlDrawing.h"
#include "model/ValueTexts.h"
#include "resources/Pictures.h"

namespace {

struct PickerKey {
  int offset;      // left x within the octave
  int first, last;  // hit band of the position within the octave, inclusive
  int shape;       // 0 C/F, 1 black, 2 D/G/A, 3 E/B
};

// By pitch class. The white bands share their boundaries; the first band
// that holds a position wins, so a boundary belongs to the key on its left.
constexpr PickerKey kKeys[12] = {
    {0, 0, 9, 0},   {6, 6, 13, 1},  {9, 9, 18, 2},   {15, 15, 22, 1}, {18, 18, 27, 3}, {27, 27, 36, 0},
    {33, 33, 40, 1}, {36, 36, 45, 2}, {42, 42, 49, 1}, {45, 45, 54, 2}, {51, 51, 58, 1}, {54, 54, 63, 3},
};
constexpr int kBlackOrder[] = {1, 3, 6, 8, 10};
constexpr int kWhiteOrder[] = {0, 2, 4, 5, 7, 9, 11};
constexpr int kLowestBlackRow = 28;  // rows 0..28 hold the black keys
constexpr int kCaptionWidth = 80;

const QImage* Highlight(int shape) {
  switch (shape) {
    case 0: return &keyGC();
    case 1: return &keyGS();
    case 2: return &keyGD();
    case 3: return &keyGB();
    default: return nullptr;
  }
}

}  // namespace

PianoKeySelectClass::PianoKeySelectClass(QWidget* parent) : carvelle::CanvasControl(parent) {
  setMouseTracking(true);
}

void PianoKeySelectClass::PaintKey(QPainter& painter) const {
  if (const QImage* picture = Highlight(CurK)) painter.drawImage(CurX, 0, *picture);
}

// Key 61 is octave 5, pitch class 1: the highlight goes to 5 * kOctaveWidth + 6 with shape 1. No
// repaint is requested here.
void PianoKeySelectClass::SetValue(int key) {
  if (key == Value || key < 0) return;
  Value = key;
  PreK = CurK;
  const PickerKey& k = kKeys[key % 12];
  CurX = kOctaveWidth * (key / 12) + k.offset;
  CurK = k.shape;
}

// Not a pure lookup: a hit also moves the highlight through CurK and CurX.
int PianoKeySelectClass::PianoZone(int x, int y) {
  if (x < 0 || x > kRightmost) return -1;
  const int o = static_cast<int>(static_cast<double>(x) / kOctaveWidth);
  const int r = x - kOctaveWidth * o;
  int k = -1;
  // Black keys are tried first because their bands overlap the white ones. In the first octave, x
  // = 9 gives key 1 at row 10, but key 0 at row 40.
  if (y <= kLowestBlackRow) {
    for (const int b : kBlackOrder) {
      if (r >= kKeys[b].first && r <= kKeys[b].last) {
        k = b;
        break;
      }
    }
  }
  if (k < 0) {
    for (const int w : kWhiteOrder) {
      if (r >= kKeys[w].first && r <= kKeys[w].last) {
        k = w;
        break;
      }
    }
  }
  CurK = kKeys[k].shape;
  CurX = kKeys[k].offset + kOctaveWidth * o;
  return 12 * o + k;
}

void PianoKeySelectClass::reDrawRect(int x, int y, int width, int height, bool) {
  update(x, y, width, height);
}

void PianoKeySelectClass::Event_Open() { setCursor(MousePointer_Cross()); }

void PianoKeySelectClass::DrawCaption(QPainter& painter) const {
  painter.setPen(QColor(108, 0, 0));
  painter.setFont(carvelle::SystemFont(20, true));
  painter.drawText(20, 46, Caption);
}

void PianoKeySelectClass::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, OctaveLG127());
  DrawCaption(painter);
  if (Down) PaintKey(painter);
}

bool PianoKeySelectClass::Event_MouseDown(int x, int y) {
  // A repeated press in the same column is ignored until the release sets xqx back to -1.
  if (x == xqx) return false;
  xqx = x;
  const int key = PianoZone(x, y);
  if (key < 0 || key > 127) return false;
  KON[static_cast<size_t>(key)] = true;
  Down = true;
  reDraw(false);
  emit KeyON(key);
  return true;
}

void PianoKeySelectClass::Event_MouseUp(int, int) {
  // Several keys may have been pressed since the last release, so each one marked gets its
  // key-off.
  for (int key = 0; key < 128; ++key) {
    if (!KON[static_cast<size_t>(key)]) continue;
    emit KeyOFF(key);
    KON[static_cast<size_t>(key)] = false;
  }
  Down = false;
  reDraw(false);
  xqx = -1;
}

void PianoKeySelectClass::Event_MouseMove(int x, int y) {
  const int key = PianoZone(x, y);
  if (key < 0 || key > 127 || key == mmValue) return;
  mmValue = key;
  Caption = VerU_Module::ValDes_SplitPoint(key);
  // Only the caption's strip at the left needs repainting.
  reDrawRect(0, 0, kCaptionWidth, height(), false);
}
