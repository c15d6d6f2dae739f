// Commands of canvas buttons and menu items in the running program: each
// reaches its own action.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include "services/StartSteps.h"
#include "support/SessionForTest.h"
#include "support/TestEnvironment.h"
#include "support/ui/RunningProgram.h"
#include "support/ui/SessionWithControls.h"
#include "support/ui/WindowsForTest.h"
#include "ui/app/ApplicationShell.h"
#include "ui/app/EditorWindow.h"
#include "ui/editor/GroupPanel.h"
#include "ui/editor/PanelButton.h"
#include "ui/keyboard/OnScreenPiano.h"
#include "ui/sequencer/PolySequencerWindow.h"

namespace {

constexpr int kDisplayGroup = 24;

class RunningProgramCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    window = carvelle_test::StartRunningProgram(shell);
    ASSERT_NE(window, nullptr);
  }
  void TearDown() override {
    OnScreenPiano::Destroy(carvelle_test::CurrentWindows());
    shell.Sequencer().Close();
    CloseDeferred();
    // The start steps hold the shell's MIDI owner: let go of them before the shell goes.
    carvelle_test::CurrentSession().start_steps() = StartSteps::Steps{};
  }
  static void CloseDeferred() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
  // The title of the open poly-sequencer window; empty when none is open.
  QString SequencerTitle() {
    const PolySequencerWindow* sequencer = shell.Sequencer().Open();
    return sequencer != nullptr ? sequencer->windowTitle() : QString();
  }
  static bool PianoShown() {
    return OnScreenPiano::Existing(carvelle_test::CurrentWindows()) != nullptr &&
           OnScreenPiano::Existing(carvelle_test::CurrentWindows())->isVisible();
  }

  ApplicationShell shell{carvelle_test::CurrentSession(), carvelle_test::CurrentControls(),
                         carvelle_test::CurrentWindows()};
  EditorWindow* window = nullptr;
};

// The "SEQUENCER A" and "SEQUENCER B" buttons of layer B's display panel
// and the V-Piano menu item each open their own window, never another's.
TEST_F(RunningProgramCommands, SequencerButtonsAndPianoItemOpenTheirOwnWindows) {
  carvelle_test::ShowPageWith(window, kDisplayGroup);
  GroupPanel* display_b = window->VoicePanel(1, kDisplayGroup);
  ASSERT_NE(display_b, nullptr);
  ASSERT_NE(display_b->sequencer_button_a, nullptr);
  ASSERT_NE(display_b->sequencer_button_b, nullptr);
  const struct {
    const PanelButton* button;
    const char* title;
  } buttons[] = {{display_b->sequencer_button_b.get(), "Poly Sequencer Layer B"},
                 {display_b->sequencer_button_a.get(), "Poly Sequencer Layer A"}};
  for (const auto& b : buttons) {
    SCOPED_TRACE(b.title);
    const QPoint inside(b.button->left_px + 5, b.button->top_px + 5);
    QTest::mousePress(display_b, Qt::LeftButton, {}, inside);
    QTest::mouseRelease(display_b, Qt::LeftButton, {}, inside);
    EXPECT_EQ(SequencerTitle(), b.title);
    EXPECT_FALSE(PianoShown());
    shell.Sequencer().Close();
    CloseDeferred();
  }

  carvelle_test::TriggerMenuItem(window, "OptionsVPiano");
  EXPECT_TRUE(PianoShown());
  EXPECT_EQ(SequencerTitle(), QString());
}

}  // namespace
