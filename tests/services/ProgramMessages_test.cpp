// The program messages: slot dumps, edit-buffer dumps, the bank queue and
// their hexadecimal text.
#include "services/ProgramMessages.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "format/SevenBitPacking.h"
#include "io/SysexExport.h"
#include "model/ProgramBanks.h"
#include "services/InstrumentSysex.h"
#include "support/FreshState.h"
#include "support/ProgramBytes.h"
#include "support/SessionForTest.h"

using carvelle_test::PatternProgram;

namespace {

ProgramRecord Loaded(uint32_t seed) {
  ProgramRecord p;
  // EXPECT and not ASSERT, because ASSERT leaves with a bare return, which does not compile in a
  // function that returns a record. A refused load marks the test as failed but still hands the
  // record on.
  EXPECT_TRUE(p.SetData(PatternProgram(seed)));
  return p;
}

}  // namespace

// Bank 7 with program 127 is accepted, while bank 8, program 128 and negative numbers give an
// empty array. The size is 6 header bytes, 4683 packed bytes and the end byte: 6 + 4683 + 1 =
// 4690. Bank and program are the last two header bytes, here 07 and 7F.
TEST(ProgramMessages, ProgramDumpOnlyForWritableSlots) {
  const ProgramRecord p = Loaded(1);
  const QByteArray dump = ProgramMessages::FormatPxProgram(p, 7, 127);
  ASSERT_EQ(dump.size(), 4690);
  EXPECT_EQ(dump.left(6), QByteArray::fromHex("F0013002077F"));
  EXPECT_EQ(dump.mid(6, 4683), SevenBitPacking::PackData(p.Data()));
  // Where char is signed, 0xF7 reads as -9 and would not equal 247 without the cast.
  EXPECT_EQ(static_cast<uint8_t>(dump.back()), 0xF7);
  const std::pair<int, int> refused[] = {{8, 0}, {-1, 0}, {0, 128}, {0, -1}, {11, 5}};
  for (auto [bank, prog] : refused) {
    SCOPED_TRACE(testing::Message() << bank << "/" << prog);
    EXPECT_TRUE(ProgramMessages::FormatPxProgram(p, bank, prog).isEmpty());
  }
}

TEST(ProgramMessages, EditDumpIsHeaderPackedBodyAndEnd) {
  const ProgramRecord p = Loaded(2);
  const QByteArray dump = ProgramMessages::FormatPxProgramEdit(p);
  // Two bytes shorter than a slot dump, because this header has no bank and program: 4 + 4683 + 1
  // = 4688.
  ASSERT_EQ(dump.size(), 4688);
  EXPECT_EQ(dump.left(4), QByteArray::fromHex("F0013003"));
  EXPECT_EQ(dump.mid(4, 4683), SevenBitPacking::PackData(p.Data()));
  EXPECT_EQ(static_cast<uint8_t>(dump.back()), 0xF7);
  // A program that never held a program gives no dump at all.
  EXPECT_TRUE(ProgramMessages::FormatPxProgramEdit(ProgramRecord()).isEmpty());
  EXPECT_TRUE(ProgramMessages::FormatPxProgram(ProgramRecord(), 0, 0).isEmpty());
}

TEST(SysexExport, BankQueueKeepsOrderResetsAndIsImmuneToLaterEdits) {
  carvelle_test::Renew(carvelle_test::CurrentSession().banks());
  SysexExport::ExportQueue queue;
  ProgramRecord single = Loaded(3);
  // The export accepts bank 11, although FormatPxProgram refuses the same 11/5.
  SysexExport::FormatProgramSet(queue, single, 11, 5);
  ASSERT_EQ(queue.program_dumps.size(), 1);
  EXPECT_EQ(queue.program_dumps[0].size(), 4690);
  EXPECT_EQ(queue.program_dumps[0].mid(4, 2), QByteArray::fromHex("0B05"));
  const QByteArray queued = queue.program_dumps[0];
  single.data_bytes[0] ^= 0xFF;
  EXPECT_EQ(queue.program_dumps[0], queued);

  auto& banks = carvelle_test::CurrentSession().banks();
  for (int bank : {2, 9}) {
    for (int i = 0; i < 128; ++i) {
      ASSERT_TRUE(banks[bank][i].SetData(PatternProgram(static_cast<uint32_t>(bank * 1000 + i))));
    }
  }
  // With true the queue is emptied first, so the single dump is gone and 128 remain. With false,
  // below, the bank is appended, which makes 256.
  SysexExport::FormatProgramBank(queue, banks, 2, true);
  EXPECT_EQ(queue.program_dumps.size(), 128);
  SysexExport::FormatProgramBank(queue, banks, 9, false);
  ASSERT_EQ(queue.program_dumps.size(), 256);
  EXPECT_EQ(queue.program_dumps[0].mid(4, 2), QByteArray::fromHex("0200"));
  EXPECT_EQ(queue.program_dumps[127].mid(4, 2), QByteArray::fromHex("027F"));
  EXPECT_EQ(queue.program_dumps[128].mid(4, 2), QByteArray::fromHex("0900"));
  // Dump 200 lies in the second bank: 200 - 128 = 72, so it must hold program 72 of bank 9.
  EXPECT_EQ(SevenBitPacking::UnPackData(queue.program_dumps[200]), banks[9][72].Data());
  carvelle_test::Renew(carvelle_test::CurrentSession().banks());
}

TEST(UlmMidiModule, DisplayExclWritesHexWithoutLeadingZeros) {
  // fromHex skips the blank in its input, so the bytes are F0 01 30 02 F7.
  EXPECT_EQ(InstrumentSysex::DisplayExcl(QByteArray::fromHex("F001300 2F7")),
            QStringLiteral("F0 1 30 2 F7"));
  EXPECT_EQ(InstrumentSysex::DisplayExcl(QByteArray::fromHex("000A7F")), QStringLiteral("0 A 7F"));
  EXPECT_EQ(InstrumentSysex::DisplayExcl(QByteArray()), QString());
}

TEST(ProgramMessages, OpenFileReadsRawBytesOrNothing) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString two = dir.filePath("two.bin");
  const QString empty = dir.filePath("empty.bin");
  {
    // Both files close at the end of this block, which writes out buffered bytes before OpenFile
    // reads them.
    QFile f(two);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromHex("00FF"));
    QFile e(empty);
    ASSERT_TRUE(e.open(QIODevice::WriteOnly));
  }
  EXPECT_EQ(ProgramMessages::OpenFile(two), QByteArray::fromHex("00FF"));
  EXPECT_TRUE(ProgramMessages::OpenFile(empty).isEmpty());
  EXPECT_TRUE(ProgramMessages::OpenFile(dir.filePath("missing.bin")).isEmpty());
  // A folder reads as empty too, so the result alone does not tell an empty file from an
  // unreadable path.
  EXPECT_TRUE(ProgramMessages::OpenFile(dir.path()).isEmpty());
}
