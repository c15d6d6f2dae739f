#include "support/ui/RunningProgram.h"

#include <gtest/gtest.h>

#include <QTest>

#include "services/BankTransmit.h"
#include "services/StartSteps.h"
#include "support/SessionForTest.h"
#include "ui/app/ApplicationShell.h"
#include "ui/app/CreditRoll.h"
#include "ui/app/EditorWindow.h"
#include "ui/app/LayerContainer.h"
#include "ui/app/MainMenuBar.h"
#include "ui/banks/TransmitWindow.h"
#include "ui/editor/GroupPanel.h"

namespace carvelle_test {

EditorWindow* StartRunningProgram(ApplicationShell& shell) {
  StartSteps::SetStartStep(carvelle_test::CurrentSession().start_steps(),
                           StartSteps::StartStep::kMidi, [] { return carvelle::Status::Ok(); });
  shell.Start();
  EditorWindow* window = shell.MainWindow();
  // The intro shows 200 ms after the window: stopped before any event is
  // handled, so that no test (nor its pictures) depends on how fast the
  // machine reached this line.
  window->IntroTimer().stop();
  // The offscreen screen is 800 x 600, smaller than a first start's window
  // on a desktop screen: the window gets that size, a whole page.
  window->resize(window->FullPageSize());
  window->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(window));
  EXPECT_TRUE(window->IntroPanel()->isHidden());
  return window;
}

void TriggerMenuItem(EditorWindow* window, const char* item) {
  const auto items = window->Menu()->Items(item);
  ASSERT_FALSE(items.empty()) << item;
  items[0]->trigger();
}

void ShowPageWith(EditorWindow* window, int kind) {
  const GroupPanel& panel = *window->EdPA()->GroupPanelAt(kind);
  for (int page = 1; page <= 9 && !panel.panel_shown; ++page) {
    QTest::keyClick(window, Qt::Key(Qt::Key_0 + page), Qt::ControlModifier);
  }
  ASSERT_TRUE(panel.panel_shown) << kind;
}

void RunTransmitWindow(int max_ticks, const std::function<void()>& each_tick) {
  carvelle::TransmitSession& session = carvelle_test::CurrentSession().transmit();
  for (int tick = 0; tick < max_ticks; ++tick) {
    if (each_tick) each_tick();
    if (session.FireTimer().isActive()) {
      session.FireTimer().stop();
      session.FireTimerAction();
    } else if (session.CloseTimer().isActive()) {
      session.CloseTimer().stop();
      session.CloseTimerAction();
    } else {
      return;
    }
  }
}

}  // namespace carvelle_test
