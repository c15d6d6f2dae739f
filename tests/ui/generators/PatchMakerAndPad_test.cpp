// The Patch Maker and X-Y Pad windows in the running program: opened from
// the main window's menus, worked with real mouse events, and heard by the
// simulated instrument.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include "format/ProgramFormat.h"
#include "io/FolderFiles.h"
#include "model/BankNames.h"
#include "model/EditBuffer.h"
#include "model/ProgramParameters.h"
#include "services/GeneratorEngine.h"
#include "services/PadMotion.h"
#include "services/PadPresetList.h"
#include "services/QuitSequence.h"
#include "services/StartSteps.h"
#include "support/EditBufferRig.h"
#include "support/QuitAnswers.h"
#include "support/ScriptedMenus.h"
#include "support/SessionForTest.h"
#include "support/SimulatedInstrument.h"
#include "support/TestEnvironment.h"
#include "support/ui/RunningProgram.h"
#include "support/ui/SessionWithControls.h"
#include "support/ui/WindowsForTest.h"
#include "ui/app/ApplicationShell.h"
#include "ui/app/EditorWindow.h"
#include "ui/app/MainMenuBar.h"
#include "ui/generators/MousePad.h"
#include "ui/generators/PadControl.h"
#include "ui/generators/PatchMaker.h"
#include "ui/widgets/CommandButton.h"
#include "ui/widgets/GroupSourceRow.h"
#include "ui/widgets/LayerGrid.h"
#include "ui/widgets/LedCheck.h"
#include "ui/widgets/TextLabel.h"

