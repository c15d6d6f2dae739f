#include "services/ProgramLibrary.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <utility>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "io/FolderFiles.h"
#include "model/CategoryNames.h"
#include "services/BankNaming.h"
#include "services/LibraryStore.h"
#include "services/ProgramListViews.h"
#include "services/QuitSequence.h"
#include "services/StartSteps.h"
#include "support/KilledChild.h"
#include "support/ProgramBytes.h"
#include "support/QuitAnswers.h"
#include "support/SessionForTest.h"

namespace {

using carvelle_test::PatternProgram;

// A program record with a readable name and category.
QByteArray Record(uint32_t seed, int category, const QString& name = QString()) {
  ProgramRecord p;
  (void)p.SetData(PatternProgram(seed));
  p.SetNameA(name.isEmpty() ? QString("Prog %1").arg(seed) : name);
  p.SetCat(category);
  return p.Data();
}

void Add(ProgramLibrary& lib, uint32_t seed, int category, const QString& name = QString()) {
  QByteArray record = Record(seed, category, name);
  ASSERT_TRUE(lib.AddItem(record, category));
}

QByteArray DefaultNameSection() {
  QByteArray section;
  for (int i = 0; i <= 30; ++i) {
    section += "CATEGORY" + QByteArray::number(i).rightJustified(2, '0') +
               carvelle::DefaultCategoryName(i).toUtf8();
  }
  return section;
}

// Everything a refused load must leave as it was.
QByteArray Snapshot(const ProgramLibrary& lib) { return lib.FileCollect(); }

QString DataFile(const QString& name) { return FolderFiles::PreferFolder() + name; }

void RemoveDataFiles() {
  QDir folder(FolderFiles::PreferFolder());
  // System: a link whose file is gone too.
  for (const QString& name : folder.entryList({"proxlib.ini*"}, QDir::Files | QDir::Dirs | QDir::System)) {
    QFileInfo info(folder.filePath(name));
    if (info.isDir()) {
      QDir(info.filePath()).removeRecursively();
    } else {
      QFile::remove(info.filePath());
    }
  }
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ---- Names of banks, slots and categories ----

TEST(BankNaming, BankAndSlotNamesFollowOneRuleForEveryBank) {
  struct Case {
    int bank;
    const char *shorter, *longer, *button;
  } const cases[] = {
      {-1, "U0", "Bank User 0", "U-0"},       {0, "U1", "Bank User 1", "U-1"},
      {3, "U4", "Bank User 4", "U-4"},        {4, "F1", "Bank Factory 1", "F-1"},
      {5, "F2", "Bank Factory 2", "F-2"},     {7, "F4", "Bank Factory 4", "F-4"},
      {8, "A1", "Bank Add-on 1", "A-1"},      {11, "A4", "Bank Add-on 4", "A-4"},
      {12, "A5", "Bank Add-on 5", "A-5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bank);
    EXPECT_EQ(BankNaming::BankNameShort(c.bank), c.shorter);
    EXPECT_EQ(BankNaming::BankNameLong(c.bank), c.longer);
    EXPECT_EQ(BankNaming::BankNameButtons(c.bank), c.button);
  }
  // The slot label counts slots from 0, unlike the rows of the lists.
  EXPECT_EQ(BankNaming::BankProgNameShort(0, 0), "U1  P 0");
  EXPECT_EQ(BankNaming::FormatBankProg(4, 127), "F1  P 127");
  EXPECT_EQ(LibraryStore::DefaultCategory(29), "Arpeggiator");
  EXPECT_EQ(LibraryStore::DefaultCategory(30), "");
  EXPECT_EQ(LibraryStore::DefaultCategory(-1), "");
  EXPECT_EQ(ProgramListViews::RowHeightOfMode(0), 48);
  EXPECT_EQ(ProgramListViews::RowHeightOfMode(1), 20);
  EXPECT_EQ(ProgramListViews::RowHeightOfMode(7), 32);
}

// ---- Records ----

TEST(ProgramLibrary, AddItemFilesTheRecordUnderItsCategoryAndMarksTheCallersBlock) {
  ProgramLibrary lib;
  QByteArray record = Record(1, 5);
  ASSERT_TRUE(lib.AddItem(record, 12));
  EXPECT_EQ(static_cast<uint8_t>(record[413]), 12);  // the caller's block changed too
  EXPECT_EQ(lib.CategorySize(12), 1);
  EXPECT_EQ(lib.Item(0, 12), record);

  // Neither a wrong size nor a category the library lacks is ever stored.
  const QByteArray before = Snapshot(lib);
  QByteArray shorter = record.left(4095);
  QByteArray good = Record(2, 0);
  EXPECT_FALSE(lib.AddItem(shorter, 3));
  EXPECT_FALSE(lib.AddItem(good, 31));
  EXPECT_FALSE(lib.AddItem(good, -1));
  EXPECT_EQ(Snapshot(lib), before);
}

TEST(ProgramLibrary, DeleteItemsKeepsTheOthersInOrder) {
  ProgramLibrary lib;
  for (uint32_t seed = 0; seed < 4; ++seed) Add(lib, seed, 7);
  lib.DeleteItemS({2, 0, 2, 99}, 7);
  ASSERT_EQ(lib.CategorySize(7), 2);
  EXPECT_EQ(lib.Item(0, 7), Record(1, 7));
  EXPECT_EQ(lib.Item(1, 7), Record(3, 7));
  lib.DeleteItem(2, 7);  // beyond the count: nothing
  EXPECT_EQ(lib.CategorySize(7), 2);
  lib.DeleteItem(0, 7);
  EXPECT_EQ(lib.Item(0, 7), Record(3, 7));
}

TEST(ProgramLibrary, NamesArePaddedCutAndCleanedOfControlBytes) {
  ProgramLibrary lib;
  Add(lib, 1, 2);
  lib.SetName(2, 0, "Ten chars!");
  EXPECT_EQ(lib.GetName(2, 0), "Ten chars!          ");
  lib.SetName(2, 0, "Twenty-five characters xx");
  EXPECT_EQ(lib.GetName(2, 0), "Twenty-five characte");

  QByteArray record = lib.Item(0, 2);
  record[418] = 0;
  record[419] = 19;
  record[420] = 20;
  record[421] = 31;
  lib.ReplaceItem(2, 0, record);
  const QString name = lib.GetName(2, 0);
  EXPECT_EQ(name[0], ' ');
  EXPECT_EQ(name[1], ' ');
  EXPECT_EQ(name[2].unicode(), 20);
  EXPECT_EQ(name[3].unicode(), 31);
  const QByteArray stored = lib.Item(0, 2);  // the blanks are kept in the record
  EXPECT_EQ(stored[418], ' ');
  EXPECT_EQ(stored[419], ' ');
  EXPECT_EQ(stored[420], 20);
}

TEST(ProgramLibrary, RecordsThatDoNotExistReadNeutralAndChangeNothing) {
  ProgramLibrary lib;
  QByteArray arp_and_unison = carvelle_test::FilledProgram(1);
  ASSERT_TRUE(lib.AddItem(arp_and_unison, 4));
  for (int i = 0; i < 2; ++i) Add(lib, 10 + i, 4);
  const QByteArray before = Snapshot(lib);
  struct Case {
    const char* name;
    int category, index;
  } const cases[] = {{"index = count", 4, 3}, {"negative index", 4, -1},
                     {"category 31", 31, 0},  {"negative category", -1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(lib.Item(c.index, c.category).isEmpty());
    EXPECT_EQ(lib.GetName(c.category, c.index), "");
    EXPECT_EQ(lib.GetCat(c.category, c.index), 0);
    EXPECT_FALSE(lib.ArpeggiatorOn(c.category, c.index));
    EXPECT_FALSE(lib.UnisonOn(c.category, c.index));
    lib.SetName(c.category, c.index, "x");
    lib.ReplaceItem(c.category, c.index, Record(9, 4));
    lib.DeleteItem(c.index, c.category);
  }
  EXPECT_EQ(Snapshot(lib), before);
  EXPECT_TRUE(lib.ArpeggiatorOn(4, 0));
  EXPECT_TRUE(lib.UnisonOn(4, 0));
  EXPECT_EQ(lib.GetCat(4, 0), 4);
}

TEST(ProgramLibrary, HasDataLooksAtEveryCategoryAndClearingKeepsTheNames) {
  ProgramLibrary lib;
  EXPECT_FALSE(lib.HasData());
  Add(lib, 1, 30);
  EXPECT_TRUE(lib.HasData());
  lib.category_names[27] = "My FX";
  lib.ClearAll();
  EXPECT_FALSE(lib.HasData());
  EXPECT_EQ(lib.category_names[27], "My FX");
  EXPECT_EQ(lib.category_names[1], "Piano");
}

// ---- The file image ----

TEST(ProgramLibrary, CategoryNamesKeepTwentyBytesOfWholeCharacters) {
  struct Case {
    const char* name;
    QString given;
    bool taken;
    QString kept;
  } const cases[] = {
      {"empty", "", false, ""},
      {"one byte", "X", false, ""},
      {"one two-byte character", QString::fromUtf8("\xC3\x84"), true, QString::fromUtf8("\xC3\x84")},
      {"25 ASCII", "ABCDEFGHIJKLMNOPQRSTUVWXY", true, "ABCDEFGHIJ" "KLMNOPQRST"},
      {"21 bytes ending in a two-byte character", "A" + QString::fromUtf8("\xC3\x84").repeated(10), true,
       "A" + QString::fromUtf8("\xC3\x84").repeated(9)},
      {"a four-byte character across byte 20", QString("B").repeated(18) + QString::fromUtf8("\xF0\x9F\x8E\xB9"),
       true, QString("B").repeated(18)},
      // The library file separates its names with the tags: a name holding
      // one is refused; one the 20-byte cut breaks is kept.
      {"a category tag", "xCATEGORY01", false, ""},
      {"the tag of category 30", "CATEGORY30", false, ""},
      {"a tag past byte 20", "ABCDEFGHIJKLMNCATEGORY01", true, "ABCDEFGHIJKLMNCATEGO"},
      {"a number no category has", "CATEGORY31", true, "CATEGORY31"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramLibrary library;
    EXPECT_EQ(library.SetCategoryName(4, c.given), c.taken);
    EXPECT_EQ(library.category_names[4], c.taken ? c.kept : QString("Pads"));
    EXPECT_LE(library.category_names[4].toUtf8().size(), 20);
  }
  ProgramLibrary library;
  QString why;
  EXPECT_FALSE(library.SetCategoryName(0, "xCATEGORY01", &why));
  EXPECT_TRUE(why.contains("CATEGORY01")) << why.toStdString();
  EXPECT_FALSE(library.SetCategoryName(31, "Name"));
  EXPECT_FALSE(library.SetCategoryName(-1, "Name"));
}

TEST(LibraryFile, EmptyLibraryIsTheMarkersAndTheDefaultNames) {
  ProgramLibrary lib;
  const QByteArray image = lib.FileCollect();
  EXPECT_EQ(image, QByteArray("PX______Libr><PX______Libr") + DefaultNameSection());
  EXPECT_EQ(image.size(), 544);
  EXPECT_TRUE(image.endsWith("CATEGORY30"));
}

TEST(LibraryFile, RecordsAreWrittenInCategoryOrderAndReadBackInPlace) {
  ProgramLibrary lib;
  Add(lib, 1, 5);
  Add(lib, 2, 0);
  Add(lib, 3, 0);
  const QByteArray image = lib.FileCollect();
  ASSERT_EQ(image.size(), 544 + 3 * 4096);
  EXPECT_EQ(image.mid(13, 4096), Record(2, 0));
  EXPECT_EQ(image.mid(13 + 4096, 4096), Record(3, 0));
  EXPECT_EQ(image.mid(13 + 2 * 4096, 4096), Record(1, 5));

  ProgramLibrary copy;
  QString message;
  ASSERT_TRUE(copy.FileLoad(image, &message));
  EXPECT_EQ(message, "");
  EXPECT_EQ(copy.FileCollect(), image);
  // Loading adds: a second load doubles every category.
  ASSERT_TRUE(copy.FileLoad(image));
  EXPECT_EQ(copy.CategorySize(0), 4);
  EXPECT_EQ(copy.Item(2, 0), Record(2, 0));
  EXPECT_EQ(copy.CategorySize(5), 2);
}

TEST(LibraryFile, SaveLoadSaveIsByteIdenticalWhatEverTheNamesHold) {
  ProgramLibrary lib;
  Add(lib, 1, 3, "<PX______Libr");
  Add(lib, 2, 5, "CATEGORY05");
  // A record that starts with the end marker, at a record boundary.
  QByteArray trap = Record(3, 0);
  trap.replace(0, 13, "<PX______Libr");
  ASSERT_TRUE(lib.AddItem(trap, 0));
  // One that starts with the end marker and the first tag: records follow.
  QByteArray tagged = Record(5, 0);
  tagged.replace(0, 23, "<PX______LibrCATEGORY00");
  ASSERT_TRUE(lib.AddItem(tagged, 0));
  Add(lib, 4, 0);
  lib.category_names[27] = QString::fromUtf8("Klänge");
  lib.category_names[30] = "Mine";
  lib.category_names[0] = "";  // reads back as the default name
  const QByteArray image = lib.FileCollect();

  ProgramLibrary copy;
  ASSERT_TRUE(copy.FileLoad(image));
  EXPECT_EQ(copy.CategorySize(0), 3);
  EXPECT_EQ(copy.Item(1, 0), tagged);
  EXPECT_EQ(copy.CategorySize(5), 1);
  EXPECT_EQ(copy.category_names[27], QString::fromUtf8("Klänge"));
  EXPECT_EQ(copy.category_names[30], "Mine");
  EXPECT_EQ(copy.category_names[0], "- Not Assigned -");
  copy.category_names[0] = "";
  EXPECT_EQ(copy.FileCollect(), image);
}

TEST(LibraryFile, CategoryByteAbove30FilesTheRecordUnderNotAssigned) {
  ProgramLibrary source;
  for (uint32_t seed = 1; seed <= 3; ++seed) Add(source, seed, 2);
  QByteArray image = source.FileCollect();
  image[13 + 4096 + 413] = 31;  // the second of three records

  ProgramLibrary lib;
  lib.category_names[4] = "Renamed";
  QString message;
  ASSERT_TRUE(lib.FileLoad(image, &message));
  EXPECT_EQ(lib.CategorySize(2), 2);
  ASSERT_EQ(lib.CategorySize(0), 1);
  EXPECT_EQ(lib.GetCat(0, 0), 0);
  EXPECT_EQ(message, "library file: 1 program had a category number above 30 and was put in "
                     "\"- Not Assigned -\"");
  EXPECT_EQ(lib.category_names[4], "Pads");  // the file's names were read
}

TEST(LibraryFile, ImageWithoutNamesGivesTheDefaultNames) {
  ProgramLibrary source;
  Add(source, 1, 9);
  const QByteArray image = source.FileCollect();
  const QByteArray no_names = image.left(13 + 4096 + 13);

  ProgramLibrary lib;
  lib.category_names[9] = "Renamed";
  ASSERT_TRUE(lib.FileLoad(no_names));
  EXPECT_EQ(lib.category_names[9], "Strings");
  EXPECT_EQ(lib.CategorySize(9), 1);
}

TEST(LibraryFile, DamagedImagesAreRefusedWithAReasonAndChangeNothing) {
  ProgramLibrary source;
  Add(source, 1, 2);
  Add(source, 2, 6);
  source.category_names[6] = "Synths";
  const QByteArray image = source.FileCollect();
  const qsizetype names_at = 13 + 2 * 4096 + 13;

  ProgramLibrary lib;
  Add(lib, 7, 6);
  lib.category_names[6] = "Mine";
  const QByteArray before = Snapshot(lib);
  auto expect_refused = [&](const QByteArray& bytes) {
    QString note = "untouched";
    const carvelle::Status loaded = lib.FileLoad(bytes, &note);
    EXPECT_FALSE(loaded.ok());
    EXPECT_TRUE(loaded.reason().startsWith("library file: ")) << loaded.reason().toStdString();
    EXPECT_EQ(note, "untouched");
    EXPECT_EQ(Snapshot(lib), before);
  };

  // Every truncation. Cutting the names off whole leaves a well-formed
  // image without names, which is allowed; so are cuts inside the last
  // name, which runs to the end of the file (it is empty here).
  for (qsizetype length = 0; length < image.size(); ++length) {
    if (length == names_at) continue;
    SCOPED_TRACE(length);
    expect_refused(image.left(length));
  }
  // One wrong byte in a marker or a tag.
  std::vector<qsizetype> fixed;
  for (qsizetype i = 0; i < 13; ++i) fixed.push_back(i);
  for (qsizetype i = names_at - 13; i < names_at; ++i) fixed.push_back(i);
  for (int c = 0; c <= 30; ++c) {
    const qsizetype tag = image.indexOf("CATEGORY" + QByteArray::number(c).rightJustified(2, '0'), names_at);
    ASSERT_GE(tag, 0);
    for (qsizetype i = tag; i < tag + 10; ++i) fixed.push_back(i);
  }
  for (const qsizetype i : fixed) {
    SCOPED_TRACE(i);
    QByteArray damaged = image;
    damaged[i] = static_cast<char>(damaged[i] ^ 0x20);
    expect_refused(damaged);
  }
  // A payload that is not whole records, and one without any record.
  QByteArray partial = image;
  partial.insert(names_at - 13, QByteArray(100, 'x'));
  expect_refused(partial);
  expect_refused(ProgramLibrary().FileCollect());
}

TEST(LibraryFile, CutBetweenTagsNeedsBothInOrder) {
  struct Case {
    const char* text;
    const char* expected;
  } const cases[] = {
      {"abc<S>middle<E>rest", "middle"},
      {"<S><E>", ""},
      {"<E>xx<S>yy", ""},         // end before start
      {"<S>no end", ""},          // no end tag
      {"<E>x<S>y<E>z", "y"},      // the first end tag counts from the fifth byte
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ProgramLibrary::GetDataFromBlock("<S>", "<E>", c.text), QByteArray(c.expected));
  }
}

// ---- The automatic copy ----

class AutomaticCopy : public ::testing::Test {
 protected:
  void SetUp() override { RemoveDataFiles(); }
  void TearDown() override { RemoveDataFiles(); }
  ProgramLibrary& lib = carvelle_test::CurrentSession().library();
};

TEST_F(AutomaticCopy, QuitAndStartBringBackRecordsAndRenamedCategories) {
  ASSERT_TRUE(LibraryStore::CreateLibrary(lib));  // first start: no file
  Add(lib, 1, 27);
  lib.category_names[27] = "Noises";
  // The whole editor names categories from the library's names.
  ProgramRecord noise;
  noise.SetCat(27);
  EXPECT_EQ(noise.Category(lib.category_names), "Noises");
  ASSERT_TRUE(LibraryStore::SaveLibrary(lib));
  const QByteArray saved = ReadAll(DataFile("proxlib.ini"));

  ASSERT_TRUE(LibraryStore::CreateLibrary(lib));
  EXPECT_EQ(lib.CategorySize(27), 1);
  EXPECT_EQ(lib.category_names[27], "Noises");

  // An empty library keeps its names too.
  lib.ClearAll();
  ASSERT_TRUE(LibraryStore::SaveLibrary(lib));
  EXPECT_EQ(ReadAll(DataFile("proxlib.ini.bak")), saved);  // one previous copy kept
  ASSERT_TRUE(LibraryStore::CreateLibrary(lib));
  EXPECT_FALSE(lib.HasData());
  EXPECT_EQ(lib.category_names[27], "Noises");
}

// A quit killed while it keeps the previous copy or writes the library:
// before it links the library to a new name, between that link and the
// rename that puts it over proxlib.ini.bak, and while the new library is
// written. At each moment proxlib.ini.bak is one whole copy, byte for byte
// (the one before the quit, or the library the quit began with), the
// library is as the quit found it, and the next start removes the
// temporary file the kill left.
TEST_F(AutomaticCopy, QuitKilledWhileKeepingThePreviousCopyLeavesItWhole) {
  using carvelle_test::KillAt;
  if (!carvelle_test::CanKillAtSystemCalls()) GTEST_SKIP() << "no system call filter here";
  ProgramLibrary older_library;
  Add(older_library, 1, 3);
  ProgramLibrary found_library;
  Add(found_library, 2, 4);
  Add(found_library, 3, 5);
  const QByteArray older = older_library.FileCollect();
  const QByteArray found = found_library.FileCollect();
  // Which copy a file holds, in words.
  const auto held = [&](const QString& name) -> std::string {
    QFile file(DataFile(name));
    if (!file.open(QIODevice::ReadOnly)) return "no file";
    const QByteArray bytes = file.readAll();
    return bytes == older ? "the older copy" : bytes == found ? "the library found" : "other bytes";
  };
  const auto files = [] {
    return QDir(FolderFiles::PreferFolder()).entryList({"proxlib.ini*"}, QDir::Files);
  };
  const QRegularExpression temporary_backup(QStringLiteral("^proxlib\\.ini\\.bak\\.[A-Za-z]{6}$"));
  // Files of an earlier run: an hour old, as the next start sees them.
  const auto age = [] {
    for (const QString& name :
         QDir(FolderFiles::PreferFolder()).entryList({"proxlib.ini*"}, QDir::Files)) {
      QFile file(DataFile(name));
      ASSERT_TRUE(file.open(QIODevice::ReadWrite));
      ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                   QFileDevice::FileModificationTime));
    }
  };
  struct Case {
    const char* name;
    KillAt at;
    const char* backup;     // what proxlib.ini.bak holds after the kill
    bool temporary_backup;  // whether the new copy was left under its temporary name
  } const cases[] = {
      {"before the link", KillAt::kLink, "the older copy", false},
      {"between the link and the rename", KillAt::kRename, "the older copy", true},
      {"while the new library is written", KillAt::kSync, "the library found", false},
  };
  QuitSequence::Steps& quit = carvelle_test::CurrentSession().quit_steps();
  for (int i = 0; i < QuitSequence::kQuitStepCount; ++i) {
    QuitSequence::SetQuitStep(quit, static_cast<QuitSequence::QuitStep>(i), {});
  }
  LibraryStore::WireStartAndQuit(carvelle_test::CurrentSession().start_steps(), quit, lib);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RemoveDataFiles();
    for (const auto& [name, bytes] :
         {std::pair{"proxlib.ini.bak", older}, std::pair{"proxlib.ini", found}}) {
      QFile file(DataFile(name));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      ASSERT_EQ(file.write(bytes), bytes.size());
    }
    age();
    ASSERT_TRUE(LibraryStore::CreateLibrary(lib));
    Add(lib, 4, 6);  // something for the quit to save

    ASSERT_TRUE(carvelle_test::RunKilledAt(c.at, [] { (void)carvelle_test::QuitAnswering(); }));

    EXPECT_EQ(held("proxlib.ini.bak"), c.backup);
    EXPECT_EQ(held("proxlib.ini"), "the library found");
    EXPECT_EQ(files().indexOf(temporary_backup) >= 0, c.temporary_backup);
    // The next start.
    age();
    (void)StartSteps::RemoveSaveLeftovers();
    EXPECT_EQ(files().join(' ').toStdString(), "proxlib.ini proxlib.ini.bak");
    EXPECT_EQ(held("proxlib.ini.bak"), c.backup);
    ASSERT_TRUE(LibraryStore::CreateLibrary(lib));
    EXPECT_EQ(lib.FileCollect(), found);
  }
}

// A write that failed after the previous copy was kept leaves
// proxlib.ini.bak a second name of the library itself; the next quit keeps
// that copy, writes the library and leaves no other name behind.
TEST_F(AutomaticCopy, QuitAfterAFailedWriteKeepsTheCopyAndLeavesNoOtherName) {
  ASSERT_TRUE(LibraryStore::CreateLibrary(lib));
  Add(lib, 1, 3);
  ASSERT_TRUE(LibraryStore::SaveLibrary(lib));
  const QByteArray first = ReadAll(DataFile("proxlib.ini"));
  ASSERT_EQ(::link(QFile::encodeName(DataFile("proxlib.ini")).constData(),
                   QFile::encodeName(DataFile("proxlib.ini.bak")).constData()),
            0);

  Add(lib, 2, 3);
  ASSERT_TRUE(LibraryStore::SaveLibrary(lib));
  EXPECT_EQ(ReadAll(DataFile("proxlib.ini.bak")), first);
  EXPECT_EQ(ReadAll(DataFile("proxlib.ini")), lib.FileCollect());
  EXPECT_EQ(QDir(FolderFiles::PreferFolder())
                .entryList({"proxlib.ini*"}, QDir::Files)
                .join(' ')
                .toStdString(),
            "proxlib.ini proxlib.ini.bak");
}

// A library kept elsewhere, with proxlib.ini a link to it: the quit writes
// the new library into that file (the link stays a link), and
// proxlib.ini.bak holds the library as it was before, with its time, both
// where the file system makes second names and where it refuses them (then
// the previous copy is a copy). A quit killed while it copies leaves only a
// name the next start removes. No other name is left in either folder.
TEST_F(AutomaticCopy, ThePreviousCopyOfALinkedLibraryHoldsTheOlderBytes) {
  using carvelle_test::KillAt;
  if (!carvelle_test::CanKillAtSystemCalls()) GTEST_SKIP() << "no system call filter here";
  ProgramLibrary older_library;
  Add(older_library, 1, 3);
  const QByteArray older = older_library.FileCollect();
  const QDateTime older_time = QDateTime::currentDateTime().addSecs(-3600);
  struct Case {
    const char* name;
    bool refused;  // linking refused
    bool killed;   // killed at the first sync: while the copy is forced to the disk
  } const cases[] = {
      {"linking works", false, false},
      {"linking refused", true, false},
      {"linking refused, killed while copying", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RemoveDataFiles();
    const QStringList data_files_before = QDir(FolderFiles::PreferFolder()).entryList(QDir::Files | QDir::Hidden);
    QTemporaryDir elsewhere;
    const QString users_file = elsewhere.path() + "/my-library.ini";
    {
      QFile file(users_file);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      ASSERT_EQ(file.write(older), older.size());
      ASSERT_TRUE(file.flush());
      ASSERT_TRUE(file.setFileTime(older_time, QFileDevice::FileModificationTime));
    }
    ASSERT_TRUE(QFile::link(users_file, DataFile("proxlib.ini")));
    ASSERT_TRUE(LibraryStore::CreateLibrary(lib));
    ASSERT_EQ(lib.FileCollect(), older);
    Add(lib, 2, 4);
    const QByteArray newer = lib.FileCollect();

    const auto save = [this] {
      const carvelle::Status saved = LibraryStore::SaveLibrary(lib);
      if (!saved.ok()) std::fprintf(stderr, "%s\n", qPrintable(saved.reason()));
      return saved.ok();
    };
    if (!c.refused) {
      ASSERT_TRUE(save());
    } else if (!c.killed) {
      ASSERT_TRUE(carvelle_test::RunRefusing(KillAt::kLink, std::nullopt, save));
    } else {
      ASSERT_TRUE(carvelle_test::RunRefusing(KillAt::kLink, KillAt::kSync, save));
      // The copy was cut short under a temporary name; the next start (an
      // hour later) removes it.
      const QStringList cut_short = QDir(FolderFiles::PreferFolder()).entryList({"proxlib.ini.bak.*"}, QDir::Files);
      ASSERT_EQ(cut_short.size(), 1);
      EXPECT_TRUE(QRegularExpression(QStringLiteral("^proxlib\\.ini\\.bak\\.[A-Za-z]{6}$")).match(cut_short[0]).hasMatch());
      {
        QFile file(DataFile(cut_short[0]));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
      }
      (void)StartSteps::RemoveSaveLeftovers();
    }

    const QFileInfo link(DataFile("proxlib.ini"));
    EXPECT_TRUE(link.isSymLink());
    EXPECT_EQ(link.symLinkTarget(), QFileInfo(users_file).absoluteFilePath());
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"my-library.ini"});
    QStringList added = QDir(FolderFiles::PreferFolder()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : data_files_before) added.removeAll(name);
    if (c.killed) {
      EXPECT_EQ(ReadAll(users_file), older);
      EXPECT_EQ(added, QStringList{"proxlib.ini"});
      continue;
    }
    EXPECT_EQ(ReadAll(users_file), newer);
    const QFileInfo backup(DataFile("proxlib.ini.bak"));
    EXPECT_FALSE(backup.isSymLink());
    EXPECT_EQ(ReadAll(backup.filePath()), older);
    EXPECT_EQ(backup.lastModified().toSecsSinceEpoch(), older_time.toSecsSinceEpoch());
    EXPECT_EQ(added, (QStringList{"proxlib.ini", "proxlib.ini.bak"}));
  }
  RemoveDataFiles();
}

