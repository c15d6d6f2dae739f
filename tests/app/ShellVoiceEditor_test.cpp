// The voice editor in the running window, driven by real events: pages
// chosen from the Voice menu, knobs, switches and the wheel on the panels,
// the group menu, and values arriving while a panel is hidden.

#include "app/ShellVoiceEditor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QWheelEvent>

#include "app/ShellWindow.h"
#include "controls/param/KvoVirCont.h"
#include "controls/param/ParameterControls.h"
#include "editor/Group_Class.h"
#include "files/Preferences_Module.h"
#include "model/Additions_Module.h"
#include "model/App.h"
#include "model/Declaration_Module.h"
#include "model/MenuItem.h"
#include "model/VerU_FunctionsModule.h"
#include "model/VerU_Module.h"
#include "model/newUpdateModule.h"
#include "resources/ResourceFiles.h"
#include "support/EditBufferRig.h"
#include "support/TestEnvironment.h"

namespace {

using Nrpns = std::vector<std::pair<int, int>>;

// Installs itself as the presenter when built and takes itself out when destroyed, so a right
// click calls PopUp here and no real menu has to be closed by the test.
class RecordingMenus : public carvelle::MenuPresenter {
 public:
  RecordingMenus() { carvelle::InstallMenuPresenter(this); }
  ~RecordingMenus() override { carvelle::InstallMenuPresenter(nullptr); }
  QPoint PointerPosition() const override { return {}; }
  // Keeps only the caption of the first entry. A menu without entries is still recorded, as an
  // empty string, so the length of the list is the number of menus opened.
  int PopUp(const carvelle::MenuItem& root, QPoint) override {
    opened.append(root.entries().empty() ? QString() : root.entries().front().caption());
    return -1;
  }
  QStringList opened;
};

// Runs the real window against the edit buffer. The rig is declared first and so is destroyed
// last, after the window and the menus.
class VoiceEditorWindow : public ::testing::Test {
 protected:
  // The window must be exposed and active before a test starts, because the pages are chosen by
  // key presses sent to it. The knob film is static and is built only if no earlier test has done
  // so.
  void SetUp() override {
    Preferences_Module::Pref_Control[0] = 1;
    Preferences_Module::Pref_Control[1] = 1;
    if (Additions_Module::KnobFilmImage.isNull()) ASSERT_TRUE(Additions_Module::BuildKnobFilm(basicres()));
    window = std::make_unique<ShellWindow>();
    App::MenuLinks links;
    links.groups_changed = [this](int page) { window->VoiceEditor()->Groups_Changed(page); };
    App::SetMenuLinks(links);
    window->resize(1024, 800);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // Each call hands over what was sent since the last one. This one discards whatever opening
    // the window sent, so a test sees its own messages only.
    rig.SentNrpns();
  }
  void TearDown() override {
    window.reset();
    // The link captures this fixture, so it must not stay installed after the test.
    App::SetMenuLinks({});
  }

  Group_Class& Panel(int layer, int kind) { return *window->VoiceEditor()->Panel(layer, kind); }
  // Ctrl with a digit chooses the page. The Qt digit keys are consecutive, so 2 becomes Qt::Key_2;
  // only 1 to 9 are used here.
  void Page(int key) { QTest::keyClick(window.get(), Qt::Key(Qt::Key_0 + key), Qt::ControlModifier); }
  static int Stored(int n) { return Declaration_Module::EVL_EDIT.DATA[static_cast<size_t>(n)]; }
  // The middle of a control in the coordinates of its panel, which is where the mouse events are
  // aimed.
  static QPoint Centre(int n) {
    const KvoVirCont& c = *VerU_Module::ParV[static_cast<size_t>(n)];
    return {c.Left + c.Width / 2, c.Top + c.Height / 2};
  }
  // Renders only the rectangle of one control, so a difference between two pictures comes from
  // that control and not from a neighbour.
  static QImage Picture(Group_Class& panel, int n) {
    const KvoVirCont& c = *VerU_Module::ParV[static_cast<size_t>(n)];
    return panel.grab(QRect(c.Left, c.Top, c.Width, c.Height)).toImage();
  }

