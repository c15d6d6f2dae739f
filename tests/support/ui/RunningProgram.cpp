#include "support/ui/RunningProgram.h"

#include <gtest/gtest.h>

#include <QTest>

#include "services/App.h"
#include "services/BankTransmit.h"
#include "ui/app/ApplicationShell.h"
#include "ui/app/EditACon.h"
#include "ui/app/EditX.h"
#include "ui/app/IntroCon.h"
#include "ui/app/MenuEdit.h"
#include "ui/banks/M_TRN.h"
#include "ui/editor/Group_Class.h"

namespace carvelle_test {

EditX* StartRunningProgram(ApplicationShell& shell) {
  App::SetStartStep(App::StartStep::kMidi, [] { return carvelle::Status::Ok(); });
  shell.Start();
  EditX* window = shell.MainWindow();
  // The intro shows 200 ms after the window: stopped before any event is
  // handled, so that no test (nor its pictures) depends on how fast the
  // machine reached this line.
  window->TimerIntr().stop();
  // The offscreen screen is 800 x 600, smaller than a first start's window
  // on a desktop screen: the window gets that size, a whole page.
  window->resize(window->FullPageSize());
  window->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(window));
  EXPECT_TRUE(window->IntroPanel()->isHidden());
  return window;
}

void TriggerMenuItem(EditX* window, const char* item) {
  const auto items = window->Menu()->Items(item);
  ASSERT_FALSE(items.empty()) << item;
  items[0]->trigger();
}

void ShowPageWith(EditX* window, int kind) {
  const Group_Class& panel = *window->EdPA()->ParGroupA(kind);
  for (int page = 1; page <= 9 && !panel.isVisible; ++page) {
    QTest::keyClick(window, Qt::Key(Qt::Key_0 + page), Qt::ControlModifier);
  }
  ASSERT_TRUE(panel.isVisible) << kind;
}

void RunTransmitWindow(int max_ticks, const std::function<void()>& each_tick) {
  M_TRN& window = M_TRN::Get();
  for (int tick = 0; tick < max_ticks; ++tick) {
    if (each_tick) each_tick();
    if (window.TimerFireT().isActive()) {
      window.TimerFireT().stop();
      carvelle::Transmitter().TimerFireTAction();
    } else if (window.TimerCloseT().isActive()) {
      window.TimerCloseT().stop();
      carvelle::Transmitter().TimerCloseTAction();
    } else {
      return;
    }
  }
}

}  // namespace carvelle_test
