// Test runner for the core: a QGuiApplication (pictures and fonts need one)
// on the offscreen platform, with settings and data in temporary folders.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "StartupSeams.h"
#include "TestEnvironment.h"
#include "format/SessionState.h"
#include "model/EditorMemory.h"
#include "resources/DefaultResources.h"
#include "services/Session.h"

int main(int argc, char** argv) {
  carvelle_test::PrepareIsolatedEnvironment();
  QGuiApplication app(argc, argv);
  QGuiApplication::setApplicationName("Carvelle");
  const carvelle::SessionState state;  // the run's; each test makes its own on top
  carvelle_test::StartRunSeams();
  carvelle::Session session(carvelle::DefaultResources::BuiltIn());  // outlives every test
  carvelle_test::KeepRunSeam([] { (void)carvelle::ResourceFiles::UseBuiltInData(carvelle::DefaultResources::BuiltIn()); });
  carvelle_test::KeepRunSeam(
      [&session] { EditorMemory::State().EVL_EDIT.SetChanges(&session.edit_buffer()); });
  carvelle_test::KeepRunSeam(&carvelle_test::InstallStartupSeams);
  ::testing::InitGoogleTest(&argc, argv);
  carvelle_test::StartEachTestFromStartUpState();
  return RUN_ALL_TESTS();
}
