/*
 * Checks how the phantom banks are kept in a file: whole banks of programs, then the marker
 * "endofbanks", then one line with a name for each bank. The tests write such files, good and
 * damaged, load them into the session's PhantomRows, and compare banks, names and messages.
 * Several save the banks and load them again, to show that what quit writes the next start can
 * read. The start-up tests use the real data path and so must remove what they leave there. The
 * last test covers small helpers for names and whole files.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <optional>
#include <string>

#include "io/FolderFiles.h"
#include "model/ProgramRecord.h"
#include "services/PhantomFiles.h"
#include "services/PhantomRows.h"
#include "support/FreshState.h"
#include "support/ProgramBytes.h"
#include "support/SessionForTest.h"

namespace {

constexpr int kBank = PhantomRows::kBankBytes;
using Bank = PhantomRows::PhantomBank;

// A bank of distinct programs; program `named` (if any) carries `name`.
QByteArray BankOf(uint32_t seed, int named = -1, const QString& name = QString()) {
  // Program s of a bank is made from seed * 200 + s. As s stays below 128, seeds never share a
  // number: seed 1 uses 200 to 327 and seed 2 uses 400 to 527.
  QByteArray bank;
  for (int s = 0; s < 128; ++s) {
    ProgramRecord program;
    (void)program.SetData(carvelle_test::PatternProgram(seed * 200 + static_cast<uint32_t>(s)));
    // Set after the data, because SetData would replace the name along with the rest of the
    // program.
    if (s == named) program.SetNameA(name);
    bank += program.Data();
  }
  return bank;
}

// The '|' after each name shows the number of banks as well, and makes an empty name visible in
// the comparison.
QByteArray NamesOf(const std::vector<Bank>& banks) {
  QByteArray names;
  for (const Bank& bank : banks) names += bank.name + '|';
  return names;
}

// A test starts with one bank called "Before" and no data file. The file is removed again
// afterwards, but a file set aside as ".damaged" is not, so tests that cause one delete it
// themselves.
class PhantomFile : public ::testing::Test {
 protected:
  PhantomFile() {
    store().phantom_banks = {{"Before", BankOf(9)}};
    QFile::remove(PhantomRows::PathPhantomData());
  }
  ~PhantomFile() override { QFile::remove(PhantomRows::PathPhantomData()); }
  static PhantomRows& store() { return carvelle_test::CurrentSession().phantoms(); }
  // Uses the same file name each time, which the refusals are expected to mention. The QFile is
  // closed as it goes out of scope, so the bytes are written out before the caller opens the path.
  QString Write(const QByteArray& bytes) const {
    const QString path = dir_.filePath("c.phtx_banks");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }
  // Gives empty bytes for a file that cannot be opened, so a missing file and an empty one look
  // the same; where it matters, the tests ask QFile::exists.
  static QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  QTemporaryDir dir_;
};

TEST_F(PhantomFile, ReaderTakesWholeFilesAndRefusesDamagedOnesUnchanged) {
  const QByteArray a = BankOf(1), b = BankOf(2);
  // A program named "endofbanks" inside the first bank of two.
  const QByteArray tricky = BankOf(3, 5, "endofbanks");
  struct Case {
    const char* what;
    QByteArray file;
    const char* error;  // part of the refusal, or nullptr when accepted
    QByteArray names;   // the names read, '|' after each
    int banks;
  };
  // A name counts once its line is ended, so "A\r\nB" names the first bank and the second becomes
  // BANK 2. With no line at all, a single bank keeps the name that was in the store, "Before". In
  // the row across two blocks a bank is 524,288 bytes, so 65,533 more put the marker three bytes
  // before the block border at 589,824.
  const std::vector<Case> cases = {
      {"one bank, one name", a + "endofbanks" + "P\r\n", nullptr, "P|", 1},
      {"remainder dropped", a + b + QByteArray(100, 'x') + "endofbanks" + "A\r\nB\r\n", nullptr,
       "A|B|", 2},
      {"empty line", a + b + "endofbanks" + "\r\nB\r\n", nullptr, "BANK 1|B|", 2},
      {"one line for two banks", a + b + "endofbanks" + "A\r\n", nullptr, "A|BANK 2|", 2},
      {"unended last name", a + b + "endofbanks" + "A\r\nB", nullptr, "A|BANK 2|", 2},
      {"one line for one of one", a + "endofbanks" + "\r\n", nullptr, "BANK 1|", 1},
      {"no line for one of one", a + "endofbanks", nullptr, "Before|", 1},
      {"extra lines ignored", a + "endofbanks" + "A\r\nB\r\nC\r\n", nullptr, "A|", 1},
      {"CR without LF", a + b + "endofbanks" + "A\rB\r\n", nullptr, "A|B|", 2},
      // The marker is looked for a block of 64 KiB at a time: one across
      // two blocks (bytes 589,821 to 589,830) is found.
      {"marker across two blocks", a + QByteArray(65533, 'x') + "endofbanks" + "A\r\n", nullptr,
       "A|", 1},
      {"marker in a program name", tricky + b + "endofbanks" + "T\r\nB\r\n", nullptr, "T|B|", 2},
      {"short", a.left(kBank - 1), "fewer than one bank", "", 0},
      {"no marker", a + b + "A\r\n", "marker is missing", "", 0},
      {"marker early", a.left(1000) + "endofbanks" + a, "before the end of the first bank", "", 0},
      {"empty", QByteArray(), "fewer than one bank", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Set afresh for each row, since an accepted file replaces the banks, and one row expects the
    // name "Before" to remain.
    store().phantom_banks = {{"Before", BankOf(9)}};
    const QByteArray before = store().phantom_banks[0].data;
    const carvelle::Status status = store().PreLoadPhantom(Write(c.file));
    if (c.error) {
      ASSERT_FALSE(status.ok());
      EXPECT_TRUE(status.reason().contains("c.phtx_banks")) << status.reason().toStdString();
      EXPECT_TRUE(status.reason().contains(c.error)) << status.reason().toStdString();
      // A refused file must not touch the store: the same single bank, with its name and data, has
      // to be there still.
      ASSERT_EQ(store().phantom_banks.size(), 1u);
      EXPECT_EQ(store().phantom_banks[0].name, "Before");
      EXPECT_EQ(store().phantom_banks[0].data, before);
      continue;
    }
    ASSERT_TRUE(status.ok()) << status.reason().toStdString();
    ASSERT_EQ(store().phantom_banks.size(), static_cast<size_t>(c.banks));
    EXPECT_EQ(NamesOf(store().phantom_banks), c.names);
    EXPECT_EQ(store().phantom_banks[0].data, c.file.left(kBank));
    // What quit writes, the next start reads back the same.
    const QString out = dir_.filePath("again.phtx_banks");
    ASSERT_TRUE(store().PreSavePhantom(out).ok());
    // Emptied first, so that banks and names can come from nothing but the file. Names made up by
    // the reader, such as BANK 1, are in that file too and must come back the same.
    store().phantom_banks.clear();
    ASSERT_TRUE(store().PreLoadPhantom(out).ok());
    EXPECT_EQ(NamesOf(store().phantom_banks), c.names);
  }
}

TEST_F(PhantomFile, WritesWhatItReadsByteForByteWithNameBytesUnchanged) {
  // A name with a byte sequence that is not UTF-8 and one that is.
  const QByteArray file = BankOf(1) + BankOf(3, 0, "endofbanks") + "endofbanks" +
                          "Caf\xe9 \xff\r\n" + "\xc3\xa9t\xc3\xa9\r\n";
  ASSERT_TRUE(store().PreLoadPhantom(Write(file)).ok());
  const QString out = dir_.filePath("out.phtx_banks");
  ASSERT_TRUE(store().PreSavePhantom(out).ok());
  // Holds although the first name is not valid UTF-8: converting the names to text and back on the
  // way would have changed its bytes.
  EXPECT_EQ(ReadAll(out), file);
  EXPECT_EQ(PhantomRows::DisplayName(store().phantom_banks[1].name),
            QString::fromUtf8("\xc3\xa9t\xc3\xa9"));

  // An empty collection writes nothing and leaves the file as it was.
  store().phantom_banks.clear();
  // Saving no banks counts as success, not as an error, and the older file must survive it.
  ASSERT_TRUE(store().PreSavePhantom(out).ok());
  EXPECT_EQ(ReadAll(out), file);
}

TEST_F(PhantomFile, MoreThanTheMostBanksIsRefused) {
  // A sparse file: 1002 banks of zeros before the marker.
  const QString path = dir_.filePath("big.phtx_banks");
  {
    // The inner block closes this file before it is opened again for reading. Resizing gives it
    // 1002 * 524,288 = 525,336,576 bytes without writing zeros one by one.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(qint64{1002} * kBank));
    ASSERT_TRUE(file.seek(qint64{1002} * kBank));
    file.write("endofbanksA\r\n");
  }
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // Mapping avoids reading half a gigabyte into memory. The QByteArray made below does not copy
  // the bytes, so the file and its mapping must stay in place while it is used.
  uchar* mapped = file.map(0, file.size());
  ASSERT_NE(mapped, nullptr);
  const QByteArray bytes =
      QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), file.size());
  std::vector<Bank> read = {{"Kept", BankOf(4)}};
  const carvelle::Status status = PhantomRows::ReadCollection(bytes, {}, &read);
  EXPECT_FALSE(status.ok());
  EXPECT_TRUE(status.reason().contains("1002 banks")) << status.reason().toStdString();
  // The output list still holds the one bank it came with, so a refusal does not clear or partly
  // fill it.
  EXPECT_EQ(read.size(), 1u);

  // Adding past the most banks is refused too (the banks share one block).
  store().phantom_banks.assign(PhantomRows::kMaxBanks, Bank{"Same", BankOf(5)});
  // The store is exactly full here, so the next bank is the first one past the limit: AddBank
  // returns false and the count stays.
  EXPECT_FALSE(store().AddBank(BankOf(6), "One more"));
  EXPECT_EQ(store().phantom_banks.size(), static_cast<size_t>(PhantomRows::kMaxBanks));
}

TEST_F(PhantomFile, StartUpSetsADamagedFileAsideAndQuitWritesANewOneBesideIt) {
  const QString path = PhantomRows::PathPhantomData();
  QDir().mkpath(QFileInfo(path).absolutePath());
  const QByteArray damaged = BankOf(1).left(5000);
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(damaged);
  }
  // The start reports failure and still gives a usable store: the damaged bytes move to the
  // ".damaged" file, the data path becomes free, and one initial bank stands in for the lost ones.
  const carvelle::Status started = store().StartUp();
  EXPECT_FALSE(started.ok());
  EXPECT_TRUE(started.reason().contains("pxphantombanks.dat")) << started.reason().toStdString();
  EXPECT_TRUE(started.reason().contains(".damaged")) << started.reason().toStdString();
  ASSERT_EQ(store().phantom_banks.size(), 1u);
  EXPECT_EQ(store().phantom_banks[0].name, "INITIAL PROGRAMS");
  EXPECT_EQ(ReadAll(path + ".damaged"), damaged);
  EXPECT_FALSE(QFile::exists(path));

  store().phantom_banks.push_back({"Mine", BankOf(2)});
  ASSERT_TRUE(store().SaveAtQuit().ok());
  EXPECT_EQ(ReadAll(path + ".damaged"), damaged);
  const QByteArray written = ReadAll(path);
  // Two banks, then 10 bytes for "endofbanks", 18 for "INITIAL PROGRAMS" with CR and LF, and 6 for
  // "Mine" with CR and LF.
  EXPECT_EQ(written.size(), 2 * kBank + 10 + 18 + 6);

  // The next start reads the same banks back.
  store().phantom_banks.clear();
  ASSERT_TRUE(store().StartUp().ok());
  ASSERT_EQ(store().phantom_banks.size(), 2u);
  EXPECT_EQ(store().phantom_banks[1].name, "Mine");
  EXPECT_EQ(store().phantom_banks[1].data, BankOf(2));
  QFile::remove(path + ".damaged");
}

TEST_F(PhantomFile, StartUpBegunEarlyEqualsStartUpAtOnce) {
  const QString path = PhantomRows::PathPhantomData();
  QDir().mkpath(QFileInfo(path).absolutePath());
  struct Case {
    const char* what;
    // Keeps a missing file apart from an empty one, since a start may treat the two differently.
    std::optional<QByteArray> file;  // none: missing
  };
  const std::vector<Case> cases = {
      {"good", BankOf(1) + BankOf(2) + "endofbanks" + "A\r\nB\r\n"},
      {"damaged", BankOf(1).left(5000)},
      {"no marker", BankOf(1) + "A\r\n"},
      {"empty", QByteArray()},
      {"missing", std::nullopt},
  };
  // What a start gives: its verdict, the banks, the file set aside, and
  // whether a quit with nothing changed rewrites the file (a new inode).
  struct Start {
    bool ok;
    QString reason;
    QByteArray names;
    QList<QByteArray> data;
    QByteArray aside;
    bool rewritten;
  };
  // Makes one complete start and quit from a known state: both files removed, the row's file
  // written, the store reset. The flag decides whether BeginStartUp comes before StartUp, and this
  // is the one difference between the two runs compared below.
  const auto start = [&](const Case& c, bool early) {
    QFile::remove(path);
    QFile::remove(path + ".damaged");
    if (c.file) {
      QFile file(path);
      EXPECT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(*c.file);
    }
    store().phantom_banks = {{"Before", BankOf(9)}};
    if (early) store().BeginStartUp();
    const carvelle::Status status = store().StartUp();
    Start s{status.ok(),
            status.reason(),
            NamesOf(store().phantom_banks),
            {},
            ReadAll(path + ".damaged"),
            false};
    for (const Bank& bank : store().phantom_banks) s.data.append(bank.data);
    // Taken after StartUp, which may already have moved a damaged file away. The path is then
    // missing, and a file found there after the quit counts as rewritten.
    struct stat before {};
    const bool existed = ::stat(QFile::encodeName(path).constData(), &before) == 0;
    EXPECT_TRUE(store().SaveAtQuit().ok());
    struct stat after {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &after), 0);
    s.rewritten = !existed || before.st_ino != after.st_ino;
    return s;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Start at_once = start(c, false);
    const Start early = start(c, true);
    EXPECT_EQ(early.ok, at_once.ok);
    EXPECT_EQ(early.reason, at_once.reason);
    EXPECT_EQ(early.names, at_once.names);
    EXPECT_EQ(early.data, at_once.data);
    EXPECT_EQ(early.aside, at_once.aside);
    EXPECT_EQ(early.rewritten, at_once.rewritten);
    // Just the good file is left alone at quit; the other rows must end with a newly written file.
    // The std::string makes this a comparison of text and not of pointers.
    EXPECT_EQ(early.rewritten, c.what != std::string("good"));
  }
  QFile::remove(path + ".damaged");

  // A reset while the read runs drops it; the next start reads the file
  // (the one bank the last quit wrote).
  store().BeginStartUp();
  carvelle_test::Renew(carvelle_test::CurrentSession().phantoms());
  EXPECT_TRUE(store().phantom_banks.empty());
  ASSERT_TRUE(store().StartUp().ok());
  // The last row was the missing file, so its quit wrote the initial bank. Reading that name shows
  // that the reset did not bring in banks from the dropped read.
  EXPECT_EQ(NamesOf(store().phantom_banks), "INITIAL PROGRAMS|");
}

TEST_F(PhantomFile, AFailedQuitWriteIsReportedAndKeepsTheOldFile) {
  const QString path = PhantomRows::PathPhantomData();
  ASSERT_TRUE(store().StartUp().ok()) << "no file: one initial bank";
  ASSERT_EQ(store().phantom_banks.size(), 1u);
  // A folder where the file should go cannot be replaced by a file.
  ASSERT_TRUE(QDir().mkpath(path));
  // The store holds an initial bank that is not yet on disk, so the quit does try to write and
  // meets the folder.
  const carvelle::Status saved = store().SaveAtQuit();
  EXPECT_FALSE(saved.ok());
  EXPECT_TRUE(saved.reason().contains("pxphantombanks.dat")) << saved.reason().toStdString();
  EXPECT_TRUE(QFileInfo(path).isDir());
  // The fixture removes files and cannot remove a folder, so it has to go here, or later tests
  // could not write to the path.
  QDir(path).removeRecursively();
}

TEST(PhantomFileHelpers, FileNamesAndWholeFiles) {
  struct Case {
    const char* name;
    const char* safe;
  };
  // Unwanted characters, the dot among them, become one space each, and spaces at both ends are
  // then dropped: "a;,b" keeps two spaces inside, while "/.|" ends up empty. Letters outside ASCII
  // stay.
  for (const Case& c : std::vector<Case>{{"Pads/Leads:Bass", "Pads Leads Bass"},
                                         {"a;,b", "a  b"},
                                         {"Bank.syx", "Bank syx"},
                                         {" .hidden", "hidden"},
                                         {"/.|", ""},
                                         {"", ""},
                                         {"Bänk", "Bänk"}}) {
    EXPECT_EQ(PhantomFiles::CheckFileName(QString::fromUtf8(c.name)), QString::fromUtf8(c.safe))
        << c.name;
  }
  QTemporaryDir dir;
  EXPECT_TRUE(PhantomFiles::LoadBinaryFile(dir.filePath("none/x")).isEmpty());
  EXPECT_TRUE(PhantomFiles::LoadBinaryFile(dir.filePath("missing")).isEmpty());
  const QByteArray bank = BankOf(7);
  QFile file(dir.filePath("bank"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bank);
  // Closed before reading, since bytes still in the buffer would be missing from the file.
  file.close();
  EXPECT_EQ(PhantomFiles::LoadBinaryFile(dir.filePath("bank")), bank);
  // CR and LF separate the names in the file, so a name that kept them would be read back as
  // several lines.
  EXPECT_EQ(PhantomRows::NameBytes("A\r\nB\nC"), "ABC");
}

}  // namespace
