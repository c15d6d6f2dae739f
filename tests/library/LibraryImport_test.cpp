/*
 * Feeds raw bytes and dropped files to LibraryImport and checks what reaches the session's
 * library, what the user is asked and what the user is told. The fixture's Import hands the data
 * on, then turns the returned status and the note into message, so a test can read the library and
 * the message side by side. ScriptedAsker stands in for the user, and DisplayCounter counts
 * announcements over a whole test. Tests that import repeatedly either renew the library between
 * imports or count on the earlier programs still being there.
 */
#include "services/LibraryImport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "services/LibrarySignals.h"
#include "services/ProgramLibrary.h"
#include "services/ProgramMessages.h"
#include "services/SysexImport.h"
#include "support/FreshState.h"
#include "support/ProgramBytes.h"
#include "support/ScriptedAsker.h"
#include "support/SessionForTest.h"

namespace {

// Tests build a record again from the same seed and category and compare it byte for byte with the
// stored one, so the result must depend on these two arguments alone.
ProgramRecord Program(uint32_t seed, int category) {
  ProgramRecord p;
  (void)p.SetData(carvelle_test::PatternProgram(seed));
  p.SetNameA(QString("Sound %1").arg(seed));
  p.SetCat(category);
  return p;
}

// 128 program dumps of bank 1, program k in category k % 31.
QByteArray BankFile() {
  QByteArray file;
  // 128 is 4 * 31 + 4, so categories 0 to 3 get five programs and the other 27 get four.
  for (int k = 0; k < 128; ++k) file += ProgramMessages::FormatPxProgram(Program(k, k % 31), 1, k);
  return file;
}

// Counts the library's announcements of what the library window shows anew.
struct DisplayCounter {
  // The lambdas capture this, so the counter must stay where it was built; its QObject member
  // already rules out copying and moving it.
  explicit DisplayCounter(carvelle::LibrarySignals& announcer) {
    QObject::connect(&announcer, &carvelle::LibrarySignals::CategoriesChanged, &context,
                     [this] { ++cats; });
    QObject::connect(&announcer, &carvelle::LibrarySignals::BankChanged, &context,
                     [this] { ++banks; });
  }
  QObject context;  // ends the connections with the counter
  int cats = 0, banks = 0;
};

class LibraryImportTest : public ::testing::Test {
 protected:
  void SetUp() override { asker.standing = carvelle::Answer::kOk; }
  // An import whose outcome `message` shows as the user would see it: the
  // reason of a refusal or the note of a success.
  carvelle::Status Import(const QByteArray& data) {
    // The note is not cleared here, so a text left by an earlier import is still in it when
    // ImportData starts. ImportData has finished by the time Shown reads the note.
    return Shown(LibraryImport::ImportData(carvelle_test::CurrentSession().questions(), lib,
                                           library, data, &note));
  }
  carvelle::Status Shown(const carvelle::Status& status) {
    // Built from status and note together, so one string serves refusals and successes; the status
    // goes back unchanged for the caller to assert on.
    message = LibraryImport::MessageOf(status, note);
    return status;
  }
  int Total() const {
    int total = 0;
    for (int c = 0; c < 31; ++c) total += lib.CategorySize(c);
    return total;
  }

