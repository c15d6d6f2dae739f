// The XY pad inside the morpher and genetics panels of the main window,
// worked with real mouse events against the simulated instrument: a drag
// plays the edit buffer, the pad's record travels through the panel's
// settings file when the view is hidden and comes back in the next run,
// and its layer-sync box follows the editor's switch.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <memory>

#include "format/ProgramFormat.h"
#include "model/EditBuffer.h"
#include "model/ProgramParameters.h"
#include "services/DataFiles.h"
#include "services/GeneratorEngine.h"
#include "services/PadMotion.h"
#include "services/PadPresetList.h"
#include "services/QuitSequence.h"
#include "support/QuitAnswers.h"
#include "support/SessionForTest.h"
#include "support/TransferRig.h"
#include "support/ui/SessionWithControls.h"
#include "support/ui/WindowsForTest.h"
#include "ui/app/EditorWindow.h"
#include "ui/app/MainMenuBar.h"
#include "ui/generators/GeneratorFilterPanel.h"
#include "ui/generators/MorpherPanel.h"
#include "ui/generators/OffspringLists.h"
#include "ui/generators/PadControl.h"
#include "ui/widgets/CommandButton.h"
#include "ui/widgets/ControlTestSupport.h"
#include "ui/widgets/LedCheck.h"
#include "ui/widgets/param/ParameterControls.h"

namespace {

using carvelle::kLayerSize;
using carvelle_test::TransferRig;
using Nrpns = std::vector<std::pair<int, int>>;

constexpr carvelle::EditorView kVoiceView = carvelle::EditorView::kVoice;

// One host panel: how the user opens it, where its pad sits, the file of
// its settings and the preset its pad shows before any file.
struct Panel {
  const char* name;
  const char* menu_item;
  int code;
  QRect pad_geometry;
  int first_preset;
};

const Panel kPanels[] = {
    {"morpher", "OptionsMorpher", GeneratorEngine::kMorpherCode, QRect(223, 270, 180, 380), 1},
    {"genetics", "OptionsProgramGenetics", GeneratorEngine::kGeneticsCode,
     QRect(870, 100, 184, 409), 0},
};

QString SettingsPath(int code) {
  return DataFiles::PathPreferences() + GeneratorEngine::SettingsFileName(code);
}

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The record of factory preset `index`, as a pad stores it, and its name.
QByteArray FactoryRecord(int index) {
  PadPresetList presets(carvelle_test::CurrentSession().parameters());
  presets.SetCurrentPad(index);
  return presets.PadCollect();
}
QString FactoryName(int index) {
  PadPresetList presets(carvelle_test::CurrentSession().parameters());
  presets.SetCurrentPad(index);
  return presets.PresetName();
}

class PanelPad : public ::testing::Test {
 protected:
  PanelPad() {
    if (carvelle_test::CurrentSession().parameters().param_defs[0].caption_text.isEmpty())
      ProgramParameters::BuildParameterTable(carvelle_test::CurrentSession().edit_buffer());
    for (const Panel& p : kPanels) QFile::remove(SettingsPath(p.code));
    StartRun();
  }
  ~PanelPad() override {
    window.reset();
    ProgramParameters::SetPadSync(carvelle_test::CurrentSession().edit_buffer(), false);
    for (const Panel& p : kPanels) QFile::remove(SettingsPath(p.code));
  }
  // A new main window, as a new run of the program sees it.
  void StartRun() {
    window.reset();
    carvelle_test::CurrentSession().edit_buffer().group_clipboard() = {};
    window = std::make_unique<EditorWindow>(carvelle_test::CurrentSession(),
                                            carvelle_test::CurrentControls(),
                                            carvelle_test::CurrentWindows());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    (void)carvelle_test::CurrentSession().edit_buffer().program().SetData(
        TransferRig::EditorProgram(11, 11));
    Heard();
  }
  void Show(const Panel& p) { window->Menu()->Item(QString::fromLatin1(p.menu_item))->trigger(); }
  void Hide() { window->ShowView(kVoiceView); }
  PadControl* Pad(const Panel& p) {
    return p.code == GeneratorEngine::kMorpherCode ? window->Morpher()->Pad()
                                                   : window->SndMut()->Pad();
  }
  Nrpns Heard() {
    rig.midi.service().DeliverPending();
    Nrpns heard = rig.instrument.Nrpns();
    rig.instrument.ClearReceived();
    return heard;
  }

