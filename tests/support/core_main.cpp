// Test runner for the core: a QGuiApplication (pictures and fonts need one)
// on the offscreen platform, with settings and data in temporary folders,
// and a carvelle::Session of its own for each test.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "SessionForTest.h"
#include "TestEnvironment.h"

int main(int argc, char** argv) {
  carvelle_test::PrepareIsolatedEnvironment();
  QGuiApplication app(argc, argv);
  QGuiApplication::setApplicationName("Carvelle");
  ::testing::InitGoogleTest(&argc, argv);
  carvelle_test::StartEachTestFromStartUpState(
      [] { return std::make_unique<carvelle_test::SessionForTest>(); });
  return RUN_ALL_TESTS();
}
