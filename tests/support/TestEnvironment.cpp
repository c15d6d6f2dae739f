#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

#include "controls/param/ParameterControls.h"
#include "midi/MIDI_Module.h"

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

QString ShotsFolder() {
  const QString folder = qEnvironmentVariable("CARVELLE_SHOTS");
  if (!folder.isEmpty()) QDir().mkpath(folder);
  return folder;
}

}  // namespace carvelle_test
