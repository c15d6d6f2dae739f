#include "support/ui/RunningProgram.h"

#include <gtest/gtest.h>

#include <QTest>

#include "app/ApplicationShell.h"
#include "app/EditACon.h"
#include "app/EditX.h"
#include "app/MenuEdit.h"
#include "editor/Group_Class.h"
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

void TriggerMenuItem(EditX* window, const char* item) {
  const auto items = window->Menu()->Items(item);
  ASSERT_FALSE(items.empty()) << item;
  items[0]->trigger();
}

void ShowPageWith(EditX* window, int kind) {
  const Group_Class& panel = *window->EdP_A()->ParGroupA(kind);
  for (int page = 1; page <= 9 && !panel.isVisible; ++page) {
    QTest::keyClick(window, Qt::Key(Qt::Key_0 + page), Qt::ControlModifier);
  }
  ASSERT_TRUE(panel.isVisible) << kind;
}

}  // namespace carvelle_test
