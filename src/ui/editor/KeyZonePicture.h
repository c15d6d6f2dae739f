#pragma once

#include <QImage>

class QPainter;

namespace carvelle {
class PictureBook;
}

// The key-zone picture of the display panel: a dark keyboard of 253 x 18
// pixels with the keys of a range lit (the keys below the split point).
// A plain object of its host panel: it draws into the painter the host
// passes and answers hit tests in the host's coordinates.
class KeyZonePicture {
 public:
  static constexpr int kWidth = 253;
  static constexpr int kHeight = 18;
  // One octave is 25 pixels, C first.
  static constexpr int kOctaveWidth = 25;

  // The size is 253 x 18 whatever `width` and `height` say. The keyboards
  // are drawn from `pictures`, which must outlive the picture.
  KeyZonePicture(carvelle::PictureBook& pictures, int left, int top, int width, int height,
                 bool visible);

  // The lit columns for keys keyL up to (not including) keyR: *lx .. *rx - 1
  // of the picture. False when nothing is lit (keyR below keyL, or a range
  // under one pixel).
  static bool LitColumns(int keyL, int keyR, int* lx, int* rx);
  // The picture for the current range: the dark keyboard with the lit
  // columns copied from the light one.
  QImage MakeZones() const;

  // Sets the range and, when visible, composes the picture; draws nothing.
  void SetKeys(int left_key, int right_key);
  // Sets the range and, when visible, composes the picture and draws it at
  // (Left, Top) x scale, scaled by `scale` with smoothing.
  void SetKeyZone(int left_key, int right_key, QPainter& g, double scale);
  // Draws the current range again (nothing while invisible).
  void Paint(QPainter& g, double scale) const;
  // Strictly inside the picture while visible.
  bool IsMe(int x, int y) const;

  int zone_left_key = 0;
  int zone_right_key = 0;
  int right_value = 0;
  int left_value = 0;
  int width_px = kWidth;
  int height_px = kHeight;
  int top_px = 0;
  int left_px = 0;
  bool shown = true;
  QImage frame_image;

 private:
  void Draw(QPainter& g, double scale) const;

  carvelle::PictureBook& pictures_;
};
