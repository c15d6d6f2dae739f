// Test runner for windows and controls: a QApplication on the offscreen
// platform, with settings and data in temporary folders.
#include <gtest/gtest.h>

#include <QApplication>

#include "TestEnvironment.h"

int main(int argc, char** argv) {
  carvelle_test::PrepareIsolatedEnvironment();
  QApplication app(argc, argv);
  QApplication::setApplicationName("Carvelle");
  QApplication::setOrganizationName("Carvelle");
  carvelle_test::InstallStartupSeams();
  ::testing::InitGoogleTest(&argc, argv);
  carvelle_test::StartEachTestFromStartUpState();
  return RUN_ALL_TESTS();
}
