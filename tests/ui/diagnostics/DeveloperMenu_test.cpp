// The Developer menu of the main window, present only with
// CARVELLE_DEVELOPER set, opens each developer window.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>

#include "support/EditBufferRig.h"
#include "support/SessionForTest.h"
#include "support/ui/SessionWithControls.h"
#include "support/ui/WindowsForTest.h"
#include "ui/app/ApplicationShell.h"
#include "ui/app/EditorWindow.h"
#include "ui/diagnostics/DebugLogWindow.h"
#include "ui/diagnostics/DumpCompareWindow.h"
#include "ui/diagnostics/EditBufferDebugWindow.h"
#include "ui/diagnostics/NrpnLogWindow.h"
#include "ui/diagnostics/SequencerDebugWindow.h"

namespace {

// Looks the menu up by object name and gives null when the window was built without it; the test
// relies on that null.
QMenu* DeveloperMenu(EditorWindow& window) {
  return window.menuBar()->findChild<QMenu*>(QStringLiteral("DeveloperMenu"));
}

// The name is the action's object name, not its visible text. A failed ASSERT leaves only this
// helper, so the calling test runs on.
void Trigger(QMenu* menu, const char* name) {
  QAction* action = menu->findChild<QAction*>(QString::fromLatin1(name));
  ASSERT_NE(action, nullptr) << name;
  action->trigger();
}

// Existing gives null for a window that was never opened, hence the check in the loop. The
// deletions are then carried out at once, so no developer window outlives the call.
void CloseAll() {
  for (QWidget* window : std::initializer_list<QWidget*>{
           DebugLogWindow::Existing(carvelle_test::CurrentWindows()),
           NrpnLogWindow::Existing(carvelle_test::CurrentWindows()),
           DumpCompareWindow::Existing(carvelle_test::CurrentWindows()),
           EditBufferDebugWindow::Existing(carvelle_test::CurrentWindows()),
           SequencerDebugWindow::Existing(carvelle_test::CurrentWindows())}) {
    if (window) window->close();
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Builds the main window twice, without and with the variable, and triggers each menu item in the
// second one.
TEST(DeveloperMenu, OpensEachWindowOnlyWhenAskedFor) {
  carvelle_test::EditBufferRig rig;
  ApplicationShell shell{carvelle_test::CurrentSession(), carvelle_test::CurrentControls(),
                         carvelle_test::CurrentWindows()};  // its wiring, not its start-up
  {
    // This window has its own block, so it is gone before the variable is set. The check expects
    // the variable to be absent from the environment the tests run in.
    EditorWindow plain(carvelle_test::CurrentSession(), carvelle_test::CurrentControls(),
                       carvelle_test::CurrentWindows());
    EXPECT_EQ(DeveloperMenu(plain), nullptr);
  }
  // Must come before the second window is built, because the menu is looked up straight after
  // construction.
  qputenv("CARVELLE_DEVELOPER", "1");
  {
    EditorWindow window(carvelle_test::CurrentSession(), carvelle_test::CurrentControls(),
                        carvelle_test::CurrentWindows());
    QMenu* menu = DeveloperMenu(window);
    ASSERT_NE(menu, nullptr);
    Trigger(menu, "Debug_Window");
    Trigger(menu, "Debug_NRPN_Data");
    Trigger(menu, "Sequencer_Bytes");
    Trigger(menu, "Sequencer_Note_List");
    Trigger(menu, "Dump_Comparison");
    // Asserted, not merely expected, because the next lines use the pointer.
    ASSERT_NE(DebugLogWindow::Existing(carvelle_test::CurrentWindows()), nullptr);
    EXPECT_TRUE(DebugLogWindow::Existing(carvelle_test::CurrentWindows())->isVisible());
    // Its title is the item's name.
    EXPECT_EQ(DebugLogWindow::Existing(carvelle_test::CurrentWindows())->windowTitle(),
              menu->findChild<QAction*>(QStringLiteral("Debug_Window"))->text());
    ASSERT_NE(NrpnLogWindow::Existing(carvelle_test::CurrentWindows()), nullptr);
    ASSERT_NE(EditBufferDebugWindow::Existing(carvelle_test::CurrentWindows()), nullptr);
    EXPECT_TRUE(EditBufferDebugWindow::Existing(carvelle_test::CurrentWindows())->isVisible());
    ASSERT_NE(SequencerDebugWindow::Existing(carvelle_test::CurrentWindows()), nullptr);
    EXPECT_TRUE(SequencerDebugWindow::Existing(carvelle_test::CurrentWindows())->isVisible());
    ASSERT_NE(DumpCompareWindow::Existing(carvelle_test::CurrentWindows()), nullptr);
    // Opening the window from the menu already fills both sides, each with a full dump of 4688
    // bytes.
    EXPECT_EQ(DumpCompareWindow::Existing(carvelle_test::CurrentWindows())->ListB(0)->count(),
              4688);  // the edit buffer's dump, then the stored one's
    EXPECT_EQ(DumpCompareWindow::Existing(carvelle_test::CurrentWindows())->ListB(1)->count(),
              4688);
    // Closes the developer windows while the main window that opened them still exists.
    CloseAll();
  }
  // The variable belongs to the whole process, so a main window built by a later test would get
  // the menu if it stayed set.
  qunsetenv("CARVELLE_DEVELOPER");
}

}  // namespace
