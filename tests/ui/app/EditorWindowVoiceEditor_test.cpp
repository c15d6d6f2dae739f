// The voice editor in the running program's main window, driven by real
// events: the panels' sizes and pictures on screen, pages chosen from the
// Voice menu, knobs, switches and the wheel on the panels of both layers,
// the group menu, and values arriving while a panel is hidden.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <array>

#include "io/EditorPreferences.h"
#include "midi/MidiConnection.h"
#include "model/EditBuffer.h"
#include "model/MenuItem.h"
#include "model/ProgramParameters.h"
#include "services/QuitSequence.h"
#include "services/StartSteps.h"
#include "support/EditBufferRig.h"
#include "support/RecordingViews.h"
#include "support/SessionForTest.h"
#include "support/TestEnvironment.h"
#include "support/ui/RunningProgram.h"
#include "support/ui/SessionWithControls.h"
#include "support/ui/WindowsForTest.h"
#include "ui/app/ApplicationShell.h"
#include "ui/app/EditorWindow.h"
#include "ui/app/LayerContainer.h"
#include "ui/app/TopFrame.h"
#include "ui/app/WoodPanel.h"
#include "ui/editor/GroupPanel.h"
#include "ui/editor/PanelSwitch.h"
#include "ui/midi/OnlineIndicator.h"
#include "ui/widgets/RenameDialog.h"
#include "ui/widgets/param/EnvelopeGraph.h"
#include "ui/widgets/param/ParameterControls.h"
#include "ui/widgets/param/ParameterWidget.h"

namespace {

using carvelle_test::RecordingMenus;

using Nrpns = std::vector<std::pair<int, int>>;

bool IsLight(QRgb pixel) { return qRed(pixel) > 160 && qGreen(pixel) > 160 && qBlue(pixel) > 160; }

class VoiceEditorWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    window = carvelle_test::StartRunningProgram(shell);
    ASSERT_NE(window, nullptr);
    carvelle_test::SessionIo().preferences.preference_values[0] = 1;  // one wheel notch, one step
    carvelle_test::SessionIo().preferences.preference_values[1] = 1;  // knobs follow vertical drags
    rig.SentNrpns();
  }
  void TearDown() override {
    // The start steps hold the shell's MIDI owner: let go of them before the shell goes.
    carvelle_test::CurrentSession().start_steps() = StartSteps::Steps{};
  }

  GroupPanel& Panel(int layer, int kind) {
    return *(layer == 0 ? window->EdPA() : window->EdPB())->GroupPanelAt(kind);
  }
  void Page(int key) { QTest::keyClick(window, Qt::Key(Qt::Key_0 + key), Qt::ControlModifier); }
  // Shows the first page that holds group `kind`.
  void PageWith(int kind) {
    for (int page = 1; page <= 9 && !Panel(0, kind).panel_shown; ++page) Page(page);
    ASSERT_TRUE(Panel(0, kind).panel_shown) << kind;
  }
  static int Stored(int n) {
    return carvelle_test::CurrentSession().edit_buffer().program().data_bytes[static_cast<size_t>(
        n)];
  }
  static const ParameterWidget& Control(int n) {
    return *carvelle_test::CurrentControls().drawn().controls[static_cast<size_t>(n)];
  }
  static QPoint Centre(int n) {
    const ParameterWidget& c = Control(n);
    return {c.left_px + c.width_px / 2, c.top_px + c.height_px / 2};
  }
  static QImage Picture(GroupPanel& panel, int n) {
    const ParameterWidget& c = Control(n);
    return panel.grab(QRect(c.left_px, c.top_px, c.width_px, c.height_px)).toImage();
  }

  carvelle_test::EditBufferRig rig;
  ApplicationShell shell{carvelle_test::CurrentSession(), carvelle_test::CurrentControls(),
                         carvelle_test::CurrentWindows()};
  RecordingMenus menus;
  EditorWindow* window = nullptr;
};

