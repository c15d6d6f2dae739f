#include "app/ShellWindow.h"

#include <gtest/gtest.h>

#include <QTest>

#include "app/IntroCon.h"
#include "model/Additions_Module.h"
#include "support/TestEnvironment.h"

namespace {

TEST(ShellWindow, IntroEndsWithTheFirstEditBufferRequest) {
  ShellWindow window;
  int requests = 0;
  window.SetEditBufferRequest([&] { ++requests; });
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.TimerIntr_Action();  // 200 ms after opening
  IntroCon* intro = window.IntroPanel();
  EXPECT_TRUE(intro->isVisible());
  EXPECT_EQ(intro->size(), window.size());
  if (!carvelle_test::ShotsFolder().isEmpty()) {
    window.grab().save(carvelle_test::ShotsFolder() + "/ShellWindow_intro.png");
  }
  for (int tick = 0; tick < 6; ++tick) intro->TimerStart_Action();
  EXPECT_EQ(requests, 0);
  intro->TimerClose().stop();  // its action is driven here, not by the clock
  intro->TimerClose_Action();
  QTest::qWait(0);
  EXPECT_EQ(requests, 1);
  EXPECT_FALSE(intro->isVisible());

  window.AppleAbout_Action();
  EXPECT_TRUE(intro->isVisible());
  window.resize(900, 600);  // a new layout closes the about box
  EXPECT_FALSE(intro->isVisible());
  // Closing is a quit: refuse it so the window stays.
  Additions_Module::QuitLinks links;
  links.confirm = [] { return false; };
  Additions_Module::SetQuitLinks(links);
  window.close();
  EXPECT_TRUE(window.isVisible());
  Additions_Module::Reset();
}

}  // namespace
