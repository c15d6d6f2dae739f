#include "format/SevenBitPacking.h"

#include <QtEndian>
#include <array>
#include <cstring>

namespace carvelle {

namespace {

uint64_t Load64(const uint8_t* p) {
  uint64_t v;
  std::memcpy(&v, p, sizeof v);
  return qFromLittleEndian(v);
}

void Store64(uint8_t* p, uint64_t v) {
  v = qToLittleEndian(v);
  std::memcpy(p, &v, sizeof v);
}

constexpr uint64_t kLow7Lanes = 0x00FFFFFFFFFFFFFFull;
constexpr uint64_t kTopBits = 0x8080808080808080ull;

// Bit k of a group header (k = 0..6) as bit 7 of byte k.
constexpr std::array<uint64_t, 128> kSpreadTopBits = [] {
  std::array<uint64_t, 128> table{};
  for (uint64_t h = 0; h < 128; ++h) {
    for (int k = 0; k < kPackGroupData; ++k) {
      if (h & (1u << k)) table[h] |= uint64_t{0x80} << (8 * k);
    }
  }
  return table;
}();

}  // namespace

void PackProgram(std::span<const uint8_t, kProgramSize> record,
                 std::span<uint8_t, kPackedSize> packed) {
  const uint8_t* in = record.data();
  uint8_t* out = packed.data();
  // Eight bytes at a time: the group's seven bytes plus one that is not
  // used (the last full group ends exactly at record byte 4095).
  for (int g = 0; g < kPackFullGroups; ++g) {
    const uint64_t x = Load64(in) & kLow7Lanes;
    // Gathers bit 7 of bytes 0..6 into bits 0..6.
    const uint64_t top = (((x >> 7) & 0x0101010101010101ull) * 0x0102040810204080ull) >> 56;
    Store64(out, top | ((x & ~kTopBits) << 8));
    in += kPackGroupData;
    out += kPackGroupSize;
  }
  const uint8_t last = record[kProgramSize - 1];
  out[0] = last >> 7;
  out[1] = last & 0x7F;
  out[2] = 0x00;
}

bool UnpackProgram(std::span<const uint8_t, kPackedSize> packed,
                   std::span<uint8_t, kProgramSize> record) {
  // Any byte with bit 7 set is not MIDI data: refuse before writing.
  uint64_t high = 0;
  int i = 0;
  for (; i + 8 <= kPackedSize; i += 8) high |= Load64(packed.data() + i);
  for (; i < kPackedSize; ++i) high |= packed[static_cast<size_t>(i)];
  if (high & kTopBits) return false;

  const uint8_t* in = packed.data();
  uint8_t* out = record.data();
  for (int g = 0; g < kPackFullGroups - 1; ++g) {
    const uint64_t y = Load64(in);
    // Writes eight bytes; the eighth is the next group's first, rewritten
    // by the next step.
    Store64(out, (y >> 8) | kSpreadTopBits[y & 0x7F]);
    in += kPackGroupSize;
    out += kPackGroupData;
  }
  // The last full group ends at record byte 4094: seven bytes only.
  const uint64_t y = Load64(in);
  const uint64_t bytes = (y >> 8) | kSpreadTopBits[y & 0x7F];
  for (int k = 0; k < kPackGroupData; ++k) out[k] = static_cast<uint8_t>(bytes >> (8 * k));
  in += kPackGroupSize;
  out += kPackGroupData;
  // Only bit 0 of the last header counts; the pad byte is not read.
  out[0] = static_cast<uint8_t>(in[1] | ((in[0] & 1) << 7));
  return true;
}

Status CheckDump(const QByteArray& message) {
  const int size = static_cast<int>(message.size());
  if (size != kEditDumpSize && size != kProgramDumpSize) {
    return Status::Error(QStringLiteral("program dump: %1 bytes, need %2 or %3")
                             .arg(size)
                             .arg(kEditDumpSize)
                             .arg(kProgramDumpSize));
  }
  const auto* bytes = reinterpret_cast<const uint8_t*>(message.constData());
  if (bytes[0] != kSysexStart || bytes[1] != kMakerId || bytes[2] != kModelId) {
    return Status::Error(QStringLiteral("program dump: header is not F0 01 30"));
  }
  const uint8_t expected = size == kEditDumpSize ? kMsgEditDump : kMsgProgramDump;
  if (bytes[3] != expected) {
    return Status::Error(QStringLiteral("program dump: message %1 has %2 bytes")
                             .arg(bytes[3], 2, 16, QLatin1Char('0'))
                             .arg(size));
  }
  if (bytes[size - 1] != kSysexEnd) {
    return Status::Error(QStringLiteral("program dump: last byte is not F7"));
  }
  // One pass over the data bytes that the compiler can vectorise; the
  // second runs only to name the first bad byte.
  uint8_t high = 0;
  for (int i = 4; i < size - 1; ++i) high |= bytes[i];
  if ((high & 0x80) == 0) return Status::Ok();
  for (int i = 4; i < size - 1; ++i) {
    if (bytes[i] & 0x80) {
      return Status::Error(QStringLiteral("program dump: byte %1 is %2, above 7F")
                               .arg(i)
                               .arg(bytes[i], 2, 16, QLatin1Char('0')));
    }
  }
  return Status::Ok();
}

}  // namespace carvelle

namespace SevenBitPacking {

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

bool UnPackInto(const QByteArray& message, std::span<uint8_t, kProgramSize> record) {
  const int size = static_cast<int>(message.size());
  if (size != carvelle::kEditDumpSize && size != carvelle::kProgramDumpSize) return false;
  const auto* bytes = reinterpret_cast<const uint8_t*>(message.constData());
  const bool edit = size == carvelle::kEditDumpSize;
  if (bytes[0] != carvelle::kSysexStart || bytes[1] != carvelle::kMakerId ||
      bytes[2] != carvelle::kModelId || bytes[size - 1] != carvelle::kSysexEnd ||
      bytes[3] != (edit ? carvelle::kMsgEditDump : carvelle::kMsgProgramDump)) {
    return false;
  }
  if (!edit && ((bytes[4] | bytes[5]) & 0x80)) return false;
  const int body = edit ? carvelle::kEditDumpBody : carvelle::kProgramDumpBody;
  return carvelle::UnpackProgram(std::span<const uint8_t, kPackedSize>(bytes + body, kPackedSize),
                                 record);
}

QByteArray UnPackData(const QByteArray& message) {
  QByteArray record(kProgramSize, Qt::Uninitialized);
  const bool ok = UnPackInto(
      message,
      std::span<uint8_t, kProgramSize>(reinterpret_cast<uint8_t*>(record.data()), kProgramSize));
  return ok ? record : QByteArray();
}

}  // namespace SevenBitPacking
