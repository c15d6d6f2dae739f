/*
 * Checks packing a 4096-byte record into seven-bit bytes and getting it back from a complete dump
 * message. Each group of up to seven record bytes becomes a header holding their top bits,
 * followed by the bytes without them, so record byte n lands at packed offset 8 * (n / 7) + 1 + n
 * % 7. The helpers put a packed body into either of the two message frames, because unpacking
 * takes a framed message and not the bare body.
 */
#include "format/SevenBitPacking.h"

#include <gtest/gtest.h>

#include "support/ProgramBytes.h"

using carvelle_test::FilledProgram;
using carvelle_test::PatternProgram;
using carvelle_test::WithByte;

namespace {

QByteArray EditDump(const QByteArray& packed) {
  return QByteArray::fromHex("F0013003") + packed + QByteArray::fromHex("F7");
}

// Bank and slot take message bytes 4 and 5, so the body starts at byte 6, against byte 4 in an
// edit dump. The whole is 6 + 4683 + 1 = 4690 bytes instead of 4688.
QByteArray ProgramDump(const QByteArray& packed, uint8_t bank, uint8_t slot) {
  QByteArray m = QByteArray::fromHex("F0013002");
  m.append(static_cast<char>(bank));
  m.append(static_cast<char>(slot));
  return m + packed + QByteArray::fromHex("F7");
}

// The cast matters where char is signed: a byte such as 0x80 would otherwise compare as a negative
// number.
uint8_t At(const QByteArray& bytes, int i) { return static_cast<uint8_t>(bytes[i]); }

}  // namespace

TEST(SevenBitPacking, PackPlacesTopBitsInGroupHeaders) {
  // Byte 0 and byte 6 set bits 0 and 6 of the first header; byte 7 opens
  // the second group; byte 4095 sits alone in the short last group.
  QByteArray record = FilledProgram(0x00);
  record[0] = static_cast<char>(0x80);
  record[6] = static_cast<char>(0x81);
  record[7] = static_cast<char>(0xFF);
  record[4094] = static_cast<char>(0x7F);
  record[4095] = static_cast<char>(0xC5);
  const QByteArray packed = SevenBitPacking::PackData(record);
  // 4096 bytes make 585 full groups of seven and one byte over: 585 * 8 + 2 = 4682, and the pad
  // makes 4683.
  ASSERT_EQ(packed.size(), 4683);
  EXPECT_EQ(At(packed, 0), 0x41);  // bits 0 and 6
  EXPECT_EQ(At(packed, 1), 0x00);  // 0x80 without its top bit
  EXPECT_EQ(At(packed, 7), 0x01);
  EXPECT_EQ(At(packed, 8), 0x01);  // second header: byte 7 is bit 0
  EXPECT_EQ(At(packed, 9), 0x7F);
  EXPECT_EQ(At(packed, 4679), 0x7F);  // byte 4094, last of group 584
  EXPECT_EQ(At(packed, 4680), 0x01);
  EXPECT_EQ(At(packed, 4681), 0x45);
  EXPECT_EQ(At(packed, 4682), 0x00);  // pad
  for (char c : packed) EXPECT_LT(static_cast<uint8_t>(c), 0x80);
}