  carvelle_test::EditBufferRig rig;
  RecordingMenus menus;
  std::unique_ptr<ShellWindow> window;
};

TEST_F(VoiceEditorWindow, OpensOnTheVoiceViewAndPagesFollowTheMenu) {
  EXPECT_EQ(VerU_FunctionsModule::Display_Type, 2);
  EXPECT_FALSE(window->VoiceEditor()->Layer(0)->isHidden());
  // The layer keeps 33 pixels free on each side, hence the 66: a central widget 1024 wide gives a
  // layer 958 wide.
  EXPECT_EQ(window->VoiceEditor()->Layer(1)->geometry(), QRect(33, 370, window->centralWidget()->width() - 66, 344));

  Page(2);  // OSCILLATOR
  // isVisible is a data member of the panel here, not the QWidget method of the same name.
  EXPECT_TRUE(Panel(0, 3).isVisible);
  EXPECT_TRUE(Panel(1, 3).isVisible);
  EXPECT_FALSE(Panel(0, 1).isVisible);
  // A panel that is not on the page is also moved out to the left.
  EXPECT_EQ(Panel(0, 1).x(), ShellVoiceEditor::kOffLeft);

  // Every kind but 19 is seen on some page, on both layers.
  std::array<bool, 25> seen{};
  // Pictures are saved only when a folder is set; the checks do not depend on them.
  const QString folder = carvelle_test::ShotsFolder();
  for (int page = 1; page <= 9; ++page) {
    Page(page);
    // A kind counts only if both layers show it on the same page. Kinds start at 1, so entry 0 of
    // the array stays unused.
    for (int kind = 1; kind <= 24; ++kind) seen[kind] = seen[kind] || (Panel(0, kind).isVisible && Panel(1, kind).isVisible);
    if (!folder.isEmpty()) {
      QDir().mkpath(folder);
      window->grab().save(QDir(folder).filePath(QStringLiteral("voice_page_%1.png").arg(page)));
    }
  }
  // The comparison works both ways: kind 19 must not have turned up on both layers, and every
  // other kind must have.
  for (int kind = 1; kind <= 24; ++kind) EXPECT_EQ(seen[kind], kind != 19) << kind;
}

TEST_F(VoiceEditorWindow, KnobSwitchAndWheelEditSendAndRecordUndo) {
  Page(2);
  Group_Class& osc = Panel(0, 3);
  const UndoClass& undo = newUpdateModule::UNDO_PARAM;
  // Later counts are taken relative to this one, since the undo list may already hold steps.
  const int undo_before = undo.UndoCount();

  // A knob dragged 10 pixels up, two pixels a step.
  constexpr int kShapeMod = 139;  // 0..127
  // Gives the knob a known start. The checks below expect one message and one undo step for the
  // drag alone, so this direct store must cause neither.
  Declaration_Module::EVL_EDIT.SetParamChange_A(kShapeMod, 40);
  const QImage knob_before = Picture(osc, kShapeMod);
  const QPoint at = Centre(kShapeMod);
  // Ten pixels at two a step are 5 steps, so 40 becomes 45, well inside the range. Press, move and
  // release together make one undo step.
  QTest::mousePress(&osc, Qt::LeftButton, {}, at);
  QTest::mouseMove(&osc, at - QPoint(0, 10));
  QTest::mouseRelease(&osc, Qt::LeftButton, {}, at - QPoint(0, 10));
  EXPECT_EQ(Stored(kShapeMod), 45);
  EXPECT_EQ(rig.SentNrpns(), (Nrpns{{kShapeMod, 45}}));
  EXPECT_EQ(undo.UndoCount(), undo_before + 1);
  EXPECT_NE(Picture(osc, kShapeMod), knob_before);

  // A switch click on layer B.
  Group_Class& osc_b = Panel(1, 3);
  // Stays at -1 if the panel has no switch, and the assertion after the loop then stops the test.
  // The same assertion rejects a number below 2048, where layer B is expected to start.
  int sw = -1;
  for (int n : osc_b.CntNo) {
    if (VerU_Module::ParV[static_cast<size_t>(n)]->CntType == KvoVirCont::kKindSwitch) {
      sw = n;
      break;
    }
  }
  ASSERT_GE(sw, 2048);
  const int sw_before = Stored(sw);
  const QImage switch_before = Picture(osc_b, sw);
  QTest::mouseClick(&osc_b, Qt::LeftButton, {}, Centre(sw));
  EXPECT_NE(Stored(sw), sw_before);
  // The new value depends on which switch was found, so the test only asks that the value sent is
  // the one stored.
  EXPECT_EQ(rig.SentNrpns(), (Nrpns{{sw, Stored(sw)}}));
  EXPECT_EQ(undo.UndoCount(), undo_before + 2);
  EXPECT_NE(Picture(osc_b, sw), switch_before);

  // A wheel notch toward the user over the knob raises it by one.
  const QPointF wheel_at(at);
  QWheelEvent wheel(wheel_at, osc.mapToGlobal(wheel_at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  // sendEvent delivers the event before it returns, so the result can be checked at once. The knob
  // still stands at 45 from the drag, which makes 46 the expected value.
  QApplication::sendEvent(&osc, &wheel);
  EXPECT_EQ(Stored(kShapeMod), 46);
  EXPECT_EQ(rig.SentNrpns(), (Nrpns{{kShapeMod, 46}}));
  EXPECT_EQ(undo.UndoCount(), undo_before + 3);
}

TEST_F(VoiceEditorWindow, BareGroundDragChangesNothingAndRightClickOpensTheGroupMenu) {
  Page(2);
  Group_Class& osc = Panel(0, 3);
  // This is a copy of the whole buffer, so a change to any parameter would show, not just one near
  // the mouse.
  const auto before = Declaration_Module::EVL_EDIT.DATA;
  // The test means something only if no control lies at this point; -1 says that none was found.
  ASSERT_EQ(osc.FindControl(700, 165), -1);
  QTest::mousePress(&osc, Qt::LeftButton, {}, QPoint(700, 165));
  // The 45 pixels upward would be 22 steps on a knob, so a drag wrongly taken by a control could
  // not go unnoticed.
  QTest::mouseMove(&osc, QPoint(700, 120));
  QTest::mouseRelease(&osc, Qt::LeftButton, {}, QPoint(700, 120));
  EXPECT_EQ(Declaration_Module::EVL_EDIT.DATA, before);
  EXPECT_TRUE(rig.SentNrpns().empty());

  // The click lands on a knob, yet the menu of the whole group opens. The presenter answers -1,
  // and the data must then stay as it was.
  QTest::mouseClick(&osc, Qt::RightButton, {}, Centre(139));
  EXPECT_EQ(menus.opened, QStringList{"Copy OSCILLATORS"});
  EXPECT_EQ(Declaration_Module::EVL_EDIT.DATA, before);
}

TEST_F(VoiceEditorWindow, AValueStoredWhileHiddenShowsWhenThePanelIsShown) {
  Page(2);
  Group_Class& lfo = Panel(0, 10);
  ASSERT_FALSE(lfo.isVisible);
  Declaration_Module::EVL_EDIT.SetParamChange_A(253, 0);
  Page(7);  // LFO
  ASSERT_TRUE(lfo.isVisible);
  // Taken while the panel is on the page, as the reference for value 0.
  const QImage low = Picture(lfo, 253);
  Page(2);
  // The LFO panel is off the page at this moment, so the new value can only appear if showing the
  // panel brings its controls up to date.
  Declaration_Module::EVL_EDIT.SetParamChange_A(253, 254);
  Page(7);
  EXPECT_NE(Picture(lfo, 253), low);
}

}  // namespace