namespace {

using carvelle::kLayerSize;
using carvelle::kProgramSize;
using carvelle_test::MidiTestRig;
using carvelle_test::SimulatedInstrument;
using Nrpns = std::vector<std::pair<int, int>>;

// Does nothing when no shots folder is set, so ordinary runs leave no pictures behind. The tests
// check nothing about the saved picture.
void SaveShot(QWidget& window, const QString& name) {
  const QString folder = carvelle_test::ShotsFolder();
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  window.grab().save(QDir(folder).filePath(name));
}

// A wheel notch over `widget`; (0, 1) turns towards the user.
void Wheel(QWidget* widget, QPoint notch) {
  // The point lies inside the widget, near its top left corner. Qt counts 120 units of angle for
  // one notch and a turn towards the user as negative, so the notch (0, 1) becomes an angle of (0,
  // -120). sendEvent returns after the event is handled, so a test can check the result on the
  // next line.
  const QPointF p(5, 5);
  QWheelEvent wheel(p, widget->mapToGlobal(p), QPoint(), QPoint(-120 * notch.x(), -120 * notch.y()), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(widget, &wheel);
}

QString PadFile() { return QDir(FolderFiles::PreferFolder()).filePath(MousePad::kFileName); }

// Starts the program before each test and closes the two tool windows after it. What the program
// sends goes through the rig's MIDI service to the simulated instrument, but arrives there only
// when Deliver runs; Dumps and Heard deliver first and then look.
class SoundToolWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    // A pad file left behind would be restored when a test opens the pad, and the tests that
    // expect the first preset would fail.
    QFile::remove(PadFile());
    window = carvelle_test::StartRunningProgram(shell);
    ASSERT_NE(window, nullptr);
    rig.SentSysex();
    // Traffic from the start is delivered first and cleared afterwards. The other way round, it
    // would still be waiting and would turn up in the first Dumps or Heard of the test.
    Deliver();
    instrument.ClearReceived();
  }
  void TearDown() override {
    PatchMaker::CloseAll(carvelle_test::CurrentWindows());
    MousePad::CloseAll(carvelle_test::CurrentWindows());
    // The start steps hold the shell's MIDI owner: let go of them before the shell goes.
    carvelle_test::CurrentSession().start_steps() = StartSteps::Steps{};
    // One test puts a folder at the path of the pad file. QFile::remove does not delete a folder
    // and rmdir does not delete a file, so both are called and the one that does not apply fails
    // without effect.
    QFile::remove(PadFile());
    QDir().rmdir(PadFile());
  }
  // A failed ASSERT here leaves only this helper, not the calling test. The tests therefore go on
  // to a window that may not exist after a failure.
  void Trigger(const char* item) {
    const auto items = window->Menu()->Items(item);
    ASSERT_FALSE(items.empty()) << item;
    ASSERT_TRUE(items[0]->isEnabled()) << item;
    items[0]->trigger();
  }
  void Deliver() { rig.midi().service().DeliverPending(); }
  // Long messages are the program dumps, 4688 bytes each; the limit of 4000 keeps shorter SysEx
  // out of the count. Nothing is cleared, so a second call returns the earlier dumps again unless
  // ClearReceived comes in between.
  std::vector<QByteArray> Dumps() {
    Deliver();
    std::vector<QByteArray> dumps;
    for (const QByteArray& m : instrument.SysexReceived()) {
      if (m.size() > 4000) dumps.push_back(m);
    }
    return dumps;
  }
  // Clears what it returns, so each call gives the NRPNs since the previous one, in the order
  // received. An empty result means that nothing was sent in between.
  Nrpns Heard() {
    Deliver();
    Nrpns heard = instrument.Nrpns();
    instrument.ClearReceived();
    return heard;
  }
  // Quits as the user does, answering yes; the pad's failures the user is
  // shown.
  QStringList Quit() {
    // Cleared before the quit so that it runs as a first one, and again afterwards so that a test
    // can quit more than once.
    carvelle_test::CurrentSession().quit_steps().quit_confirmed = false;
    const QStringList shown = carvelle_test::QuitAnswering(false).failures;
    carvelle_test::CurrentSession().quit_steps().quit_confirmed = false;
    // Keeps the messages that contain this text, so a failure of another quit step does not
    // disturb the pad tests.
    return shown.filter(QStringLiteral("X-Y pad"));
  }
  // Reads one byte of the edit buffer. Layer A starts at 0 and layer B at kLayerSize, so parameter
  // n of layer B is Edit(kLayerSize + n).
  static int Edit(int n) {
    return carvelle_test::CurrentSession().edit_buffer().program().data_bytes[static_cast<size_t>(
        n)];
  }

  // The rig must stay declared before the instrument, which is built on its MIDI service; members
  // are destroyed in reverse order, so the service also outlives the instrument.
  carvelle_test::EditBufferRig rig;
  SimulatedInstrument instrument{&rig.midi().service(), MidiTestRig::kInstrumentPort};
  ApplicationShell shell{carvelle_test::CurrentSession(), carvelle_test::CurrentControls(),
                         carvelle_test::CurrentWindows()};
  EditorWindow* window = nullptr;
  // Answers popup menus in place of the user. A test sets the tag before the click: a row number
  // picks that row and -1 dismisses the menu.
  carvelle_test::ScriptedMenus menu;
};

// ---- Patch Maker ----

