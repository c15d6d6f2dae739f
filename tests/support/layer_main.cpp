// Test runner for a layer below the services: a QGuiApplication (pictures
// and fonts need one) on the offscreen platform, with settings and data in
// temporary folders, and no session: what a test of these layers needs it
// makes itself.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "TestEnvironment.h"
#include "format/SessionState.h"

int main(int argc, char** argv) {
  carvelle_test::PrepareIsolatedEnvironment();
  QGuiApplication app(argc, argv);
  QGuiApplication::setApplicationName("Carvelle");
  const carvelle::SessionState state;  // the run's; each test makes its own on top
  ::testing::InitGoogleTest(&argc, argv);
  carvelle_test::StartEachTestFromStartUpState();
  return RUN_ALL_TESTS();
}
