#include "support/ui/RunningProgram.h"

#include <gtest/gtest.h>

#include <QTest>

#include "app/ApplicationShell.h"
#include "app/EditX.h"
#include "model/App.h"

namespace carvelle_test {

EditX* StartRunningProgram(ApplicationShell& shell) {
  App::SetStartStep(App::StartStep::kMidi, [] { return carvelle::Status::Ok(); });
  shell.Start();
  EditX* window = shell.MainWindow();
  // The offscreen screen is 800 x 600, smaller than a first start's window
  // on a desktop screen: the window gets that size, a whole page.
  window->resize(window->FullPageSize());
  window->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(window));
  window->TimerIntr().stop();
  return window;
}

}  // namespace carvelle_test
