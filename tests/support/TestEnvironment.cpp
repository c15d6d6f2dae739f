#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

#include <gtest/gtest.h>

#include "controls/param/ParameterControls.h"
#include "midi/MIDI_Module.h"
#include "model/ModuleState.h"

namespace carvelle_test {

void PrepareIsolatedEnvironment() {
  static QTemporaryDir root;  // removed when the process ends
  const QString base = root.path();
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

void InstallStartupSeams() {
  carvelle::SetMidiOutput(&MIDI_Module::Output());
  carvelle::ParameterControls::Install();
}

namespace {

class ModuleResets : public ::testing::EmptyTestEventListener {
 public:
  // Runs before the test's fixture is made and after it is gone.
  void OnTestStart(const ::testing::TestInfo&) override { carvelle::ResetAllModules(); }
  void OnTestEnd(const ::testing::TestInfo&) override { carvelle::ResetAllModules(); }
};

}  // namespace

void StartEachTestFromStartUpState() {
  ::testing::UnitTest::GetInstance()->listeners().Append(new ModuleResets);  // gtest owns it
}

QString ShotsFolder() {
  const QString folder = qEnvironmentVariable("CARVELLE_SHOTS");
  if (!folder.isEmpty()) QDir().mkpath(folder);
  return folder;
}

}  // namespace carvelle_test
