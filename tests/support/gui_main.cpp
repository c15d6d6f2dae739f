// Test runner for windows and controls: a QApplication on the offscreen
// platform, with settings and data in temporary folders, and a
// carvelle::Session of its own for each test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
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
    constexpr Qt::MouseButton kButtons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    // A press delivered through the window system without its release
    // leaves the application itself holding the button, and the offscreen
    // cursor's moves then carry it.
    const Qt::MouseButtons held = QGuiApplication::mouseButtons();
    if (held != Qt::NoButton) {
      QWindow releaser;  // never shown; it only carries the releases
      releaser.resize(1, 1);  // a release lands inside it
      for (const Qt::MouseButton button : kButtons) {
        if (held.testFlag(button)) QTest::mouseRelease(&releaser, button);
      }
    }
    // QTest forgets a button once it has released it, whichever widget
    // the release goes to.
    ReleaseTaker taker;
    for (const Qt::MouseButton button : kButtons) QTest::mouseRelease(&taker, button);
  }

 private:
  // Takes the releases above; never shown, so they reach nothing else.
  class ReleaseTaker : public QWidget {
   protected:
    void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }
  };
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
