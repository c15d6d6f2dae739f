/*
 * Checks how the instrument's sample list is read, looked up, stored and requested. A list is one
 * message: a table of counts by group and category, then 64-byte name records, then the end byte
 * F7. SampleCatalog finds a record by adding up the counts before it. CurrentSamples loads the
 * stored list at startup, falls back to the built-in one, and saves a received list only if it is
 * consistent. The stored files are shared between tests, so those that depend on them write them
 * first.
 */
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "io/FolderFiles.h"
#include "io/ResourceFiles.h"
#include "model/MidiOutput.h"
#include "services/CurrentSamples.h"
#include "services/SettingsStore.h"
#include "support/SampleLists.h"
#include "support/SessionForTest.h"

namespace {

using carvelle_test::SampleList;

TEST(SampleCatalog, CategoryLabelsNumberFromOneAndStopAfterSeventeen) {
  struct Case {
    int category;
    const char* label;
  } const cases[] = {{0, "1. Ambience"}, {1, "2. Base"},  {16, "17. Winds"},
                     {17, "18. Base"},   {18, ""},       {99, ""},  {-1, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.category);
    EXPECT_EQ(SampleCatalog::CategoryNamesNum(c.category), c.label);
  }
  EXPECT_EQ(SampleCatalog::SampleGroupNames(0), "FACTORY");
  EXPECT_EQ(SampleCatalog::SampleGroupNames(8), "USER 8");
  // Groups 1 to 8 are the user's, and numbering starts again at 1 with group 9.
  EXPECT_EQ(SampleCatalog::SampleGroupNames(9), "PURCHASED 1");
}

TEST(SampleCatalog, RecordOffsetsFollowTheCountTable) {
  SampleCatalog table;
  ASSERT_TRUE(table.LoadSampleData(SampleList({{{0, 0}, 3}, {{0, 1}, 2}, {{1, 0}, 4}})));
  // Records start at byte 1398, after 4 header bytes and 41 groups of 17 two-byte counts. Category
  // 1 follows the three records of category 0, so its first is at 3 * 64 + 1398 = 1590.
  EXPECT_EQ(table.OffsetSample(0, 1, 0), (3 + 0) * 64 + 1398);
  EXPECT_EQ(table.OffsetSample(0, 0, 2), 1526);
  // Five records of group 0 come first: 5 * 64 + 1398 = 1718.
  EXPECT_EQ(table.OffsetSample(1, 0, 0), 5 * 64 + 1398);
  EXPECT_EQ(table.CategoryCount(1, 0), 4);
  const int r = table.OffsetSample(0, 1, 1);
  EXPECT_EQ(table.SampleNameLineA(r), QString("G0 C1 S1").leftJustified(21));
  // The second line carries two leading blanks that separate it from the first when the two are
  // joined.
  EXPECT_EQ(table.SampleNameLineB(r), "  " + QString("line B 1").leftJustified(21));
}

// Group, category and sample bytes come from programs on disk and from the
// instrument: a lookup outside the table or the data must answer nothing,
// never read past the message.
TEST(SampleCatalog, LookupsOutsideTheTableOrTheDataAnswerEmpty) {
  SampleCatalog table;
  // Three records in total, the last of them in the table's final place, group 40 and category 16.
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
    const int r = table.OffsetSample(c.group, c.category, c.sample);
    EXPECT_EQ(r, -1);
    EXPECT_EQ(table.SampleNameLineA(r), "");
    // The two separating blanks remain even when there is no record.
    EXPECT_EQ(table.SampleNameLineB(r), "  ");
  }
  // A count outside the table is 0, not the -1 used for offsets.
  EXPECT_EQ(table.CategoryCount(41, 0), 0);
  EXPECT_EQ(table.SampleNameLineA(table.OffsetSample(40, 16, 0)).left(10), "G40 C16 S0");
  // A sample past its category's count names the next record, as the
  // instrument does.
  EXPECT_EQ(table.SampleNameLineA(table.OffsetSample(0, 0, 2)).left(10), "G40 C16 S0");
  // An empty table (before any load) answers empty text.
  const SampleCatalog empty;
  EXPECT_EQ(empty.OffsetSample(0, 0, 0), -1);
}

