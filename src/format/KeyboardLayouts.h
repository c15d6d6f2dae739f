#pragma once

#include <array>
#include <cstddef>

// The key geometry of the drawn keyboards: one table per keyboard, read by
// the code that draws its key pictures and by the hit test that turns a
// mouse position into a key, so a key is played exactly where it is drawn.
namespace carvelle::keyboard_layout {

struct OctaveLayout {
  int octave_width;
  int white_width;
  int black_width;
  int black_height;  // rows 0 .. black_height - 1 hold the black keys
  // Left edge of each pitch class (0 is a C) within the octave.
  std::array<int, 12> left;
};

// The on-screen piano's keys.
inline constexpr OctaveLayout kPiano{126, 18, 11, 63, {0, 11, 18, 32, 36, 54, 65, 72, 84, 90, 104, 108}};
// The split window's key picker.
inline constexpr OctaveLayout kPicker{63, 9, 8, 29, {0, 6, 9, 15, 18, 27, 33, 36, 42, 45, 51, 54}};

constexpr bool IsBlackClass(int pitch_class) {
  switch (pitch_class) {
    case 1: case 3: case 6: case 8: case 10: return true;
    default: return false;
  }
}

// How far the black keys on a white key's left and right reach into it, in
// pixels: where its picture is cut away above the black keys' rows.
struct Notches {
  int left, right;
};

// REQUIRES: pitch_class is a white key's, 0..11.
constexpr Notches NotchesOf(const OctaveLayout& layout, int pitch_class) {
  const int left = layout.left[static_cast<size_t>(pitch_class)];
  Notches n{0, 0};
  if (pitch_class > 0 && IsBlackClass(pitch_class - 1)) {
    n.left = layout.left[static_cast<size_t>(pitch_class - 1)] + layout.black_width - left;
  }
  if (pitch_class < 11 && IsBlackClass(pitch_class + 1)) {
    n.right = left + layout.white_width - layout.left[static_cast<size_t>(pitch_class + 1)];
  }
  return n;
}

// The pitch class under column r (0 .. octave_width - 1) of an octave at row
// y: a black key in its own columns of the black keys' rows, else the white
// key whose columns hold r. -1 for a column outside the octave.
constexpr int PitchClassAt(const OctaveLayout& layout, int r, int y) {
  if (y < layout.black_height) {
    for (int k = 0; k < 12; ++k) {
      const int left = layout.left[static_cast<size_t>(k)];
      if (IsBlackClass(k) && r >= left && r < left + layout.black_width) return k;
    }
  }
  for (int k = 0; k < 12; ++k) {
    const int left = layout.left[static_cast<size_t>(k)];
    if (!IsBlackClass(k) && r >= left && r < left + layout.white_width) return k;
  }
  return -1;
}

// The white keys tile the octave.
static_assert(PitchClassAt(kPiano, 0, 80) == 0 && PitchClassAt(kPiano, 125, 80) == 11);
static_assert(PitchClassAt(kPicker, 0, 40) == 0 && PitchClassAt(kPicker, 62, 40) == 11);

}  // namespace carvelle::keyboard_layout
