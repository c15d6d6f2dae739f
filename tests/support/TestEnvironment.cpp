#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QtGlobal>
#include <utility>
#include <vector>

#include "format/SessionState.h"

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
  QFile::setPermissions(base + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  qputenv("XDG_RUNTIME_DIR", (base + "/runtime").toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", (base + "/config").toLocal8Bit());
  qputenv("XDG_DATA_HOME", (base + "/data").toLocal8Bit());
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
}

namespace {

class ModuleResets : public ::testing::EmptyTestEventListener {
 public:
  // Runs before the test's fixture is made and after it is gone. The
  // session's objects are renewed in place, not made anew: windows a test
  // leaves open (hidden) still point at them.
  void OnTestStart(const ::testing::TestInfo&) override { StartFresh(); }
  void OnTestEnd(const ::testing::TestInfo&) override { StartFresh(); }

 private:
  static void StartFresh() {
    carvelle::SessionState::RenewCurrent();
    EmptyStoreFolders();
  }
};

}  // namespace

namespace {

std::vector<std::function<void()>>& RunSeams() {
  static std::vector<std::function<void()>> seams;
  return seams;
}

// The first object of the run's session. The session renews its objects
// last made first, so this one is renewed after every module's state and
// puts the run's seams back into the fresh state.
struct RunSeamsAnchor {
  RunSeamsAnchor() { RestoreRunSeams(); }
};

}  // namespace

void RestoreRunSeams() {
  for (const auto& install : RunSeams()) install();
}

void StartRunSeams() { (void)carvelle::SessionState::Of<RunSeamsAnchor>(); }

void KeepRunSeam(std::function<void()> install) {
  install();
  RunSeams().push_back(std::move(install));
}

void StartEachTestFromStartUpState() {
  ::testing::UnitTest::GetInstance()->listeners().Append(new ModuleResets);  // gtest owns it
}

QString ShotsFolder() {
  const QString folder = qEnvironmentVariable("CARVELLE_SHOTS");
  if (!folder.isEmpty()) QDir().mkpath(folder);
  return folder;
}

}  // namespace carvelle_test
