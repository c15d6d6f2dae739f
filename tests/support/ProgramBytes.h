#pragma once

#include <QByteArray>
#include <cstdint>

// Byte builders for tests of programs and dumps.
namespace carvelle_test {

// 4096 bytes from a fixed pseudo-random sequence: every value 0..255 occurs
// and neighbouring bytes differ. Different seeds give different programs.
QByteArray PatternProgram(uint32_t seed = 1);

// 4096 bytes all holding `value`.
QByteArray FilledProgram(uint8_t value);

// `bytes` with byte `index` replaced by `value`.
QByteArray WithByte(QByteArray bytes, int index, uint8_t value);

}  // namespace carvelle_test
