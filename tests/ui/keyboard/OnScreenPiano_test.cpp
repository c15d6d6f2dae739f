// The on-screen piano and the computer keyboard in the running program,
// over the loopback transport: opened from its menu item, played with the
// mouse, lit by notes from the instrument and from typed keys.
#include "ui/keyboard/OnScreenPiano.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QSlider>
#include <QTest>

#include "midi/KeyboardSettings.h"
#include "model/KeyState.h"
#include "model/NoteNames.h"
#include "model/ValueTexts.h"
#include "model/ParameterEdit.h"
#include "pictures/PictureBook.h"
#include "services/ComputerKeyboardPlayer.h"
#include "services/MidiSetupTimers.h"
#include "services/StartSteps.h"
#include "support/EditBufferRig.h"
#include "support/SessionForTest.h"
#include "support/SimulatedInstrument.h"
#include "support/TestEnvironment.h"
#include "support/ui/SessionWithControls.h"
#include "support/ui/WindowsForTest.h"
#include "ui/app/ApplicationShell.h"
#include "ui/app/EditorWindow.h"
#include "ui/app/LayerContainer.h"
#include "ui/app/MainMenuBar.h"
#include "ui/editor/GroupPanel.h"
#include "ui/keyboard/KeyPickerStrip.h"
#include "ui/keyboard/PianoKeyboard.h"
#include "ui/keyboard/SplitPointWindow.h"
#include "ui/widgets/TextLabel.h"
#include "ui/widgets/ValueControl.h"
#include "ui/widgets/WindowPlacement.h"

namespace {

using carvelle_test::EditBufferRig;
using carvelle_test::Hex;

class PianoTest : public ::testing::Test {
 protected:
  PianoTest() {
    StartSteps::SetStartStep(carvelle_test::CurrentSession().start_steps(),
                             StartSteps::StartStep::kMidi, [] { return carvelle::Status::Ok(); });
    shell.Start();
    window = shell.MainWindow();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    window->IntroTimer().stop();
    rig.SentControls();
    rig.SentSysex();
  }
  ~PianoTest() override {
    OnScreenPiano::Destroy(carvelle_test::CurrentWindows());
    carvelle_test::SessionMidi().key_state = nullptr;
  }

  // Opens the piano from the main window's Options menu.
  OnScreenPiano* OpenFromMenu() {
    window->Menu()->Item("OptionsVPiano")->trigger();
    OnScreenPiano* piano = OnScreenPiano::Existing(carvelle_test::CurrentWindows());
    EXPECT_NE(piano, nullptr);
    if (piano != nullptr) {
      EXPECT_TRUE(QTest::qWaitForWindowExposed(piano));
    }
    rig.SentControls();
    return piano;
  }
  // Opens the piano with the main window active and reading its held keys
  // from `keys`, as typing into it does.
  OnScreenPiano* OpenForTyping(carvelle::HeldKeys& keys) {
    OnScreenPiano* piano = OpenFromMenu();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    carvelle_test::SessionMidi().key_state = &keys;
    return piano;
  }
  static QPoint KeyPoint(int key) {
    return QPoint(PianoKeyboard::KeyLeft(key) + (PianoKeyboard::IsBlack(key) ? 5 : 9),
                  PianoKeyboard::IsBlack(key) ? 30 : 80);
  }
  std::vector<QByteArray> Controls(std::initializer_list<const char*> hex) {
    std::vector<QByteArray> bytes;
    for (const char* h : hex) bytes.push_back(Hex(h));
    return bytes;
  }