TEST(SampleCatalog, RefusedListLeavesTheTableUnchanged) {
  SampleCatalog table;
  ASSERT_TRUE(table.LoadSampleData(SampleList({{{0, 0}, 1}})));
  // The bytes of the accepted list, against which the table is compared after each refusal.
  const QByteArray good = table.Bytes();
  QByteArray short_counts = SampleList({{{0, 0}, 5}});
  // Takes out the last 64-byte record and leaves the F7 behind it, so the counts promise five
  // records, four are present, and nothing else is wrong.
  short_counts.remove(short_counts.size() - 65, 64);
  QByteArray foreign = SampleList({});
  // Byte 3 tells the kind of message; a sample list has 0x69 there.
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
    const carvelle::Status loaded = table.LoadSampleData(c.block);
    EXPECT_FALSE(loaded.ok());
    // The reason is checked as well, so a block refused on other grounds than the intended one
    // fails.
    EXPECT_TRUE(loaded.reason().contains(c.reason)) << loaded.reason().toStdString();
    EXPECT_EQ(table.Bytes(), good);
    EXPECT_EQ(table.CategoryCount(0, 0), 1);
  }
}

TEST(CurrentSamples, StartupTakesAConsistentStoredListOfAnySizeElseTheBuiltInOne) {
  CurrentSamples::SampleList samples;
  const QString file = SettingsStore::DataSampleFile();
  // 5239 bytes in all. The shorter list below has one record and 1463 bytes; both must be taken,
  // so length alone decides nothing.
  const QByteArray stored = SampleList({{{2, 3}, 60}});  // 1398 + 3840 + 1 bytes
  ASSERT_TRUE(FolderFiles::SavePrefer(file, stored).ok());
  samples.Load(carvelle_test::SessionIo().resource_files);
  EXPECT_EQ(samples.Samples().Bytes(), stored);

  // A list the instrument sent is used at the next start, however short.
  const QByteArray small = SampleList({{{2, 3}, 1}});
  ASSERT_TRUE(FolderFiles::SavePrefer(file, small).ok());
  samples.Load(carvelle_test::SessionIo().resource_files);
  EXPECT_EQ(samples.Samples().Bytes(), small);

  QByteArray damaged = stored;
  damaged[3] = 0x0F;
  ASSERT_TRUE(FolderFiles::SavePrefer(file, damaged).ok());
  // The object still holds the small list at this point. A damaged file must lead to the built-in
  // list, not leave the earlier one in place.
  samples.Load(carvelle_test::SessionIo().resource_files);
  EXPECT_EQ(samples.Samples().Bytes(),
            DefaultSampleListData(carvelle_test::SessionIo().resource_files));
}

TEST(SampleCatalog, OffsetsCountsAndTextsOfALaterGroup) {
  std::map<std::pair<int, int>, int> counts;
  for (int c = 0; c < 17; ++c) counts[{0, c}] = 1;
  counts[{1, 0}] = 4;
  SampleCatalog table;
  ASSERT_TRUE(table.LoadSampleData(SampleList(counts)));
  // Seventeen records of group 0 lie ahead: 17 * 64 + 1398 = 2486.
  EXPECT_EQ(table.OffsetSample(1, 0, 0), 2486);
  EXPECT_EQ(table.GetTotalinGroup(1), 4);
  EXPECT_EQ(table.GetTotalinGroup(0), 17);
  // The text for a count of 1 is the same as for a count of 0, so it can't be used to tell whether
  // a category holds a sample; CategoryCount can.
  EXPECT_EQ(table.CategoryCountText(0, 1), "0");  // a count of 1
  EXPECT_EQ(table.CategoryCountText(1, 1), "0");
  EXPECT_EQ(table.CategoryCountText(1, 0), "4");
  EXPECT_EQ(table.SampleNameOneLine(1, 0, 3),
            QString("G1 C0 S3").leftJustified(21) + "  " + QString("line B 3").leftJustified(21));
  // Here the samples are numbered straight through all groups. 0 to 16 are group 0 and 17 to 20
  // group 1, so 21 is the first without a record.
  EXPECT_EQ(table.SampleNameOneLineX(17), table.SampleNameOneLine(1, 0, 0));
  EXPECT_EQ(table.SampleNameOneLineX(21), "");
  // A joined line outside the table is wholly empty, without the two blanks that SampleNameLineB
  // alone would give.
  EXPECT_EQ(table.SampleNameOneLine(41, 0, 0), "");
  EXPECT_EQ(SampleCatalog::SampleNameText(0), "Sample 1");
  const QString report = table.Analize();
  EXPECT_TRUE(report.startsWith("       Group: 0   FACTORY\n\nCat. 0  1. Ambience   \n"));
  // The start in the report is this same running number, 17 for the first sample of group 1.
  EXPECT_TRUE(report.contains("       Group: 1   USER 1\n\nCat. 0  1. Ambience   \n"
                              "              Sample start: 17\n              Sample count: 4\n"));
}

