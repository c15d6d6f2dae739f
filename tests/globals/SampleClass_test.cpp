/*
 * Builds sample-names messages in memory, then checks how SampleClass reads them and which list
 * Sample_Module ends up with at startup. SampleList lays out header, count table, 64-byte records
 * and end byte. LoadSampleData must accept such a message before Offset_Sample can turn group,
 * category and sample into a byte offset, which the two line readers then take. An offset of -1
 * means no record and reads as blank text. The startup test goes through a file, saved before each
 * LoadSamples call.
 */
#include "globals/Sample_Module.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "files/NewRejModule.h"
#include "model/Declaration_Module_Shell.h"
#include "resources/ResourceFiles.h"

namespace {

// A sample-names message with the given counts per (group, category); every
// record's line A is "Gg Cc Sn" and line B "line B n", padded with blanks.
QByteArray SampleList(const std::map<std::pair<int, int>, int>& counts, int extra_bytes = 0) {
  // The 4 header bytes and the 2 * 41 * 17 = 1394 table bytes put the first record at offset 1398,
  // the base of the offsets expected below.
  QByteArray b("\xF0\x01\x30\x69", 4);
  b.append(QByteArray(2 * 41 * 17, '\0'));
  for (const auto& [gc, n] : counts) {
    // A count is two 7-bit digits, high one first, so both bytes stay below 128: 200 would be
    // stored as 1 and 72.
    b[4 + 34 * gc.first + 2 * gc.second] = char(n / 128);
    b[5 + 34 * gc.first + 2 * gc.second] = char(n % 128);
  }
  // The map runs in (group, category) order, like the table's cells, so a record's index is the
  // sum of the counts before its cell plus its sample number.
  for (const auto& [gc, n] : counts) {
    for (int s = 0; s < n; ++s) {
      QByteArray record(64, ' ');
      record.replace(0, 21, QString("G%1 C%2 S%3").arg(gc.first).arg(gc.second).arg(s).leftJustified(21).toLatin1());
      record.replace(22, 21, QString("line B %1").arg(s).leftJustified(21).toLatin1());
      b.append(record);
    }
  }
  b.append(QByteArray(extra_bytes, ' '));
  b.append('\xF7');
  return b;
}

TEST(SampleClass, CategoryLabelsNumberFromOneAndStopAfterSeventeen) {
  struct Case {
    int category;
    const char* label;
  } const cases[] = {{0, "1. Ambience"}, {1, "2. Base"},  {16, "17. Winds"},
                     {17, "18. Base"},   {18, ""},       {99, ""},  {-1, ""}};
  // The printed number is the index plus one. Index 17 still has a label, although the count table
  // ends at category 16.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.category);
    EXPECT_EQ(SampleClass::CategoryNamesNum(c.category), c.label);
  }
  EXPECT_EQ(SampleClass::SampleGroupNames(0), "FACTORY");
  EXPECT_EQ(SampleClass::SampleGroupNames(8), "USER 8");
  EXPECT_EQ(SampleClass::SampleGroupNames(9), "PURCHASED 1");
}

TEST(SampleClass, RecordOffsetsFollowTheCountTable) {
  SampleClass table;
  ASSERT_TRUE(table.LoadSampleData(SampleList({{{0, 0}, 3}, {{0, 1}, 2}, {{1, 0}, 4}})));
  // The three records of category 0 come first: 1398 + 192 = 1590.
  EXPECT_EQ(table.Offset_Sample(0, 1, 0), (3 + 0) * 64 + 1398);
  EXPECT_EQ(table.Offset_Sample(0, 0, 2), 1526);
  EXPECT_EQ(table.Offset_Sample(1, 0, 0), 5 * 64 + 1398);
  EXPECT_EQ(table.get_Cat_Count(1, 0), 4);
  const int r = table.Offset_Sample(0, 1, 1);
  EXPECT_EQ(table.SampleName_Line_A(r), QString("G0 C1 S1").leftJustified(21));
  EXPECT_EQ(table.SampleName_Line_B(r), "  " + QString("line B 1").leftJustified(21));
}