TEST_F(SoundToolWindows, PatchMakerOpensFromItsMenuItemWithItsLayout) {
  Trigger("SoundGeneratorsPatchMaker");
  PatchMaker* pm = PatchMaker::Existing(carvelle_test::CurrentWindows());
  ASSERT_NE(pm, nullptr);
  EXPECT_EQ(pm->windowTitle(), "Patch Maker");
  EXPECT_EQ(pm->size(), QSize(828, 695));
  // Equal limits mean that the user cannot resize the window.
  EXPECT_EQ(pm->minimumSize(), pm->maximumSize());
  EXPECT_TRUE(pm->isVisible());
  Trigger("SoundGeneratorsPatchMaker");
  EXPECT_EQ(PatchMaker::Existing(carvelle_test::CurrentWindows()),
            pm);  // one window, brought to the front

  EXPECT_EQ(pm->ListLabel()->text(), "Bank User 1:");
  EXPECT_TRUE(pm->LayerList()->isVisible());
  EXPECT_EQ(pm->LayerList()->column_count, 128);
  EXPECT_EQ(pm->LayerList()->row_count, 128);
  // The first row shows its place and layer names.
  const QImage list = pm->LayerList()->grab().toImage();
  // Counts bright pixels in the top left corner of the first row, where light text stands on a
  // dark ground. The low limit of 10 asks for some text without depending on how a font is drawn.
  int lit = 0;
  for (int x = 0; x < 40; ++x) {
    for (int y = 0; y < 46; ++y) lit += qGray(list.pixel(x, y)) > 128 ? 1 : 0;
  }
  EXPECT_GT(lit, 10);
  // A sample of selectors from both layer columns. The group does not simply follow the index:
  // index 11 holds group 7, but index 12 holds group 23 and index 19 group 20.
  const struct {
    int column, index, left, top, group;
  } places[] = {{0, 0, 95, 92, 0},    {1, 0, 95, 114, 0},   {0, 1, 110, 176, 1},  {1, 10, 110, 648, 6},
                {0, 11, 395, 176, 7}, {0, 12, 395, 223, 23}, {1, 17, 395, 495, 25}, {0, 19, 395, 570, 20}};
  for (const auto& p : places) {
    const GroupSourceRow* s = pm->SourceRow(p.column, p.index);
    EXPECT_EQ(s->pos(), QPoint(p.left, p.top)) << p.column << "/" << p.index;
    EXPECT_EQ(s->group_type, p.group);
    EXPECT_FALSE(s->selected);
    EXPECT_EQ(std::make_pair(s->bank_number, s->program_number),
              std::make_pair(int64_t{0}, int64_t{0}));
  }
  // Each row of bank buttons holds one bank group in its own order.
  for (int index = 0; index < 12; ++index) {
    // Four buttons to a row, 54 pixels apart, with rows 21 pixels apart. Index 5 is the second
    // button of the second row, at (637, 107).
    EXPECT_EQ(pm->BankButton(index)->pos(), QPoint(583 + 54 * (index % 4), 86 + 21 * (index / 4)))
        << index;
    EXPECT_EQ(pm->BankButton(index)->caption_text,
              carvelle::BankName(index, carvelle::BankNameForm::kLabel))
        << index;
  }
  EXPECT_EQ(pm->ActionButton(2)->caption_text, "ADD TO LIBRARY");
  SaveShot(*pm, "PatchMaker.png");

  QTest::mouseClick(pm->ActionButton(0), Qt::LeftButton, {}, QPoint(10, 9));  // CLOSE
  // The closed window is deleted by a posted event. No event loop runs here, so the event is sent
  // by hand before the window is looked up.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(PatchMaker::Existing(carvelle_test::CurrentWindows()), nullptr);
}

