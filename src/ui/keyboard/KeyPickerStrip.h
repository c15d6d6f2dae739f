#pragma once

#include <QRect>
#include <QString>

#include <array>

#include "ui/widgets/CanvasControl.h"

class QPainter;

namespace carvelle {
class PictureBook;
}

// A strip of small piano keys 0..127 (octaves of 63 pixels, white keys 9
// apart, black keys 8 wide and 28 high) from which the user picks one key.
// Moving the pointer over it shows the key's name at the left end; a press
// highlights the key and raises KeyON, the release raises KeyOFF. The split-
// point window hosts it. Owned by its host window.
class KeyPickerStrip : public carvelle::CanvasControl {
  Q_OBJECT

 public:
  // The strip and its highlights are drawn from `pictures`, which must
  // outlive it.
  explicit KeyPickerStrip(carvelle::PictureBook& pictures, QWidget* parent = nullptr);

  static constexpr int kOctaveWidth = 63;
  static constexpr int kRightmost = 676;  // presses right of it are ignored

  // Draws the highlight picture of shape class current_key at (cursor_x, 0); classes
  // outside 0..3 draw nothing.
  void PaintKey(QPainter& painter) const;
  // Moves the highlight to `key` when it differs from Value; draws nothing.
  void SetValue(int key);
  // The key under canvas point (x, y), -1 outside the strip (x < 0 or
  // x > 676, nothing changes then); moves the highlight there. Results above
  // 127 occur at the right end (x = 676 gives 129).
  int PianoZone(int x, int y);
  void RedrawRect(int x, int y, int width, int height, bool erase);
  // The plate the caption stands on: below the black keys, from 4 pixels
  // left of the name to 4 right of it, within the 80 pixels at the left
  // end that a new caption redraws; empty without a caption.
  QRect CaptionPlate() const;

  int xqx = -1;
  int cursor_x = 0;
  int current_key = 0;
  int previous_key = 0;
  int current_value = 0;
  std::array<bool, 128> keys_down{};
  // The key whose name the caption shows after the last pointer movement.
  int shown_value = -1;
  QString caption_text;
  bool down = false;

 signals:
  void KeyON(int key);
  void KeyOFF(int key);

 protected:
  void EventOpen() override;
  bool EventMouseDown(int x, int y) override;
  void EventMouseUp(int x, int y) override;
  void EventMouseMove(int x, int y) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void DrawCaption(QPainter& painter) const;

  carvelle::PictureBook& pictures_;
};