// What the screen shows of every shown panel is its whole picture: each
// panel has its kind's size, and the centre of every visible control shows
// the control's pixel from the panel's picture. Checked on all nine pages.
TEST_F(VoiceEditorWindow, EveryShownPanelHasItsSizeAndShowsItsControls) {
  QWidget* area = window->EditArea();
  const QString folder = carvelle_test::ShotsFolder();
  if (!folder.isEmpty()) QDir().mkpath(folder);
  std::array<std::array<bool, 25>, 2> saved{};
  for (int page = 1; page <= 9; ++page) {
    SCOPED_TRACE(page);
    Page(page);
    const QImage screen = area->grab().toImage();
    int compared = 0;
    for (int layer = 0; layer < 2; ++layer) {
      for (int kind = 1; kind <= LayerContainer::kGroups; ++kind) {
        GroupPanel& panel = Panel(layer, kind);
        if (!panel.panel_shown) continue;
        SCOPED_TRACE(testing::Message() << "layer " << layer << " kind " << kind);
        EXPECT_EQ(panel.size(), QSize(carvelle_test::CurrentSession()
                                          .parameters()
                                          .group_widths[static_cast<size_t>(kind)],
                                      carvelle_test::CurrentSession()
                                          .parameters()
                                          .group_heights[static_cast<size_t>(kind)]));
        const QImage& picture = panel.Picture();
        EXPECT_EQ(picture.size(), panel.size());
        for (int n : panel.control_numbers) {
          if (!Control(n).visible) continue;
          const QPoint in_panel = Centre(n);
          const QPoint on_screen = panel.mapTo(area, in_panel);
          if (!screen.rect().contains(on_screen) || on_screen.y() >= area->height()) continue;
          // A panel reaching past its layer's right edge is cut there by the wood.
          if (!panel.parentWidget()->rect().contains(panel.mapToParent(in_panel))) continue;
          EXPECT_EQ(screen.pixel(on_screen) & 0xFFFFFFu, picture.pixel(in_panel) & 0xFFFFFFu) << n;
          ++compared;
        }
        if (!folder.isEmpty() && !saved[layer][kind]) {
          saved[layer][kind] = true;
          panel.grab().save(QDir(folder).filePath(QStringLiteral("voice_panel_%1_%2.png")
                                                      .arg(layer == 0 ? "A" : "B")
                                                      .arg(kind, 2, 10, QLatin1Char('0'))));
        }
      }
    }
    EXPECT_GT(compared, 10);
    if (!folder.isEmpty()) window->grab().save(QDir(folder).filePath(QStringLiteral("voice_page_%1.png").arg(page)));
  }
}

// The on-line indicator's text fits its 46 pixels: nothing of it touches
// the first or the last column.
TEST_F(VoiceEditorWindow, OnLineIndicatorTextFitsItsPlace) {
  for (bool online : {false, true}) {
    carvelle_test::SessionMidi().transport.SetInstrumentOnline(online);
    OnlineIndicator* indicator = window->TopFrameView()->StatOnLine();
    ASSERT_EQ(indicator->geometry(), QRect(284, 0, 46, 12));
    indicator->update();
    const QImage frame = window->TopFrameView()->grab(indicator->geometry()).toImage();
    int lit = 0;
    for (int y = 0; y < frame.height(); ++y) {
      EXPECT_FALSE(IsLight(frame.pixel(0, y))) << online << " y " << y;
      EXPECT_FALSE(IsLight(frame.pixel(frame.width() - 1, y))) << online << " y " << y;
      for (int x = 0; x < frame.width(); ++x) lit += IsLight(frame.pixel(x, y)) ? 1 : 0;
    }
    EXPECT_GT(lit, 20) << online;
  }
  carvelle_test::SessionMidi().transport.SetInstrumentOnline(false);
}