TEST_F(SoundToolWindows, PatchMakerCopiesThePickedLayerAndSendsOneDump) {
  // Layer A of the source is filled with 0x0A and layer B with 0x0B, so a copied byte tells which
  // layer it came from.
  QByteArray source(kProgramSize, char(0x0A));
  source.replace(kLayerSize, kLayerSize, QByteArray(kLayerSize, char(0x0B)));
  ASSERT_TRUE(carvelle_test::CurrentSession().banks()[0][1].SetData(source));
  Trigger("SoundGeneratorsPatchMaker");
  PatchMaker& pm = *PatchMaker::Existing(carvelle_test::CurrentWindows());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&pm));

  QTest::mouseClick(pm.SourceRow(0, 3), Qt::LeftButton, {}, QPoint(20, 10));  // OSCILLATORS into A
  QTest::mouseClick(pm.SourceRow(1, 0), Qt::LeftButton, {}, QPoint(20, 10));  // all of layer B
  ASSERT_TRUE(pm.SourceRow(0, 3)->selected);
  ASSERT_TRUE(pm.SourceRow(1, 0)->selected);
  // List rows are 46 pixels high. y = 81 is 35 pixels into the second row, below its middle at 23,
  // and so picks layer B of the program filled above.
  QTest::mouseClick(pm.LayerList(), Qt::LeftButton, {},
                    QPoint(100, 46 + 35));  // row 2 (U 1 001), lower half

  // Any parameter of the oscillator group serves as a probe, so the first one found is taken. The
  // -1 remains if there is none, and the ASSERT stops the test before it is used as an index.
  int oscillator = -1;
  for (int n = 0; n <= 406 && oscillator < 0; ++n) {
    if (carvelle_test::CurrentSession()
            .parameters()
            .param_defs[static_cast<size_t>(n)]
            .group_index == 3)
      oscillator = n;
  }
  ASSERT_GE(oscillator, 0);
  // Layer A now holds a byte from layer B of the source: the half of the row that was clicked
  // decides the source layer, and the selector's column decides the target.
  EXPECT_EQ(Edit(oscillator), 0x0B);
  EXPECT_EQ(Edit(kLayerSize + 100), 0x0B);
  EXPECT_EQ(pm.SourceRow(1, 7)->program_number, 1);  // the B column follows for display
  // The edit buffer changes at once, but the dump waits for the timer. Picks that follow quickly
  // are thus gathered into one dump.
  EXPECT_TRUE(pm.SendTimer()->isActive());
  EXPECT_TRUE(Dumps().empty());

  // Runs the end of the delay by hand, which saves the wait. The timer is stopped first so that it
  // cannot fire later and add a second dump to the count.
  pm.SendTimer()->stop();
  pm.SendTimerAction();
  const auto dumps = Dumps();
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_EQ(dumps[0].size(), 4688);
  EXPECT_EQ(instrument.EditBuffer(),
            carvelle_test::CurrentSession().edit_buffer().program().data_bytes);  // what was built

  // Ten wheel steps over one selector: ten copies, the delay starts over,
  // one dump.
  instrument.ClearReceived();
  for (int step = 0; step < 10; ++step) Wheel(pm.SourceRow(0, 5), QPoint(0, 1));
  // Ten steps end at 10, so this selector still stood at 0: the pick from the list moved the
  // selected row of column A and left this one alone.
  EXPECT_EQ(pm.SourceRow(0, 5)->program_number, 10);
  EXPECT_TRUE(pm.SendTimer()->isActive());
  EXPECT_TRUE(Dumps().empty());
  pm.SendTimer()->stop();
  pm.SendTimerAction();
  EXPECT_EQ(Dumps().size(), 1u);
}

TEST_F(SoundToolWindows, ClosingThePatchMakerSendsAWaitingDump) {
  Trigger("SoundGeneratorsPatchMaker");
  PatchMaker& pm = *PatchMaker::Existing(carvelle_test::CurrentWindows());
  Wheel(pm.SourceRow(0, 2), QPoint(0, 1));
  ASSERT_TRUE(pm.SendTimer()->isActive());
  pm.close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(PatchMaker::Existing(carvelle_test::CurrentWindows()), nullptr);
  // Exactly one: the waiting dump is neither lost with the window nor sent twice.
  EXPECT_EQ(Dumps().size(), 1u);
}

// ---- X-Y Pad ----