  EditBufferRig rig;
  ApplicationShell shell{carvelle_test::CurrentSession(), carvelle_test::CurrentControls(),
                         carvelle_test::CurrentWindows()};
  EditorWindow* window = nullptr;
};

TEST_F(PianoTest, OpensFromItsMenuItemAndPlaysWithTheMouse) {
  EXPECT_EQ(OnScreenPiano::Existing(carvelle_test::CurrentWindows()), nullptr);
  QAction* item = window->Menu()->Item("OptionsVPiano");
  ASSERT_TRUE(item->isEnabled());
  EXPECT_EQ(item->text(), "V-Piano");
  OnScreenPiano* piano = OpenFromMenu();
  ASSERT_NE(piano, nullptr);
  EXPECT_EQ(OnScreenPiano::Existing(carvelle_test::CurrentWindows()), piano);
  EXPECT_EQ(piano->windowTitle(), "V-Piano");
  EXPECT_EQ(piano->size(), QSize(976, 120));
  EXPECT_EQ(piano->minimumSize(), QSize(200, 120));
  EXPECT_EQ(piano->maximumSize(), QSize(1480, 120));
  EXPECT_EQ(piano->octave_label->text(), " Oct + 3");

  // A click on key 24 plays note 60 (C5) at the shared velocity.
  QTest::mouseClick(piano->grand_piano, Qt::LeftButton, {}, KeyPoint(24));
  EXPECT_EQ(rig.SentControls(), Controls({"90 3C 64", "80 3C 00"}));
  EXPECT_EQ(piano->status_label->text(), "Play Chn: 1 Key: C5 Vel: 100");

  // A drag over three keys, released together.
  QTest::mousePress(piano->grand_piano, Qt::LeftButton, {}, QPoint(5, 80));
  QTest::mouseMove(piano->grand_piano, QPoint(20, 80));
  QTest::mouseMove(piano->grand_piano, QPoint(40, 80));
  QTest::mouseRelease(piano->grand_piano, Qt::LeftButton, {}, QPoint(40, 80));
  EXPECT_EQ(rig.SentControls(),
            Controls({"90 24 64", "90 26 64", "90 28 64", "80 24 00", "80 26 00", "80 28 00"}));

  // The pitch wheel bends while dragged and springs back to the centre.
  ValueControl* wheel = piano->wheel_control;
  QTest::mousePress(wheel, Qt::LeftButton, {}, QPoint(8, 40));
  QTest::mouseMove(wheel, QPoint(8, 10));
  QTest::mouseRelease(wheel, Qt::LeftButton, {}, QPoint(30, 200));
  const std::vector<QByteArray> bends = rig.SentControls();
  ASSERT_EQ(bends.size(), 2u);
  EXPECT_EQ(bends[0], Hex("E0 00 7F"));
  EXPECT_EQ(bends[1], Hex("E0 00 40"));
  EXPECT_EQ(wheel->current_value, 64);
  EXPECT_EQ(piano->status_label->text(), "Pitch: 127");

  // The modulation wheel stays where it is let go.
  QTest::mousePress(piano->modulation_control, Qt::LeftButton, {}, QPoint(8, 40));
  QTest::mouseMove(piano->modulation_control, QPoint(8, 10));
  QTest::mouseRelease(piano->modulation_control, Qt::LeftButton, {}, QPoint(8, 10));
  EXPECT_EQ(rig.SentControls(), Controls({"B0 01 7F"}));
  EXPECT_EQ(piano->status_label->text(), "Modul: 127");

  // Closing only hides; the menu item shows the same window again.
  piano->transpose_amount = 72;
  piano->close();
  EXPECT_FALSE(piano->isVisible());
  EXPECT_EQ(OpenFromMenu(), piano);
  EXPECT_EQ(piano->transpose_amount, 72);
  EXPECT_TRUE(piano->isVisible());
  // Keys from 56 up now lie beyond note 127: silent.
  QTest::mouseClick(piano->grand_piano, Qt::LeftButton, {}, KeyPoint(56));
  EXPECT_TRUE(rig.SentControls().empty());
}

TEST_F(PianoTest, TheChannelSliderMovesEveryChannelMessage) {
  OnScreenPiano* piano = OpenFromMenu();
  ASSERT_NE(piano, nullptr);
  QTest::mouseClick(piano->midi_label, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(piano->volume_slider->isVisible());
  EXPECT_EQ(piano->adjustment, 1);
  EXPECT_EQ(piano->volume_slider->maximum(), 15);
  piano->volume_slider->setValue(15);
  EXPECT_EQ(carvelle_test::SessionMidi().keyboard.midi_channel, 15);
  EXPECT_EQ(piano->midi_label->text(), "Chn. 16");

  QTest::mouseClick(piano->grand_piano, Qt::LeftButton, {}, KeyPoint(24));
  EXPECT_EQ(rig.SentControls(), Controls({"9F 3C 64", "8F 3C 00"}));
  ParameterEdit::SendParamChange(carvelle_test::CurrentSession().edit_buffer(), 1, 409, 12, 409, 50,
                                 true);
  QByteArray sent;
  for (const QByteArray& packet : rig.midi().TakeSent()) sent += packet;
  EXPECT_EQ(sent, Hex("BF 63 03 BF 62 19 BF 06 00 BF 26 32"));

  // The velocity slider; the label follows at the next activation too.
  QTest::mouseClick(piano->volume_label, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(piano->adjustment, 2);
  piano->volume_slider->setValue(0);
  EXPECT_EQ(carvelle_test::SessionMidi().keyboard.midi_volume, 0);
  QTest::mouseClick(piano->grand_piano, Qt::LeftButton, {}, KeyPoint(24));
  EXPECT_EQ(rig.SentControls(), Controls({"9F 3C 00", "8F 3C 00"}));
  carvelle_test::SessionMidi().keyboard.midi_volume = 105;
  piano->EventActivate();
  EXPECT_EQ(piano->volume_label->text(), "Vel.105");

  // The octave slider.
  QTest::mouseClick(piano->octave_label, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(piano->volume_slider->value(), 3);
  piano->volume_slider->setValue(6);
  EXPECT_EQ(piano->transpose_amount, 72);
  EXPECT_EQ(piano->octave_label->text(), " Oct + 6");
  carvelle_test::SessionMidi().keyboard.midi_channel = 0;
}

TEST_F(PianoTest, TheSliderAndLabelsStayInsideTheWindowAtEveryWidth) {
  OnScreenPiano* piano = OpenFromMenu();
  ASSERT_NE(piano, nullptr);
  for (int width : {piano->minimumWidth(), 600, 976, 977, piano->maximumWidth()}) {
    SCOPED_TRACE(width);
    piano->resize(width, piano->height());
    ASSERT_EQ(piano->width(), width);
    const QRect inside = piano->rect();
    EXPECT_TRUE(inside.contains(piano->volume_slider->geometry()))
        << piano->volume_slider->geometry().right();
    for (const TextLabel* label : {piano->midi_label, piano->volume_label, piano->octave_label}) {
      EXPECT_TRUE(inside.contains(label->geometry()));
    }
  }
}

// The pixel at the middle of a white key's lower part.
QRgb KeyPixel(PianoKeyboard* canvas, int key) {
  return canvas->grab().toImage().pixel(PianoKeyboard::KeyLeft(key) + 9, 80);
}

TEST_F(PianoTest, NotesFromTheInstrumentLightKeysThatTheMouseLeavesSounding) {
  OnScreenPiano* piano = OpenFromMenu();
  ASSERT_NE(piano, nullptr);
  carvelle_test::SimulatedInstrument instrument(&rig.midi().service(),
                                                carvelle_test::MidiTestRig::kInstrumentPort);
  const QRgb released = KeyPixel(piano->grand_piano, 24);
  EXPECT_EQ(released, carvelle_test::CurrentPictures().KeyCu().pixel(9, 80));

  instrument.SendRaw(Hex("90 3C 64"));  // C5 from the instrument: key 24
  rig.midi().service().DeliverPending();
  EXPECT_TRUE(piano->grand_piano->IsDown(24));
  EXPECT_EQ(KeyPixel(piano->grand_piano, 24),
            carvelle_test::CurrentPictures().KeyCd().pixel(9, 80));

  // Another key played with the mouse: only its own note ends.
  QTest::mouseClick(piano->grand_piano, Qt::LeftButton, {}, KeyPoint(0));
  EXPECT_EQ(rig.SentControls(), Controls({"90 24 64", "80 24 00"}));
  EXPECT_TRUE(piano->grand_piano->IsDown(24));
  EXPECT_EQ(KeyPixel(piano->grand_piano, 24),
            carvelle_test::CurrentPictures().KeyCd().pixel(9, 80));

  instrument.SendRaw(Hex("90 40 64"));
  instrument.SendRaw(Hex("90 43 64"));
  rig.midi().service().DeliverPending();
  if (!carvelle_test::ShotsFolder().isEmpty()) {
    piano->grab().save(carvelle_test::ShotsFolder() + "/VPiano_lit.png");
  }
  instrument.SendRaw(Hex("80 3C 00"));
  instrument.SendRaw(Hex("90 40 00"));  // velocity 0 ends a note too
  rig.midi().service().DeliverPending();
  EXPECT_FALSE(piano->grand_piano->IsDown(24));
  EXPECT_FALSE(piano->grand_piano->IsDown(28));
  EXPECT_TRUE(piano->grand_piano->IsDown(31));
  EXPECT_EQ(KeyPixel(piano->grand_piano, 24), released);
  // Notes on another channel light nothing.
  instrument.SendRaw(Hex("91 3E 64"));
  rig.midi().service().DeliverPending();
  EXPECT_FALSE(piano->grand_piano->IsDown(26));
}

TEST_F(PianoTest, TypingInTheMainWindowPlaysAndReleasesNotes) {
  carvelle::HeldKeys keys;
  OnScreenPiano* piano = OpenForTyping(keys);
  ASSERT_NE(piano, nullptr);

  keys.Set(8, true);
  QTest::keyClick(window, Qt::Key_C);
  QTest::keyClick(window, Qt::Key_C);  // auto-repeat
  MidiSetupTimers::Get(carvelle_test::SessionMidi()).NoteTimerAction();
  EXPECT_EQ(rig.SentControls(), Controls({"90 34 64"}));
  EXPECT_TRUE(piano->grand_piano->IsDown(52 - 36));
  // The status line names the typed note as it names a clicked one.
  EXPECT_EQ(piano->status_label->text(), "Play Chn: 1 Key: E4 Vel: 100");
  keys.Set(8, false);
  MidiSetupTimers::Get(carvelle_test::SessionMidi()).NoteTimerAction();
  EXPECT_EQ(rig.SentControls(), Controls({"80 34 64"}));
  EXPECT_FALSE(piano->grand_piano->IsDown(52 - 36));
  EXPECT_EQ(piano->status_label->text(), "Play Chn: 1 Key: E4 Vel: 100");
  EXPECT_FALSE(MidiSetupTimers::Get(carvelle_test::SessionMidi()).note_timer.isActive());

  // "7" switches arpeggiator A, with Option too.
  QTest::keyClick(window, Qt::Key_7);
  QTest::keyClick(window, Qt::Key_7, Qt::AltModifier);
  EXPECT_EQ(rig.SentNrpns(), (std::vector<std::pair<int, int>>{{388, 1}, {388, 0}}));
}

// Note 48, which "z" plays at the first octave, in every place that names
// a note. The piano and the sequencer name notes with middle C (60) as C5;
// the split point and the octave steps of the typed keys count two octaves
// lower, as the instrument names its split point. A change to either
// convention shows here.
TEST_F(PianoTest, NoteFortyEightIsNamedAsEachPlaceNamesNotes) {
  carvelle::HeldKeys keys;
  OnScreenPiano* piano = OpenForTyping(keys);
  ASSERT_NE(piano, nullptr);
  keys.Set(6, true);  // z
  QTest::keyClick(window, Qt::Key_Z);
  EXPECT_EQ(rig.SentControls(), Controls({"90 30 64"}));
  const QString piano_name = piano->status_label->text();
  keys.Set(6, false);
  MidiSetupTimers::Get(carvelle_test::SessionMidi()).NoteTimerAction();
  rig.SentControls();

  // An octave up and back down shows the octave z then plays in.
  carvelle::MidiState& midi = carvelle_test::SessionMidi();
  (void)ComputerKeyboardPlayer::PlayNoteON(midi, QStringLiteral("p"));
  const QString octave = ComputerKeyboardPlayer::PlayNoteON(midi, QStringLiteral("o")).text;
  MidiSetupTimers::Get(midi).NoteTimerAction();

  SplitPointWindow::OpenAt(carvelle_test::CurrentWindows(), midi,
                           carvelle_test::CurrentSession().edit_buffer(), 350, 200);
  SplitPointWindow* split = SplitPointWindow::Existing(carvelle_test::CurrentWindows());
  ASSERT_NE(split, nullptr);
  rig.midi().Receive({Hex("90 30 40")});  // the instrument plays note 48
  const QString strip_name = split->piano_keys->caption_text;
  SplitPointWindow::CloseIfOpen(carvelle_test::CurrentWindows());

  struct Case {
    const char* place;
    QString said;
    const char* expected;
  } const cases[] = {
      {"V-Piano status line", piano_name, "Play Chn: 1 Key: C4 Vel: 100"},
      {"sequencer note menus", NoteNames::KeyListCol(48), "C4"},
      {"octave step of the typed keys", octave, "Octave 2"},
      {"split strip", strip_name, "C2"},
      {"split point on the display panel", ProgramParameters::SplitPointText(48), "C2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.place);
    EXPECT_EQ(c.said, QString::fromLatin1(c.expected));
  }
}

TEST_F(PianoTest, TheDisplayPanelOpensTheSplitWindowAndTheMainWindowClosesIt) {
  GroupPanel* display = nullptr;
  for (int i = 1; i <= LayerContainer::kGroups && display == nullptr; ++i) {
    GroupPanel* panel = window->EdPA()->GroupPanelAt(i);
    if (panel != nullptr && panel->group_type == 24) display = panel;
  }
  ASSERT_NE(display, nullptr);
  display->ZoneSClick();
  SplitPointWindow* split = SplitPointWindow::Existing(carvelle_test::CurrentWindows());
  ASSERT_NE(split, nullptr);
  EXPECT_TRUE(split->isVisible());
  // At the key-zone picture, kept on screen.
  const QRect at_picture(window->geometry().topLeft() + QPoint(350, 200), split->frameGeometry().size());
  EXPECT_EQ(split->pos(), carvelle::KeptOnScreen(at_picture, QGuiApplication::primaryScreen()->availableGeometry()));
  ASSERT_TRUE(QTest::qWaitForWindowActive(split));

  // A pick sets the split point; typing in the strip still plays.
  QTest::mouseClick(split->piano_keys, Qt::LeftButton, {}, QPoint(318, 40));
  EXPECT_EQ(rig.SentNrpns(), (std::vector<std::pair<int, int>>{{409, 60}}));
  EXPECT_EQ(rig.SentControls().size(), 16u);  // All Notes Off first
  QTest::keyClick(split, Qt::Key_C);
  EXPECT_EQ(rig.SentControls(), Controls({"90 34 64"}));

  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  EXPECT_FALSE(SplitPointWindow::IsOpen(carvelle_test::CurrentWindows()));
  EXPECT_EQ(SplitPointWindow::Existing(carvelle_test::CurrentWindows()), nullptr);
}

}  // namespace
