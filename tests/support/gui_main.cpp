// Test runner for windows and controls: a QApplication on the offscreen
// platform, with settings and data in temporary folders, and a
// carvelle::Session of its own for each test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "TestEnvironment.h"
#include "pictures/PictureBook.h"
#include "support/ui/SessionWithControls.h"
#include "support/ui/WindowsForTest.h"
#include "ui/app/CarvelleApplication.h"
#include "ui/widgets/param/ParameterControls.h"

namespace {

// Windows a test leaves open (the program's single windows live for the
// run) would lie over the next test's widgets on the offscreen screen and
// take its pointer. A press a test made without its release leaves QTest
// holding the button, which turns the next test's pointer moves into drags.
// Every test ends with the top-level windows hidden and no button held,
// neither by QTest nor by the application.
class TidyAfterEachTest : public ::testing::EmptyTestEventListener {
 public:
  void OnTestEnd(const ::testing::TestInfo&) override {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->isVisible()) window->hide();
    }
    QTestPrivate::qtestMouseButtons = Qt::NoButton;
    // A press delivered through the window system without its release
    // leaves the application itself holding the button, and the offscreen
    // cursor's moves then carry it.
    const Qt::MouseButtons held = QGuiApplication::mouseButtons();
    if (held != Qt::NoButton) {
      QWindow releaser;  // never shown; it only carries the releases
      for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        if (held.testFlag(button)) QTest::mouseRelease(&releaser, button);
      }
      QTestPrivate::qtestMouseButtons = Qt::NoButton;
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  carvelle_test::PrepareIsolatedEnvironment();
  QApplication app(argc, argv);
  QApplication::setApplicationName("Carvelle");
  // The program's look, as start-up sets it, so pictures match it.
  CarvelleApplication::ApplyLook(app);
  // The run's pictures and parameter controls, as main() makes the
  // program's: each test's session paints from the pictures and makes the
  // controls follow its parameter table.
  carvelle::PictureBook pictures;
  carvelle::ParameterControls controls(pictures);
  ::testing::InitGoogleTest(&argc, argv);
  carvelle_test::StartEachTestFromStartUpState(
      [&controls] { return std::make_unique<carvelle_test::SessionWithControls>(controls); });
  ::testing::UnitTest::GetInstance()->listeners().Append(new TidyAfterEachTest);  // gtest owns it
  return RUN_ALL_TESTS();
}