TEST_F(AutomaticCopy, UnusableCopyIsSetAsideReportedAndSurvivesTheNextQuit) {
  struct Case {
    const char* name;
    QByteArray bytes;
  } const cases[] = {
      {"99 bytes", QByteArray(99, 'z')},
      {"100 bytes", QByteArray(100, 'z')},
      {"cut short", ProgramLibrary().FileCollect().left(400)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RemoveDataFiles();
    {
      QFile file(DataFile("proxlib.ini"));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(c.bytes);
    }
    const carvelle::Status created = LibraryStore::CreateLibrary(lib);
    EXPECT_FALSE(created.ok());
    EXPECT_TRUE(created.reason().contains("proxlib.ini.damaged")) << created.reason().toStdString();
    EXPECT_FALSE(lib.HasData());

    Add(lib, 1, 3);
    const carvelle::Status saved = LibraryStore::SaveLibrary(lib);
    ASSERT_TRUE(saved.ok()) << saved.reason().toStdString();
    EXPECT_EQ(ReadAll(DataFile("proxlib.ini.damaged")), c.bytes);
    EXPECT_EQ(ReadAll(DataFile("proxlib.ini")), lib.FileCollect());
  }
}

// The start-up load read on a worker gives what the load at once gives;
// whatever reads or changes the library meanwhile waits for it, and what it
// adds comes after the file's records.
TEST_F(AutomaticCopy, BackgroundLoadGivesTheSameLibraryAndCommandsWaitForIt) {
  ProgramLibrary stored;
  for (int k = 0; k < 5; ++k) Add(stored, 10 + k, k % 2 == 0 ? 3 : 8);
  ASSERT_TRUE(stored.SetCategoryName(8, "Pads kept"));
  const QByteArray good = stored.FileCollect();
  struct Case {
    const char* name;
    QByteArray bytes;  // empty: no file
    std::function<void(ProgramLibrary&)> command;
    int in_3;  // records in category 3 after the command
    QString last_in_3;
  } const cases[] = {
      {"good copy, a record added", good, [](ProgramLibrary& l) { Add(l, 99, 3); }, 4, "Prog 99"},
      {"good copy, a file loaded", good, [&](ProgramLibrary& l) { ASSERT_TRUE(l.FileLoad(good)); },
       6, "Prog 14"},
      {"good copy, quit", good,
       [](ProgramLibrary& l) { ASSERT_TRUE(LibraryStore::SaveLibrary(l)); }, 3, "Prog 14"},
      {"damaged copy", good.left(good.size() - 400),
       [](ProgramLibrary& l) { (void)l.CategorySize(0); }, 0, ""},
      {"no copy", QByteArray(), [](ProgramLibrary& l) { (void)l.HasData(); }, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto put = [&] {
      RemoveDataFiles();
      if (c.bytes.isEmpty()) return;
      QFile file(DataFile("proxlib.ini"));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(c.bytes);
    };
    put();
    const carvelle::Status at_once = LibraryStore::CreateLibrary(lib);
    put();
    ASSERT_TRUE(LibraryStore::BeginLibrary(lib));
    EXPECT_TRUE(lib.LoadPending());
    lib.StartReading();
    c.command(lib);
    EXPECT_FALSE(lib.LoadPending());
    const carvelle::Status result = lib.TakeLoadResult();
    EXPECT_EQ(result.ok(), at_once.ok());
    EXPECT_EQ(result.reason(), at_once.reason());
    EXPECT_TRUE(lib.TakeLoadResult().ok());  // told once
    EXPECT_EQ(QFile::exists(DataFile("proxlib.ini.damaged")), !at_once.ok());
    ASSERT_EQ(lib.CategorySize(3), c.in_3);
    if (c.in_3 > 0) {
      EXPECT_EQ(lib.GetName(3, c.in_3 - 1).trimmed(), c.last_in_3);
    }
    EXPECT_EQ(lib.category_names[8],
              c.bytes == good ? QString("Pads kept") : LibraryStore::DefaultCategory(8));
    // Nothing new: the quit wrote nothing, so kept no previous copy.
    EXPECT_FALSE(QFile::exists(DataFile("proxlib.ini.bak")));
  }
}

TEST_F(AutomaticCopy, UnreadableCopyIsSetAside) {
  ASSERT_TRUE(QDir().mkpath(DataFile("proxlib.ini")));  // a folder cannot be read as a file
  const carvelle::Status created = LibraryStore::CreateLibrary(lib);
  EXPECT_FALSE(created.ok());
  EXPECT_TRUE(created.reason().contains("could not be read")) << created.reason().toStdString();
  EXPECT_TRUE(QFileInfo(DataFile("proxlib.ini.damaged")).isDir());
}

TEST_F(AutomaticCopy, FailedQuitWriteIsReportedAndTheOtherStepsStillRun) {
  ASSERT_TRUE(LibraryStore::CreateLibrary(lib));
  Add(lib, 1, 3);
  ASSERT_TRUE(QDir().mkpath(DataFile("proxlib.ini")));  // the write cannot replace a folder

  LibraryStore::WireStartAndQuit(carvelle_test::CurrentSession().start_steps(),
                                 carvelle_test::CurrentSession().quit_steps(), lib);
  bool phantom_saved = false;
  QuitSequence::SetQuitStep(carvelle_test::CurrentSession().quit_steps(),
                            QuitSequence::QuitStep::kSavePhantomBanks, [&] {
                              phantom_saved = true;
                              return carvelle::Status::Ok();
                            });
  const carvelle_test::QuitOutcome quit = carvelle_test::QuitAnswering();
  const QStringList& reported = quit.failures;
  EXPECT_FALSE(quit.stays);
  EXPECT_TRUE(phantom_saved);
  ASSERT_EQ(reported.size(), 1);
  EXPECT_TRUE(reported[0].startsWith("library: ")) << reported[0].toStdString();
}

}  // namespace
