#include "files/SafeWrite.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

TEST(SafeWrite, WritesCreatesFoldersAndReadsBack) {
  QTemporaryDir dir;
  const QString path = dir.path() + "/a/b/file.dat";
  QString error;
  ASSERT_TRUE(SafeWrite::WriteFile(path, QByteArray("\x00\x01\xff", 3), &error)) << error.toStdString();
  QByteArray back;
  ASSERT_TRUE(SafeWrite::ReadFile(path, &back));
  EXPECT_EQ(back, QByteArray("\x00\x01\xff", 3));
  EXPECT_EQ(QDir(dir.path() + "/a/b").entryList(QDir::Files).size(), 1);  // no temporary left
}

TEST(SafeWrite, FailedWriteKeepsOldFileAndSaysWhy) {
  QTemporaryDir dir;
  const QString path = dir.path() + "/keep.ini";
  ASSERT_TRUE(SafeWrite::WriteText(path, "old"));
  // The folder of the target is a file: the write must fail and say so.
  QString error;
  EXPECT_FALSE(SafeWrite::WriteText(path + "/inside.ini", "new", &error));
  EXPECT_FALSE(error.isEmpty());
  // A target that is a folder cannot be replaced either.
  QDir().mkpath(dir.path() + "/folder");
  EXPECT_FALSE(SafeWrite::WriteText(dir.path() + "/folder", "new", &error));
  QByteArray back;
  ASSERT_TRUE(SafeWrite::ReadFile(path, &back));
  EXPECT_EQ(back, "old");
}

TEST(SafeWrite, MissingFileLeavesDataUntouched) {
  QByteArray data("unchanged");
  QString error;
  EXPECT_FALSE(SafeWrite::ReadFile("/nonexistent/carvelle/file", &data, &error));
  EXPECT_EQ(data, "unchanged");
  EXPECT_FALSE(error.isEmpty());
}
