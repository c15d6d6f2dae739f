// The bank data files of the data folder and the all-banks data file: the
// tag cutter, the stored files' load with fallbacks, the quit-time writes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>

#include "format/ResourceLayouts.h"
#include "io/FolderFiles.h"
#include "io/ResourceFiles.h"
#include "model/ProgramBanks.h"
#include "services/FileLoading.h"
#include "services/QuitSequence.h"
#include "support/FileRig.h"
#include "support/FileSizeLimit.h"
#include "support/FreshState.h"
#include "support/ProgramBytes.h"
#include "support/QuitAnswers.h"
#include "support/SessionForTest.h"

using carvelle_test::FileRig;
using carvelle_test::PatternProgram;

namespace {

// Both tags are 13 bytes long, which is why offsets of 13 recur below: the first program in a
// file's text starts at byte 13.
const QByteArray kStart = "PX______Data>";
const QByteArray kEnd = "<PX______Data";
// Four banks of 128 programs at 4096 bytes: 4 * 128 * 4096 = 2097152. With the two 13-byte tags a
// whole file is 2097178 bytes.
constexpr int kPayload = 2097152;

// The session's stored bank and snapshot files.
FileLoading::StoredFiles& OnDisk() { return carvelle_test::CurrentSession().stored_files(); }

// Bank and slot count from zero. Banks 0 to 3 are the User banks, 4 to 7 the Factory banks and 8
// to 11 the add-on banks, with slots 0 to 127 in a bank.
QByteArray Stored(int bank, int slot) {
  return carvelle_test::CurrentSession()
      .banks()[static_cast<size_t>(bank)][static_cast<size_t>(slot)]
      .Data();
}

// Compares the stored bytes slot by slot and stops at the first difference.
bool BanksEqual(int a, int b) {
  for (int slot = 0; slot < 128; ++slot) {
    if (Stored(a, slot) != Stored(b, slot)) return false;
  }
  return true;
}

// A file that is missing or cannot be opened gives an empty array, the same as a file of zero
// bytes. The name is appended directly, so the folder path has to end in a separator.
QByteArray DataFile(const QString& name) {
  QFile file(FolderFiles::PreferFolder() + name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An ASSERT may only stand in a function returning void, and its failure leaves this helper alone:
// the calling test records the failure but runs on.
void WriteDataFile(const QString& name, const QByteArray& bytes) {
  ASSERT_TRUE(FolderFiles::SavePrefer(name, bytes));
}

// Sets or clears the file system's immutable flag of a file; false when the
// file system (or the user) cannot.
bool SetImmutable(const QString& path, bool on) {
  // The flag requests work on an open descriptor, and read access is enough for them, so a file
  // that is already immutable can still be opened here to clear the flag.
  const int fd = ::open(path.toLocal8Bit().constData(), O_RDONLY);
  if (fd < 0) return false;
  int flags = 0;
  bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  if (ok) {
    // The flags just read are changed in one bit and written back, so the file's other attributes
    // stay as they were.
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  }
  ::close(fd);
  return ok;
}

}  // namespace

TEST(GetDataFromFile, EdgeCases) {
  // A dump of 4688 bytes: F0, 4686 bytes of content, F7. The expected payload is therefore mid(1,
  // 4686).
  const QByteArray edit_dump = QByteArray(1, '\xF0') + QByteArray(4686, 'x') + '\xF7';
  struct Case {
    const char* what;
    QByteArray start, end, source, payload;
  };
  // The 16 filler bytes put an end tag beyond byte 15, so those empty results come from the order
  // of the tags or the lack of a start tag, not from the rule that ignores early end tags. In
  // "first end tag wins" the tag begins at 13 + 2 = 15, the earliest position that has to count.
  // In the last case the F7 at byte 2 is passed over and stays in the payload, which runs up to
  // the F7 at byte 23.
  const Case cases[] = {
      {"tags around", kStart, kEnd, kStart + "abc" + kEnd, "abc"},
      {"bytes outside the tags", kStart, kEnd, "zz" + kStart + "abc" + kEnd + "yy", "abc"},
      {"tags side by side", kStart, kEnd, kStart + kEnd, ""},
      {"end tag first", kStart, kEnd, "0123456789abcdef" + kEnd + kStart + "abc" + kEnd, ""},
      {"no start tag", kStart, kEnd, "0123456789abcdef" + kEnd, ""},
      {"no end tag", kStart, kEnd, kStart + "abcdefghijklmnopqrstuvwxyz", ""},
      {"first end tag wins", kStart, kEnd, kStart + "ab" + kEnd + "cd" + kEnd, "ab"},
      {"edit dump between F0 and F7", "\xF0", "\xF7", edit_dump, edit_dump.mid(1, 4686)},
      {"F7 before byte 15 is no end", "\xF0", "\xF7",
       QByteArray::fromHex("F001F7") + QByteArray(20, 'q') + '\xF7',
       QByteArray::fromHex("01F7") + QByteArray(20, 'q')},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FileLoading::GetDataFromFile(c.start, c.end, c.source), c.payload)
        << c.what;
  }
}

// Writes the four User banks to text, loads that text into renewed banks and writes it again.
// Equal texts show that neither direction changes a byte or moves a program.
TEST(BankDataFile, RoundTripIsByteForByte) {
  FileRig rig;
  // FillBank gives slot s the pattern numbered base + s. With bases 1000, 2000, 3000 and 4000 the
  // numbers of two banks never overlap, so a program in the wrong place shows up.
  for (int bank = 0; bank < 4; ++bank) FileRig::FillBank(bank, 1000 * (bank + 1));
  const QByteArray text = FileLoading::AllBanksFileText(carvelle_test::CurrentSession().banks());
  ASSERT_EQ(text.size(), 2097178);
  EXPECT_EQ(text.left(13), kStart);
  EXPECT_EQ(text.right(13), kEnd);
  // Programs lie bank after bank without gaps: bank 2, slot 5 starts at 13 + 1048576 + 20480 =
  // 1069069.
  EXPECT_EQ(text.mid(13 + 2 * 524288 + 5 * 4096, 4096), Stored(2, 5));

  // The filled banks are dropped first, so that the matches below come from the loaded text and
  // not from what FillBank left behind.
  carvelle_test::Renew(carvelle_test::CurrentSession().banks());
  QString error;
  ASSERT_TRUE(FileLoading::PreLoadUser(carvelle_test::CurrentSession().banks(),
                                       carvelle_test::SessionIo().resource_files,
                                       carvelle_test::CurrentSession().bank_signals(), text)
                  .Report(&error))
      << error.toStdString();
  EXPECT_EQ(Stored(3, 127), PatternProgram(4000 + 127));
  // The line above looks at the last program; rebuilding the whole text covers all 512.
  EXPECT_EQ(FileLoading::AllBanksFileText(carvelle_test::CurrentSession().banks()), text);
}

// The loader has to find the end tag by the payload's fixed length. A search for the first end
// tag, as GetDataFromFile does, would stop at byte 13 + 418 = 431 and cut off nearly everything.
TEST(BankDataFile, ProgramNamedLikeTheEndTagLosesNothing) {
  FileRig rig;
  for (int bank = 0; bank < 4; ++bank) FileRig::FillBank(bank, 7 + bank);
  // Name bytes 418..430 of U1 P1 spell the end tag.
  QByteArray named = Stored(0, 0);
  // Thirteen bytes replace thirteen, so the program keeps its 4096 bytes and the programs after it
  // do not shift.
  named.replace(418, 13, kEnd);
  carvelle_test::CurrentSession().banks()[0][0].SetData(named);
  const QByteArray text = FileLoading::AllBanksFileText(carvelle_test::CurrentSession().banks());

  carvelle_test::Renew(carvelle_test::CurrentSession().banks());
  QString error;
  ASSERT_TRUE(FileLoading::PreLoadUser(carvelle_test::CurrentSession().banks(),
                                       carvelle_test::SessionIo().resource_files,
                                       carvelle_test::CurrentSession().bank_signals(), text)
                  .Report(&error))
      << error.toStdString();
  EXPECT_EQ(Stored(0, 0), named);
  // Bank 3 was filled from 7 + 3 = 10. Its last program is the one that would be lost first if the
  // payload were cut short.
  EXPECT_EQ(Stored(3, 127), PatternProgram(10 + 127));
}

// Each damaged text must be refused with a reason that fits its damage and names the file, and
// must leave the default banks in place instead of a partial load.
TEST(BankDataFile, RefusedTextsFallBackAndSayWhy) {
  FileRig rig;
  for (int bank = 0; bank < 4; ++bank) FileRig::FillBank(bank, 50 + bank);
  const QByteArray good = FileLoading::AllBanksFileText(carvelle_test::CurrentSession().banks());
  // The extra byte pushes the end tag from byte 2097165 to 2097166, so it is no longer found right
  // after 512 programs.
  QByteArray longer = good;
  longer.insert(100, 'x');
  QByteArray shorter = good;
  shorter.remove(100, 1);
  // The length is still 2097178, so a check of the size alone would let this through. The start
  // tag is now the last thing in the text, with 0 bytes behind it.
  QByteArray swapped = kEnd + good.mid(13, kPayload) + kStart;
  struct Case {
    const char* what;
    QByteArray text;
    const char* message;
  };
  // A text that is too long is refused for its misplaced end tag and not for its size, because
  // extra bytes outside the tags are allowed. The replacement tag in the last case also has 13
  // bytes, so the size stays right and the tag itself is what fails.
  const Case cases[] = {
      {"one byte more", longer, "no end tag after 512 programs"},
      {"one byte less", shorter, "2097177 bytes, need 2097178"},
      {"1000 bytes", good.left(1000), "1000 bytes, need 2097178"},
      {"tags swapped", swapped, "cut short, 0 bytes after the start tag"},
      {"end tag missing", good.left(good.size() - 13) + "<PX______Dat!", "no end tag"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Renewing the banks for each case keeps the defaults loaded by one case from passing for the
    // result of the next.
    carvelle_test::Renew(carvelle_test::CurrentSession().banks());
    QString error;
    EXPECT_FALSE(FileLoading::PreLoadUser(carvelle_test::CurrentSession().banks(),
                                          carvelle_test::SessionIo().resource_files,
                                          carvelle_test::CurrentSession().bank_signals(), c.text)
                     .Report(&error));
    EXPECT_TRUE(error.contains(c.message)) << error.toStdString();
    EXPECT_TRUE(error.contains("zizirar_i_user.dat")) << error.toStdString();
    // The default banks that ship with the program took the file's place.
    EXPECT_EQ(Stored(0, 0),
              DefaultBanksData(carvelle_test::SessionIo().resource_files).mid(13, 4096));
  }
  // Bytes outside the tags do not stop a file from loading.
  EXPECT_TRUE(FileLoading::PreLoadUser(
      carvelle_test::CurrentSession().banks(), carvelle_test::SessionIo().resource_files,
      carvelle_test::CurrentSession().bank_signals(), "lead" + good + "trail"));
  // Bank 1 was filled from 51, so slot 1 holds pattern 52. The four bytes in front of the start
  // tag did not shift the programs.
  EXPECT_EQ(Stored(1, 1), PatternProgram(51 + 1));
}

// With no files in the folder the load reports no problem: a missing file is the normal first
// start, unlike a damaged one. The quit then writes all three files.
TEST(BankDataFile, FirstStartLoadsDefaultsAndQuitWritesThreeFiles) {
  FileRig rig;
  EXPECT_TRUE(OnDisk()
                  .PreLoadBankFiles(carvelle_test::CurrentSession().banks(),
                                    carvelle_test::SessionIo().resource_files,
                                    carvelle_test::CurrentSession().bank_signals())
                  .isEmpty());
  // The User and Factory banks fall back to the same default banks, so bank 0 equals bank 4, and
  // so on up to banks 3 and 7.
  for (int bank = 0; bank < 4; ++bank) EXPECT_TRUE(BanksEqual(bank, bank + 4)) << bank;
  // The add-on banks have a fallback of their own: the basic program in their slots, checked here
  // at the first and the last of them.
  ProgramRecord basic;
  basic.InitializeFrom(BasicProgramA(carvelle_test::SessionIo().resource_files));
  EXPECT_EQ(Stored(8, 0), basic.Data());
  EXPECT_EQ(Stored(11, 127), basic.Data());

  OnDisk().InstallQuitSteps(carvelle_test::CurrentSession().quit_steps(),
                            carvelle_test::CurrentSession().banks());
  ASSERT_FALSE(carvelle_test::QuitAnswering().stays);
  // The steps were installed for this quit; they are emptied so that they do not stay behind in
  // the session after the test.
  carvelle_test::CurrentSession().quit_steps() = QuitSequence::Steps{};
  for (const char* name : {"zizirar_i_user.dat", "zizirar_i_factory.dat", "rozovur__x_add_on.dat"}) {
    EXPECT_EQ(DataFile(name).size(), 2097178) << name;
  }
  // Skipping the start tag and one program gives slot 1 of bank 8, the second add-on program.
  EXPECT_EQ(DataFile("rozovur__x_add_on.dat").mid(13 + 4096, 4096), basic.Data());
}

// Follows a damaged User file from load to quit: it is renamed, the defaults take its place in the
// banks, and the quit writes a new file without touching the renamed one.
TEST(BankDataFile, DamagedStoredFileIsKeptAsideAndReplacedAtQuit) {
  FileRig rig;
  FileRig::FillBank(4, 300);
  for (int bank = 5; bank < 8; ++bank) FileRig::FillBank(bank, 400 + bank);
  WriteDataFile("zizirar_i_factory.dat",
                FileLoading::FactoryBanksFileText(carvelle_test::CurrentSession().banks()));
  // The damaged User file holds the start of the Factory text. If any of it were loaded, bank 0
  // would begin with pattern 300 and not with the default program checked below.
  const QByteArray damaged =
      FileLoading::FactoryBanksFileText(carvelle_test::CurrentSession().banks()).left(1500000);
  WriteDataFile("zizirar_i_user.dat", damaged);
  carvelle_test::Renew(carvelle_test::CurrentSession().banks());

  const QStringList problems = OnDisk().PreLoadBankFiles(
      carvelle_test::CurrentSession().banks(), carvelle_test::SessionIo().resource_files,
      carvelle_test::CurrentSession().bank_signals());
  // The one problem is the User file. The Factory file is whole, and the add-on file, which was
  // never written, does not count as a problem.
  ASSERT_EQ(problems.size(), 1);
  EXPECT_TRUE(problems[0].contains("zizirar_i_user.dat: 1500000 bytes, need 2097178"))
      << problems[0].toStdString();
  EXPECT_TRUE(problems[0].contains("zizirar_i_user.dat.damaged")) << problems[0].toStdString();
  EXPECT_EQ(DataFile("zizirar_i_user.dat.damaged"), damaged);
  // The file was moved and not copied: nothing is left under the old name, which DataFile reports
  // as empty.
  EXPECT_TRUE(DataFile("zizirar_i_user.dat").isEmpty());
  // The stored factory file loaded; the User banks hold the defaults.
  EXPECT_EQ(Stored(4, 9), PatternProgram(309));
  // The default bank data is read from byte 13 as well, where its first program follows the tag.
  EXPECT_EQ(Stored(0, 0),
            DefaultBanksData(carvelle_test::SessionIo().resource_files).mid(13, 4096));

  ASSERT_TRUE(OnDisk().PreSaveUser(carvelle_test::CurrentSession().banks()));
  EXPECT_EQ(DataFile("zizirar_i_user.dat"),
            FileLoading::AllBanksFileText(carvelle_test::CurrentSession().banks()));
  EXPECT_EQ(DataFile("zizirar_i_user.dat.damaged"), damaged);
}

// The stored files loaded early (on a worker while start-up goes on) and
// loaded at once give the same banks, problems, files set aside and
// quit-time writes, and both give the banks the whole-text loaders give.
TEST(BankDataFile, LoadBegunEarlyEqualsLoadAtOnce) {
  FileRig rig;
  // Bases 300 apart leave room for 128 numbers per bank, so all twelve banks hold different
  // programs and a mix-up between files or banks is visible.
  for (int bank = 0; bank < 12; ++bank) FileRig::FillBank(bank, 1000 + 300 * bank);
  const QByteArray user = FileLoading::AllBanksFileText(carvelle_test::CurrentSession().banks());
  const QByteArray factory =
      FileLoading::FactoryBanksFileText(carvelle_test::CurrentSession().banks());
  const QByteArray add_on =
      FileLoading::AddOnBanksFileText(carvelle_test::CurrentSession().banks());
  using File = std::optional<QByteArray>;  // nullopt: no such file
  // A case gives the three files as found at start-up, the number of problems the load must report
  // and the files the quit must write. An absent file and an empty one are different inputs: the
  // first is no problem, the second is one.
  struct Case {
    const char* what;
    File user, factory, add_on;
    int problems;
    const char* rewritten;  // the files the quit writes, in the order user, factory, add-on
  };
  // The quit writes a file that was missing or refused, and also one that loaded but carried bytes
  // outside its tags, as the last case shows: its User and Factory files load without a problem,
  // yet both are rewritten. Its add-on file is just the start tag and gives the one problem. In
  // the fourth case a whole User text in the Factory file's place is accepted, since the tags do
  // not tell the two apart.
  const Case cases[] = {
      {"three good files", user, factory, add_on, 0, ""},
      {"a first start", std::nullopt, std::nullopt, std::nullopt, 0, "ufa"},
      {"user cut short", user.left(1500000), factory, add_on, 1, "u"},
      {"user's end tag wrong, user banks in the factory file", factory.left(factory.size() - 1) + "!", user,
       add_on, 1, "u"},
      {"add-on empty, factory missing", user, std::nullopt, QByteArray(""), 1, "fa"},
      {"bytes around the tags", "lead" + user + "trail", factory + "x", add_on.left(13), 1, "ufa"},
  };
  const QString folder = FolderFiles::PreferFolder();
  const QStringList names = {"zizirar_i_user.dat", "zizirar_i_factory.dat", "rozovur__x_add_on.dat"};
  // An old modification time marks the files as untouched; a write at quit gives a file a new
  // time, even if its contents come out the same.
  const QDateTime long_ago = QDateTime::currentDateTime().addSecs(-3600);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const File files[] = {c.user, c.factory, c.add_on};
    // What the whole-text loaders make of the files.
    carvelle_test::Renew(carvelle_test::CurrentSession().banks());
    (void)FileLoading::PreLoadUser(
        carvelle_test::CurrentSession().banks(), carvelle_test::SessionIo().resource_files,
        carvelle_test::CurrentSession().bank_signals(), c.user.value_or(QByteArray()));
    (void)FileLoading::PreLoadFactory(
        carvelle_test::CurrentSession().banks(), carvelle_test::SessionIo().resource_files,
        carvelle_test::CurrentSession().bank_signals(), c.factory.value_or(QByteArray()));
    (void)FileLoading::PreLoadAddOn(
        carvelle_test::CurrentSession().banks(), carvelle_test::SessionIo().resource_files,
        carvelle_test::CurrentSession().bank_signals(), c.add_on.value_or(QByteArray()));
    // Expected contents of all twelve banks, about 6 MB, taken from the whole-text loaders, to
    // which an absent file was passed as empty text. Both rounds below are compared with it.
    const QByteArray expected_banks =
        FileLoading::AllBanksFileText(carvelle_test::CurrentSession().banks()) +
        FileLoading::FactoryBanksFileText(carvelle_test::CurrentSession().banks()) +
        FileLoading::AddOnBanksFileText(carvelle_test::CurrentSession().banks());
    QStringList outcomes;
    for (const bool early : {false, true}) {
      // The folder is emptied between rounds, or files set aside by the first round would still be
      // there in the second and change its outcome.
      QDir(folder).removeRecursively();
      QDir().mkpath(folder);
      for (int i = 0; i < 3; ++i) {
        if (!files[i]) continue;
        WriteDataFile(names[i], *files[i]);
        QFile written(folder + names[i]);
        // The modification time can only be set through an open file, and the file must already
        // hold its final contents, since a later write would change the time again.
        ASSERT_TRUE(written.open(QIODevice::ReadWrite));
        ASSERT_TRUE(written.setFileTime(long_ago, QFileDevice::FileModificationTime));
      }
      carvelle_test::Renew(carvelle_test::CurrentSession().banks());
      // The stored-files object carries knowledge from load to quit, such as which files need
      // writing, so it is renewed along with the banks.
      carvelle_test::Renew(carvelle_test::CurrentSession().stored_files());
      QStringList problems;
      if (early) {
        // Starting the load takes the banks alone. The resource files and the signals are handed
        // over at the wait, which also returns the problems.
        OnDisk().BeginBankFiles(carvelle_test::CurrentSession().banks());
        EXPECT_TRUE(OnDisk().BankFilesPending());
        problems = OnDisk().WaitForBankFiles(carvelle_test::CurrentSession().banks(),
                                             carvelle_test::SessionIo().resource_files,
                                             carvelle_test::CurrentSession().bank_signals());
        EXPECT_FALSE(OnDisk().BankFilesPending());
      } else {
        problems = OnDisk().PreLoadBankFiles(carvelle_test::CurrentSession().banks(),
                                             carvelle_test::SessionIo().resource_files,
                                             carvelle_test::CurrentSession().bank_signals());
      }
      EXPECT_EQ(problems.size(), c.problems) << problems.join("\n").toStdString();
      // Comparing inside EXPECT_TRUE keeps a failure from printing two arrays of about 6 MB, as
      // EXPECT_EQ would.
      EXPECT_TRUE(FileLoading::AllBanksFileText(carvelle_test::CurrentSession().banks()) +
                      FileLoading::FactoryBanksFileText(carvelle_test::CurrentSession().banks()) +
                      FileLoading::AddOnBanksFileText(carvelle_test::CurrentSession().banks()) ==
                  expected_banks);
      // The saves must also succeed for a file that needs no writing; whether it was written shows
      // in its time.
      EXPECT_TRUE(OnDisk().PreSaveUser(carvelle_test::CurrentSession().banks()));
      EXPECT_TRUE(OnDisk().PreSaveFactory(carvelle_test::CurrentSession().banks()));
      EXPECT_TRUE(OnDisk().PreSaveAddOn(carvelle_test::CurrentSession().banks()));
      QString rewritten;
      for (int i = 0; i < 3; ++i) {
        // Indexing "ufa" gives the letter of file i, in the same order as the names list, so the
        // string can be compared directly with the case's expected one.
        if (QFileInfo(folder + names[i]).lastModified() != long_ago) rewritten += "ufa"[i];
      }
      EXPECT_EQ(rewritten, c.rewritten);
      QStringList outcome = problems;
      // Listing the folder itself brings in the files set aside, whatever their names. Sorting by
      // name makes the two rounds comparable, and a hash stands in for contents of 2 MB.
      for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name)) {
        outcome << name + ": " + QString::number(qHash(DataFile(name)));
      }
      outcomes << outcome.join("\n");
    }
    // Round 0 loaded at once and round 1 early; problems, file names and contents must all agree.
    EXPECT_EQ(outcomes[0], outcomes[1]);
  }
  // A reset or a new load while a load is under way waits for it first.
  OnDisk().BeginBankFiles(carvelle_test::CurrentSession().banks());
  // The second start comes while the first load may still be running, and the renewal after it
  // likewise.
  OnDisk().BeginBankFiles(carvelle_test::CurrentSession().banks());
  carvelle_test::Renew(carvelle_test::CurrentSession().stored_files());
  EXPECT_FALSE(OnDisk().BankFilesPending());
  // With nothing pending, the wait still returns and has no problems to report.
  EXPECT_TRUE(OnDisk()
                  .WaitForBankFiles(carvelle_test::CurrentSession().banks(),
                                    carvelle_test::SessionIo().resource_files,
                                    carvelle_test::CurrentSession().bank_signals())
                  .isEmpty());
}