TEST_F(SoundToolWindows, DraggingThePadSendsTheFourParametersInAxisOrder) {
  Trigger("OptionsMousePad");
  MousePad* w = MousePad::Existing(carvelle_test::CurrentWindows());
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "X-Y Pad");
  EXPECT_EQ(w->size(), QSize(204, 399));
  EXPECT_TRUE(w->windowFlags().testFlag(Qt::Tool));
  PadControl& pad = *w->Pad();
  // Pad positions run from 0 to 170 on both axes, with y counted from the top as in Qt.
  EXPECT_EQ(pad.Surface()->geometry(), QRect(7, 4, 170, 170));
  EXPECT_EQ(pad.Presets()->caption_text, "Cutoff / Resonance");
  EXPECT_EQ(pad.AxisButton(0)->caption_text, "LPF: Filter Cutoff");
  // With the timed reset off, moves are sent as they happen. The expectations below rely on that.
  ASSERT_FALSE(pad.ResetB()->current_value);

  QWidget* surface = pad.Surface();
  QTest::mousePress(surface, Qt::LeftButton, {}, QPoint(85, 85));
  EXPECT_EQ(window->Menu()->Item("EditUndo")->text(), "Undo Pad Changes");
  EXPECT_TRUE(Heard().empty());  // a press sends nothing
  const int cutoff = carvelle_test::CurrentSession().parameters().param_defs[172].max_value;
  const int resonance = carvelle_test::CurrentSession().parameters().param_defs[173].max_value;
  // The top right corner gives both maxima, because the value on Y grows upwards. X goes out
  // before Y, and on each axis layer A before layer B.
  QTest::mouseMove(surface, QPoint(170, 0));
  EXPECT_EQ(Heard(),
            (Nrpns{{172, cutoff}, {kLayerSize + 172, cutoff}, {173, resonance}, {kLayerSize + 173, resonance}}));
  QTest::mouseMove(surface, QPoint(170, 85));  // vertical only
  // Taken from the function that does the conversion, so the test does not repeat its rounding.
  const int middle = carvelle::PadMotion::AxisValue(85, resonance);
  EXPECT_EQ(Heard(), (Nrpns{{173, middle}, {kLayerSize + 173, middle}}));
  // The position is held at (170, 0). X was already at its maximum and is not sent again; Y
  // returns from the middle to the top and is.
  QTest::mouseMove(surface, QPoint(400, -30));  // pinned to the edges
  EXPECT_EQ(Heard(), (Nrpns{{173, resonance}, {kLayerSize + 173, resonance}}));
  QTest::mouseRelease(surface, Qt::LeftButton, {}, QPoint(400, -30));
  EXPECT_EQ(std::make_pair(pad.pad_x, pad.pad_y), std::make_pair(170, 0));
  EXPECT_EQ(Edit(172), cutoff);
  EXPECT_EQ(Edit(kLayerSize + 173), resonance);
  SaveShot(*w, "MousePad.png");
}

TEST_F(SoundToolWindows, TimedResetSendsOnTicksAndTheLastPositionAtRelease) {
  Trigger("OptionsMousePad");
  PadControl& pad = *MousePad::Existing(carvelle_test::CurrentWindows())->Pad();
  pad.SetPreset(2);  // FX 1 Mix: 184 on X, 194 on Y
  QTest::mouseClick(pad.ResetB(), Qt::LeftButton, {}, QPoint(5, 6));
  ASSERT_TRUE(pad.ResetB()->current_value);

  QWidget* surface = pad.Surface();
  QTest::mousePress(surface, Qt::LeftButton, {}, QPoint(0, 170));
  // The right edge is passed between two ticks and must never reach the instrument; the tick below
  // sends the position reached last.
  QTest::mouseMove(surface, QPoint(170, 170));
  QTest::mouseMove(surface, QPoint(85, 170));
  EXPECT_TRUE(Heard().empty());  // nothing between ticks
  EXPECT_TRUE(pad.TimePar()->isActive());
  pad.TimeParAction();
  // x = 85 is half of the 170 pixels, so about half the maximum is expected. The tolerance of 1
  // leaves room for rounding.
  const int half =
      carvelle_test::CurrentSession().parameters().param_defs[184].max_value * 85 / 170;
  const Nrpns tick = Heard();
  // A tick sends both axes for both layers, which makes four NRPNs.
  ASSERT_EQ(tick.size(), 4u);
  EXPECT_EQ(tick[0].first, 184);
  EXPECT_NEAR(tick[0].second, half, 1);
  QTest::mouseMove(surface, QPoint(-5, -5));  // the top-left corner
  EXPECT_TRUE(Heard().empty());
  // No tick has passed since the last move, so the release has to send the corner itself.
  // Otherwise the instrument would stay at the older position.
  QTest::mouseRelease(surface, Qt::LeftButton, {}, QPoint(-5, -5));
  const Nrpns at_release = Heard();
  ASSERT_EQ(at_release.size(), 4u);
  EXPECT_EQ(at_release[0], std::make_pair(184, 0));
  EXPECT_FALSE(pad.TimePar()->isActive());
  pad.SetPreset(0);  // another preset after the release sends nothing by itself
  // Two full intervals pass, enough for a timer that was still running to fire and be heard.
  QTest::qWait(2 * PadControl::kTimedResetMs);
  EXPECT_TRUE(Heard().empty());
}

