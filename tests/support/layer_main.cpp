// Test runner for a layer below the services: a QGuiApplication (pictures
// and fonts need one) on the offscreen platform, with settings and data in
// temporary folders, and no session: each test gets a state store of its
// own, and what else it needs it makes itself.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "TestEnvironment.h"

int main(int argc, char** argv) {
  carvelle_test::PrepareIsolatedEnvironment();
  QGuiApplication app(argc, argv);
  QGuiApplication::setApplicationName("Carvelle");
  ::testing::InitGoogleTest(&argc, argv);
  carvelle_test::StartEachTestFromStartUpState(
      [] { return std::make_unique<carvelle_test::StoreForTest>(); });
  return RUN_ALL_TESTS();
}
