#include "io/SafeWrite.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>

#include "io/SavedContent.h"
#include "support/FileSizeLimit.h"

namespace {

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

}  // namespace

TEST(SafeWrite, WritesCreatesFoldersAndReadsBack) {
  QTemporaryDir dir;
  const QString path = dir.path() + "/a/b/file.dat";
  const carvelle::Status written = carvelle::SafeWrite::WriteFile(path, QByteArray("\x00\x01\xff", 3));
  ASSERT_TRUE(written.ok()) << written.reason().toStdString();
  QByteArray back;
  ASSERT_TRUE(carvelle::SafeWrite::ReadFile(path, &back));
  EXPECT_EQ(back, QByteArray("\x00\x01\xff", 3));
  EXPECT_EQ(QDir(dir.path() + "/a/b").entryList(QDir::Files).size(), 1);  // no temporary left
}

TEST(SafeWrite, FailedWriteKeepsOldFileAndSaysWhy) {
  QTemporaryDir dir;
  const QString path = dir.path() + "/keep.ini";
  ASSERT_TRUE(carvelle::SafeWrite::WriteText(path, "old"));
  // The folder of the target is a file: the write must fail and say so.
  const carvelle::Status inside = carvelle::SafeWrite::WriteText(path + "/inside.ini", "new");
  EXPECT_FALSE(inside.ok());
  EXPECT_TRUE(inside.reason().contains(path)) << inside.reason().toStdString();
  // A target that is a folder cannot be replaced either.
  QDir().mkpath(dir.path() + "/folder");
  EXPECT_FALSE(carvelle::SafeWrite::WriteText(dir.path() + "/folder", "new").ok());
  QByteArray back;
  ASSERT_TRUE(carvelle::SafeWrite::ReadFile(path, &back));
  EXPECT_EQ(back, "old");
}

TEST(SafeWrite, MissingFileLeavesDataUntouched) {
  QByteArray data("unchanged");
  const carvelle::Status read = carvelle::SafeWrite::ReadFile("/nonexistent/carvelle/file", &data);
  EXPECT_FALSE(read.ok());
  EXPECT_EQ(data, "unchanged");
  EXPECT_TRUE(read.reason().contains("/nonexistent/carvelle/file")) << read.reason().toStdString();
}

// A full disk must never pass for a save. Small writes fit the writer's
// buffers, so a failure that only a later flush sees would be lost: each
// size must fail at once, name the file and leave the old file and no
// temporary file behind.
TEST(SafeWrite, FullDiskFailsWithAMessageAndKeepsTheOldFile) {
  struct Case {
    int size;
    int64_t room;  // bytes a file may grow to
  } const cases[] = {{133, 0}, {133, 64}, {16384, 0}, {16384, 8192}, {20000, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.size << " bytes, room for " << c.room);
    QTemporaryDir dir;
    const QString path = dir.path() + "/kvoulmpx.ini";
    ASSERT_TRUE(carvelle::SafeWrite::WriteText(path, "old contents\n"));
    const QString report = carvelle_test::RunWithFileSizeLimit(c.room, [&] {
      const carvelle::Status written = carvelle::SafeWrite::WriteFile(path, QByteArray(c.size, 'n'));
      return written.ok() ? QString("saved") : written.reason();
    });
    EXPECT_NE(report, "saved");
    EXPECT_NE(report, "child failed");
    EXPECT_TRUE(report.contains(path)) << report.toStdString();
    EXPECT_FALSE(report.contains("Unknown error")) << report.toStdString();
    EXPECT_EQ(Contents(path), "old contents\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kvoulmpx.ini"});
  }
  // With room enough the same write goes through.
  QTemporaryDir dir;
  const QString path = dir.path() + "/big.dat";
  const QString report = carvelle_test::RunWithFileSizeLimit(16384, [&] {
    return carvelle::SafeWrite::WriteFile(path, QByteArray(16384, 'n')) ? QString("saved") : QString("no");
  });
  EXPECT_EQ(report, "saved");
  EXPECT_EQ(Contents(path), QByteArray(16384, 'n'));
}

// The disk fills part-way through a save: the first part is written, the
// next fails as a full disk fails. The message names the file and says the
// disk is full; the old file stays.
TEST(SafeWrite, DiskFillingPartWaySaysTheDiskIsFull) {
  QTemporaryDir dir;
  const QString path = dir.path() + "/pxsnap.ini";
  ASSERT_TRUE(carvelle::SafeWrite::WriteText(path, "old contents\n"));
  const QString report = carvelle_test::RunWithFailingWrites(ENOSPC, 10000, [&] {
    const carvelle::Status written =
        carvelle::SafeWrite::WriteParts(path, {QByteArray(100, 'a'), QByteArray(20000, 'b')});
    return written.ok() ? QString("saved") : written.reason();
  });
  EXPECT_TRUE(report.contains(path)) << report.toStdString();
  EXPECT_TRUE(report.contains("the disk is full")) << report.toStdString();
  EXPECT_EQ(Contents(path), "old contents\n");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"pxsnap.ini"});
}