  TransferRig rig;
  std::unique_ptr<EditorWindow> window;
};

TEST_F(PanelPad, DragOnThePanelsPadSendsTheFourAxesInOrder) {
  for (const Panel& p : kPanels) {
    SCOPED_TRACE(p.name);
    Show(p);
    PadControl* pad = Pad(p);
    ASSERT_NE(pad, nullptr);
    EXPECT_TRUE(pad->isVisible());
    EXPECT_EQ(pad->objectName(), QStringLiteral("PadC"));
    EXPECT_EQ(pad->geometry(), p.pad_geometry);
    EXPECT_EQ(pad->PadPC().current_preset, p.first_preset);
    EXPECT_TRUE(Heard().empty());  // showing the panel plays nothing

    if (pad->ResetB()->current_value)
      QTest::mouseClick(pad->ResetB(), Qt::LeftButton, {}, QPoint(5, 6));
    ASSERT_FALSE(pad->ResetB()->current_value);
    const int xa = pad->PadPC().XaParameter(), xb = pad->PadPC().XbParameter();
    const int ya = pad->PadPC().YaParameter(), yb = pad->PadPC().YbParameter();
    ASSERT_GE(xa, 0);
    ASSERT_GE(ya, 0);
    const int x_max =
        carvelle_test::CurrentSession().parameters().param_defs[static_cast<size_t>(xa)].max_value;
    const int y_max =
        carvelle_test::CurrentSession().parameters().param_defs[static_cast<size_t>(ya)].max_value;

    QWidget* surface = pad->Surface();
    QTest::mousePress(surface, Qt::LeftButton, {}, QPoint(85, 85));
    // The first press of the run opens the undo step (a later one in a row
    // adds none).
    if (&p == &kPanels[0]) {
      EXPECT_EQ(window->Menu()->Item(QStringLiteral("EditUndo"))->text(), "Undo Pad Changes");
    }
    QTest::mouseMove(surface, QPoint(170, 0));
    EXPECT_EQ(Heard(), (Nrpns{{xa, x_max}, {kLayerSize + xb, x_max}, {ya, y_max}, {kLayerSize + yb, y_max}}));
    QTest::mouseMove(surface, QPoint(85, 0));  // horizontal only
    const int middle = carvelle::PadMotion::AxisValue(85, x_max);
    EXPECT_EQ(Heard(), (Nrpns{{xa, middle}, {kLayerSize + xb, middle}}));
    QTest::mouseRelease(surface, Qt::LeftButton, {}, QPoint(85, 0));
    EXPECT_TRUE(Heard().empty());
    EXPECT_EQ(
        carvelle_test::CurrentSession().edit_buffer().program().data_bytes[static_cast<size_t>(xa)],
        middle);
    EXPECT_EQ(std::make_pair(pad->pad_x, pad->pad_y), std::make_pair(85, 0));

    // The panel wide enough to show the whole pad (the genetics pad reaches
    // past the design width).
    QWidget* panel = pad->parentWidget();
    const QSize size = panel->size();
    panel->resize(std::max(size.width(), pad->geometry().right() + 10),
                  std::max(size.height(), pad->geometry().bottom() + 10));
    controls_test::SaveShot(controls_test::Grab(*panel), QString::fromLatin1(p.name) + "_pad");
    panel->resize(size);
    Hide();
  }
  // Each pad is its own: the two panels' pads and positions are apart.
  EXPECT_NE(Pad(kPanels[0]), Pad(kPanels[1]));
}

TEST_F(PanelPad, RecordIsSavedOnHidingAndComesBackByteForByteNextRun) {
  for (const Panel& p : kPanels) {
    SCOPED_TRACE(p.name);
    Show(p);
    // Preset 3 by the wheel on the presets button, as the user picks it.
    PadControl* pad = Pad(p);
    pad->SetPreset(0);
    for (int i = 0; i < 3; ++i) {
      const QPointF at(5, 5);
      QWheelEvent wheel(at, pad->Presets()->mapToGlobal(at), QPoint(), QPoint(0, -120),
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(pad->Presets(), &wheel);
    }
    ASSERT_EQ(pad->PadPC().current_preset, 3);
    Hide();
    const QByteArray file = FileBytes(SettingsPath(p.code));
    ASSERT_EQ(file.size(), 2100);
    EXPECT_EQ(file.mid(2000), FactoryRecord(3));
  }

  StartRun();
  for (const Panel& p : kPanels) {
    SCOPED_TRACE(p.name);
    const QByteArray before = FileBytes(SettingsPath(p.code));
    Show(p);
    PadControl* pad = Pad(p);
    // The stored record is a preset of its own after the factory ones.
    EXPECT_EQ(pad->PadPC().current_preset, pad->PadPC().last_factory_preset + 1);
    EXPECT_EQ(pad->Presets()->caption_text, FactoryName(3));
    EXPECT_EQ(pad->SavePad(), FactoryRecord(3));
    Hide();
    EXPECT_EQ(FileBytes(SettingsPath(p.code)), before);
    // A second showing in the same run reads nothing again.
    Show(p);
    EXPECT_EQ(pad->PadPC().Size(), pad->PadPC().last_factory_preset + 1);
    Hide();
  }
}

TEST_F(PanelPad, PresetPickedAfterTheLastHidingReachesTheFileAtQuit) {
  for (int i = 0; i < QuitSequence::kQuitStepCount; ++i) {
    const auto step = static_cast<QuitSequence::QuitStep>(i);
    if (step != QuitSequence::QuitStep::kSaveGeneratorSettings)
      QuitSequence::SetQuitStep(carvelle_test::CurrentSession().quit_steps(), step,
                                [] { return carvelle::Status::Ok(); });
  }
  for (const Panel& p : kPanels) {
    Show(p);
    Hide();
    Show(p);
    Pad(p)->SetPreset(4);
  }
  EXPECT_FALSE(carvelle_test::QuitAnswering().stays);
  carvelle_test::CurrentSession().quit_steps() = QuitSequence::Steps{};
  for (const Panel& p : kPanels) {
    EXPECT_EQ(FileBytes(SettingsPath(p.code)).mid(2000), FactoryRecord(4)) << p.name;
  }
}

TEST_F(PanelPad, FileWithoutAPadRecordLeavesThePadOnItsPreset) {
  for (const Panel& p : kPanels) {
    SCOPED_TRACE(p.name);
    QFile file(SettingsPath(p.code));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(2100, '\0'));
    file.close();
    Show(p);
    EXPECT_EQ(Pad(p)->PadPC().current_preset, p.first_preset);
    EXPECT_EQ(Pad(p)->PadPC().Size(), Pad(p)->PadPC().last_factory_preset);
    Hide();
    // Hiding stores what the pad shows.
    EXPECT_EQ(FileBytes(SettingsPath(p.code)).mid(2000), FactoryRecord(p.first_preset));
  }
}

TEST_F(PanelPad, SyncBoxesFollowTheSwitchAndSetIt) {
  // Both pads exist before the switch changes: they follow it.
  for (const Panel& p : kPanels) ASSERT_FALSE(Pad(p)->LayerSyncCheck()->current_value) << p.name;
  ProgramParameters::SetPadSync(carvelle_test::CurrentSession().edit_buffer(), true);
  for (const Panel& p : kPanels) EXPECT_TRUE(Pad(p)->LayerSyncCheck()->current_value) << p.name;
  ProgramParameters::SetPadSync(carvelle_test::CurrentSession().edit_buffer(), false);
  for (const Panel& p : kPanels) EXPECT_FALSE(Pad(p)->LayerSyncCheck()->current_value) << p.name;

  // A click on the morpher pad's box switches the sync for every pad.
  Show(kPanels[0]);
  QTest::mouseClick(Pad(kPanels[0])->LayerSyncCheck(), Qt::LeftButton, {}, QPoint(5, 6));
  EXPECT_TRUE(carvelle_test::CurrentSession().edit_buffer().sync_switches().pad_layers_linked);
  EXPECT_TRUE(Pad(kPanels[1])->LayerSyncCheck()->current_value);
  // Showing a panel sets its box from the switch.
  Pad(kPanels[1])->LayerSyncCheck()->current_value = false;
  Show(kPanels[1]);
  EXPECT_TRUE(Pad(kPanels[1])->LayerSyncCheck()->current_value);
}

}  // namespace
