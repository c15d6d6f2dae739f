#pragma once

#include <cmath>

// The knob arithmetic shared by the program parameters' ParameterWidget and the
// global settings' SettingControl: which frame of the knob film shows a value,
// and which value a pointer position around a knob or a linear drag asks
// for. Single precision on purpose: the film's 61 frames and the knob's
// 290-degree sweep were laid out with it, so the frame boundaries fall
// where these roundings put them.
namespace carvelle::KnobArithmetic {

// Frame 0..60 of the knob film for `value` on a knob of `min` .. min +
// `range`: min gives 0, the top of the range 60 (290 / 4.8 = 60.4, held).
// A knob without a range shows frame 0.
inline int Frame(int value, int min, int range) {
  if (range == 0) return 0;
  const float s = 290.0f / static_cast<float>(range);
  const float t = 290.0f - static_cast<float>(range - (value - min)) * s;
  float f = t / 4.8f;
  if (std::isnan(f)) return 0;
  if (f > 60.0f) f = 60.0f;
  if (f < 0.0f) f = 0.0f;
  return static_cast<int>(f);
}

// The value offset (0 .. max - min) that the pointer at (x, y) asks for on a
// knob centred on (c, c). The angle is measured clockwise from straight
// down (0 down, 90 left, 180 up, 270 right); the 35 degrees either side of
// straight down are a dead zone pinned to the two ends.
inline int Turn(int x, int y, int c, int min, int max) {
  float a = 0.0f;
  if (y != c) {
    a = static_cast<float>(std::atan(static_cast<double>(x - c) / static_cast<double>(y - c)) *
                           57.295828);
  }
  if (x > c) {
    if (y < c) a = 180.0f - a;
    if (y == c) a = 270.0f;
    if (y > c) a = 90.0f - a + 270.0f;
  } else if (x == c) {
    if (y < c) a = 180.0f;
    if (y > c) a = 0.0f;
  } else {
    if (y > c) a = -a;
    if (y < c) a = 90.0f - a + 90.0f;
    if (y == c) a = 90.0f;
  }
  a -= 35.0f;
  if (a < 0.0f) a = 0.0f;
  if (a > 290.0f) a = 290.0f;
  const float s = static_cast<float>((max - min) / 290.0);
  return static_cast<int>(a * s);
}

// The value a linear drag asks for, from `base` (the value at the press)
// and the travel from the press point, `pixels` per step, each axis
// truncated toward zero on its own. Mode 1 counts vertical travel (up
// raises), mode 2 adds horizontal travel (right raises).
inline int LinearDrag(int mode, int base, int x0, int y0, int x, int y, int pixels) {
  int value = base - static_cast<int>(std::trunc((y - y0) / static_cast<double>(pixels)));
  if (mode == 2) value += static_cast<int>(std::trunc((x - x0) / static_cast<double>(pixels)));
  return value;
}

}  // namespace carvelle::KnobArithmetic
