#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QtGlobal>
#include <memory>
#include <utility>


namespace carvelle_test {

namespace {

// The folder that holds the settings, data and runtime folders of the run;
// removed when the process ends.
QString IsolatedRoot() {
  static const QTemporaryDir root;
  return root.path();
}

// The folders the program stores its settings and data files in.
QStringList StoreFolders() { return {IsolatedRoot() + "/config", IsolatedRoot() + "/data"}; }

// Removes every file and folder a test stored in the settings and data
// folders, keeping the folders themselves.
void EmptyStoreFolders() {
  for (const QString& path : StoreFolders()) {
    const QDir folder(path);
    const QDir::Filters all = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
    for (const QFileInfo& entry : folder.entryInfoList(all)) {
      if (entry.isDir() && !entry.isSymLink()) {
        QDir(entry.filePath()).removeRecursively();
      } else {
        QFile::remove(entry.filePath());
      }
    }
  }
}

}  // namespace

void PrepareIsolatedEnvironment() {
  const QString base = IsolatedRoot();
  QDir().mkpath(base + "/config");
  QDir().mkpath(base + "/data");
  QDir().mkpath(base + "/runtime");
  QDir().mkpath(base + "/cache");
  QFile::setPermissions(base + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  qputenv("XDG_RUNTIME_DIR", (base + "/runtime").toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", (base + "/config").toLocal8Bit());
  qputenv("XDG_DATA_HOME", (base + "/data").toLocal8Bit());
  qputenv("XDG_CACHE_HOME", (base + "/cache").toLocal8Bit());
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
}

namespace {

// Gives each test a session of its own, made before the test's fixture
// and gone (with every window the test left) after it.
class FreshSessions : public ::testing::EmptyTestEventListener {
 public:
  explicit FreshSessions(TestSessionFactory make) : make_(std::move(make)) {}

  void OnTestStart(const ::testing::TestInfo&) override {
    EmptyStoreFolders();
    session_ = make_();
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    session_.reset();
    EmptyStoreFolders();
  }

 private:
  TestSessionFactory make_;
  std::unique_ptr<TestSession> session_;
};

}  // namespace

void StartEachTestFromStartUpState(TestSessionFactory make) {
  ::testing::UnitTest::GetInstance()->listeners().Append(
      new FreshSessions(std::move(make)));  // gtest owns it
}

QString ShotsFolder() {
  const QString folder = qEnvironmentVariable("CARVELLE_SHOTS");
  if (!folder.isEmpty()) QDir().mkpath(folder);
  return folder;
}

}  // namespace carvelle_test
