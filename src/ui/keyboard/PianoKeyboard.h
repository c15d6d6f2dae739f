#pragma once

#include <QImage>

#include <array>
#include <memory>

#include "format/KeyboardLayouts.h"
#include "ui/widgets/CanvasControl.h"

class QPainter;

namespace carvelle {
class PictureBook;
}

// The on-screen piano's keyboard: keys 0..127 laid out from the key
// pictures (an octave of 126 pixels, white keys 18 apart, black keys 11
// wide and 63 high), drawn pressed or released into an off-screen picture.
// A press, or a drag onto a new key when dragging is set, raises KeyOn; the
// mouse-up raises KeyOff for each key the mouse pressed, in ascending
// order. Keys the host lights for notes from elsewhere (PaintKeyDN) stay
// lit through mouse gestures until the host releases them. Knows nothing of
// MIDI: the host turns a key into a note. Owned by its host window.
class PianoKeyboard : public carvelle::CanvasControl {
  Q_OBJECT

 public:
  // The keys are drawn from `pictures`, which must outlive the keyboard.
  explicit PianoKeyboard(carvelle::PictureBook& pictures, QWidget* parent = nullptr);
  ~PianoKeyboard() override;

  // Key geometry, for keys 0..155 (only 0..127 are drawn or reported): the
  // table the key pictures are drawn from.
  static constexpr int kOctaveWidth = carvelle::keyboard_layout::kPiano.octave_width;
  static constexpr int kWhiteWidth = carvelle::keyboard_layout::kPiano.white_width;
  static constexpr int kBlackWidth = carvelle::keyboard_layout::kPiano.black_width;
  static constexpr int kBlackHeight = carvelle::keyboard_layout::kPiano.black_height;
  static constexpr int kTallest = 95;  // presses below this row are ignored
  // Left edge of `key`: 126 × (key div 12) + the offset of its pitch class.
  static int KeyLeft(int key);
  // Picture index of `key`: its pitch class 0..11.
  static int KeyIndex(int key);
  // The key under canvas point (x, y), x ≥ 0: a black key where it is
  // drawn in the upper 63 rows, else the white key. Always a key number; near the
  // right end it can exceed 127.
  static int PianoZone(int x, int y);
  static bool IsBlack(int key);

  // Draws `key` pressed (or released) into the picture; with `redraw`, the
  // key's rectangle is repainted. Keys above 127 are ignored.
  void PaintKeyDN(int key, bool redraw);
  void PaintKeyUP(int key, bool redraw);
  // Fills the picture tables.
  void InitializeMe();
  // Draws every key whose left edge lies inside the canvas, in its state.
  void PaintKeyALL();
  void RedrawRect(int x, int y, int width, int height, bool erase);

  // The off-screen picture, the canvas's size (for tests and the host).
  const QImage& Buffer() const { return panel_picture; }
  // True while `key` 0..127 is drawn pressed.
  bool IsDown(int key) const {
    return key >= 0 && key < kKeys && keys_down[static_cast<size_t>(key)];
  }

  int xqx = -1;
  // Dragging across keys plays them (the host sets it).
  bool dragging = false;
  int last_note = -1;

 signals:
  void KeyOn(int key);
  void KeyOff(int key);

 protected:
  void EventOpen() override;
  bool EventMouseDown(int x, int y) override;
  void EventMouseDrag(int x, int y) override;
  void EventMouseUp(int x, int y) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  static constexpr int kKeys = 128;
  bool InsideForMouse(int x, int y) const;
  // Presses `key` for the mouse gesture: raises KeyOn and draws it.
  void MousePress(int key);
  void DrawKey(int key, bool down);
  void NewBuffer();

  carvelle::PictureBook& pictures_;
  std::array<bool, 228> keys_down{};
  // Keys the mouse pressed in the current gesture.
  std::array<bool, kKeys> mouse_keys_{};
  std::array<const QImage*, 13> pressed_keys_{};
  std::array<const QImage*, 13> released_keys_{};
  QImage panel_picture;
  std::unique_ptr<QPainter> bgh;
};
