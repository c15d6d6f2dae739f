#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "io/DataFolderLock.h"
#include "io/FolderFiles.h"

namespace {

void Write(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

TEST(NestedFolders, FilesOfTheOldNestedFolderMoveUpWithoutOverwriting) {
  QTemporaryDir root;
  const QString folder = root.path();
  Write(folder + "/Carvelle/carvpf.ini", "prefs");
  Write(folder + "/Carvelle/Library/Bass.txt", "bass");
  // An entry named like the nested folder cannot move up over it.
  Write(folder + "/Carvelle/Carvelle", "same name");

  const QStringList failures = FolderFiles::MoveNestedFolderUp(folder, "Carvelle");
  ASSERT_EQ(failures.size(), 1);
  EXPECT_TRUE(failures.first().contains("Carvelle/Carvelle")) << failures.first().toStdString();
  EXPECT_EQ(Contents(folder + "/carvpf.ini"), "prefs");
  EXPECT_EQ(Contents(folder + "/Library/Bass.txt"), "bass");
  // What could not move stays where it was.
  EXPECT_EQ(Contents(folder + "/Carvelle/Carvelle"), "same name");

  // The folder now holds files of its own: a second start moves nothing.
  Write(folder + "/Carvelle/zezid.ini", "old");
  EXPECT_TRUE(FolderFiles::MoveNestedFolderUp(folder, "Carvelle").isEmpty());
  EXPECT_FALSE(QFile::exists(folder + "/zezid.ini"));
}

TEST(NestedFolders, AllMovedRemovesTheOldFolderAndNothingElseIsTouched) {
  QTemporaryDir root;
  const QString folder = root.path();
  Write(folder + "/Carvelle/zezid.ini", "settings");
  EXPECT_TRUE(FolderFiles::MoveNestedFolderUp(folder, "Carvelle").isEmpty());
  EXPECT_EQ(Contents(folder + "/zezid.ini"), "settings");
  EXPECT_FALSE(QDir(folder + "/Carvelle").exists());

  // A folder of this version beside an old one: both stay as they are.
  QTemporaryDir other;
  Write(other.path() + "/zezid.ini", "new");
  Write(other.path() + "/Carvelle/zezid.ini", "old");
  EXPECT_TRUE(FolderFiles::MoveNestedFolderUp(other.path(), "Carvelle").isEmpty());
  EXPECT_EQ(Contents(other.path() + "/zezid.ini"), "new");
  EXPECT_EQ(Contents(other.path() + "/Carvelle/zezid.ini"), "old");
}

// The running program's lock, taken before the move, is not a file of this
// version: the old files still move up beside it.
TEST(NestedFolders, TheLockOfTheRunningProgramDoesNotStopTheMove) {
  QTemporaryDir root;
  const QString folder = root.path();
  Write(folder + "/Carvelle/proxlib.ini", "library");
  carvelle::DataFolderLock lock(folder);
  ASSERT_EQ(lock.Take(), carvelle::DataFolderLock::Outcome::kTaken);
  EXPECT_TRUE(FolderFiles::MoveNestedFolderUp(folder, "Carvelle").isEmpty());
  EXPECT_EQ(Contents(folder + "/proxlib.ini"), "library");
  EXPECT_TRUE(QFile::exists(lock.path()));
}

}  // namespace