TEST(SevenBitPacking, PackThenUnpackRestoresEveryRecord) {
  struct Case {
    const char* name;
    QByteArray record;
  };
  const Case cases[] = {
      {"pattern 1", PatternProgram(1)},
      {"pattern 2", PatternProgram(2)},
      {"all zero", FilledProgram(0x00)},
      {"all 0xFF", FilledProgram(0xFF)},
      {"all 0x7F", FilledProgram(0x7F)},
      {"all 0x80", FilledProgram(0x80)},
      {"high bit at byte 0", WithByte(FilledProgram(0), 0, 0x80)},
      {"high bit at byte 6", WithByte(FilledProgram(0), 6, 0x80)},
      {"high bit at byte 2047", WithByte(FilledProgram(0), 2047, 0x80)},
      {"high bit at byte 2048", WithByte(FilledProgram(0), 2048, 0x80)},
      {"high bit at byte 4095", WithByte(FilledProgram(0), 4095, 0x80)},
      {"low bits only at 4095", WithByte(FilledProgram(0xFF), 4095, 0x7F)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QByteArray packed = SevenBitPacking::PackData(c.record);
    ASSERT_EQ(packed.size(), 4683);
    EXPECT_EQ(SevenBitPacking::UnPackData(EditDump(packed)), c.record);
    EXPECT_EQ(SevenBitPacking::UnPackData(ProgramDump(packed, 11, 127)), c.record);
  }
}

TEST(SevenBitPacking, WrongLengthsGiveEmptyResults) {
  for (int size : {0, 1, 4095, 4097, 4683}) {
    SCOPED_TRACE(size);
    EXPECT_TRUE(SevenBitPacking::PackData(QByteArray(size, '\0')).isEmpty());
  }
  const QByteArray dump = EditDump(SevenBitPacking::PackData(PatternProgram()));
  // 4688 is the right length for this dump and 4690 for the other kind, so 4687, 4689 and 4691 lie
  // just beside them. Sizes above 4688 are filled up with zeros after the F7.
  for (int size : {0, 5, 4683, 4687, 4689, 4691}) {
    SCOPED_TRACE(size);
    QByteArray message = dump.left(std::min<int>(size, static_cast<int>(dump.size())));
    while (message.size() < size) message.append(static_cast<char>(0x00));
    EXPECT_TRUE(SevenBitPacking::UnPackData(message).isEmpty());
  }
}

TEST(SevenBitPacking, DamagedDumpsAreRefused) {
  const QByteArray packed = SevenBitPacking::PackData(PatternProgram());
  const QByteArray edit = EditDump(packed);
  const QByteArray program = ProgramDump(packed, 3, 9);
  struct Case {
    const char* name;
    QByteArray message;
  };
  // Each case changes one byte of an otherwise valid message. The length and the number in byte 3
  // must agree, so 02 and 03 are refused in each other's place although both are known.
  const Case cases[] = {
      {"no F0", WithByte(edit, 0, 0x00)},
      {"other maker", WithByte(edit, 1, 0x02)},
      {"other model", WithByte(edit, 2, 0x31)},
      {"edit-dump length with number 02", WithByte(edit, 3, 0x02)},
      {"program-dump length with number 03", WithByte(program, 3, 0x03)},
      {"no final F7", WithByte(edit, 4687, 0x00)},
      {"data byte 0x80 in a header", WithByte(edit, 4, 0x80)},
      {"data byte 0xFF in the body", WithByte(program, 100, 0xFF)},
      {"bank byte above 7F", WithByte(program, 4, 0x80)},
      {"pad byte above 7F", WithByte(edit, 4686, 0x80)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(SevenBitPacking::UnPackData(c.message).isEmpty());
    EXPECT_FALSE(carvelle::CheckDump(c.message).ok());
  }
  EXPECT_TRUE(carvelle::CheckDump(edit).ok());
  EXPECT_TRUE(carvelle::CheckDump(program).ok());
}

// The last group holds one byte, so only bit 0 of its header counts and 0x7E sets the six others.
// Both changed bytes stay below 0x80, since a top bit would get the dump refused instead.
TEST(SevenBitPacking, PadByteAndSpareBitsOfTheLastHeaderAreIgnored) {
  const QByteArray record = PatternProgram(7);
  QByteArray dump = EditDump(SevenBitPacking::PackData(record));
  // Body offset 4680 is the last header (message byte 4684), 4682 the pad.
  dump[4 + 4680] = static_cast<char>(dump[4 + 4680] | 0x7E);
  dump[4 + 4682] = static_cast<char>(0x55);
  EXPECT_EQ(SevenBitPacking::UnPackData(dump), record);
}
