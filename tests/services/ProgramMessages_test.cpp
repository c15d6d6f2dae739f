// The program messages: slot dumps, edit-buffer dumps, the bank queue and
// their hexadecimal text.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "services/Ulm_MIDI_Module.h"
#include "model/Declaration_Module.h"
#include "io/Ulm_Format.h"
#include "format/Ulm_Zip.h"
#include "services/ZZZZZ.h"
#include "support/FreshState.h"
#include "support/ProgramBytes.h"

using carvelle_test::PatternProgram;

namespace {

PX_program Loaded(uint32_t seed) {
  PX_program p;
  EXPECT_TRUE(p.SetData(PatternProgram(seed)));
  return p;
}

}  // namespace

TEST(ZZZZZ, ProgramDumpOnlyForWritableSlots) {
  const PX_program p = Loaded(1);
  const QByteArray dump = ZZZZZ::FormatPxProgram(p, 7, 127);
  ASSERT_EQ(dump.size(), 4690);
  EXPECT_EQ(dump.left(6), QByteArray::fromHex("F0013002077F"));
  EXPECT_EQ(dump.mid(6, 4683), Ulm_Zip::PackData(p.getData()));
  EXPECT_EQ(static_cast<uint8_t>(dump.back()), 0xF7);
  const std::pair<int, int> refused[] = {{8, 0}, {-1, 0}, {0, 128}, {0, -1}, {11, 5}};
  for (auto [bank, prog] : refused) {
    SCOPED_TRACE(testing::Message() << bank << "/" << prog);
    EXPECT_TRUE(ZZZZZ::FormatPxProgram(p, bank, prog).isEmpty());
  }
}

TEST(ZZZZZ, EditDumpIsHeaderPackedBodyAndEnd) {
  const PX_program p = Loaded(2);
  const QByteArray dump = ZZZZZ::FormatPxProgramEdit(p);
  ASSERT_EQ(dump.size(), 4688);
  EXPECT_EQ(dump.left(4), QByteArray::fromHex("F0013003"));
  EXPECT_EQ(dump.mid(4, 4683), Ulm_Zip::PackData(p.getData()));
  EXPECT_EQ(static_cast<uint8_t>(dump.back()), 0xF7);
  // A program that never held a program gives no dump at all.
  EXPECT_TRUE(ZZZZZ::FormatPxProgramEdit(PX_program()).isEmpty());
  EXPECT_TRUE(ZZZZZ::FormatPxProgram(PX_program(), 0, 0).isEmpty());
}

TEST(UlmFormat, BankQueueKeepsOrderResetsAndIsImmuneToLaterEdits) {
  carvelle_test::Renew<Declaration_Module::SharedObjects>();
  Ulm_Format::State() = Ulm_Format::ExportQueue{};
  PX_program single = Loaded(3);
  Ulm_Format::FormatProgramSet(single, 11, 5);
  ASSERT_EQ(Ulm_Format::State().Q_BANK_SYX.size(), 1);
  EXPECT_EQ(Ulm_Format::State().Q_BANK_SYX[0].size(), 4690);
  EXPECT_EQ(Ulm_Format::State().Q_BANK_SYX[0].mid(4, 2), QByteArray::fromHex("0B05"));
  const QByteArray queued = Ulm_Format::State().Q_BANK_SYX[0];
  single.DATA[0] ^= 0xFF;
  EXPECT_EQ(Ulm_Format::State().Q_BANK_SYX[0], queued);

  auto& banks = Declaration_Module::State().PX_PROG;
  for (int bank : {2, 9}) {
    for (int i = 0; i < 128; ++i) {
      ASSERT_TRUE(banks[bank][i].SetData(PatternProgram(static_cast<uint32_t>(bank * 1000 + i))));
    }
  }
  Ulm_Format::FormatProgramBank(banks, 2, true);
  EXPECT_EQ(Ulm_Format::State().Q_BANK_SYX.size(), 128);
  Ulm_Format::FormatProgramBank(banks, 9, false);
  ASSERT_EQ(Ulm_Format::State().Q_BANK_SYX.size(), 256);
  EXPECT_EQ(Ulm_Format::State().Q_BANK_SYX[0].mid(4, 2), QByteArray::fromHex("0200"));
  EXPECT_EQ(Ulm_Format::State().Q_BANK_SYX[127].mid(4, 2), QByteArray::fromHex("027F"));
  EXPECT_EQ(Ulm_Format::State().Q_BANK_SYX[128].mid(4, 2), QByteArray::fromHex("0900"));
  EXPECT_EQ(Ulm_Zip::UnPackData(Ulm_Format::State().Q_BANK_SYX[200]), banks[9][72].getData());
  carvelle_test::Renew<Declaration_Module::SharedObjects>();
  Ulm_Format::State() = Ulm_Format::ExportQueue{};
}

TEST(UlmMidiModule, DisplayExclWritesHexWithoutLeadingZeros) {
  EXPECT_EQ(Ulm_MIDI_Module::DisplayExcl(QByteArray::fromHex("F001300 2F7")),
            QStringLiteral("F0 1 30 2 F7"));
  EXPECT_EQ(Ulm_MIDI_Module::DisplayExcl(QByteArray::fromHex("000A7F")), QStringLiteral("0 A 7F"));
  EXPECT_EQ(Ulm_MIDI_Module::DisplayExcl(QByteArray()), QString());
}

TEST(ZZZZZ, OpenFileReadsRawBytesOrNothing) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString two = dir.filePath("two.bin");
  const QString empty = dir.filePath("empty.bin");
  {
    QFile f(two);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromHex("00FF"));
    QFile e(empty);
    ASSERT_TRUE(e.open(QIODevice::WriteOnly));
  }
  EXPECT_EQ(ZZZZZ::OpenFile(two), QByteArray::fromHex("00FF"));
  EXPECT_TRUE(ZZZZZ::OpenFile(empty).isEmpty());
  EXPECT_TRUE(ZZZZZ::OpenFile(dir.filePath("missing.bin")).isEmpty());
  EXPECT_TRUE(ZZZZZ::OpenFile(dir.path()).isEmpty());
}
