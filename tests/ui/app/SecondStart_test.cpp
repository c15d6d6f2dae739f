// Two copies of the program on one data folder: the second start says so
// and opens nothing; a lock left by a killed copy is taken over. The copy
// holding the folder is a second process (carvelle_test::LockHolder); the
// second start is the program itself, or its claim run here.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QLockFile>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "io/DataFolderLock.h"
#include "support/LockHolder.h"
#include "ui/app/DataFolderClaim.h"

namespace {

using carvelle::DataFolderLock;

// A home of its own for a launched program: its settings and data folders.
struct Home {
  QTemporaryDir root;
  QString Config() const { return root.path() + "/config"; }
  QString DataHome() const { return root.path() + "/data"; }
  QString Data() const { return DataHome() + "/Carvelle"; }

  // Every entry under the home, with its size and time of change.
  QStringList Entries() const {
    QStringList entries;
    QDirIterator it(root.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      it.next();
      const QFileInfo info = it.fileInfo();
      entries << QStringLiteral("%1 %2 %3")
                     .arg(QDir(root.path()).relativeFilePath(info.filePath()))
                     .arg(info.isDir() ? -1 : info.size())
                     .arg(info.lastModified().toMSecsSinceEpoch());
    }
    entries.sort();
    return entries;
  }

  // The program, started in this home on the offscreen platform.
  void Launch(QProcess& program) const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", Config());
    environment.insert("XDG_DATA_HOME", DataHome());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(CARVELLE_BINARY), {});
  }
};

// Waits up to a minute (a sanitized build starts slowly) for `done`.
bool WaitFor(const std::function<bool()>& done) { return QTest::qWaitFor(done, 60000); }

// The program started a second time on a folder in use tells why on stderr,
// and writes nothing: no settings, no data, not even a folder of its own.
// (Its message box then waits for the user; the test ends it there.)
TEST(SecondStart, TheProgramOnAFolderInUseSaysSoAndTouchesNoFile) {
  Home home;
  ASSERT_TRUE(QDir().mkpath(home.Data()));
  {
    QFile library(home.Data() + "/proxlib.ini");
    ASSERT_TRUE(library.open(QIODevice::WriteOnly));
    library.write("the first copy's library");
  }
  carvelle_test::LockHolder first(home.Data());
  ASSERT_TRUE(first.taken());
  const QStringList before = home.Entries();

  QProcess second;
  home.Launch(second);
  ASSERT_TRUE(second.waitForStarted());
  QByteArray told;
  EXPECT_TRUE(WaitFor([&] {
    told += second.readAllStandardError();
    return told.contains("opens nothing") || second.state() == QProcess::NotRunning;
  })) << told.toStdString();
  EXPECT_TRUE(told.contains("Carvelle is already running with these files:\n" +
                            QDir::toNativeSeparators(home.Data()).toLocal8Bit()))
      << told.toStdString();
  EXPECT_EQ(home.Entries(), before);
  second.kill();
  second.waitForFinished();
  EXPECT_EQ(home.Entries(), before);
}

// A lock left by a copy killed outright does not stop the next start: the
// program takes the folder over and runs.
TEST(SecondStart, TheProgramTakesOverALockLeftByAKilledCopy) {
  Home home;
  ASSERT_TRUE(QDir().mkpath(home.Data()));
  carvelle_test::LockHolder killed(home.Data());
  ASSERT_TRUE(killed.taken());
  killed.Kill();

  QProcess next;
  home.Launch(next);
  ASSERT_TRUE(next.waitForStarted());
  // Read, never taken here: a try would itself take the stale lock over.
  const QLockFile lock(home.Data() + "/" + DataFolderLock::kFileName);
  EXPECT_TRUE(WaitFor([&] {
    qint64 holder = 0;
    return next.state() == QProcess::NotRunning ||
           (lock.getLockInfo(&holder, nullptr, nullptr) && holder == next.processId());
  }));
  EXPECT_EQ(next.state(), QProcess::Running);
  EXPECT_FALSE(next.readAllStandardError().contains("already running"));
  next.kill();
  next.waitForFinished();
}

// The claim itself: in use, a message box says so and the start is to end;
// once the holder has been killed, the claim succeeds without a word.
TEST(SecondStart, TheClaimTellsTheUserWhileAnotherCopyHoldsTheFolder) {
  QTemporaryDir folder;
  carvelle_test::LockHolder first(folder.path());
  ASSERT_TRUE(first.taken());
  QString shown;
  int boxes = 0;
  const auto answer_box = [&] {
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      ++boxes;
      shown = box->text();
      box->accept();
    });
  };
  DataFolderLock second(folder.path());
  answer_box();
  EXPECT_FALSE(carvelle::DataFolderClaim::Claim(second, folder.path()));
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(shown, carvelle::DataFolderClaim::InUseText(second, folder.path()));
  EXPECT_TRUE(shown.startsWith("Carvelle is already running with these files:\n" +
                               QDir::toNativeSeparators(folder.path())))
      << shown.toStdString();

  first.Kill();
  DataFolderLock after(folder.path());
  EXPECT_TRUE(carvelle::DataFolderClaim::Claim(after, folder.path()));
  QCoreApplication::processEvents();
  EXPECT_EQ(boxes, 1);
}

}  // namespace
