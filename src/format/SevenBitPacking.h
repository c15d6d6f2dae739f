#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <span>

#include "format/ProgramFormat.h"
#include "format/Status.h"

// The instrument's 7-bit packing of a program: every SysEx data byte must
// stay below 0x80 while a program uses all eight bits of each byte.
//
// packed := group[585] last
// group  := top-bits(1) data(7)      bit k of top-bits = bit 7 of data byte k
// last   := top-bits(1) byte4095(1) pad(1)
namespace SevenBitPacking {

// Returns the 4683-byte packed form of a 4096-byte program; any other
// length gives an empty result.
QByteArray PackData(const QByteArray& record);

// Returns the 4096 program bytes carried by a whole dump message: an
// edit-buffer dump (4688 bytes, F0 01 30 03 ... F7) or a program dump
// (4690 bytes, F0 01 30 02 bank slot ... F7). Returns an empty result for
// any other length, a wrong header, message number or end byte, or a data
// byte of 0x80 or above, so a damaged dump is never taken for a program.
QByteArray UnPackData(const QByteArray& message);
// As UnPackData, into `record` without allocating; false, `record`
// untouched, where UnPackData gives an empty result.
bool UnPackInto(const QByteArray& message, std::span<uint8_t, carvelle::kProgramSize> record);

}  // namespace SevenBitPacking

namespace carvelle {

// The packing on fixed blocks, without allocation.
void PackProgram(std::span<const uint8_t, kProgramSize> record,
                 std::span<uint8_t, kPackedSize> packed);

// Decodes a packed body. Returns false, leaving `record` untouched, when a
// byte of the body is 0x80 or above.
[[nodiscard]] bool UnpackProgram(std::span<const uint8_t, kPackedSize> packed,
                                 std::span<uint8_t, kProgramSize> record);

// Whether `message` is a well-formed program or edit-buffer dump; a failure
// names the numbers ("program dump: 4689 bytes, need 4688 or 4690").
Status CheckDump(const QByteArray& message);

}  // namespace carvelle