// Only the temporary files of the named files go: six letters after the
// name and a dot, nothing else that merely looks alike.
TEST(SafeWrite, RemoveLeftoversTakesOnlyTemporaryFilesOfTheNamedFiles) {
  QTemporaryDir dir;
  const QStringList leftovers = {"zezid.ini.SiEohC", "kvoulmpx.ini.MhIUao", "Basic Program.abcdef"};
  const QStringList kept = {"zezid.ini",          "zezid.ini.SiEoh",     "zezid.ini.SiEohCx",
                            "zezid.ini.Si3ohC",   "zezid.iniXSiEohC",    "other.ini.SiEohC",
                            "xzezid.ini.SiEohC",  "zezid.ini.SiEohC.x",  "Basic Program"};
  for (const QString& name : leftovers + kept) ASSERT_TRUE(carvelle::SafeWrite::WriteText(dir.filePath(name), name));
  QDir().mkpath(dir.filePath("carvpf.ini.FOLDER"));
  ASSERT_TRUE(QFile::link(dir.filePath("zezid.ini"), dir.filePath("carvpf.ini.Linked")));

  QStringList removed = carvelle::SafeWrite::RemoveLeftovers(
      dir.path(), {"zezid.ini", "kvoulmpx.ini", "carvpf.ini", "Basic Program"});
  removed.sort();
  QStringList expected;
  for (const QString& name : leftovers) expected << dir.filePath(name);
  expected.sort();
  EXPECT_EQ(removed, expected);
  for (const QString& name : kept) EXPECT_EQ(Contents(dir.filePath(name)), name.toUtf8()) << name.toStdString();
  EXPECT_TRUE(QFileInfo(dir.filePath("carvpf.ini.FOLDER")).isDir());
  EXPECT_TRUE(QFileInfo(dir.filePath("carvpf.ini.Linked")).isSymLink());
}

namespace {

// The file's identity and time of change: any write through the atomic
// writer (a new file renamed into place) alters them.
QString Stamp(const QString& path) {
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) return "(missing)";
  return QString("%1 %2.%3").arg(st.st_ino).arg(st.st_mtim.tv_sec).arg(st.st_mtim.tv_nsec);
}

}  // namespace

// A save of what the file already holds writes nothing; new bytes, a file
// changed or removed from outside, or bytes only read (not written) by
// another owner, are written again, through the atomic writer.
TEST(SafeWrite, WriteChangedWritesOnlyWhatTheFileDoesNotHold) {
  QTemporaryDir dir;
  const QString path = dir.path() + "/data.dat";
  carvelle::SavedContent saved;
  ASSERT_TRUE(carvelle::SafeWrite::WriteChanged(path, "first", &saved));
  const QString first = Stamp(path);
  ASSERT_TRUE(carvelle::SafeWrite::WriteChanged(path, "first", &saved));
  EXPECT_EQ(Stamp(path), first);

  ASSERT_TRUE(carvelle::SafeWrite::WriteChanged(path, "second", &saved));
  EXPECT_NE(Stamp(path), first);
  EXPECT_EQ(Contents(path), "second");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"data.dat"});

  // Changed behind the program's back (same size): written again.
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.write("SECOND");
    ASSERT_TRUE(file.flush());
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
  }
  ASSERT_TRUE(carvelle::SafeWrite::WriteChanged(path, "second", &saved));
  EXPECT_EQ(Contents(path), "second");
  ASSERT_TRUE(QFile::remove(path));
  ASSERT_TRUE(carvelle::SafeWrite::WriteChanged(path, "second", &saved));
  EXPECT_EQ(Contents(path), "second");

  // Noted from a read: the same bytes are not written, other ones are.
  carvelle::SavedContent read;
  read.Note(path, QByteArray("second"));
  const QString noted = Stamp(path);
  ASSERT_TRUE(carvelle::SafeWrite::WriteChanged(path, "second", &read));
  EXPECT_EQ(Stamp(path), noted);
  ASSERT_TRUE(carvelle::SafeWrite::WriteChanged(path, "third", &read));
  EXPECT_EQ(Contents(path), "third");
}

// A file read whole and saved in parts (a library's records, each its own
// block) is the same content however the parts divide it, across the
// fingerprint's blocks too; one byte changed anywhere is not.
TEST(SafeWrite, ContentNotedWholeIsHeldWhenAskedInAnyParts) {
  QTemporaryDir dir;
  const QString path = dir.path() + "/library.dat";
  QByteArray whole(200 * 1024 + 13, Qt::Uninitialized);
  for (qsizetype i = 0; i < whole.size(); ++i) whole[i] = static_cast<char>((i * 131) >> 3);
  ASSERT_TRUE(carvelle::SafeWrite::WriteFile(path, whole));
  carvelle::SavedContent read;
  read.Note(path, whole);
  const auto split = [&whole](std::initializer_list<qsizetype> cuts) {
    QList<QByteArray> parts;
    qsizetype from = 0;
    for (qsizetype cut : cuts) {
      parts.append(whole.mid(from, cut - from));
      from = cut;
    }
    parts.append(whole.mid(from));
    return parts;
  };
  for (const QList<QByteArray>& parts :
       {split({13}), split({4096, 8192, 65536, 65537, 131072 + 5}), split({0, 65535, 65536, 200 * 1024})}) {
    EXPECT_TRUE(read.Holds(path, parts));
    QList<QByteArray> changed = parts;
    changed.last()[changed.last().size() - 1] = static_cast<char>(changed.last().back() ^ 1);
    EXPECT_FALSE(read.Holds(path, changed));
  }
  // Written in parts, the file holds the same bytes as written whole.
  const QList<QByteArray> records = split({13, 4109, 8205, 70000});
  ASSERT_TRUE(carvelle::SafeWrite::WriteParts(path, records));
  EXPECT_EQ(Contents(path), whole);
}
