/*
 * Keeps the state of 128 piano keys, draws them into an off-screen picture and turns mouse
 * gestures into KeyOn and KeyOff. keys_down holds what is lit, whoever lit it, while mouse_keys_
 * holds only what the current gesture pressed, so the mouse-up releases those keys and no others.
 * Drawing goes through bgh into panel_picture, and paintEvent copies that to the screen. The
 * painter and the picture tables are set up by EventOpen, or by DrawKey if a key is drawn earlier.
 */
#include "ui/keyboard/PianoKeyboard.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "pictures/PictureBook.h"

namespace {

namespace layout = carvelle::keyboard_layout;
// The canvas's ground where no key is drawn: the window's colour.
constexpr QRgb kGround = 0xFF1D1D1D;

}  // namespace

PianoKeyboard::PianoKeyboard(carvelle::PictureBook& pictures, QWidget* parent)
    : carvelle::CanvasControl(parent), pictures_(pictures) {
  // paintEvent covers its whole rectangle from panel_picture, so Qt need not clear the background
  // first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

// bgh is declared after panel_picture and so is destroyed before it; the painter must end before
// the image it paints on goes.
PianoKeyboard::~PianoKeyboard() = default;

// Key 25 is pitch class 1 of octave 2, so its left edge is 2 × 126 = 252 plus that class's offset.
int PianoKeyboard::KeyLeft(int key) {
  return kOctaveWidth * (key / 12) + layout::kPiano.left[static_cast<size_t>(key % 12)];
}

int PianoKeyboard::KeyIndex(int key) { return key % 12; }

bool PianoKeyboard::IsBlack(int key) { return layout::IsBlackClass(key % 12); }

// Splits x into an octave and a rest, then looks the rest up within one octave. For x = 130 and y
// = 80, below the black keys, o is 1 and r is 4, which falls on the first white key: 12 × 1 + 0 =
// 12. The cast rounds toward zero, so a negative x would not give a negative octave.
int PianoKeyboard::PianoZone(int x, int y) {
  const int o = static_cast<int>(static_cast<float>(x) / static_cast<float>(kOctaveWidth));
  const int r = x - kOctaveWidth * o;
  const int k = layout::PitchClassAt(layout::kPiano, r, y);
  return 12 * o + (k < 0 ? 11 : k);  // -1 not reached: the white keys tile the octave
}

// The five black keys share one picture; each white key has its own, because its outline depends
// on its neighbours.
void PianoKeyboard::InitializeMe() {
  const QImage* released[12] = {&pictures_.KeyCu(), &pictures_.KeySu(), &pictures_.KeyDu(),
                                &pictures_.KeySu(), &pictures_.KeyEu(), &pictures_.KeyFu(),
                                &pictures_.KeySu(), &pictures_.KeyGu(), &pictures_.KeySu(),
                                &pictures_.KeyAu(), &pictures_.KeySu(), &pictures_.KeyBu()};
  const QImage* pressed[12] = {&pictures_.KeyCd(), &pictures_.KeySd(), &pictures_.KeyDd(),
                               &pictures_.KeySd(), &pictures_.KeyEd(), &pictures_.KeyFd(),
                               &pictures_.KeySd(), &pictures_.KeyGd(), &pictures_.KeySd(),
                               &pictures_.KeyAd(), &pictures_.KeySd(), &pictures_.KeyBd()};
  for (int k = 0; k < 12; ++k) {
    released_keys_[static_cast<size_t>(k)] = released[k];
    pressed_keys_[static_cast<size_t>(k)] = pressed[k];
  }
}

void PianoKeyboard::NewBuffer() {
  // The painter has to end before the image under it is replaced. The size is kept at 1 or more
  // because a painter cannot start on an empty image.
  bgh.reset();
  panel_picture =
      QImage(std::max(width(), 1), std::max(height(), 1), QImage::Format_ARGB32_Premultiplied);
  panel_picture.fill(kGround);
  bgh = std::make_unique<QPainter>(&panel_picture);
}

void PianoKeyboard::EventOpen() {
  NewBuffer();
  InitializeMe();
  setCursor(Qt::PointingHandCursor);
}

void PianoKeyboard::resizeEvent(QResizeEvent* event) {
  // The picture follows the canvas, so keys the host uncovers by widening
  // the canvas are drawn too.
  if (bgh) {
    // The new picture is blank, so all keys in view are drawn again from their states.
    NewBuffer();
    PaintKeyALL();
  }
  carvelle::CanvasControl::resizeEvent(event);
}

void PianoKeyboard::DrawKey(int key, bool down) {
  // Makes the keyboard usable before EventOpen. bgh is never set without the tables being filled
  // along with it, which is why PaintKeyDN and PaintKeyUP can use a table entry right after
  // calling DrawKey.
  if (!bgh) {
    NewBuffer();
    InitializeMe();
  }
  const QImage* picture =
      (down ? pressed_keys_ : released_keys_)[static_cast<size_t>(KeyIndex(key))];
  if (picture != nullptr) bgh->drawImage(KeyLeft(key), 0, *picture);
}

void PianoKeyboard::PaintKeyDN(int key, bool redraw) {
  if (key < 0 || key >= kKeys) return;
  DrawKey(key, true);
  last_note = key;
  keys_down[static_cast<size_t>(key)] = true;
  if (redraw) {
    const QImage* picture = pressed_keys_[static_cast<size_t>(KeyIndex(key))];
    RedrawRect(KeyLeft(key), 0, picture->width(), picture->height(), false);
  }
}

void PianoKeyboard::PaintKeyUP(int key, bool redraw) {
  if (key < 0 || key >= kKeys) return;
  DrawKey(key, false);
  last_note = -1;
  keys_down[static_cast<size_t>(key)] = false;
  if (redraw) {
    const QImage* picture = released_keys_[static_cast<size_t>(KeyIndex(key))];
    RedrawRect(KeyLeft(key), 0, picture->width(), picture->height(), false);
  }
}

void PianoKeyboard::PaintKeyALL() {
  for (int key = 0; key < kKeys; ++key) {
    if (KeyLeft(key) >= width()) continue;
    DrawKey(key, keys_down[static_cast<size_t>(key)]);
  }
}

void PianoKeyboard::RedrawRect(int x, int y, int w, int h, bool) { update(x, y, w, h); }

void PianoKeyboard::paintEvent(QPaintEvent* event) {
  // Drawing from keys_down first brings the picture in step with the key states. Picture and
  // canvas share size and origin, so one rectangle serves as both source and target.
  PaintKeyALL();
  QPainter painter(this);
  painter.drawImage(event->rect(), panel_picture, event->rect());
}

bool PianoKeyboard::InsideForMouse(int x, int y) const {
  return x >= 0 && x <= width() - 1 && y >= 0 && y <= kTallest;
}

void PianoKeyboard::MousePress(int key) {
  mouse_keys_[static_cast<size_t>(key)] = true;
  emit KeyOn(key);
  PaintKeyDN(key, true);
}

bool PianoKeyboard::EventMouseDown(int x, int y) {
  if (!InsideForMouse(x, y)) return false;
  xqx = x;
  const int key = PianoZone(x, y);
  if (key < 0 || key >= kKeys) return false;
  // last_note is the key lit last, by the mouse or the host, and -1 after a release; a press on
  // that key raises no further KeyOn.
  if (key == last_note) return true;
  MousePress(key);
  return true;
}

void PianoKeyboard::EventMouseDrag(int x, int y) {
  // Only a change of x is followed; a purely vertical move plays nothing.
  if (!dragging || x == xqx || !InsideForMouse(x, y)) return;
  xqx = x;
  const int key = PianoZone(x, y);
  // The key left behind stays down until the mouse-up.
  if (key != last_note && key >= 0 && key < kKeys) MousePress(key);
}

void PianoKeyboard::EventMouseUp(int, int) {
  for (int key = 0; key < kKeys; ++key) {
    if (!mouse_keys_[static_cast<size_t>(key)]) continue;
    mouse_keys_[static_cast<size_t>(key)] = false;
    // No repaint per key: the RedrawAll after the loop covers them together.
    PaintKeyUP(key, false);
    emit KeyOff(key);
  }
  RedrawAll(false);
  xqx = -1;
}
