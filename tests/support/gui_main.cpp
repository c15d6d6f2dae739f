// Test runner for windows and controls: a QApplication on the offscreen
// platform, with settings and data in temporary folders.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include "StartupSeams.h"
#include "TestEnvironment.h"
#include "format/SessionState.h"
#include "model/EditorMemory.h"
#include "resources/DefaultResources.h"
#include "services/Session.h"
#include "ui/app/CarvelleApplication.h"
#include "ui/widgets/param/ParameterControls.h"

namespace {

// Windows a test leaves open (the program's single windows live for the
// run) would lie over the next test's widgets on the offscreen screen and
// take its pointer. A press a test made without its release leaves QTest
// holding the button, which turns the next test's pointer moves into drags.
// Every test ends with the top-level windows hidden and no button held.
class TidyAfterEachTest : public ::testing::EmptyTestEventListener {
 public:
  void OnTestEnd(const ::testing::TestInfo&) override {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->isVisible()) window->hide();
    }
    QTestPrivate::qtestMouseButtons = Qt::NoButton;
  }
};

}  // namespace

int main(int argc, char** argv) {
  carvelle_test::PrepareIsolatedEnvironment();
  QApplication app(argc, argv);
  QApplication::setApplicationName("Carvelle");
  // The program's look, as start-up sets it, so pictures match it.
  CarvelleApplication::ApplyLook(app);
  const carvelle::SessionState state;  // the run's; each test makes its own on top
  carvelle_test::StartRunSeams();
  carvelle::Session session(carvelle::DefaultResources::BuiltIn());  // outlives every test
  carvelle_test::KeepRunSeam([] { (void)carvelle::ResourceFiles::UseBuiltInData(carvelle::DefaultResources::BuiltIn()); });
  carvelle_test::KeepRunSeam(
      [&session] { EditorMemory::State().EVL_EDIT.SetChanges(&session.edit_buffer()); });
  carvelle_test::KeepRunSeam([] { carvelle::ParameterControls::Install(); });
  carvelle_test::KeepRunSeam(&carvelle_test::InstallStartupSeams);
  ::testing::InitGoogleTest(&argc, argv);
  carvelle_test::StartEachTestFromStartUpState();
  ::testing::UnitTest::GetInstance()->listeners().Append(new TidyAfterEachTest);  // gtest owns it
  return RUN_ALL_TESTS();
}