TEST_F(SoundToolWindows, AxisAndPresetButtonsStepWithTheWheelAndAssignFromTheirMenus) {
  Trigger("OptionsMousePad");
  PadControl& pad = *MousePad::Existing(carvelle_test::CurrentWindows())->Pad();
  // Button 2 is the Y axis of layer A.
  CommandButton* ay = pad.AxisButton(2);
  menu.tag = 96;  // a row of the menu: the A button assigns both layers
  QTest::mouseClick(ay, Qt::LeftButton, {}, QPoint(10, 8));
  EXPECT_EQ(pad.PadPC().YaRow(), 96);
  EXPECT_EQ(pad.PadPC().YbRow(), 96);
  menu.tag = -1;  // dismissed
  QTest::mouseClick(ay, Qt::LeftButton, {}, QPoint(10, 8));
  EXPECT_EQ(pad.PadPC().YaRow(), 96);

  pad.SetPadYA(0);
  // The first step goes from row 0 to -1, which stands for no parameter; the second finds the
  // lower end and stays there.
  Wheel(ay, QPoint(0, -1));
  Wheel(ay, QPoint(0, -1));
  EXPECT_EQ(ay->tag, -1);
  EXPECT_EQ(ay->caption_text, "NONE");
  Wheel(ay, QPoint(1, 0));  // sideways: no step
  EXPECT_EQ(ay->tag, -1);
  // The upper end is read from the table, so the test holds when rows are added.
  const int last = pad.PadPC().GPC().last_pad_row;
  pad.SetPadYA(last);
  Wheel(ay, QPoint(0, 1));
  EXPECT_EQ(pad.PadPC().YaRow(), last);
  EXPECT_EQ(pad.PadPC().YbRow(), 96);  // the wheel moves its own layer only

  pad.SetPreset(0);
  Wheel(pad.Presets(), QPoint(0, -1));
  EXPECT_EQ(pad.PadPC().current_preset, 0);
  // Eight steps from preset 0 are more than there are presets, so the wheel must stop at the last
  // one, number 5.
  for (int i = 0; i < 8; ++i) Wheel(pad.Presets(), QPoint(0, 1));
  EXPECT_EQ(pad.PadPC().current_preset, 5);
  EXPECT_EQ(pad.Presets()->caption_text, "Clock Devide");
  EXPECT_EQ(pad.AxisButton(1)->caption_text, "NONE");
}

