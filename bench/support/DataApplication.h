#pragma once

// The application of the benchmarks that read and write the user's data
// files: offscreen, with its settings and data folders in a temporary
// folder of its own, the program's session and the parameter table loaded.
// Made on first use and kept for the whole run; answers the session.
#include <QApplication>
#include <QTemporaryDir>

#include "model/ProgramParameters.h"
#include "resources/DefaultResources.h"
#include "services/Session.h"

namespace carvelle_bench {

inline carvelle::Session& EnsureDataApplication() {
  static int argc = 1;
  static char name[] = "carvelle_bench";
  static char* argv[] = {name, nullptr};
  // Never destroyed: the windows made over it would otherwise close
  // during the program's exit, when Qt no longer serves them.
  static carvelle::Session* const session = [] {
    static QTemporaryDir data;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", data.path().toUtf8());
    static QApplication app(argc, argv);
    QApplication::setApplicationName("Carvelle");
    auto* made = new carvelle::Session(carvelle::DefaultResources::BuiltIn());
    ProgramParameters::BuildParameterTable(made->edit_buffer());
    return made;
  }();
  return *session;
}

}  // namespace carvelle_bench
