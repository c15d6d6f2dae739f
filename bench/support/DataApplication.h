#pragma once

// The application of the benchmarks that read and write the user's data
// files: offscreen, with its settings and data folders in a temporary
// folder of its own, and the parameter table loaded. Made on first use and
// kept for the whole run.
#include <QApplication>
#include <QTemporaryDir>

#include "model/ProgramParameters.h"

namespace carvelle_bench {

inline void EnsureDataApplication() {
  static int argc = 1;
  static char name[] = "carvelle_bench";
  static char* argv[] = {name, nullptr};
  if (QApplication::instance() != nullptr) return;
  static QTemporaryDir data;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("XDG_DATA_HOME", data.path().toUtf8());
  qputenv("XDG_CONFIG_HOME", data.path().toUtf8());
  static QApplication app(argc, argv);
  QApplication::setApplicationName("Carvelle");
  ProgramParameters::LoadP6Parameters();
}

}  // namespace carvelle_bench
