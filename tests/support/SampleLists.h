#pragma once

#include <QByteArray>
#include <QString>
#include <map>
#include <utility>

namespace carvelle_test {

// A sample-names message with the given counts per (group, category); every
// record's line A is "Gg Cc Sn" and line B "line B n", padded with blanks,
// followed by `extra_bytes` blanks and F7.
inline QByteArray SampleList(const std::map<std::pair<int, int>, int>& counts, int extra_bytes = 0) {
  QByteArray b("\xF0\x01\x30\x69", 4);
  b.append(QByteArray(2 * 41 * 17, '\0'));
  for (const auto& [gc, n] : counts) {
    b[4 + 34 * gc.first + 2 * gc.second] = char(n / 128);
    b[5 + 34 * gc.first + 2 * gc.second] = char(n % 128);
  }
  for (const auto& [gc, n] : counts) {
    for (int s = 0; s < n; ++s) {
      QByteArray record(64, ' ');
      record.replace(0, 21, QString("G%1 C%2 S%3").arg(gc.first).arg(gc.second).arg(s).leftJustified(21).toLatin1());
      record.replace(22, 21, QString("line B %1").arg(s).leftJustified(21).toLatin1());
      b.append(record);
    }
  }
  b.append(QByteArray(extra_bytes, ' '));
  b.append('\xF7');
  return b;
}

}  // namespace carvelle_test