// Starts from a good list in memory and on disk, plus a bank file with a marker text, so that an
// unwanted write to either file is noticed.
class ReceivedSamples : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FolderFiles::SavePrefer(SettingsStore::DataSampleFile(), old_list_).ok());
    ASSERT_TRUE(FolderFiles::SavePrefer(SettingsStore::DataUserFileName(), "old banks").ok());
    samples_.Load(carvelle_test::SessionIo().resource_files);
    ASSERT_EQ(samples_.Samples().Bytes(), old_list_);
  }
  void ExpectUnchanged() const {
    EXPECT_EQ(samples_.Samples().Bytes(), old_list_);
    EXPECT_EQ(FolderFiles::LoadPrefer(SettingsStore::DataSampleFile()), old_list_);
    EXPECT_EQ(FolderFiles::LoadPrefer(SettingsStore::DataUserFileName()), "old banks");
  }
  const QByteArray old_list_ = SampleList({{{0, 0}, 2}});
  CurrentSamples::SampleList samples_;
};

TEST_F(ReceivedSamples, AListIsStoredAndReadBackByteForByte) {
  const QByteArray received = SampleList({{{0, 0}, 3}, {{5, 16}, 2}}, 17);
  ASSERT_TRUE(samples_.Save(carvelle_test::CurrentSession().banks(), received));
  EXPECT_EQ(samples_.Samples().CategoryCount(5, 16), 2);
  EXPECT_EQ(FolderFiles::LoadPrefer(SettingsStore::DataSampleFile()), received);
  EXPECT_TRUE(
      FolderFiles::LoadPrefer(SettingsStore::DataUserFileName()).startsWith("PX______Data>"));
  // Loading again shows that the file alone restores the list, byte for byte.
  samples_.Load(carvelle_test::SessionIo().resource_files);
  EXPECT_EQ(samples_.Samples().Bytes(), received);
}

// A cut or inconsistent list must not replace a good one, on screen or on
// disk: every cut of the count table, and counts that promise more records
// than arrived.
TEST_F(ReceivedSamples, DamagedListsChangeNeitherTheTableNorEitherFile) {
  const QByteArray full = SampleList({{{3, 4}, 2}});
  // Each piece gets an F7 at its end, so it is refused for its length and not for a missing end
  // byte. The longest has 1397 + 1 bytes, one fewer than the smallest complete list.
  for (int cut = 0; cut < 1398; ++cut) {
    SCOPED_TRACE(cut);
    const carvelle::Status saved = samples_.Save(carvelle_test::CurrentSession().banks(),
                                                 full.left(cut) + QByteArray("\xF7", 1));
    EXPECT_FALSE(saved.ok());
    EXPECT_TRUE(saved.reason().startsWith("sample list: ")) << saved.reason().toStdString();
    ExpectUnchanged();
  }
  QByteArray overcounted = full;
  // 34 bytes per group and 2 per category after the 4 header bytes: 4 + 1360 + 32 = 1396, the high
  // half of the last count. Halves carry seven bits, so 0x7F adds 127 * 128 = 16256.
  overcounted[4 + 34 * 40 + 2 * 16] = 0x7F;  // group 40, category 16: 16256 more
  EXPECT_FALSE(samples_.Save(carvelle_test::CurrentSession().banks(), overcounted));
  QByteArray one_short = full;
  // Removes the first record but keeps the F7: the counts ask for two records and one is there.
  one_short.remove(1398, 64);
  EXPECT_FALSE(samples_.Save(carvelle_test::CurrentSession().banks(), one_short));
  ExpectUnchanged();
}

TEST(CurrentSamples, RequestAsksTheInstrumentForItsList) {
  // Keeps the messages instead of sending them, and reports the instrument as present.
  struct Sysex : carvelle::MidiOutput {
    void SendSysex(const QByteArray& message) override { sent.push_back(message); }
    bool InstrumentOnLine() const override { return true; }
    std::vector<QByteArray> sent;
  } midi;

  CurrentSamples::RequestSampleNames(carvelle_test::CurrentSession().questions(), midi);
  // The request goes out once. Its fourth byte is 0x68, where the list that answers it has 0x69.
  EXPECT_EQ(midi.sent, std::vector<QByteArray>{QByteArray("\xF0\x01\x30\x68\xF7", 5)});
}

}  // namespace
