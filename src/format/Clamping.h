#pragma once

// Values and fixed-length texts held to their size.

#include <QByteArray>

#include <cstdint>

namespace carvelle {

// value clamped to minimum..maximum; the minimum test comes first, so a
// minimum above the maximum wins.
inline int64_t AssertSize(int64_t value, int64_t minimum, int64_t maximum) {
  if (value < minimum) return minimum;
  if (value > maximum) return maximum;
  return value;
}

// `text` cut to its first n bytes or padded with blanks to n bytes.
inline QByteArray AssertString(const QByteArray& text, int64_t n) {
  if (n <= 0) return QByteArray();
  if (text.size() >= n) return text.left(n);
  return text + QByteArray(n - text.size(), ' ');
}

}  // namespace carvelle
