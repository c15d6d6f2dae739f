/*
 * Converts program records to and from the 7-bit form that SysEx data needs, and checks whole dump
 * messages. The two span functions do the conversion on blocks whose sizes are fixed by type;
 * PackData and UnPackData wrap them for QByteArray and answer an empty array for input they
 * refuse. UnPackData lets DumpProblem judge the message before it looks for the packed block
 * inside it.
 */
#include "model/Ulm_Zip.h"

#include <cstring>

namespace carvelle {

void PackProgram(std::span<const uint8_t, kProgramSize> record,
                 std::span<uint8_t, kPackedSize> packed) {
  const uint8_t* in = record.data();
  uint8_t* out = packed.data();
  for (int g = 0; g < kPackFullGroups; ++g) {
    uint8_t top = 0;
    for (int k = 0; k < kPackGroupData; ++k) {
      const uint8_t b = in[k];
      // Bit k of the group's header keeps bit 7 of data byte k. With k = 2 and b = 0x85 the header
      // gains 0x04 and the data byte goes out as 0x05.
      top |= static_cast<uint8_t>((b >> 7) << k);
      out[1 + k] = b & 0x7F;
    }
    out[0] = top;
    in += kPackGroupData;
    out += kPackGroupSize;
  }
  // The full groups leave one byte over. It gets a header of its own that uses just bit 0, and a
  // zero pad byte ends the block.
  const uint8_t last = record[kProgramSize - 1];
  out[0] = last >> 7;
  out[1] = last & 0x7F;
  out[2] = 0x00;
}

bool UnpackProgram(std::span<const uint8_t, kPackedSize> packed,
                   std::span<uint8_t, kProgramSize> record) {
  // Any byte with bit 7 set is not MIDI data: refuse before writing.
  uint8_t high = 0;
  // The scan takes in the pad byte too, so a pad of 0x80 or more refuses the whole block.
  for (const uint8_t b : packed) high |= b;
  if (high & 0x80) return false;

  const uint8_t* in = packed.data();
  uint8_t* out = record.data();
  for (int g = 0; g < kPackFullGroups; ++g) {
    const uint8_t top = in[0];
    for (int k = 0; k < kPackGroupData; ++k) {
      // Reverses the packing: header 0x04 and data 0x05 at k = 2 give back 0x85.
      out[k] = static_cast<uint8_t>(in[1 + k] | (((top >> k) & 1) << 7));
    }
    in += kPackGroupSize;
    out += kPackGroupData;
  }
  // Only bit 0 of the last header counts; the pad byte is not read.
  out[0] = static_cast<uint8_t>(in[1] | ((in[0] & 1) << 7));
  return true;
}

QString DumpProblem(const QByteArray& message) {
  const int size = static_cast<int>(message.size());
  // The size is checked first because the reads below, at fixed positions and at size - 1, rely on
  // it.
  if (size != kEditDumpSize && size != kProgramDumpSize) {
    return QStringLiteral("program dump: %1 bytes, need %2 or %3")
        .arg(size)
        .arg(kEditDumpSize)
        .arg(kProgramDumpSize);
  }
  const auto* bytes = reinterpret_cast<const uint8_t*>(message.constData());
  if (bytes[0] != kSysexStart || bytes[1] != kMakerId || bytes[2] != kModelId) {
    return QStringLiteral("program dump: header is not F0 01 30");
  }
  // The size decides which message number is required, so an edit dump number on a program dump's
  // length is refused.
  const uint8_t expected = size == kEditDumpSize ? kMsgEditDump : kMsgProgramDump;
  if (bytes[3] != expected) {
    return QStringLiteral("program dump: message %1 has %2 bytes")
        .arg(bytes[3], 2, 16, QLatin1Char('0'))
        .arg(size);
  }
  if (bytes[size - 1] != kSysexEnd) {
    return QStringLiteral("program dump: last byte is not F7");
  }
  // Starts after the four header bytes checked above and stops before the closing F7, which itself
  // has bit 7 set.
  for (int i = 4; i < size - 1; ++i) {
    if (bytes[i] & 0x80) {
      return QStringLiteral("program dump: byte %1 is %2, above 7F")
          .arg(i)
          .arg(bytes[i], 2, 16, QLatin1Char('0'));
    }
  }
  return QString();
}

}  // namespace carvelle

namespace Ulm_Zip {

using carvelle::kPackedSize;
using carvelle::kProgramSize;

QByteArray PackData(const QByteArray& record) {
  if (record.size() != kProgramSize) return QByteArray();
  QByteArray packed(kPackedSize, Qt::Uninitialized);
  carvelle::PackProgram(
      std::span<const uint8_t, kProgramSize>(
          reinterpret_cast<const uint8_t*>(record.constData()), kProgramSize),
      std::span<uint8_t, kPackedSize>(reinterpret_cast<uint8_t*>(packed.data()),
                                      kPackedSize));
  return packed;
}

QByteArray UnPackData(const QByteArray& message) {
  if (!carvelle::DumpProblem(message).isEmpty()) return QByteArray();
  // The packed block starts at a different offset in each kind of dump; the size alone tells them
  // apart here.
  const int body = message.size() == carvelle::kEditDumpSize
                       ? carvelle::kEditDumpBody
                       : carvelle::kProgramDumpBody;
  QByteArray record(kProgramSize, Qt::Uninitialized);
  const bool ok = carvelle::UnpackProgram(
      std::span<const uint8_t, kPackedSize>(
          reinterpret_cast<const uint8_t*>(message.constData()) + body, kPackedSize),
      std::span<uint8_t, kProgramSize>(reinterpret_cast<uint8_t*>(record.data()),
                                       kProgramSize));
  return ok ? record : QByteArray();
}

}  // namespace Ulm_Zip
