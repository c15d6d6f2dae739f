#include "io/DataFolderLock.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include "support/LockHolder.h"

namespace {

using carvelle::DataFolderLock;
using Outcome = DataFolderLock::Outcome;

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// A folder held by another running process is refused, however long it has
// been held, and its lock is left as it was; once that process ends, the
// folder is free.
TEST(DataFolderLock, AFolderInUseByAnotherProcessIsRefusedAndItsLockLeftAlone) {
  QTemporaryDir folder;
  carvelle_test::LockHolder holder(folder.path());
  ASSERT_TRUE(holder.taken());
  DataFolderLock second(folder.path());
  const QByteArray held = Contents(second.path());

  EXPECT_EQ(second.Take(), Outcome::kInUse);
  EXPECT_EQ(second.holder_pid(), holder.pid());
  EXPECT_FALSE(second.held_elsewhere());
  // Held for an hour: a running program's lock never goes stale by age.
  {
    QFile file(second.path());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
  }
  EXPECT_EQ(second.Take(), Outcome::kInUse);
  EXPECT_EQ(Contents(second.path()), held);

  holder.End();
  EXPECT_FALSE(QFile::exists(second.path()));
  EXPECT_EQ(second.Take(), Outcome::kTaken);
}

// A lock left by a process killed outright (no clean-up) is taken over at
// once, by the first try, without a question.
TEST(DataFolderLock, ALockLeftByAKilledProcessIsTakenOverAtOnce) {
  QTemporaryDir folder;
  carvelle_test::LockHolder holder(folder.path());
  ASSERT_TRUE(holder.taken());
  holder.Kill();
  DataFolderLock next(folder.path());
  ASSERT_TRUE(QFile::exists(next.path()));  // the killed process's lock, fresh
  EXPECT_EQ(next.Take(), Outcome::kTaken);
  // Now held by this process: a third start is refused.
  DataFolderLock third(folder.path());
  EXPECT_EQ(third.Take(), Outcome::kInUse);
}

}  // namespace