TEST_F(SoundToolWindows, PadSyncBoxFollowsTheEditorsLayerSync) {
  Trigger("OptionsMousePad");
  PadControl& pad = *MousePad::Existing(carvelle_test::CurrentWindows())->Pad();
  QTest::mouseClick(pad.LayerSyncCheck(), Qt::LeftButton, {}, QPoint(5, 6));
  EXPECT_TRUE(carvelle_test::CurrentSession().edit_buffer().sync_switches().pad_layers_linked);
  // The pad is hidden first to show that its box follows the editor even while the window is out
  // of sight.
  MousePad::Existing(carvelle_test::CurrentWindows())->hide();
  // The two links exclude each other here: switching on the editor's own layer sync ends the one
  // of the pad.
  ProgramParameters::SetParSync(carvelle_test::CurrentSession().edit_buffer(), true);
  EXPECT_FALSE(pad.LayerSyncCheck()->current_value);
  EXPECT_FALSE(carvelle_test::CurrentSession().edit_buffer().sync_switches().pad_layers_linked);
  ProgramParameters::SetParSync(carvelle_test::CurrentSession().edit_buffer(), false);
}

TEST_F(SoundToolWindows, PadRestoresOneRecordAndIgnoresBlocksThatAreNone) {
  Trigger("OptionsMousePad");
  PadControl& pad = *MousePad::Existing(carvelle_test::CurrentWindows())->Pad();
  // A pad record is 100 bytes long. The first block is one byte short, the second has the right
  // length but holds no preset; both must leave the list as it was.
  pad.LoadPad(QByteArray(99, 'x'));
  pad.LoadPad(QByteArray(100, '\0'));
  // Size() gives the number of the last preset, not a count: it is 5 with presets 0 to 5 in the
  // list.
  EXPECT_EQ(pad.PadPC().Size(), 5);
  EXPECT_EQ(pad.PadPC().current_preset, 0);

  PadPresetList other(carvelle_test::CurrentSession().parameters());
  other.SetCurrentPad(3);
  pad.LoadPad(other.PadCollect());
  // Moves away from the restored slot, so that the next load has to select it again.
  pad.SetPreset(1);
  other.SetCurrentPad(4);
  QByteArray record = other.PadCollect();
  // The row is stored with its high byte first: 0x01 * 256 + 0x2C = 256 + 44 = 300.
  record[60] = char(0x01);  // X A row 300: beyond the table
  record[61] = char(0x2C);
  pad.LoadPad(record);
  EXPECT_EQ(pad.PadPC().Size(), 6);  // one restored slot, replaced
  EXPECT_EQ(pad.PadPC().current_preset, 6);
  EXPECT_EQ(pad.Presets()->caption_text, "LFO 1");
  // The row outside the table becomes no parameter, while the rest of the record, such as its
  // name, is still taken.
  EXPECT_EQ(pad.PadPC().XaRow(), -1);
  EXPECT_EQ(pad.AxisButton(0)->caption_text, "NONE");
}

TEST_F(SoundToolWindows, PadFileIsWrittenAtQuitAndComesBackAsPreset6) {
  Quit();  // never opened: nothing written
  EXPECT_FALSE(QFile::exists(PadFile()));

  Trigger("OptionsMousePad");
  PadControl* pad = MousePad::Existing(carvelle_test::CurrentWindows())->Pad();
  pad->SetPreset(3);
  // Changes one row of the preset, so the check at the end can tell the edited pad from the
  // built-in preset.
  pad->SetPadYA(84);
  MousePad::Existing(carvelle_test::CurrentWindows())->close();  // hidden, kept
  EXPECT_FALSE(QFile::exists(PadFile()));
  Trigger("OptionsMousePad");
  // The same control as before: closing the window only hid it, and the edit is still there for
  // the quit to write.
  EXPECT_EQ(MousePad::Existing(carvelle_test::CurrentWindows())->Pad(), pad);
  EXPECT_TRUE(Quit().isEmpty());
  QFile file(PadFile());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray saved = file.readAll();
  file.close();
  EXPECT_EQ(saved.size(), 100);
  EXPECT_EQ(saved.left(11), "Sweet Point");

  // CloseAll really removes the window, unlike close() above. The next opening builds a new pad,
  // which has to read the file.
  MousePad::CloseAll(carvelle_test::CurrentWindows());  // the next run
  Trigger("OptionsMousePad");
  const PadPresetList& presets =
      MousePad::Existing(carvelle_test::CurrentWindows())->Pad()->PadPC();
  EXPECT_EQ(presets.current_preset, 6);
  EXPECT_EQ(presets.PresetName(), "Sweet Point");
  // The 84 was set by this test and the other three rows belong to preset 3. The row of layer B on
  // Y shows that SetPadYA left it alone.
  EXPECT_EQ((std::array{presets.XaRow(), presets.XbRow(), presets.YaRow(), presets.YbRow()}),
            (std::array{82, 88, 84, 96}));
}