// If a refused file cannot be renamed, its contents exist nowhere else. The load then reports this
// and the quit's save of that file fails, so that its 900 bytes survive.
TEST(BankDataFile, FileThatCannotBeMovedAsideIsNeverOverwritten) {
  FileRig rig;
  const QString path = FolderFiles::PreferFolder() + "rozovur__x_add_on.dat";
  WriteDataFile("rozovur__x_add_on.dat", QByteArray(900, 'd'));
  // An immutable file can be read but neither renamed nor replaced.
  if (!SetImmutable(path, true)) GTEST_SKIP() << "no immutable files on this file system";
  const QStringList problems = OnDisk().PreLoadBankFiles(
      carvelle_test::CurrentSession().banks(), carvelle_test::SessionIo().resource_files,
      carvelle_test::CurrentSession().bank_signals());
  QString error;
  const bool saved = OnDisk().PreSaveAddOn(carvelle_test::CurrentSession().banks()).Report(&error);
  // The flag is cleared before the first assertion. A failing ASSERT leaves the test at once, and
  // the file would then stay immutable and could not be deleted.
  SetImmutable(path, false);

  ASSERT_EQ(problems.size(), 1) << problems.join("\n").toStdString();
  EXPECT_TRUE(problems[0].contains("rozovur__x_add_on.dat: 900 bytes, need 2097178"))
      << problems[0].toStdString();
  EXPECT_TRUE(problems[0].contains("will not be overwritten")) << problems[0].toStdString();
  EXPECT_FALSE(saved);
  EXPECT_TRUE(error.contains("rozovur__x_add_on.dat could not be read")) << error.toStdString();
  EXPECT_EQ(DataFile("rozovur__x_add_on.dat"), QByteArray(900, 'd'));
  // The block holds for the one file: the User banks can still be saved.
  EXPECT_TRUE(OnDisk().PreSaveUser(carvelle_test::CurrentSession().banks()));
}

