
/*
 * Checks label formatting, clamping, double-click detection, whole-file reads and writes, and the
 * category menu. The first three work on plain values, mostly from tables whose rows name
 * themselves in a failure message. The file tests use fixed names in the preference folder, so
 * they clear their files before they start and again at the end. The menu test runs on the current
 * session with a scripted user in place of a person, and it puts the banks and settings back
 * afterwards because later tests share that session.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "format/Clamping.h"
#include "io/FolderFiles.h"
#include "io/ResourceFiles.h"
#include "model/BankNames.h"
#include "model/MenuItem.h"
#include "model/ProgramBanks.h"
#include "services/CategoryPopUp.h"
#include "services/DataFiles.h"
#include "services/DoubleClick.h"
#include "services/SettingsStore.h"
#include "services/StartSteps.h"
#include "support/FreshState.h"
#include "support/ScriptedMenus.h"
#include "support/SessionForTest.h"

namespace {

// A bank from 0 to 11 becomes a letter with a digit, followed by the program counted from one: {5,
// 4} is the second F bank and the fifth program, hence "F2  P5". The banks 12 and -1 fall outside
// that scheme and give just the one-based number, padded with zeros to three digits but not cut,
// so 3 gives "004" and 999 gives "1000".
TEST(BankNames, SlotAndBankLabels) {
  struct Case {
    int64_t bank, program;
    const char* label;
  } const cases[] = {
      {0, 0, "U1  P1"},  {0, 4, "U1  P5"},  {5, 4, "F2  P5"}, {7, 99, "F4  P100"},
      {11, 4, "A4  P5"}, {12, 3, "004"},    {-1, 127, "128"}, {12, 999, "1000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(carvelle::FormatPrg(c.bank, c.program), c.label);
  }
  EXPECT_EQ(carvelle::FormatBank(0), "USER 1");
  EXPECT_EQ(carvelle::FormatBank(3), "USER 4");
  EXPECT_EQ(carvelle::FormatBank(4), "FACTORY 1");
  EXPECT_EQ(carvelle::FormatBank(7), "FACTORY 4");
  // Outside 0..7 the bank name is empty, although FormatPrg above still labels bank 11 as A4.
  EXPECT_EQ(carvelle::FormatBank(8), "");
  EXPECT_EQ(carvelle::FormatBank(-1), "");
}

TEST(Clamping, ClampsAndFixedLengthTexts) {
  // The arguments are value, minimum and maximum. Here the limits contradict each other: 5 is
  // above the maximum 0, yet the result is 10.
  EXPECT_EQ(carvelle::AssertSize(5, 10, 0), 10);  // minimum wins
  EXPECT_EQ(carvelle::AssertSize(-3, 0, 100), 0);
  EXPECT_EQ(carvelle::AssertSize(120, 0, 100), 100);
  EXPECT_EQ(carvelle::AssertSize(50, 0, 100), 50);
  // The result has exactly the asked length: spaces fill a short text on the right, and a long one
  // loses its tail.
  EXPECT_EQ(carvelle::AssertString("abc", 5), "abc  ");
  EXPECT_EQ(carvelle::AssertString("abcdef", 4), "abcd");
  EXPECT_EQ(carvelle::AssertString("abcd", 4), "abcd");
  EXPECT_EQ(carvelle::AssertString("abc", 0), "");
}

// A press counts when it is close to the previous one in both place and time: one pixel off on
// each axis after 20 ticks passes, while two pixels or 30 ticks fail. A double click uses up its
// pair, so in the last row the press at 1010 is single though it follows by 5 ticks, and the one
// at 1015 pairs with it.
TEST(DoubleClick, SecondPressNearAndSoonIsADoubleClick) {
  struct Press {
    int64_t x, y, ticks;
    bool double_click;
  };
  struct Case {
    const char* name;
    std::vector<Press> presses;
  } const cases[] = {
      {"one pixel off, 20 ticks", {{10, 10, 1000, false}, {11, 9, 1020, true}}},
      {"two pixels off", {{10, 10, 1000, false}, {12, 10, 1010, false}}},
      {"30 ticks apart", {{10, 10, 1000, false}, {10, 10, 1030, false}}},
      {"third quick press starts anew",
       {{10, 10, 1000, false}, {10, 10, 1005, true}, {10, 10, 1010, false}, {10, 10, 1015, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // This record carries what one press leaves for the next, so the presses of a row must run in
    // order on the same one. A new record for each row keeps the rows independent.
    DoubleClick::LastPress last;
    for (const Press& p : c.presses)
      EXPECT_EQ(DoubleClick::IsDoubleClickAt(last, p.x, p.y, p.ticks), p.double_click);
  }
}

TEST(DataFiles, WholeFileReadsAndWrites) {
  const QString name = "shell_block.prfn";
  QFile::remove(FolderFiles::PreferFolder() + name);
  EXPECT_EQ(FolderFiles::LoadPrefer(name), QByteArray());
  // Old content in the buffer shows that the load empties it rather than leaving it untouched.
  QByteArray read("stale");
  EXPECT_TRUE(DataFiles::PreferenceFileLoadBin(name, &read));  // missing: empty, not a failure
  EXPECT_EQ(read, QByteArray());

  // The longer file goes first so that the second save has to shorten it; otherwise 98 of the old
  // bytes would follow the two new ones.
  ASSERT_TRUE(FolderFiles::SavePrefer(name, QByteArray(100, 'x')));
  // The length must be given because the first byte is zero: built from the pointer alone, the
  // array would end there and be empty.
  ASSERT_TRUE(FolderFiles::SavePrefer(name, QByteArray("\x00\xFF", 2)));
  EXPECT_EQ(FolderFiles::LoadPrefer(name), QByteArray("\x00\xFF", 2));  // nothing of the old left

  // Saving no bytes still creates the file. Loading it gives the same success and empty result as
  // a missing file, so the existence check below is what tells the two apart.
  ASSERT_TRUE(DataFiles::PreferenceFileSaveBin(name, QByteArray()));
  read = "stale";
  EXPECT_TRUE(DataFiles::PreferenceFileLoadBin(name, &read));
  EXPECT_EQ(read, QByteArray());
  EXPECT_TRUE(QFile::exists(FolderFiles::PreferFolder() + name));
  EXPECT_TRUE(FolderFiles::PreferFolder().endsWith("/Carvelle/"));
  QFile::remove(FolderFiles::PreferFolder() + name);
}

}  // namespace

namespace {

TEST(CategoryPopUp, CategoryMenuGoesToTheDialogOrTheStoredProgram) {
  carvelle_test::CurrentSession().settings() = SettingsStore::Files{};
  {
    // The scripted user answers menus with its tag for as long as it lives; the braces end this
    // one before the next is made.
    carvelle_test::ScriptedMenus user;
    user.tag = 3;
    EXPECT_EQ(
        CategoryPopUp::PopCatMenu(carvelle_test::CurrentSession().questions(),
                                  carvelle_test::CurrentSession().library().category_names, 0),
        3);
    EXPECT_EQ(user.last.Items().size(), 30u);  // categories 0..29

    // Add-on bank: no menu at all
    carvelle::MidiOutput& output = carvelle_test::CurrentSession().output();
    carvelle::Questions& questions = carvelle_test::CurrentSession().questions();
    carvelle::BankListSignals& bank_lists = carvelle_test::CurrentSession().bank_signals();
    const carvelle::CategoryNames& names = carvelle_test::CurrentSession().library().category_names;
    EXPECT_EQ(CategoryPopUp::PopSlotCategoryMenu(
                  carvelle_test::CurrentSession().banks(),
                  carvelle_test::CurrentSession().edit_buffer().undo_history(), questions, output,
                  bank_lists, names, 9, 0),
              std::nullopt);
    EXPECT_EQ(CategoryPopUp::PopSlotCategoryMenu(
                  carvelle_test::CurrentSession().banks(),
                  carvelle_test::CurrentSession().edit_buffer().undo_history(), questions, output,
                  bank_lists, names, 12, 0),
              std::nullopt);
    // The one menu counted is the direct PopCatMenu call above; banks 9 and 12 added none.
    EXPECT_EQ(user.shown, 1);

    ProgramRecord& stored = carvelle_test::CurrentSession().banks()[1][5];
    // The slot gets the basic program first, so the category is written into a filled record.
    stored.InitializeFrom(BasicProgramA(carvelle_test::SessionIo().resource_files));
    EXPECT_EQ(CategoryPopUp::PopSlotCategoryMenu(
                  carvelle_test::CurrentSession().banks(),
                  carvelle_test::CurrentSession().edit_buffer().undo_history(), questions, output,
                  bank_lists, names, 1, 5),
              3);
    // The chosen category is not just returned but also stored in byte 413 of the program.
    EXPECT_EQ(stored.Data()[413], 3);
  }
  {
    carvelle_test::ScriptedMenus user;
    user.tag = -1;  // dismissed
    EXPECT_EQ(
        CategoryPopUp::PopCatMenu(carvelle_test::CurrentSession().questions(),
                                  carvelle_test::CurrentSession().library().category_names, 0),
        std::nullopt);
  }
  // Slot 5 of bank 1 was changed above, so the banks are renewed for the tests that follow.
  carvelle_test::Renew(carvelle_test::CurrentSession().banks());
  carvelle_test::CurrentSession().settings() = SettingsStore::Files{};
}

}  // namespace

namespace {

TEST(DataFiles, DamagedFileIsKeptAsideNeverOverwritten) {
  const QString name = "zizirar_i_user.dat";
  const QString folder = FolderFiles::PreferFolder();
  // The trailing * also catches files whose names merely begin with this one.
  for (const QString& leftover : QDir(folder).entryList({name + "*"})) QFile::remove(folder + leftover);
  // A failed call must leave the output path alone, which a preset text makes visible.
  QString untouched = "untouched";
  const carvelle::Status missing = FolderFiles::SetAside(name, &untouched);  // nothing there
  EXPECT_FALSE(missing.ok());
  EXPECT_TRUE(missing.reason().contains(name)) << missing.reason().toStdString();
  EXPECT_EQ(untouched, "untouched");

  QString first, second;
  ASSERT_TRUE(FolderFiles::SavePrefer(name, "truncated"));
  ASSERT_TRUE(FolderFiles::SetAside(name, &first));
  ASSERT_TRUE(FolderFiles::SavePrefer(name, "again"));
  // The second file has the same name as the first, so it must be given a different path when set
  // aside.
  ASSERT_TRUE(FolderFiles::SetAside(name, &second));
  EXPECT_NE(first, second);
  // Setting aside moves the file, so the original name is free again.
  EXPECT_FALSE(QFile::exists(folder + name));
  // The first copy is read after the second was made, to show that it still holds its own bytes
  // and not "again".
  QFile kept(first);
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), "truncated");
  QFile::remove(first);
  QFile::remove(second);
}

}  // namespace
