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
#include "ui/app/ApplicationShell.h"
#include "ui/app/EditX.h"
#include "ui/diagnostics/DebCompB.h"
#include "ui/diagnostics/DebSeq.h"
#include "ui/diagnostics/Deb_NRPN.h"
#include "ui/diagnostics/DebugSeq.h"
#include "ui/diagnostics/DebugWin.h"

namespace {

QMenu* DeveloperMenu(EditX& window) { return window.menuBar()->findChild<QMenu*>(QStringLiteral("DeveloperMenu")); }

void Trigger(QMenu* menu, const char* name) {
  QAction* action = menu->findChild<QAction*>(QString::fromLatin1(name));
  ASSERT_NE(action, nullptr) << name;
  action->trigger();
}

void CloseAll() {
  for (QWidget* window : std::initializer_list<QWidget*>{DebugWin::Existing(), Deb_NRPN::Existing(),
                                                          DebCompB::Existing(), DebugSeq::Existing(),
                                                          DebSeq::Existing()}) {
    if (window) window->close();
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(DeveloperMenu, OpensEachWindowOnlyWhenAskedFor) {
  carvelle_test::EditBufferRig rig;
  ApplicationShell shell;  // its wiring, not its start-up
  {
    EditX plain;
    EXPECT_EQ(DeveloperMenu(plain), nullptr);
  }
  qputenv("CARVELLE_DEVELOPER", "1");
  {
    EditX window;
    QMenu* menu = DeveloperMenu(window);
    ASSERT_NE(menu, nullptr);
    Trigger(menu, "Debug_Window");
    Trigger(menu, "Debug_NRPN_Data");
    Trigger(menu, "Sequencer_Bytes");
    Trigger(menu, "Sequencer_Note_List");
    Trigger(menu, "Dump_Comparison");
    ASSERT_NE(DebugWin::Existing(), nullptr);
    EXPECT_TRUE(DebugWin::Existing()->isVisible());
    ASSERT_NE(Deb_NRPN::Existing(), nullptr);
    ASSERT_NE(DebugSeq::Existing(), nullptr);
    EXPECT_TRUE(DebugSeq::Existing()->isVisible());
    ASSERT_NE(DebSeq::Existing(), nullptr);
    EXPECT_TRUE(DebSeq::Existing()->isVisible());
    ASSERT_NE(DebCompB::Existing(), nullptr);
    EXPECT_EQ(DebCompB::Existing()->ListB(0)->count(), 4688);  // the edit buffer's dump, then the stored one's
    EXPECT_EQ(DebCompB::Existing()->ListB(1)->count(), 4688);
    CloseAll();
  }
  qunsetenv("CARVELLE_DEVELOPER");
}

}  // namespace