TEST(BankDataFile, FailedQuitWriteKeepsTheOldFileAndIsListed) {
  FileRig rig;
  for (int bank = 0; bank < 12; ++bank) FileRig::FillBank(bank, 20 * bank);
  WriteDataFile("zizirar_i_user.dat",
                FileLoading::AllBanksFileText(carvelle_test::CurrentSession().banks()));
  const QByteArray old_file = DataFile("zizirar_i_user.dat");
  // The banks now differ from the file, so an unchanged file below means that no new data reached
  // it.
  FileRig::FillBank(0, 9999);
  OnDisk().InstallQuitSteps(carvelle_test::CurrentSession().quit_steps(),
                            carvelle_test::CurrentSession().banks());

  // Files may not grow beyond 1 MB while the quit runs: every bank file
  // write fails the way a full disk makes it fail.
  const QString listed = carvelle_test::RunWithFileSizeLimit(1 << 20, [] {
    // The outcome is packed into one string: the first line says whether the program stayed or
    // quit, and the failures follow, one to a line.
    const carvelle_test::QuitOutcome quit = carvelle_test::QuitAnswering();
    return QString(quit.stays ? "stayed\n" : "quit\n") + quit.failures.join("\n");
  });
  carvelle_test::CurrentSession().quit_steps() = QuitSequence::Steps{};

  // The failed writes do not keep the program from quitting with the answers given here; they are
  // reported with it.
  EXPECT_TRUE(listed.startsWith("quit\n")) << listed.toStdString();
  // A bank text of 2097178 bytes passes the limit of 1048576 about halfway. The old file being
  // whole shows that the write does not go over it in place.
  EXPECT_EQ(DataFile("zizirar_i_user.dat"), old_file);
  // All three are listed, so one failed step does not stop the ones after it.
  EXPECT_TRUE(listed.contains("User banks")) << listed.toStdString();
  EXPECT_TRUE(listed.contains("Factory banks")) << listed.toStdString();
  EXPECT_TRUE(listed.contains("Add-on banks")) << listed.toStdString();
}

