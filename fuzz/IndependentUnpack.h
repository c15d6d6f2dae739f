#pragma once

#include <QByteArray>

#include <cstdint>

// A second, deliberately plain reading of the instrument's dump messages,
// written apart from the program's own codec so that the harnesses can
// hold the codec to it.
//
//   edit dump    := F0 01 30 03 packed F7                 (4688 bytes)
//   program dump := F0 01 30 02 bank slot packed F7       (4690 bytes)
//   packed       := group[585] top byte4095 pad           (4683 bytes)
//   group        := top d0 d1 d2 d3 d4 d5 d6, bit k of top = bit 7 of byte k
// Every byte between F0 and F7 is below 0x80.
namespace carvelle_fuzz {

// The 4096 program bytes of a well-formed dump, or empty bytes.
inline QByteArray IndependentUnpack(const QByteArray& m) {
  const auto at = [&m](int i) { return static_cast<uint8_t>(m[i]); };
  int body;
  if (m.size() == 4688 && m.startsWith(QByteArray("\xF0\x01\x30\x03", 4))) {
    body = 4;
  } else if (m.size() == 4690 && m.startsWith(QByteArray("\xF0\x01\x30\x02", 4))) {
    body = 6;
  } else {
    return QByteArray();
  }
  if (at(m.size() - 1) != 0xF7) return QByteArray();
  for (int i = 1; i < m.size() - 1; ++i) {
    if (at(i) >= 0x80) return QByteArray();
  }
  QByteArray program(4096, '\0');
  int out = 0;
  int in = body;
  while (out < 4095) {
    const uint8_t top = at(in++);
    for (int k = 0; k < 7; ++k) {
      const uint8_t high = (top >> k) & 1;
      program[out++] = static_cast<char>(at(in++) | (high << 7));
    }
  }
  const uint8_t top = at(in++);
  program[4095] = static_cast<char>(at(in) | ((top & 1) << 7));
  return program;
}

}  // namespace carvelle_fuzz