TEST_F(VoiceEditorWindow, OpensOnTheVoiceViewAndPagesFollowTheMenu) {
  EXPECT_EQ(window->Views().DisplayView(), carvelle::EditorView::kVoice);
  EXPECT_FALSE(window->EdPA()->isHidden());
  const int left = window->WoodL()->x() + window->WoodL()->width();
  EXPECT_EQ(window->EdPB()->geometry(), QRect(left, 370, window->WoodR()->x() - left, 344));

  Page(2);  // OSCILLATOR
  EXPECT_TRUE(Panel(0, 3).panel_shown);
  EXPECT_TRUE(Panel(1, 3).panel_shown);
  EXPECT_FALSE(Panel(0, 1).panel_shown);
  EXPECT_EQ(Panel(0, 1).x(), LayerContainer::kOffLeft);

  // Every kind but 19 is seen on some page, on both layers.
  std::array<bool, 25> seen{};
  for (int page = 1; page <= 9; ++page) {
    Page(page);
    for (int kind = 1; kind <= 24; ++kind) {
      seen[kind] = seen[kind] || (Panel(0, kind).panel_shown && Panel(1, kind).panel_shown);
    }
  }
  for (int kind = 1; kind <= 24; ++kind) EXPECT_EQ(seen[kind], kind != 19) << kind;
}

TEST_F(VoiceEditorWindow, KnobSwitchAndWheelEditSendAndRecordUndo) {
  Page(2);
  GroupPanel& osc = Panel(0, 3);
  const UndoHistory& undo = carvelle_test::CurrentSession().edit_buffer().undo_history();
  const int undo_before = undo.UndoCount();

  // A knob dragged 10 pixels up, two pixels a step.
  constexpr int kShapeMod = 139;  // 0..127
  carvelle_test::CurrentSession().edit_buffer().program().SetParamChangeA(kShapeMod, 40);
  const QImage knob_before = Picture(osc, kShapeMod);
  const QPoint at = Centre(kShapeMod);
  QTest::mousePress(&osc, Qt::LeftButton, {}, at);
  QTest::mouseMove(&osc, at - QPoint(0, 10));
  QTest::mouseRelease(&osc, Qt::LeftButton, {}, at - QPoint(0, 10));
  EXPECT_EQ(Stored(kShapeMod), 45);
  EXPECT_EQ(rig.SentNrpns(), (Nrpns{{kShapeMod, 45}}));
  EXPECT_EQ(undo.UndoCount(), undo_before + 1);
  EXPECT_NE(Picture(osc, kShapeMod), knob_before);

  // A switch click on layer B.
  GroupPanel& osc_b = Panel(1, 3);
  int sw = -1;
  for (int n : osc_b.control_numbers) {
    if (Control(n).control_type == ParameterWidget::kKindSwitch) {
      sw = n;
      break;
    }
  }
  ASSERT_GE(sw, 2048);
  const int sw_before = Stored(sw);
  const QImage switch_before = Picture(osc_b, sw);
  QTest::mouseClick(&osc_b, Qt::LeftButton, {}, Centre(sw));
  EXPECT_NE(Stored(sw), sw_before);
  EXPECT_EQ(rig.SentNrpns(), (Nrpns{{sw, Stored(sw)}}));
  EXPECT_EQ(undo.UndoCount(), undo_before + 2);
  EXPECT_NE(Picture(osc_b, sw), switch_before);

  // A wheel notch toward the user over the knob raises it by one.
  const QPointF wheel_at(at);
  QWheelEvent wheel(wheel_at, osc.mapToGlobal(wheel_at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(&osc, &wheel);
  EXPECT_EQ(Stored(kShapeMod), 46);
  EXPECT_EQ(rig.SentNrpns(), (Nrpns{{kShapeMod, 46}}));
  EXPECT_EQ(undo.UndoCount(), undo_before + 3);
}

TEST_F(VoiceEditorWindow, BareGroundDragChangesNothingAndRightClickOpensTheGroupMenu) {
  Page(2);
  GroupPanel& osc = Panel(0, 3);
  const auto before = carvelle_test::CurrentSession().edit_buffer().program().data_bytes;
  ASSERT_EQ(osc.FindControl(700, 165), -1);
  QTest::mousePress(&osc, Qt::LeftButton, {}, QPoint(700, 165));
  QTest::mouseMove(&osc, QPoint(700, 120));
  QTest::mouseRelease(&osc, Qt::LeftButton, {}, QPoint(700, 120));
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().program().data_bytes, before);
  EXPECT_TRUE(rig.SentNrpns().empty());

  QTest::mouseClick(&osc, Qt::RightButton, {}, Centre(139));
  EXPECT_EQ(menus.opened, QStringList{"Copy OSCILLATORS"});
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().program().data_bytes, before);
}

