/*
 * Builds 4096-byte programs for tests, repeatable for a given seed or value.
 */
#include "ProgramBytes.h"

namespace carvelle_test {

QByteArray PatternProgram(uint32_t seed) {
  QByteArray bytes(4096, '\0');
  uint32_t state = seed * 2654435761u + 12345u;
  for (int i = 0; i < bytes.size(); ++i) {
    // Unsigned arithmetic wraps modulo 2^32, so a seed gives the same bytes on every platform.
    state = state * 1664525u + 1013904223u;
    bytes[i] = static_cast<char>((state >> 24) ^ static_cast<uint32_t>(i));
  }
  return bytes;
}

QByteArray FilledProgram(uint8_t value) { return QByteArray(4096, static_cast<char>(value)); }

QByteArray WithByte(QByteArray bytes, int index, uint8_t value) {
  bytes[index] = static_cast<char>(value);
  return bytes;
}

}  // namespace carvelle_test
