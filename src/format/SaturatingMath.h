#pragma once

#include <cstdint>
#include <limits>

// Integer steps that stop at the limits of their type instead of
// overflowing. The controls step their values by amounts that come from
// settings and user gestures; a step that would pass a limit lands on it,
// and the control's own range check does the rest.
namespace carvelle {

// a + b, held at the int64_t limits.
inline int64_t SaturatingAdd(int64_t a, int64_t b) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  if (b > 0 && a > kMax - b) return kMax;
  if (b < 0 && a < kMin - b) return kMin;
  return a + b;
}

// -a; the most negative value gives the largest positive one.
inline int64_t SaturatingNegate(int64_t a) {
  return a == std::numeric_limits<int64_t>::min() ? std::numeric_limits<int64_t>::max() : -a;
}

// `value` as an int, held at the int limits.
inline int SaturatingToInt(int64_t value) {
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

}  // namespace carvelle