TEST_F(VoiceEditorWindow, AValueStoredWhileHiddenShowsWhenThePanelIsShown) {
  Page(2);
  GroupPanel& lfo = Panel(0, 10);
  ASSERT_FALSE(lfo.panel_shown);
  carvelle_test::CurrentSession().edit_buffer().program().SetParamChangeA(253, 0);
  Page(7);  // LFO
  ASSERT_TRUE(lfo.panel_shown);
  const QImage low = Picture(lfo, 253);
  Page(2);
  carvelle_test::CurrentSession().edit_buffer().program().SetParamChangeA(253, 254);
  Page(7);
  EXPECT_NE(Picture(lfo, 253), low);
}

// The drawn controls of the envelope, sequencer and display groups, clicked
// in the window: each stores, sends and shows through the same road.
TEST_F(VoiceEditorWindow, GraphSequencerSwitchAndLayerSwitchWorkInTheWindow) {
  PageWith(5);  // AMPLIFIER
  GroupPanel& amp = Panel(0, 5);
  for (int i = 0; i < 4; ++i)
    carvelle_test::CurrentSession().edit_buffer().program().SetParamChangeA(217 + i, 40);
  rig.SentNrpns();
  const EnvelopeGraph& graph = *amp.envelope_graph;
  const QPoint handle(graph.left_px + graph.graph_left + graph.point_x[1],
                      graph.top_px + graph.graph_top + graph.point_y[1]);
  QTest::mousePress(&amp, Qt::LeftButton, {}, handle);
  QTest::mouseMove(&amp, handle + QPoint(10, 0));
  QTest::mouseRelease(&amp, Qt::LeftButton, {}, handle + QPoint(10, 0));
  EXPECT_EQ(Stored(217), 50);
  EXPECT_EQ(Control(217).current_value, 50);
  EXPECT_EQ(rig.SentNrpns(), (Nrpns{{217, 50}}));

  PageWith(17);  // SEQUENCER
  GroupPanel& seq_b = Panel(1, 17);
  const PanelSwitch& sw = *seq_b.poly_switch;
  const int was = sw.current_value;
  QTest::mouseClick(&seq_b, Qt::LeftButton, {}, QPoint(sw.left_px + 5, sw.top_px + 5));
  EXPECT_NE(sw.current_value, was);
  EXPECT_EQ(Panel(0, 17).poly_switch->current_value, sw.current_value);
  const Nrpns sent = rig.SentNrpns();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back(), (std::pair<int, int>{4188, sw.current_value}));

  PageWith(24);  // the display group
  GroupPanel& lcd = Panel(0, 24);
  const QPoint on_switch(lcd.sample_control->left_px + 5, lcd.sample_control->top_px + 5);
  const int layer = lcd.sample_control->current_value;
  QTest::mouseClick(&lcd, Qt::LeftButton, {}, on_switch);
  EXPECT_EQ(lcd.sample_control->current_value, 1 - layer);
  EXPECT_EQ(rig.SentNrpns(), (Nrpns{{4190, 1 - layer}}));
}

// The program displays of both layers open the rename dialog on the edit
// buffer: layer A's on the program's name, layer B's on its layer name.
TEST_F(VoiceEditorWindow, TheProgramDisplaysRenameTheEditBuffer) {
  PageWith(24);
  carvelle_test::CurrentSession().edit_buffer().program().SetNameA("Warm Pad");
  QStringList shown;
  for (int layer : {0, 1}) {
    GroupPanel& lcd = Panel(layer, 24);
    // The dialog is modal: it is read and closed from the event loop it runs.
    QTimer::singleShot(0, [&shown] {
      RenameDialog* dialog = RenameDialog::Current();
      ASSERT_NE(dialog, nullptr);
      shown << dialog->kind + " " + dialog->name_field->text();
      dialog->PushButton1Action();
    });
    QTest::mouseClick(&lcd, Qt::LeftButton, {}, QPoint(lcd.oled->left + 5, lcd.oled->top + 5));
  }
  EXPECT_EQ(
      shown,
      (QStringList{
          "ED Warm Pad",
          "LR " + carvelle_test::CurrentSession().edit_buffer().program().LayerNameB().trimmed()}));
}

}  // namespace