  ProgramLibrary& lib = carvelle_test::CurrentSession().library();
  carvelle::LibrarySignals& library = carvelle_test::CurrentSession().library_signals();
  // Members are built in the order they are declared, so library has to stand above display, which
  // connects to it.
  DisplayCounter display{library};
  carvelle_test::ScriptedAsker asker{carvelle_test::CurrentSession().questions()};
  QString note;
  QString message;
};

// The dump's bank 2 and slot 17 have no say in where the program lands; the category 9 inside the
// record decides.
TEST_F(LibraryImportTest, SingleProgramsOfEachKindLandInTheirOwnCategoryWithoutAQuestion) {
  const ProgramRecord p = Program(3, 9);
  struct Case {
    const char* name;
    QByteArray data;
  } const cases[] = {
      {"record", p.Data()},
      {"edit-buffer dump", ProgramMessages::FormatPxProgramEdit(p)},
      {"program dump", ProgramMessages::FormatPxProgram(p, 2, 17)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without a renewed library the second case would land at index 1, and Item(0, 9) would still
    // show the first case's program.
    carvelle_test::Renew(carvelle_test::CurrentSession().library());
    ASSERT_TRUE(Import(c.data)) << message.toStdString();
    EXPECT_EQ(lib.Item(0, 9), p.Data());
    EXPECT_EQ(lib.current_category, 9);  // the list follows the new program
  }
  EXPECT_TRUE(asker.asked.empty());
  // The counter runs on across the three cases, so 3 stands for one announcement per import.
  EXPECT_EQ(display.cats, 3);
}

TEST_F(LibraryImportTest, BankFileAsksOnceAndSortsByTheAnswer) {
  const QByteArray bank = BankFile();
  // 600320 bytes are 128 dumps of 4690 bytes.
  ASSERT_EQ(bank.size(), 600320);

  asker.standing = carvelle::Answer::kOk;  // each program by its own category
  ASSERT_TRUE(Import(bank));
  EXPECT_EQ(asker.asked, (std::vector<carvelle::Question>{
                             {"Sort bank programs into corresponding library categories?", carvelle::Choices::kCancelOkNo}}));
  EXPECT_EQ(Total(), 128);
  EXPECT_EQ(lib.CategorySize(0), 5);  // programs 0, 31, 62, 93, 124
  // Program 0 takes index 0 of category 0, so program 31 at index 1 shows that the order of the
  // file is kept within a category.
  EXPECT_EQ(lib.Item(1, 0), Program(31, 0).Data());

  carvelle_test::Renew(carvelle_test::CurrentSession().library());
  lib.current_category = 12;
  asker.standing = carvelle::Answer::kNo;  // all into the current category
  ASSERT_TRUE(Import(bank));
  EXPECT_EQ(lib.CategorySize(12), 128);
  // Program 127 was dumped with category 3 (127 % 31), so a 12 here shows that filing it rewrote
  // the category byte at 413.
  EXPECT_EQ(static_cast<uint8_t>(lib.Item(127, 12)[413]), 12);

  carvelle_test::Renew(carvelle_test::CurrentSession().library());
  asker.standing = carvelle::Answer::kCancel;
  // A leftover text is planted so that the empty message below proves the cancel got rid of it.
  note = "stale";
  EXPECT_TRUE(Import(bank).ok());  // a cancel is no failure ...
  EXPECT_EQ(message, "");          // ... and says nothing
  EXPECT_EQ(Total(), 0);
}

TEST_F(LibraryImportTest, OnlyWholeProgramDumpsAreTakenFromSysEx) {
  const QByteArray first = ProgramMessages::FormatPxProgram(Program(1, 4), 0, 0);
  const QByteArray second = ProgramMessages::FormatPxProgram(Program(2, 4), 0, 1);
  const QByteArray edit = ProgramMessages::FormatPxProgramEdit(Program(3, 4));
  QByteArray damaged = first;
  // The length and both ends of the dump stay as they were, so only a look at the body can tell it
  // is damaged; SysEx data bytes must be below 0x80.
  damaged[100] = static_cast<char>(0x81);  // a body byte with its top bit set

  QByteArray mixed = "stray" + first + QByteArray::fromHex("F0 7E 00 F7") + edit + "junk" + damaged + second;
  ASSERT_TRUE(Import(mixed));
  ASSERT_EQ(lib.CategorySize(4), 2);
  EXPECT_EQ(lib.Item(0, 4), Program(1, 4).Data());
  EXPECT_EQ(lib.Item(1, 4), Program(2, 4).Data());
  // The edit-buffer dump and the four-byte message are passed over without counting as damaged.
  EXPECT_TRUE(message.contains("1 damaged")) << message.toStdString();

  // Edit-buffer dumps alone, or no SysEx at all: nothing added, nothing asked.
  asker.Forget();
  // 5000 bytes also differ from the 4096 of a bare record, so the x data cannot be taken for one.
  const QByteArray refused[] = {edit + edit, QByteArray(5000, 'x'), damaged + damaged};
  for (const QByteArray& data : refused) {
    EXPECT_FALSE(Import(data));
    EXPECT_FALSE(message.isEmpty());
  }
  EXPECT_TRUE(asker.asked.empty());
  // These are the two programs of the mixed import; the refused data added none.
  EXPECT_EQ(Total(), 2);
}

TEST_F(LibraryImportTest, RefusedDataChangesNothingAndSaysWhatWasFound) {
  ProgramLibrary source;
  QByteArray record = Program(5, 3).Data();
  ASSERT_TRUE(source.AddItem(record, 3));
  // The image ends with the tag CATEGORY30, since the last category has an empty default name.
  // Cutting three bytes therefore breaks that tag and leaves the markers and the record whole.
  const QByteArray library_file = source.FileCollect();
  QByteArray wrong_number = ProgramMessages::FormatPxProgram(Program(6, 3), 0, 0);
  wrong_number[3] = 0x03;  // an edit-buffer number in a program dump's length

  // The last case is one byte longer than a record, so it just misses being taken for one.
  struct Case {
    const char* name;
    QByteArray data;
    const char* says;
  } const cases[] = {
      {"damaged library file", library_file.left(library_file.size() - 3), "library file:"},
      {"program dump with another number", wrong_number, "program dump"},
      {"nothing known", QByteArray(4097, 'a'), "4097 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(Import(c.data));
    EXPECT_TRUE(message.contains(c.says)) << message.toStdString();
    EXPECT_EQ(Total(), 0);
  }
  // The whole library file loads, and twice holds every program twice.
  ASSERT_TRUE(Import(library_file));
  ASSERT_TRUE(Import(library_file));
  EXPECT_EQ(lib.CategorySize(3), 2);
  // One announcement for each of the two loads, and none for the refusals before them.
  EXPECT_EQ(display.banks, 2);
}

TEST_F(LibraryImportTest, CategoryAbove30IsNeverAnIndex) {
  // The library has categories 0 to 30, so 200 would point far past them. The program goes to
  // category 0 instead, and the message still names the number that was found.
  const QByteArray record = carvelle_test::WithByte(Program(7, 0).Data(), 413, 200);
  ASSERT_TRUE(Import(record));
  EXPECT_EQ(lib.CategorySize(0), 1);
  EXPECT_EQ(lib.GetCat(0, 0), 0);
  EXPECT_TRUE(message.contains("200")) << message.toStdString();
}

TEST_F(LibraryImportTest, DroppedFileIsImportedAndNewEmptiesButKeepsTheNames) {
  QTemporaryDir folder;
  const QString path = folder.filePath("one.phtx_p");
  {
    // The file is closed at the end of this block, which puts its bytes on the disk before the
    // import opens it.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ProgramMessages::FormatPxProgram(Program(8, 14), 0, 0));
  }
  // An empty path is a success that adds nothing, unlike the path below, whose file does not
  // exist.
  EXPECT_TRUE(Shown(LibraryImport::DropFileToLib(carvelle_test::CurrentSession().questions(), lib,
                                                 library, "", 0, "Library", 0, &note))
                  .ok());
  EXPECT_EQ(Total(), 0);
  EXPECT_FALSE(
      Shown(LibraryImport::DropFileToLib(carvelle_test::CurrentSession().questions(), lib, library,
                                         folder.filePath("missing"), 0, "Library", 0, &note))
          .ok());
  EXPECT_TRUE(message.contains("missing"));
  ASSERT_TRUE(Shown(LibraryImport::DropFileToLib(carvelle_test::CurrentSession().questions(), lib,
                                                 library, path, 0, "Library", 0, &note))
                  .ok());
  EXPECT_EQ(lib.CategorySize(14), 1);

  lib.category_names[14] = "Mine";
  // Removes the records and sets the list back to category 0, but a renamed category keeps its
  // name.
  LibraryImport::DeleteAll(lib, library);
  EXPECT_EQ(Total(), 0);
  EXPECT_EQ(lib.current_category, 0);
  EXPECT_EQ(lib.category_names[14], "Mine");
}

TEST(SysexImport, ExtractKeepsProgramDumpLengthRunsOnly) {
  const QByteArray dump = ProgramMessages::FormatPxProgram(Program(1, 0), 0, 0);
  SysexImport sysex;
  // A run with a second F0 before its F7 is taken whole from the first F0.
  sysex.Extract(QByteArray::fromHex("F0 01") + dump + QByteArray::fromHex("F0 11 F7") + dump);
  // The first run is F0 01 plus the dump, two bytes too long, and the second is only three bytes.
  // The last run alone has the length of a program dump.
  ASSERT_EQ(sysex.Count(), 1);
  EXPECT_EQ(sysex.dump_messages[0], dump);
  EXPECT_EQ(sysex.SysexType(0), SysexImport::kProgramDump);
  // Index 1 is past the single message kept, and asking for its type gives kOther.
  EXPECT_EQ(sysex.SysexType(1), SysexImport::kOther);
}

}  // namespace