// Group, category and sample bytes come from programs on disk and from the
// instrument: a lookup outside the table or the data must answer nothing,
// never read past the message.
TEST(SampleClass, LookupsOutsideTheTableOrTheDataAnswerEmpty) {
  SampleClass table;
  ASSERT_TRUE(table.LoadSampleData(SampleList({{{0, 0}, 2}, {{40, 16}, 1}})));
  struct Case {
    const char* name;
    int group, category, sample;
  } const cases[] = {{"group 41", 41, 0, 0},         {"group 255", 255, 0, 0},
                     {"negative group", -1, 0, 0},    {"category 17", 0, 17, 0},
                     {"category 99", 0, 99, 0},       {"sample past the data", 40, 16, 1},
                     {"sample 255", 0, 0, 255},       {"negative sample", 0, 0, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Three records are loaded, so the end byte stands at 1398 + 192 = 1590. Sample 1 of (40, 16)
    // would start right there, where no record fits.
    const int r = table.Offset_Sample(c.group, c.category, c.sample);
    EXPECT_EQ(r, -1);
    EXPECT_EQ(table.SampleName_Line_A(r), "");
    EXPECT_EQ(table.SampleName_Line_B(r), "  ");
  }
  EXPECT_EQ(table.get_Cat_Count(41, 0), 0);
  EXPECT_EQ(table.SampleName_Line_A(table.Offset_Sample(40, 16, 0)).left(10), "G40 C16 S0");
  // A sample past its category's count names the next record, as the
  // instrument does.
  EXPECT_EQ(table.SampleName_Line_A(table.Offset_Sample(0, 0, 2)).left(10), "G40 C16 S0");
  // An empty table (before any load) answers empty text.
  const SampleClass empty;
  EXPECT_EQ(empty.Offset_Sample(0, 0, 0), -1);
}

TEST(SampleClass, RefusedListLeavesTheTableUnchanged) {
  SampleClass table;
  ASSERT_TRUE(table.LoadSampleData(SampleList({{{0, 0}, 1}})));
  const QByteArray good = table.DATA();
  QByteArray short_counts = SampleList({{{0, 0}, 5}});
  // Cuts out the last record but keeps the end byte: 4 records now stand against a count of 5,
  // while header and ending stay valid.
  short_counts.remove(short_counts.size() - 65, 64);
  QByteArray foreign = SampleList({});
  foreign[3] = 0x0F;
  QByteArray no_end = SampleList({{{0, 0}, 1}});
  no_end.back() = ' ';
  struct Case {
    const char* name;
    QByteArray block;
    const char* reason;
  } const cases[] = {{"shorter than the count table", QByteArray("\xF0\x01\x30\x69\xF7", 5), "bytes, need at least"},
                     {"another message", foreign, "not a sample-names message"},
                     {"no end byte", no_end, "F7"},
                     {"counts need more records", short_counts, "its counts need"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QString error;
    EXPECT_FALSE(table.LoadSampleData(c.block, &error));
    EXPECT_TRUE(error.contains(c.reason)) << error.toStdString();
    EXPECT_EQ(table.DATA(), good);
    EXPECT_EQ(table.get_Cat_Count(0, 0), 1);
  }
}

TEST(SampleModule, StartupTakesAStoredListOfAtLeast5000BytesElseTheBuiltInOne) {
  const QString file = Declaration_Module::Data_Sample_File();
  const QByteArray stored = SampleList({{{2, 3}, 60}});  // 1398 + 3840 + 1 bytes
  ASSERT_GE(stored.size(), 5000);
  ASSERT_TRUE(NewRejModule::Save_PREFER(file, stored));
  Sample_Module::LoadSamples();
  EXPECT_EQ(Sample_Module::Samples().DATA(), stored);

  // Well formed, but only 1398 + 64 + 1 = 1463 bytes long, so size alone rules it out.
  const QByteArray small = SampleList({{{2, 3}, 1}});
  ASSERT_TRUE(NewRejModule::Save_PREFER(file, small));
  Sample_Module::LoadSamples();
  EXPECT_EQ(Sample_Module::Samples().DATA(), zizirar_i_smp());

  // Long enough at 5239 bytes, so here the changed header byte is what rules it out.
  QByteArray damaged = stored;
  damaged[3] = 0x0F;
  ASSERT_TRUE(NewRejModule::Save_PREFER(file, damaged));
  Sample_Module::LoadSamples();
  EXPECT_EQ(Sample_Module::Samples().DATA(), zizirar_i_smp());
  Sample_Module::Reset();
}

}  // namespace