// A single bank is 128 * 4096 = 524288 bytes without tags. A wrong size or a bank number out of
// range is refused and changes nothing.
TEST(BankDataFile, OneBankLoadsFromExactlyOneBankOfData) {
  FileRig rig;
  FileRig::FillBank(6, 77);
  const QByteArray before = Stored(6, 3);
  const carvelle::Status short_bank = FileLoading::LoadSynthBankData(
      carvelle_test::CurrentSession().banks(), carvelle_test::CurrentSession().bank_signals(), 6,
      QByteArray(524287, 'a'));
  EXPECT_FALSE(short_bank.ok());
  EXPECT_EQ(short_bank.reason(), "bank data: 524287 bytes, need 524288");
  // The data has the right size here, so the refusal comes from the bank number: 12 is one past
  // the last bank, 11.
  EXPECT_FALSE(FileLoading::LoadSynthBankData(carvelle_test::CurrentSession().banks(),
                                              carvelle_test::CurrentSession().bank_signals(), 12,
                                              QByteArray(524288, 'a'))
                   .ok());
  EXPECT_EQ(Stored(6, 3), before);
  QByteArray bank;
  for (int slot = 0; slot < 128; ++slot) bank += PatternProgram(500 + slot);
  EXPECT_TRUE(FileLoading::LoadSynthBankData(carvelle_test::CurrentSession().banks(),
                                             carvelle_test::CurrentSession().bank_signals(), 6,
                                             bank)
                  .ok());
  // The bank started with pattern 77 + 3 = 80 in this slot; the load replaced it with 500 + 3.
  EXPECT_EQ(Stored(6, 3), PatternProgram(503));
}

