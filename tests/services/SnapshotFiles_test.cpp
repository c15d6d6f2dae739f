// The stored snapshot file and the snapshot export and import.
#include <gtest/gtest.h>

#include <QFile>

#include "io/FolderFiles.h"
#include "services/FileLoading.h"
#include "services/QuitSequence.h"
#include "support/FileRig.h"
#include "support/ProgramBytes.h"
#include "support/QuitAnswers.h"
#include "support/SessionForTest.h"

using carvelle_test::FileRig;
using carvelle_test::PatternProgram;

namespace {

// A stored list is this 13-byte tag, then 4096 bytes for each program with nothing between them,
// then the 13-byte end tag. The sizes in the tests follow from that: 26 bytes with no program,
// 4122 with one, 12314 with three.
const QByteArray kStart = "PX______Libr>";
const QByteArray kEnd = "<PX______Libr";

// The session's stored bank and snapshot files.
FileLoading::StoredFiles& OnDisk() { return carvelle_test::CurrentSession().stored_files(); }

ProgramRecord Program(uint32_t seed) {
  ProgramRecord program;
  program.SetData(PatternProgram(seed));
  return program;
}

// A file that is missing or cannot be opened reads as an empty array, so the size and content
// checks below fail instead of stopping here.
QByteArray SnapFile() {
  QFile file(FolderFiles::PreferFolder() + "pxsnap.ini");
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::vector<QByteArray> ListBytes(const FileRig& rig) {
  std::vector<QByteArray> bytes;
  for (const ProgramRecord& p : rig.snapshots.programs()) bytes.push_back(p.Data());
  return bytes;
}

// A new run: the flags and the list start again, the stored file stays.
void Restart(FileRig& rig) {
  // Both flags have to drop along with the list. With snapshots_preloaded still set, the next
  // addition or load would take the stored file as already read.
  rig.snapshots.Clear();
  OnDisk().snapshots_preloaded = false;
  OnDisk().snapshots_modified = false;
}

}  // namespace

TEST(SnapshotFile, ThreeSnapshotsSurviveARestartInOrder) {
  FileRig rig;
  for (uint32_t seed : {11u, 12u, 13u}) rig.snapshots.Add(Program(seed));
  ASSERT_TRUE(OnDisk().snapshots_modified);
  OnDisk().InstallQuitSteps(carvelle_test::CurrentSession().quit_steps(),
                            carvelle_test::CurrentSession().banks());
  ASSERT_FALSE(carvelle_test::QuitAnswering().stays);
  // The installed steps belong to the session, so they are replaced by an empty set once the quit
  // has run.
  carvelle_test::CurrentSession().quit_steps() = QuitSequence::Steps{};
  const QByteArray stored = SnapFile();
  // Two tags of 13 bytes and three programs of 4096 make 12314.
  ASSERT_EQ(stored.size(), 12314);
  EXPECT_EQ(stored, kStart + PatternProgram(11) + PatternProgram(12) + PatternProgram(13) + kEnd);

  Restart(rig);
  // The first addition of the run lands after the stored snapshots.
  rig.snapshots.Add(Program(14));
  // The list was empty when program 14 was added, so its fourth place shows that the stored three
  // were read before the append.
  EXPECT_EQ(ListBytes(rig), (std::vector<QByteArray>{PatternProgram(11), PatternProgram(12),
                                                     PatternProgram(13), PatternProgram(14)}));
  // Program 14 was never written, so this restart forgets it and the next load finds three
  // snapshots again.
  Restart(rig);
  ASSERT_TRUE(OnDisk().PreLoadSnapShots());
  EXPECT_EQ(rig.snapshots.programs().size(), 3u);
  // Reading the stored file is no change. If it set the flag, each quit would rewrite a file
  // nobody had edited.
  EXPECT_FALSE(OnDisk().snapshots_modified);
  EXPECT_EQ(OnDisk().SnapShotsText(), stored);
}

TEST(SnapshotFile, QuitWritesOnlyAChangedList) {
  FileRig rig;
  OnDisk().InstallQuitSteps(carvelle_test::CurrentSession().quit_steps(),
                            carvelle_test::CurrentSession().banks());
  ASSERT_TRUE(FolderFiles::SavePrefer("pxsnap.ini", kStart + PatternProgram(1) + kEnd));
  ASSERT_TRUE(OnDisk().PreLoadSnapShots());
  rig.snapshots.Clear();  // "Clear the list" does not mark it changed
  ASSERT_FALSE(carvelle_test::QuitAnswering().stays);
  carvelle_test::CurrentSession().quit_steps() = QuitSequence::Steps{};
  // The list is empty by now, yet the file keeps its one program, because the quit goes by the
  // modified flag and not by comparing the list with the file.
  EXPECT_EQ(SnapFile().size(), 26 + 4096);

  // An empty list that changed writes the 26-byte file of the two tags.
  OnDisk().snapshots_modified = true;
  // The steps were emptied after the first quit, so the second one needs them installed again.
  OnDisk().InstallQuitSteps(carvelle_test::CurrentSession().quit_steps(),
                            carvelle_test::CurrentSession().banks());
  ASSERT_FALSE(carvelle_test::QuitAnswering().stays);
  carvelle_test::CurrentSession().quit_steps() = QuitSequence::Steps{};
  EXPECT_EQ(SnapFile(), kStart + kEnd);
  Restart(rig);
  // Two tags with nothing between them load as a valid empty list here, whereas the import further
  // down refuses a file without programs.
  EXPECT_TRUE(OnDisk().PreLoadSnapShots());
  EXPECT_TRUE(rig.snapshots.programs().empty());
}

TEST(SnapshotFile, ProgramBytesSpellingTheEndTagLoseNothing) {
  // The tag inside a program's name, and at the very start of a program's
  // bytes, where a record boundary holds it.
  for (const int at : {418, 0}) {
    SCOPED_TRACE(at);
    FileRig rig;
    QByteArray named = PatternProgram(5);
    // Thirteen bytes replace thirteen, so the record keeps its 4096 bytes. With offset 0 the tag
    // lands at file position 13 + 4096 = 4109, just where the end tag of a one-program file would
    // stand.
    named.replace(at, 13, kEnd);
    // The program holding the tag sits in the middle, so a reader that stopped at the first end
    // tag would lose it and program 6 as well.
    const QByteArray stored = kStart + PatternProgram(4) + named + PatternProgram(6) + kEnd;
    ASSERT_TRUE(FolderFiles::SavePrefer("pxsnap.ini", stored));
    ASSERT_TRUE(OnDisk().PreLoadSnapShots());
    EXPECT_EQ(ListBytes(rig), (std::vector<QByteArray>{PatternProgram(4), named, PatternProgram(6)}));
    EXPECT_EQ(OnDisk().SnapShotsText(), stored);
  }
}

TEST(SnapshotFile, DamagedStoredFileIsKeptAsideWithItsWholeRecordsRecovered) {
  FileRig rig;
  // Two whole records, 100 bytes of a third and no end tag.
  const QByteArray damaged = kStart + PatternProgram(1) + PatternProgram(2) + PatternProgram(3).left(100);
  ASSERT_TRUE(FolderFiles::SavePrefer("pxsnap.ini", damaged));
  QString error;
  EXPECT_FALSE(OnDisk().PreLoadSnapShots().Report(&error));
  EXPECT_TRUE(error.contains("pxsnap.ini")) << error.toStdString();
  EXPECT_TRUE(error.contains("2 whole snapshots")) << error.toStdString();
  EXPECT_EQ(ListBytes(rig), (std::vector<QByteArray>{PatternProgram(1), PatternProgram(2)}));
  // The flag is set although the load failed, so the recovered list counts as read and the damaged
  // file is not read into it a second time.
  EXPECT_TRUE(OnDisk().snapshots_preloaded);
  // The next quit writes a fresh file; the damaged one is kept for the user.
  EXPECT_TRUE(OnDisk().snapshots_modified);
  QFile aside(FolderFiles::PreferFolder() + "pxsnap.ini.damaged");
  ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
  EXPECT_EQ(aside.readAll(), damaged);
  ASSERT_TRUE(OnDisk().PreSaveSnapShots());
  // The 100 stray bytes are gone and the end tag is back: 26 + 2 * 4096 = 8218 bytes.
  EXPECT_EQ(SnapFile(), kStart + PatternProgram(1) + PatternProgram(2) + kEnd);
}

TEST(SnapshotFile, ImportAppendsWholeRecordsOnly) {
  FileRig rig;
  rig.snapshots.Add(Program(1));
  const QByteArray one = kStart + PatternProgram(2) + kEnd;
  ASSERT_EQ(one.size(), 4122);
  EXPECT_TRUE(OnDisk().LoadSnapFile(one));
  // Importing the same file again appends its program again, as duplicates are not filtered out.
  EXPECT_TRUE(OnDisk().LoadSnapFile(one));
  EXPECT_EQ(ListBytes(rig),
            (std::vector<QByteArray>{PatternProgram(1), PatternProgram(2), PatternProgram(2)}));

  // A program library file: every record, in file order; its category
  // names after the end tag play no part.
  const QByteArray library = kStart + PatternProgram(3) + PatternProgram(4) + kEnd +
                             "CATEGORY00- Not Assigned -CATEGORY01Piano";
  EXPECT_TRUE(OnDisk().LoadSnapFile(library));
  EXPECT_EQ(rig.snapshots.programs().size(), 5u);
  // The list now holds programs 1, 2, 2, 3 and 4, so index 4 is the last library record.
  EXPECT_EQ(rig.snapshots.programs()[4].Data(), PatternProgram(4));

  struct Case {
    const char* what;
    QByteArray text;
  };
  // The bytes between the tags must be a non-zero multiple of 4096. Here they come to 4100, 300
  // and 0, and in the last case the tags stand in the wrong order.
  const Case refused[] = {
      {"not whole records", kStart + PatternProgram(5) + "tail" + kEnd},
      {"part of one record", kStart + QByteArray(300, 'p') + kEnd},
      {"no programs", kStart + kEnd + QByteArray(300, ' ')},
      {"tags swapped", kEnd + PatternProgram(6) + kStart},
  };
  for (const Case& c : refused) {
    QString error;
    EXPECT_FALSE(OnDisk().LoadSnapFile(c.text).Report(&error)) << c.what;
    EXPECT_TRUE(error.startsWith("snapshot file: ")) << c.what << ": " << error.toStdString();
  }
  // The first refused text starts with a whole record, so an unchanged count also shows that a
  // refusal appends nothing, not even the good part.
  EXPECT_EQ(rig.snapshots.programs().size(), 5u);
}
