#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

// What every harness shares. FuzzSupport.cpp defines LLVMFuzzerInitialize:
// it points the settings and data folders at a fresh folder (in memory when
// the system has one), starts a QGuiApplication on the offscreen platform,
// makes the program's session (carvelle::Session, as main() does) and calls
// the harness's Setup(). When the environment variable
// CARVELLE_FUZZ_SEEDS names a folder, it then writes the harness's Seeds()
// there, one file each, and ends the process: `make fuzz` builds every seed
// corpus this way, from the program's own builders.
//
// A harness defines these two and LLVMFuzzerTestOneInput.
namespace carvelle_fuzz {

// Runs once before the first input (may do nothing).
void Setup();

// Inputs that reach deep into the reader, made by the program's builders.
std::vector<QByteArray> Seeds();

// The input as bytes (copied).
inline QByteArray Bytes(const uint8_t* data, size_t size) {
  return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// A whole file of fixed size, built once (`fixture`: `header` bytes, then
// records of `record_size` bytes), with a small input put into it, so that
// the fuzzer mutates a few bytes while the reader still sees files of full
// size. The file is the fixture's own working copy, changed in place and
// changed back at the next call: keep no copy of it across inputs (a copy
// still held makes the next call copy the whole file). The input's first
// byte says where the rest goes:
//   0  the rest is the file itself;
//   1  the rest replaces the fixture's first bytes;
//   2  the fixture is cut short, or runs on, near its end (the next two
//      bytes say how far from the end, up to two records), the rest follows;
//   3  the rest replaces bytes at a record boundary the next two bytes pick.
// An empty input gives an empty file.
QByteArray InFixture(const QByteArray& fixture, const QByteArray& input, int header, int record_size);

// Writes `bytes` to `path` directly (no temporary file, no sync): harnesses
// write inputs many thousand times a second.
void WriteRaw(const QString& path, const QByteArray& bytes);

// The whole file, or "(missing)" when it cannot be read.
QByteArray ReadRaw(const QString& path);

// Stops the run with a message when an invariant does not hold; libFuzzer
// keeps the input that did it.
[[noreturn]] void Fail(const char* what);
inline void Check(bool holds, const char* what) {
  if (!holds) Fail(what);
}

}  // namespace carvelle_fuzz