TEST_F(SoundToolWindows, MissingShortAndForeignPadFilesGiveTheFirstPreset) {
  // Without content no file is made at all, which differs from the empty file. An empty file
  // counts as no preset but not as damaged, since it holds nothing to keep.
  const struct {
    const char* what;
    std::optional<QByteArray> content;
    bool damaged;  // kept aside, never written over
  } cases[] = {{"missing", std::nullopt, false},
               {"empty", QByteArray(), false},
               {"short", QByteArray(60, 'A'), true},
               {"foreign", QByteArray(5000, char(0x89)), true}};
  const QString aside = PadFile() + ".damaged";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The file is read when a pad is built, so the window of the previous case must be gone. Both
    // files are removed as well, or an old copy could pass for the result of this case.
    MousePad::CloseAll(carvelle_test::CurrentWindows());
    QFile::remove(PadFile());
    QFile::remove(aside);
    if (c.content) {
      // The block ends before the window opens, so the file is closed and its content written out
      // by then.
      QFile file(PadFile());
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(*c.content);
    }
    Trigger("OptionsMousePad");
    const PadPresetList& presets =
        MousePad::Existing(carvelle_test::CurrentWindows())->Pad()->PadPC();
    EXPECT_EQ(presets.current_preset, 0);
    EXPECT_EQ(presets.Size(), 5);
    // The quit writes the current preset to the usual path. The content checked below must
    // therefore have been put aside before that.
    EXPECT_TRUE(Quit().isEmpty());
    QFile kept(aside);
    // Opening succeeds exactly when a copy was put aside, so this also checks that the missing and
    // the empty file leave none.
    EXPECT_EQ(kept.open(QIODevice::ReadOnly), c.damaged);
    if (c.damaged) {
      EXPECT_EQ(kept.readAll(), *c.content);
    }
  }
}

TEST_F(SoundToolWindows, AFailingPadWriteIsReportedByQuit) {
  Trigger("OptionsMousePad");
  // Made after the pad was opened, so loading is not affected and only the write at quit fails.
  ASSERT_TRUE(QDir().mkpath(PadFile()));  // a folder where the file should go
  const QStringList failures = Quit();
  ASSERT_EQ(failures.size(), 1);
  EXPECT_TRUE(failures[0].startsWith("X-Y pad preset")) << failures[0].toStdString();
}

TEST_F(SoundToolWindows, BothWindowsHandTheirKeysToTheShortcuts) {
  Trigger("SoundGeneratorsPatchMaker");
  Trigger("OptionsMousePad");
  for (QWidget* w :
       std::initializer_list<QWidget*>{PatchMaker::Existing(carvelle_test::CurrentWindows()),
                                       MousePad::Existing(carvelle_test::CurrentWindows())}) {
    SCOPED_TRACE(w->windowTitle().toStdString());
    // Read again for each window, because the key toggles: the second window switches back what
    // the first one switched.
    const bool before = carvelle_test::CurrentSession().edit_buffer().program().ArpAOn();
    QTest::keyClick(w, Qt::Key_7, Qt::NoModifier);  // the arpeggiator of layer A
    EXPECT_NE(carvelle_test::CurrentSession().edit_buffer().program().ArpAOn(), before);
  }
}

}  // namespace