// LoadSynthAll checks the text and passes the payload to the bank loader. It does not store
// programs itself, so the banks must be the same afterwards.
TEST(BankDataFile, AllBanksDataGoesToTheLoaderOnly) {
  FileRig rig;
  for (int bank = 0; bank < 4; ++bank) FileRig::FillBank(bank, 60 + bank);
  const QByteArray text = FileLoading::AllBanksFileText(carvelle_test::CurrentSession().banks());
  // Bank 0 gets other programs than the text holds (pattern 1 against 60 in slot 0); otherwise a
  // load straight into the banks would go unnoticed.
  FileRig::FillBank(0, 1);
  const QByteArray before = Stored(0, 0);

  ASSERT_TRUE(
      FileLoading::LoadSynthAll(carvelle_test::CurrentSession().bank_loader(), text, "all.dat"));
  EXPECT_EQ(rig.loader.calls, 1);
  // The loader receives the 2097152 payload bytes with both tags removed.
  EXPECT_EQ(rig.loader.data, text.mid(13, kPayload));
  // The data spans four banks, so -1 is passed where a single bank would have its number.
  EXPECT_EQ(rig.loader.bank, -1);
  EXPECT_EQ(Stored(0, 0), before);

  // A program library file carries other tags: refused, the loader not shown.
  QString error;
  // These tags have the same length and differ in their last letters, so the check has to compare
  // the whole tag.
  const QByteArray library = "PX______Libr>" + PatternProgram(3) + "<PX______Libr";
  EXPECT_FALSE(
      FileLoading::LoadSynthAll(carvelle_test::CurrentSession().bank_loader(), library, "lib.dat")
          .Report(&error));
  EXPECT_FALSE(error.isEmpty());
  // The count is still 1 from the first call: the text is refused before the loader is reached.
  EXPECT_EQ(rig.loader.calls, 1);
}
