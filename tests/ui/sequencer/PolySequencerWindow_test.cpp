/*
 * Tests the step sequencer window inside the running program, from the menu that opens it down to
 * single bytes of the edit buffer. RunningSequencer starts the application shell over a loopback
 * rig and loads known patterns into both layers; SequencerEditing adds a few notes and opens layer
 * A with its editor and note surface at hand. Most editing tests make a mouse gesture and then
 * compare three results: the program bytes that changed, the NRPN messages sent and the undo
 * history. The rig's records are emptied by reading them, so each expectation covers only what was
 * sent since the last read. Tests that write bytes directly do so behind the editor and must tell
 * it to reload where the picture matters.
 */
#include "ui/sequencer/PolySequencerWindow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <set>

#include "midi/MidiConnection.h"
#include "model/Command.h"
#include "model/EditBuffer.h"
#include "model/PianoRollModel.h"
#include "model/PolySequencer.h"
#include "model/SequencerEditorState.h"
#include "services/QuitSequence.h"
#include "services/StartSteps.h"
#include "support/EditBufferRig.h"
#include "support/ScriptedMenus.h"
#include "support/SessionForTest.h"
#include "support/TestEnvironment.h"
#include "support/ui/SessionWithControls.h"
#include "support/ui/WindowsForTest.h"
#include "ui/app/ApplicationShell.h"
#include "ui/app/EditorWindow.h"
#include "ui/app/MainMenuBar.h"
#include "ui/diagnostics/EditBufferDebugWindow.h"
#include "ui/sequencer/NoteSurface.h"
#include "ui/sequencer/PianoRollEditor.h"
#include "ui/sequencer/SequencerFunctionsDialog.h"
#include "ui/sequencer/SequencerRulers.h"
#include "ui/sequencer/SequencerScrollBar.h"
#include "ui/sequencer/TieCaptions.h"
#include "ui/sequencer/VelocityLane.h"
#include "ui/widgets/CommandButton.h"
#include "ui/widgets/HorizontalScrollBar.h"
#include "ui/widgets/LedCheck.h"
#include "ui/widgets/SimpleLabel.h"

namespace {

// Hands out a reference into the program data. A write through it changes just that byte: it sends
// nothing, records no undo step and repaints nothing. The index is not checked, so the offset must
// lie inside the program.
uint8_t& Byte(int offset) {
  return carvelle_test::CurrentSession().edit_buffer().program().data_bytes[static_cast<size_t>(
      offset)];
}

// Layer `layer`: 16 steps; track 0 note `top` at step 2, track 2 note 60 at
// step 4 tied over steps 5 and 6.
void LoadSequence(int layer, int top) {
  for (int t = 0; t < 6; ++t) {
    for (int s = 0; s < 64; ++s) {
      Byte(PolySequencer::OffsetNote(layer, t) + s) = 60;
      // Bit 7 has a different meaning in each kind of byte. In a velocity byte of track 0 it marks
      // the step as part of the sequence, so steps 0 to 15 give 16 steps; in a note byte it ties
      // the step to the one before. The low seven bits hold the velocity, and 0 there is a rest,
      // which is why the notes of 60 filled in everywhere do not count as notes.
      Byte(PolySequencer::OffsetVel(layer, t) + s) = t == 0 && s < 16 ? 0x80 : 0;
    }
  }
  Byte(PolySequencer::OffsetNote(layer, 0) + 2) = static_cast<uint8_t>(top);
  Byte(PolySequencer::OffsetVel(layer, 0) + 2) = 0x80 | 100;
  Byte(PolySequencer::OffsetVel(layer, 2) + 4) = 0x80 | 90;
  // The tied steps have velocity 0 themselves. They sound as part of the note at step 4, whose
  // velocity byte is the only one set.
  Byte(PolySequencer::OffsetNote(layer, 2) + 5) = 0x80 | 60;
  Byte(PolySequencer::OffsetNote(layer, 2) + 6) = 0x80 | 60;
}

void DeleteClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

void SaveShot(QWidget* widget, const char* name) {
  // Pictures are written only when a folder for them is configured; a normal test run leaves no
  // files behind.
  if (carvelle_test::ShotsFolder().isEmpty()) return;
  widget->grab().save(carvelle_test::ShotsFolder() + "/" + name + ".png");
}

// The running program over the test's loopback transport.
class RunningSequencer : public ::testing::Test {
 protected:
  void SetUp() override {
    // The MIDI start step is replaced before Start runs the steps, so that starting the shell does
    // not set up the machine's own MIDI ports.
    StartSteps::SetStartStep(carvelle_test::CurrentSession().start_steps(),
                             StartSteps::StartStep::kMidi, [] { return carvelle::Status::Ok(); });
    shell.Start();
    window = shell.MainWindow();
    window->IntroTimer().stop();
    // Loaded after Start, so that nothing the start puts into the edit buffer can overwrite the
    // patterns. The top notes differ, 72 and 43, so that the layers can be told apart by their
    // scroll position.
    LoadSequence(0, 72);
    LoadSequence(1, 43);
    shell.Sequencer().Selection().current_track = 0;
  }
  void TearDown() override {
    // Closing only posts the deletion, so it is flushed while the shell and the session objects
    // the window uses are still there.
    shell.Sequencer().Close();
    DeleteClosedWindows();
    // The start steps hold the shell's MIDI owner: let go of them before the shell goes.
    carvelle_test::CurrentSession().start_steps() = StartSteps::Steps{};
  }
  PolySequencerWindow* Open(const char* item) {
    window->Menu()->Item(item)->trigger();
    PolySequencerWindow* sequencer = shell.Sequencer().Open();
    EXPECT_NE(sequencer, nullptr);
    return sequencer;
  }
  static QRgb SurfacePixel(PolySequencerWindow* sequencer, int x, int y) {
    // The mask drops the alpha byte, so only the colour is compared. Expected values made with
    // qRgb carry an alpha of 255 and need the same mask.
    return sequencer->SeqPE()->SqSSurf()->Picture().pixel(x, y) & 0xFFFFFF;
  }

  // Declared before the shell, so the loopback transport is there when the shell is built and is
  // destroyed after it.
  carvelle_test::EditBufferRig rig;
  ApplicationShell shell{carvelle_test::CurrentSession(), carvelle_test::CurrentControls(),
                         carvelle_test::CurrentWindows()};
  EditorWindow* window = nullptr;
};

TEST_F(RunningSequencer, MenuOpensTheLayersWindowsWhichKeepTheirBounds) {
  ASSERT_TRUE(window->Menu()->Item("ParametersSequencerA")->isEnabled());
  PolySequencerWindow* a = Open("ParametersSequencerA");
  EXPECT_EQ(a->windowTitle(), "Poly Sequencer Layer A");
  EXPECT_EQ(a->size(), QSize(920, 700));
  EXPECT_EQ(shell.Sequencer().Open(), a);
  EXPECT_EQ(a->SeqPE()->geometry(), QRect(0, 0, 920, 700));
  // Scrolled so that the highest note (72, track 0, step 2) has rows above it.
  NoteSurface* surface = a->SeqPE()->SqSSurf();
  // The surface scrolls so that the highest note has twelve rows above it: 127 - 72 - 43 = 12.
  // Rows are 10 pixels high, so the note lies at y 120 to 129, and the sample at y 125 is in its
  // middle.
  EXPECT_EQ(surface->scroll_top, 115 - 72);
  EXPECT_EQ(SurfacePixel(a, 2 * 30 + 15, 125), qRgb(228, 14, 55) & 0xFFFFFF);
  // The tied note of track 2 is one bar from step 4 through step 6.
  const int row60 = (127 - 60 - surface->scroll_top) * 10 + 5;
  // The three samples lie just inside the left end, in the middle of a tied step and just inside
  // the right end. A gap at a step border near the ends, or a tie that is not drawn, would show as
  // another colour.
  for (int x : {4 * 30 + 3, 5 * 30 + 15, 6 * 30 + 27}) EXPECT_EQ(SurfacePixel(a, x, row60), qRgb(19, 19, 218) & 0xFFFFFF) << x;
  SaveShot(a, "SeqGP_layerA");

  // Bounds on the screen: a window is never put off it.
  a->setGeometry(30, 40, 700, 500);
  a->close();
  EXPECT_EQ(shell.Sequencer().Open(), nullptr);
  DeleteClosedWindows();

  // The edit buffer shown anew while closed creates nothing.
  carvelle_test::CurrentSession().edit_buffer().program().DisplaySound();
  EXPECT_EQ(shell.Sequencer().Open(), nullptr);

  PolySequencerWindow* b = Open("ParametersSequencerB");
  EXPECT_EQ(b->windowTitle(), "Poly Sequencer Layer B");
  EXPECT_EQ(b->geometry(), QRect(30, 40, 700, 500));
  EXPECT_EQ(b->SeqPE()->size(), QSize(700, 500));
  // Layer B was loaded with a top note of 43, below the 60 on track 2, so the scroll follows the
  // highest note of any track and not that of track 0: 115 - 60 = 55.
  EXPECT_EQ(b->SeqPE()->SqSSurf()->scroll_top, 115 - 60);  // track 2's note 60 is the highest

  // The panels' EDIT command for layer A closes B and opens A in its place.
  b->resize(720, 520);
  carvelle_test::CurrentSession().commands().Send(carvelle::Command::kShowSequencerA);
  PolySequencerWindow* a2 = shell.Sequencer().Open();
  ASSERT_NE(a2, b);
  EXPECT_EQ(a2->windowTitle(), "Poly Sequencer Layer A");
  EXPECT_EQ(a2->geometry(), QRect(30, 40, 720, 520));
  DeleteClosedWindows();

  // The window never grows taller than 700.
  a2->resize(1000, 900);
  // Only the height is limited. The width of 1000 is accepted, and the editor fills the window as
  // it is after the limit.
  EXPECT_EQ(a2->height(), 700);
  EXPECT_EQ(a2->SeqPE()->size(), QSize(1000, 700));
}

// A window and bounds another owner keeps (an earlier run of the program)
// are not this program's: its menu opens its own window at the design size.
TEST_F(RunningSequencer, ThePanelsOpenTheWindowOfTheirOwnProgram) {
  SequencerWindows earlier(
      carvelle_test::CurrentPictures(), carvelle_test::SessionMidi(),
      carvelle_test::CurrentSession().sequencer(), carvelle_test::CurrentSession().edit_buffer(),
      carvelle_test::CurrentSession().questions(), carvelle_test::CurrentSession().commands());
  // Shown, moved, closed and shown again, so that the other owner holds remembered bounds as well
  // as an open window. Either one would be noticed if the program's own menu picked it up.
  earlier.Show(0);
  earlier.Open()->setGeometry(30, 40, 700, 500);
  earlier.Close();
  earlier.Show(0);
  PolySequencerWindow* left = earlier.Open();
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->geometry(), QRect(30, 40, 700, 500));

  PolySequencerWindow* a = Open("ParametersSequencerA");
  EXPECT_NE(a, left);
  EXPECT_EQ(a->size(), QSize(920, 700));
  EXPECT_EQ(earlier.Open(), left);
  // The dialog must belong to the window that was clicked; the other owner's window shows the same
  // layer and must stay without one.
  QTest::mouseClick(a->SeqPE()->SeqFunctions(), Qt::LeftButton, {}, QPoint(30, 8));
  EXPECT_NE(a->Functions(), nullptr);
  EXPECT_EQ(left->Functions(), nullptr);
}

TEST_F(RunningSequencer, EditBufferShownAnewReloadsTheOpenLayer) {
  PolySequencerWindow* a = Open("ParametersSequencerA");
  const int x = 9 * 30 + 15;
  // With scroll_top at 43, note 70 is in row 127 - 70 - 43 = 14, so y is 145. The added note is
  // lower than 72, so the reload keeps the scroll position and the same pixel can be read again.
  const int y = (127 - 70 - a->SeqPE()->SqSSurf()->scroll_top) * 10 + 5;
  const QRgb empty = SurfacePixel(a, x, y);
  Byte(PolySequencer::OffsetNote(0, 0) + 9) = 70;
  Byte(PolySequencer::OffsetVel(0, 0) + 9) = 0x80 | 100;
  // The bytes were written directly, so the window knows nothing of them until the edit buffer is
  // shown anew.
  carvelle_test::CurrentSession().edit_buffer().program().DisplaySound();
  EXPECT_NE(SurfacePixel(a, x, y), empty);
  EXPECT_EQ(SurfacePixel(a, x, y), qRgb(228, 14, 55) & 0xFFFFFF);

  // The clock followers' cursor reaches the open window's step ruler.
  carvelle::Transport& transport = carvelle_test::SessionMidi().transport;
  emit transport.SequencerStepReached(0, 5);
  EXPECT_TRUE(a->SeqPE()->StepRulerView()->RunnerOn());
  // Each step is 30 pixels wide, so step 5 puts the cursor at 5 * 30 = 150.
  EXPECT_EQ(a->SeqPE()->StepRulerView()->cursor_x, 150);
  emit transport.SequencerStepsStopped(true, false);
  EXPECT_FALSE(a->SeqPE()->StepRulerView()->RunnerOn());

  // Keys go to the shared shortcuts ("7": arpeggiator A); "Play Notes" sets
  // the preview.
  const uint8_t arp = Byte(388);
  QTest::keyClick(a, Qt::Key_7);
  EXPECT_NE(Byte(388), arp);
  QTest::mouseClick(a->SeqPE()->AutoNOTE(), Qt::LeftButton, {}, QPoint(6, 7));
  EXPECT_TRUE(carvelle_test::CurrentSession().sequencer().piano_roll->play_notes);
  a->close();
  EXPECT_EQ(shell.Sequencer().Open(), nullptr);
  emit transport.SequencerStepReached(0, 6);  // a closed window follows no more
  // Reading `a` after the close works because its deletion is only posted; DeleteClosedWindows has
  // not been called yet. A flush before this line would leave a dangling pointer.
  EXPECT_FALSE(a->SeqPE()->StepRulerView()->RunnerOn());
}

TEST_F(RunningSequencer, PlayNotesSwitchShowsThePreviewStateInEveryNewWindow) {
  PolySequencerWindow* a = Open("ParametersSequencerA");
  EXPECT_FALSE(a->SeqPE()->AutoNOTE()->current_value);
  QTest::mouseClick(a->SeqPE()->AutoNOTE(), Qt::LeftButton, {}, QPoint(6, 7));
  ASSERT_TRUE(carvelle_test::CurrentSession().sequencer().piano_roll->play_notes);
  a->close();
  DeleteClosedWindows();
  // Reopened (for the other layer too) the switch is lit while notes play.
  PolySequencerWindow* b = Open("ParametersSequencerB");
  EXPECT_TRUE(b->SeqPE()->AutoNOTE()->current_value);
  QTest::mouseClick(b->SeqPE()->AutoNOTE(), Qt::LeftButton, {}, QPoint(6, 7));
  EXPECT_FALSE(b->SeqPE()->AutoNOTE()->current_value);
  EXPECT_FALSE(carvelle_test::CurrentSession().sequencer().piano_roll->play_notes);
}

TEST_F(RunningSequencer, EditorPaintsItsLayerAndItsHiddenButtonsListAndRequest) {
  PolySequencerWindow* a = Open("ParametersSequencerA");
  PianoRollEditor* editor = a->SeqPE();
  // The caption over the tiled ground names the layer.
  auto caption = [&] { return editor->grab(QRect(0, 0, 100, 20)).toImage(); };
  auto white_pixels = [](const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
    }
    return n;
  };
  const QImage layer_a = caption();
  EXPECT_GT(white_pixels(layer_a), 20);
  // Changes the painted layer of the same editor. The pictures must differ, and going back to
  // layer 0 must give the first picture exactly, so nothing of the other caption may be left over.
  editor->SequencerSetValuePs(1);
  const QImage layer_b = caption();
  EXPECT_GT(white_pixels(layer_b), 20);
  EXPECT_NE(layer_a, layer_b);
  editor->SequencerSetValuePs(0);
  EXPECT_EQ(caption(), layer_a);

  // Nothing shows the two debugging buttons; their clicks still work.
  EXPECT_FALSE(editor->DebugButton()->isVisible());
  EXPECT_FALSE(editor->RequestButton()->isVisible());
  EXPECT_EQ(editor->DebugButton()->caption_text, "DEBUG");
  EXPECT_EQ(editor->RequestButton()->caption_text, "Req");
  (void)rig.SentSysex();
  // A hidden button cannot be clicked as a user would, so its Changed signal is emitted directly
  // to check that it is still connected.
  emit editor->RequestButton()->Changed();
  EXPECT_EQ(rig.SentSysex(), std::vector<QByteArray>{QByteArray::fromHex("F0013006F7")});
  emit editor->DebugButton()->Changed();
  EditBufferDebugWindow* list = EditBufferDebugWindow::Existing(carvelle_test::CurrentWindows());
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->isVisible());
  // One row for each byte of the range, with both ends included, hence the + 1.
  EXPECT_EQ(list->ListDS()->rowCount(),
            EditBufferDebugWindow::kLastByte - EditBufferDebugWindow::kFirstByte + 1);
  list->close();
}

TEST_F(RunningSequencer, FunctionsDialogAppliesToTheTickedTracksAndRange) {
  PolySequencerWindow* a = Open("ParametersSequencerA");
  // The ticked tracks are kept in the model and not in the dialog, so they are cleared here to be
  // sure that the "no track" case below starts from none.
  carvelle_test::CurrentSession().sequencer().poly_sequencer->function_tracks.fill(false);
  CommandButton* functions = a->SeqPE()->SeqFunctions();
  EXPECT_EQ(functions->geometry(), QRect(680, 3, 69, 17));
  QTest::mouseClick(functions, Qt::LeftButton, {}, QPoint(30, 8));
  SequencerFunctionsDialog* dialog = a->Functions();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->windowTitle(), "Sequencer Functions");
  EXPECT_EQ(dialog->size(), QSize(654, 353));
  EXPECT_TRUE(dialog->isVisible());
  // The whole sequence is chosen and marked on the piano roll.
  EXPECT_EQ(dialog->StartLabel()->caption_text, "1");
  EXPECT_EQ(dialog->EndLabel()->caption_text, "16");
  NoteSurface* surface = a->SeqPE()->SqSSurf();
  EXPECT_TRUE(surface->has_selected_steps);
  // The y is a pixel, not a row number: 50 is in row 5, which at this scroll is note 127 - 43 - 5
  // = 79, above the loaded notes. Step 10 is inside the marked range of steps 1 to 16, step 20 is
  // outside it.
  const int row = 50;  // an empty row inside the tinted columns, and outside
  EXPECT_NE(SurfacePixel(a, 10 * 30 + 15, row), SurfacePixel(a, 20 * 30 + 15, row));
  SaveShot(dialog, "SeqPFun");
  // The headings over the lists ("Riffs:", "Functions") begin their text
  // where the rows below begin theirs, not on the lists' frame.
  {
    const QImage shot = dialog->grab().toImage();
    // The x positions of the two lists in the dialog. The first four pixels belong to the frame
    // and must hold no black text; the heading has to begin somewhere in the 56 pixels after them.
    for (const int list_left : {382, 502}) {
      SCOPED_TRACE(list_left);
      const auto dark_in = [&shot](int from_x, int to_x) {
        for (int y = 0; y < 20; ++y) {
          for (int x = from_x; x < to_x; ++x) {
            if (qGray(shot.pixel(x, y)) < 20) return true;  // the black heading text
          }
        }
        return false;
      };
      EXPECT_FALSE(dark_in(list_left, list_left + 4));
      EXPECT_TRUE(dark_in(list_left + 4, list_left + 60));
    }
  }

  // The scrollers set the range as the model stores it.
  dialog->StartScrollBar()->SetPosition(5, true);
  EXPECT_EQ(dialog->StartLabel()->caption_text, "6");
  dialog->EndScrollBar()->SetPosition(2, true);  // before the start: the start follows
  EXPECT_EQ(carvelle_test::CurrentSession().sequencer().poly_sequencer->function_start, 2);
  EXPECT_EQ(dialog->StartLabel()->caption_text, "3");
  EXPECT_EQ(dialog->EndLabel()->caption_text, "3");
  EXPECT_EQ(dialog->StartScrollBar()->current_value, 2);
  dialog->StartScrollBar()->SetPosition(0, true);
  dialog->EndScrollBar()->SetPosition(15, true);
  EXPECT_EQ(dialog->EndLabel()->caption_text, "16");

  // No track: the message until the status timer's tick.
  auto click_row = [](QListWidget* list, const QString& text) {
    const QList<QListWidgetItem*> items = list->findItems(text, Qt::MatchExactly);
    // Guards items[0] below. A failure leaves only this lambda, and the test goes on.
    ASSERT_EQ(items.size(), 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items[0]).center());
  };
  const QByteArray before = carvelle_test::CurrentSession().edit_buffer().program().Data();
  click_row(dialog->List2(), "Transpose Up");
  EXPECT_TRUE(dialog->StatusLabel()->isVisible());
  EXPECT_EQ(dialog->StatusLabel()->caption_text, "No track selected. Select tracks 1 - 6.");
  EXPECT_TRUE(dialog->StatusTimer().isActive());
  // With no track ticked the function may only show its message; the whole program must be
  // unchanged, byte for byte.
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().program().Data(), before);
  dialog->HideStatus();
  EXPECT_FALSE(dialog->StatusLabel()->isVisible());

  // Tracks 1 and 3 ticked by their boxes, then a function and a riff.
  QTest::mouseClick(dialog->TrE(0), Qt::LeftButton, {}, QPoint(5, 6));
  QTest::mouseClick(dialog->TrE(2), Qt::LeftButton, {}, QPoint(5, 6));
  EXPECT_TRUE(carvelle_test::CurrentSession().sequencer().poly_sequencer->function_tracks[0]);
  EXPECT_FALSE(carvelle_test::CurrentSession().sequencer().poly_sequencer->function_tracks[1]);
  EXPECT_TRUE(carvelle_test::CurrentSession().sequencer().poly_sequencer->function_tracks[2]);
  (void)rig.SentSysex();
  click_row(dialog->List2(), "Transpose Up");
  // Both ticked tracks move up one semitone, 72 to 73 and 60 to 61, and the edit goes out in a
  // single SysEx message.
  EXPECT_EQ(carvelle_test::CurrentSession().sequencer().poly_sequencer->GetValueNote(0, 0, 2), 73);
  EXPECT_EQ(carvelle_test::CurrentSession().sequencer().poly_sequencer->GetValueNote(0, 2, 4), 61);
  EXPECT_EQ(rig.SentSysex().size(), 1u);
  EXPECT_EQ(window->Menu()->Item("EditUndo")->text(), "Undo Transpose Up");
  EXPECT_FALSE(dialog->StatusLabel()->isVisible());
  click_row(dialog->List11(), "Major");
  EXPECT_EQ(window->Menu()->Item("EditUndo")->text(), "Undo riffs");
  {
    // The riff applied stays marked and reads: black letters on a light
    // cell, where the other rows are white on dark grey.
    QListWidget* riffs = dialog->List11();
    const QRect chosen = riffs->visualItemRect(riffs->findItems("Major", Qt::MatchExactly)[0]);
    const QRect other = riffs->visualItemRect(riffs->findItems("Minor", Qt::MatchExactly)[0]);
    const QImage shot = riffs->viewport()->grab().toImage();
    const int ground_x = chosen.right() - 4;  // right of the text
    EXPECT_GT(qGray(shot.pixel(ground_x, chosen.center().y())), 0xC0);
    EXPECT_EQ(QColor(shot.pixel(ground_x, other.center().y())), QColor(0x3D, 0x3D, 0x3D));
    int darkest = 0xFF;
    // Only the left half of the row is searched, where the text stands. The darkest pixel there
    // has to be nearly black, although the ground checked above is light.
    for (int x = chosen.left(); x < chosen.left() + chosen.width() / 2; ++x)
      darkest = std::min(darkest, qGray(shot.pixel(x, chosen.center().y())));
    EXPECT_LT(darkest, 0x40);  // the letters
  }
  EXPECT_EQ(carvelle_test::CurrentSession().sequencer().poly_sequencer->GetValueNote(0, 0, 1),
            64);  // from the rest at step 0, note 60
  // The riff counts from note 60 at step 0: step 1 becomes 60 + 4 = 64 and step 2 becomes 60 + 7 =
  // 67, in place of the 73 left by the transposition.
  EXPECT_EQ(carvelle_test::CurrentSession().sequencer().poly_sequencer->GetValueNote(0, 0, 2), 67);

  // Closing the sequencer window closes the dialog and its range mark.
  a->close();
  EXPECT_EQ(a->Functions(), nullptr);
}

using Nrpns = std::vector<std::pair<int, int>>;

// Returns a copy, so a later edit cannot change the picture taken before it.
std::vector<uint8_t> Image() {
  const auto& d = carvelle_test::CurrentSession().edit_buffer().program().data_bytes;
  return {d.begin(), d.end()};
}

// The program bytes that differ from `before`.
std::set<int> ChangedSince(const std::vector<uint8_t>& before) {
  std::set<int> offsets;
  const std::vector<uint8_t> now = Image();
  // Both images must have the same length. That holds as long as they come from Image(), since
  // `before` is indexed without a check of its own.
  for (size_t i = 0; i < now.size(); ++i) {
    if (now[i] != before[i]) offsets.insert(static_cast<int>(i));
  }
  return offsets;
}

// Note-on and note-off messages as (status without channel, note).
std::vector<std::pair<int, int>> Notes(const std::vector<QByteArray>& messages) {
  std::vector<std::pair<int, int>> notes;
  for (const QByteArray& m : messages) {
    // Channel messages keep their kind in the high four bits and the channel in the low four, so
    // 0x93 and 0x90 both count as a note-on. The cast to unsigned keeps a signed char from
    // spoiling the comparison.
    const int status = static_cast<uint8_t>(m.at(0)) & 0xF0;
    if (status == 0x90 || status == 0x80) notes.emplace_back(status, static_cast<uint8_t>(m.at(1)));
  }
  return notes;
}

void Wheel(QWidget* widget, QPoint at) {
  const QPointF p(at);
  // An angle of -120 is one notch of a common mouse wheel turned towards the user, which scrolls
  // down by one row here.
  QWheelEvent wheel(p, widget->mapToGlobal(p), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(widget, &wheel);
}

class SequencerEditing : public RunningSequencer {
 protected:
  void SetUp() override {
    RunningSequencer::SetUp();
    // Layer A, track 2: a note at step 10 (with the length flag) and one at
    // step 11 tied over step 12; track 0: a note on the very first step.
    Byte(PolySequencer::OffsetNote(0, 2) + 10) = 64;
    // Step 10 carries the length flag on a track other than 0. The edits below must keep that bit
    // when they change the velocity, which is why 0x80 turns up in their expected values.
    Byte(PolySequencer::OffsetVel(0, 2) + 10) = 0x80 | 100;
    Byte(PolySequencer::OffsetNote(0, 2) + 11) = 62;
    Byte(PolySequencer::OffsetVel(0, 2) + 11) = 70;
    Byte(PolySequencer::OffsetNote(0, 2) + 12) = 0x80 | 62;
    Byte(PolySequencer::OffsetVel(0, 0) + 0) = 0x80 | 100;
    // Opened after the bytes are written, so that the window loads them without a reload. What
    // opening sends is then read and dropped, and each test starts with empty records.
    a = Open("ParametersSequencerA");
    editor = a->SeqPE();
    surface = editor->SqSSurf();
    (void)rig.SentNrpns();
    (void)rig.SentControls();
  }
  QString UndoText() const { return window->Menu()->Item("EditUndo")->text(); }
  int Undos() const {
    return carvelle_test::CurrentSession().edit_buffer().undo_history().UndoCount();
  }
  // Gives the middle of a note's row as a surface y. It reads scroll_top on each call, so a y
  // value worked out before a scroll is no longer right after it. For note 66 at scroll 43 it
  // gives (127 - 66 - 43) * 10 + 5 = 185.
  int RowY(int note) const { return (127 - note - surface->scroll_top) * 10 + 5; }

  PolySequencerWindow* a = nullptr;
  PianoRollEditor* editor = nullptr;
  NoteSurface* surface = nullptr;
  carvelle_test::ScriptedMenus user;
};

TEST_F(SequencerEditing, LaysOutFromTheWindowsHeight) {
  // The surface takes what the 920 by 700 window leaves: 824 by 433. The other rectangles follow
  // from it; the velocity lane, for one, starts two pixels below the surface, at 44 + 433 + 2 =
  // 479.
  EXPECT_EQ(surface->geometry(), QRect(76, 44, 920 - 96, 700 - 267));
  EXPECT_EQ(editor->SliderL()->geometry(), QRect(76, 700 - 48, 824, 18));
  EXPECT_EQ(editor->SliderT()->geometry(), QRect(76 + 824 + 3, 44, 18, 433));
  EXPECT_EQ(editor->SqSVel()->geometry(), QRect(76, 44 + 433 + 2, 824, 127));
  EXPECT_EQ(editor->SqSCapT()->geometry(), QRect(76, 44 + 433 + 2 + 129 + 22, 824, 20));
  EXPECT_EQ(editor->VelocityScale()->geometry(), QRect(50, 479, 26, 127));
  for (int t = 0; t < 6; ++t) EXPECT_EQ(editor->TrackButton(t)->pos(), QPoint(12, 479 + 20 + 18 * t)) << t;
  // The surface is 824 pixels wide and holds 27 whole columns of 30, which is 810. The same 27
  // sets the end of the horizontal bar: 64 steps less 27 visible ones gives 37.
  EXPECT_EQ(editor->StepRulerView()->width(), 810);  // whole columns
  EXPECT_EQ(editor->NoteColumnView()->geometry(), QRect(16, 44, 60, 430));
  EXPECT_EQ(editor->ScrLen()->Caption(), "16");
  EXPECT_TRUE(editor->InfoText()->text().isEmpty());
  EXPECT_EQ(surface->scroll_top, 115 - 72);
  EXPECT_EQ(editor->SliderT()->current_value, 115 - 72);
  // The surface's 433 pixels show 43 whole rows of the 128 notes, so the top row can go down to
  // 128 - 43 = 85.
  EXPECT_EQ(editor->SliderT()->max_value, 128 - 43);
  EXPECT_EQ(editor->SliderL()->max_value, 64 - 27);

  // The track buttons light the current track.
  QTest::mouseClick(editor->TrackButton(3), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(shell.Sequencer().Selection().current_track, 3);
  for (int t = 0; t < 6; ++t) EXPECT_EQ(editor->TrackButton(t)->current_value, t == 3) << t;
}

TEST_F(SequencerEditing, NotesAreCreatedMovedLengthenedAndDeletedWithTheMouse) {
  // A right click on an empty cell, the item chosen.
  user.tag = NoteSurface::kMenuTag;
  auto before = Image();
  QTest::mouseClick(surface, Qt::RightButton, {}, QPoint(3 * 30 + 15, RowY(66)));
  EXPECT_EQ(user.Captions(), QStringList{"Create note F#5 on Step 4"});
  // Track 0's note bytes start at 439 and its velocity bytes at 503, so step index 3 is 442 and
  // 506. The menu counts steps from 1 and calls it Step 4. The velocity is sent with the length
  // flag, 0x80 | 100, because the step lies inside the sequence.
  EXPECT_EQ(ChangedSince(before), (std::set<int>{442, 506}));
  EXPECT_EQ(rig.SentNrpns(), (Nrpns{{442, 66}, {506, 0x80 | 100}}));
  EXPECT_EQ(UndoText(), "Undo Create a Note");

  // Track 0's note 72 dragged down two rows, heard while "Play Notes" is on.
  QTest::mouseClick(editor->AutoNOTE(), Qt::LeftButton, {}, QPoint(6, 7));
  ASSERT_TRUE(carvelle_test::CurrentSession().sequencer().piano_roll->play_notes);
  before = Image();
  QTest::mousePress(surface, Qt::LeftButton, {}, QPoint(2 * 30 + 15, RowY(72)));
  // The undo step is recorded by the press, before the first move, so that it holds the note as it
  // was before the drag.
  EXPECT_EQ(UndoText(), "Undo Transpose Note");
  QTest::mouseMove(surface, QPoint(2 * 30 + 15, RowY(71)));
  QTest::mouseMove(surface, QPoint(2 * 30 + 16, RowY(70)));
  QTest::mouseRelease(surface, Qt::LeftButton, {}, QPoint(2 * 30 + 16, RowY(70)));
  EXPECT_EQ(ChangedSince(before), std::set<int>{441});
  // Each row crossed sends the note byte once, and the small sideways move inside step 2 adds
  // nothing.
  EXPECT_EQ(rig.SentNrpns(), (Nrpns{{441, 71}, {441, 70}}));
  EXPECT_EQ(Notes(rig.SentControls()), (std::vector<std::pair<int, int>>{{0x90, 72}, {0x80, 72}, {0x90, 71}, {0x80, 71}}));

  // Track 2's note (steps 4..6) lengthened by its end to step 8; the note
  // at step 11 keeps its tie.
  const int undos = Undos();
  // Step 6 is the last tied step, and x 25 of its 30 pixels is in the zone at the note's end,
  // where the cursor changes and a press starts a length drag instead of a move.
  QTest::mouseMove(surface, QPoint(6 * 30 + 25, RowY(60)));
  EXPECT_EQ(surface->cursor().shape(), Qt::SizeHorCursor);
  before = Image();
  QTest::mousePress(surface, Qt::LeftButton, {}, QPoint(6 * 30 + 25, RowY(60)));
  EXPECT_EQ(shell.Sequencer().Selection().current_track, 2);
  QTest::mouseMove(surface, QPoint(7 * 30 + 15, RowY(60)));
  QTest::mouseMove(surface, QPoint(8 * 30 + 15, RowY(60)));
  QTest::mouseRelease(surface, Qt::LeftButton, {}, QPoint(8 * 30 + 15, RowY(60)));
  // Track 2 lies two tracks of 128 bytes after track 0, so its notes start at 439 + 256 = 695.
  // Only the two newly tied steps are written; the root and the older ties stay as they were.
  EXPECT_EQ(ChangedSince(before), (std::set<int>{695 + 7, 695 + 8}));
  EXPECT_EQ(rig.SentNrpns(), (Nrpns{{702, 0x80 | 60}, {703, 0x80 | 60}}));
  // Two ties were changed in one drag, and both belong to a single undo step.
  EXPECT_EQ(Undos(), undos + 1);
  EXPECT_EQ(UndoText(), "Undo Change Note Tie");
  // Pressed and released on the end without moving: nothing changes, no step.
  QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(8 * 30 + 25, RowY(60)));
  EXPECT_EQ(Undos(), undos + 1);
  EXPECT_TRUE(rig.SentNrpns().empty());

  // A right click on a tied step deletes the note from its root; so does
  // one on the first step of track 0.
  before = Image();
  QTest::mouseClick(surface, Qt::RightButton, {}, QPoint(5 * 30 + 15, RowY(60)));
  EXPECT_EQ(user.Captions(), QStringList{"Delete note C5 on Step 6"});
  // The click was on step index 5, but the note is silenced at its root, step index 4. Only the
  // velocity is cleared: the byte becomes 0x80 and keeps its length flag, and the tie bits after
  // it stay in place.
  EXPECT_EQ(ChangedSince(before), std::set<int>{503 + 256 + 4});
  EXPECT_EQ(rig.SentNrpns(), (Nrpns{{763, 0x80}}));
  EXPECT_EQ(UndoText(), "Undo Delete Note");
  QTest::mouseClick(surface, Qt::RightButton, {}, QPoint(15, RowY(60)));
  EXPECT_EQ(user.Captions(), QStringList{"Delete note C5 on Step 1"});
  EXPECT_EQ(rig.SentNrpns(), (Nrpns{{503, 0x80}}));
  EXPECT_EQ(shell.Sequencer().Selection().current_track, 0);

  // A dismissed menu changes nothing; rows above 120 are not edited.
  user.tag = -1;
  const int shown = user.shown;
  QTest::mouseClick(surface, Qt::RightButton, {}, QPoint(9 * 30 + 15, RowY(66)));
  // Scrolled to the top, row 0 is note 127. The click at y 65 is in row 6, note 121, just above
  // the limit, so no menu may appear; the count of shown menus rises by one for the two clicks,
  // from the dismissed menu alone.
  surface->SetPosition(0, 0, 0, true);
  QTest::mouseClick(surface, Qt::RightButton, {}, QPoint(9 * 30 + 15, 65));
  EXPECT_EQ(user.shown, shown + 1);
  EXPECT_TRUE(rig.SentNrpns().empty());
  SaveShot(a, "SeqEditCon_edited");
}

TEST_F(SequencerEditing, EdgeDragsTieOnlyTheGrabbedNoteAndRecordAStepWhenATieChanges) {
  // Track 3: note 50 on steps 2..4, note 55 on steps 6..7; the sequence
  // ends at step 15.
  const int notes = PolySequencer::OffsetNote(0, 3);
  const int velocities = PolySequencer::OffsetVel(0, 3);
  auto load = [&] {
    for (int s = 0; s < 64; ++s) {
      // Rests without flags fill the whole track first, so each case starts from the same two
      // notes, whatever the case before it did.
      Byte(notes + s) = 48;
      Byte(velocities + s) = 0;
    }
    Byte(notes + 2) = 50;
    Byte(velocities + 2) = 90;
    Byte(notes + 3) = 0x80 | 50;
    Byte(notes + 4) = 0x80 | 50;
    Byte(notes + 6) = 55;
    Byte(velocities + 6) = 80;
    Byte(notes + 7) = 0x80 | 55;
  };
  auto tied = [&] {
    std::set<int> steps;
    for (int s = 0; s < 64; ++s) {
      if (Byte(notes + s) & 0x80) steps.insert(s);
    }
    return steps;
  };
  struct Case {
    const char* gesture;
    std::vector<int> drags;  // steps the pointer crosses with the button held
    int release;
    std::set<int> ties;
    int sent;  // one note byte per tie changed on the way
    // In the third case the drag to step 6 ties 5 and 6, and the drag to 8 ties just 8, since 7 is
    // already tied to its own note. Going back to 4 removes 5, 6 and 8 but leaves the tie at 7, so
    // 3 + 3 = 6 bytes are sent. The fourth case has no move between press and release, so the
    // release itself must tie steps 5 and 6.
    int undos;
  } const cases[] = {
      {"one step longer", {5}, 5, {3, 4, 5, 7}, 1, 1},
      {"back onto its root", {3, 2}, 2, {7}, 2, 1},
      {"over the next note and back", {6, 8, 4}, 4, {3, 4, 7}, 6, 1},
      {"released two steps on without a move", {}, 6, {3, 4, 5, 6, 7}, 2, 1},
      {"released where it was pressed", {}, 4, {3, 4, 7}, 0, 0},
  };
  const int y = RowY(50);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gesture);
    load();
    // Track 0 is made current first, so that the change to track 3 can come only from the press on
    // its note.
    SequencerEditorState::SetCurTrack(carvelle_test::CurrentSession().edit_buffer().display(),
                                      shell.Sequencer().Selection(), 0);
    (void)rig.SentNrpns();
    const auto before = Image();
    const int undos = Undos();
    QTest::mousePress(surface, Qt::LeftButton, {}, QPoint(4 * 30 + 25, y));
    // If the press did not take hold of the note's end, the checks below would measure another
    // gesture, so the case stops here.
    ASSERT_EQ(surface->drag_kind, 5);
    EXPECT_EQ(shell.Sequencer().Selection().current_track, 3);
    for (int step : c.drags) QTest::mouseMove(surface, QPoint(step * 30 + 15, y));
    QTest::mouseRelease(surface, Qt::LeftButton, {}, QPoint(c.release * 30 + 15, y));
    EXPECT_EQ(tied(), c.ties);
    // Every change has to stay on the note bytes of track 3, behind its first step and inside the
    // 16 steps. Velocities and other tracks are untouched.
    for (int offset : ChangedSince(before)) EXPECT_TRUE(offset > notes && offset < notes + 16) << offset;
    const Nrpns sent = rig.SentNrpns();
    EXPECT_EQ(static_cast<int>(sent.size()), c.sent);
    for (const auto& entry : sent) EXPECT_TRUE(entry.first > notes && entry.first < notes + 16) << entry.first;
    EXPECT_EQ(Undos(), undos + c.undos);
    if (c.undos > 0) { EXPECT_EQ(UndoText(), "Undo Change Note Tie"); }
  }
}

TEST_F(SequencerEditing, ForeignStepBytesAreDrawnAndEditedOnlyWithinTheLayer) {
  // Edit buffers as a foreign or corrupt file may hold them: every flag
  // set, ties from the very first step without velocities, nothing at all.
  const int first = PolySequencer::OffsetNote(0, 0);
  // Each track has 64 note bytes and then 64 velocity bytes, so 128 bytes from the start of the
  // last track is one past the layer's end.
  const int end = PolySequencer::OffsetNote(0, 5) + 128;
  // Menus are dismissed, so a right click checks that the cell can be read and described without
  // editing it.
  user.tag = -1;
  for (const uint8_t fill : {uint8_t{0xFF}, uint8_t{0x80}, uint8_t{0x00}}) {
    // Cast to int so that the trace shows a number; a uint8_t would be printed as a character.
    SCOPED_TRACE(static_cast<int>(fill));
    for (int i = first; i < end; ++i) Byte(i) = fill;
    editor->UpdatePoly(0, 0);
    editor->CenterThis(0);
    const auto before = Image();
    for (int t = 0; t < 6; ++t) {
      SequencerEditorState::SetCurTrack(carvelle_test::CurrentSession().edit_buffer().display(),
                                        shell.Sequencer().Selection(), t);
      for (const QPoint at : {QPoint(5, 5), QPoint(15, 425), QPoint(95, 200), QPoint(400, 300)}) {
        QTest::mouseClick(surface, Qt::RightButton, {}, at);
        QTest::mousePress(surface, Qt::LeftButton, {}, at);
        // The drag goes one column and a little to the right and two rows down. From (15, 425) it
        // ends at y 445, below the 433 pixel surface, so positions outside the picture are covered
        // too.
        QTest::mouseMove(surface, at + QPoint(35, 20));
        QTest::mouseRelease(surface, Qt::LeftButton, {}, at + QPoint(35, 20));
        QTest::mouseClick(editor->SqSVel(), Qt::LeftButton, {}, QPoint(at.x(), 40));
        QTest::mouseClick(editor->SqSCapV(), Qt::LeftButton, {}, QPoint(at.x(), 10));
        QTest::mouseClick(editor->SqSCapT(), Qt::LeftButton, {}, QPoint(at.x(), 10));
      }
    }
    // What the gestures change is left open, since it depends on the fill. The rule checked is
    // that no changed byte and no sent parameter lies outside the layer.
    for (int offset : ChangedSince(before)) EXPECT_TRUE(offset >= first && offset < end) << offset;
    for (const auto& entry : rig.SentNrpns()) EXPECT_TRUE(entry.first >= first && entry.first < end) << entry.first;
  }
}

TEST_F(SequencerEditing, CentringPutsTheHighestNoteAnOctaveBelowTheTopWithinTheRange) {
  SequencerScrollBar* rows = editor->SliderT();
  QSignalSpy changed(rows, &SequencerScrollBar::Changed);
  struct Case {
    int highest;  // 0: no note at all
    int top;
  } const cases[] = {{60, 55}, {0, 128 - 43}, {120, 0}, {115, 0}, {114, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.highest);
    for (int t = 0; t < 6; ++t) {
      // Clears the velocities but keeps bit 7, so the notes disappear and the length of the
      // sequence stays the same.
      for (int s = 0; s < 64; ++s) Byte(PolySequencer::OffsetVel(0, t) + s) &= 0x80;
    }
    if (c.highest > 0) {
      Byte(PolySequencer::OffsetNote(0, 4) + 7) = static_cast<uint8_t>(c.highest);
      Byte(PolySequencer::OffsetVel(0, 4) + 7) = 80;
    }
    editor->CenterThis(0);
    EXPECT_EQ(surface->scroll_top, c.top);
    EXPECT_EQ(editor->NoteColumnView()->scroll_top, c.top);
    EXPECT_EQ(rows->current_value, c.top);
  }
  EXPECT_EQ(changed.count(), 0);  // set from the surface, never sent back to it
}

TEST_F(SequencerEditing, CreatingOnATakenStepAsksInUnisonAndUsesTheFreeTrack) {
  // Track 2 holds step 4, the current track 0 does not: no question.
  surface->NoteCreate(0, 4, 50);
  EXPECT_EQ(shell.Sequencer().Selection().current_track, 0);
  EXPECT_EQ(rig.SentNrpns(), (Nrpns{{443, 50}, {507, 0x80 | 100}}));
  // Track 0 holds step 2: the note goes to the first free track, 1, after
  // the question when the layer plays in unison.
  Byte(358) = 1;  // unison on layer A
  ASSERT_TRUE(carvelle_test::CurrentSession().edit_buffer().program().IsUnison(0));
  user.tag = -1;
  surface->NoteCreate(0, 2, 48);
  EXPECT_EQ(user.Captions(), QStringList{"Unison Mode ON - Create anyway?"});
  // Dismissing the question must leave everything as it was; only the second try, with the item
  // chosen, may write.
  EXPECT_TRUE(rig.SentNrpns().empty());
  user.tag = 0;
  surface->NoteCreate(0, 2, 48);
  EXPECT_EQ(shell.Sequencer().Selection().current_track, 1);
  // The free track 1 lies 128 bytes after track 0, so step 2 is at 569 for the note and 633 for
  // the velocity. The current track moves along with the new note.
  EXPECT_EQ(rig.SentNrpns(), (Nrpns{{439 + 128 + 2, 48}, {503 + 128 + 2, 0x80 | 100}}));
}

TEST_F(SequencerEditing, AnEmptySequenceReadsZeroAndANoteCreatedPastItsEndExtendsIt) {
  // No step of track 0 in the sequence, as in the basic program.
  for (int s = 0; s < 64; ++s) Byte(PolySequencer::OffsetVel(0, 0) + s) &= 0x7F;
  carvelle_test::CurrentSession().edit_buffer().program().DisplaySound();
  ASSERT_EQ(carvelle_test::CurrentSession().sequencer().poly_sequencer->SequencerLen(0, 0), -1);
  EXPECT_EQ(editor->ScrLen()->Caption(), "0");  // as the voice page's "0 STEPS"
  const QByteArray before = carvelle_test::CurrentSession().edit_buffer().program().Data();
  (void)rig.SentNrpns();
  const int undos = Undos();

  user.tag = NoteSurface::kMenuTag;
  QTest::mouseClick(surface, Qt::RightButton, {}, QPoint(5 * 30 + 15, RowY(66)));
  EXPECT_EQ(user.Captions(), QStringList{"Create note F#5 on Step 6"});
  EXPECT_EQ(carvelle_test::CurrentSession().sequencer().poly_sequencer->SequencerLen(0, 0), 5);
  EXPECT_TRUE(carvelle_test::CurrentSession().sequencer().poly_sequencer->IsNote(0, 0, 5));
  EXPECT_EQ(editor->ScrLen()->Caption(), "6");
  // Creating at step index 5 extends the sequence to that step first, which sends all 64 flag
  // bytes, and then writes the two bytes of the note.
  EXPECT_EQ(rig.SentNrpns().size(), 64u + 2u);  // the length flags, then the note
  EXPECT_EQ(Undos(), undos + 1);
  EXPECT_EQ(UndoText(), "Undo Create a Note");

  carvelle_test::CurrentSession().edit_buffer().undo_history().FunctionUndo();
  // One undo has to take back the note and the longer sequence together, with no byte left
  // different.
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().program().Data(), before);
  EXPECT_EQ(editor->ScrLen()->Caption(), "0");
}

TEST_F(SequencerEditing, LaneCaptionsAndTieRowEditTheCurrentTrack) {
  SequencerEditorState::SetCurTrack(carvelle_test::CurrentSession().edit_buffer().display(),
                                    shell.Sequencer().Selection(), 2);
  const int undos = Undos();
  QTest::mouseClick(editor->SqSVel(), Qt::LeftButton, {}, QPoint(10 * 30 + 15, 63));
  // The lane is 127 pixels high with the loudest value at the top, so y 63 gives 127 - 63 = 64.
  // The step's length flag is kept: 0x80 | 64 = 192, sent at 759 + 10 = 769.
  EXPECT_EQ(rig.SentNrpns(), (Nrpns{{769, 192}}));
  EXPECT_EQ(UndoText(), "Undo Note Velocity");

  // Captions mute and unmute; what a mute took away stays with its track.
  auto caption_click = [&](int step) {
    QTest::mouseClick(editor->SqSCapV(), Qt::LeftButton, {}, QPoint(step * 30 + 15, 10));
  };
  // The mute sets the velocity to 0 and keeps the flag, hence 0x80. The 64 it removed is
  // remembered for track 2 alone, so the unmute of the same step on track 0 uses 100, and the
  // later click back on track 2 brings back 192.
  caption_click(10);
  EXPECT_EQ(rig.SentNrpns(), (Nrpns{{769, 0x80}}));
  QTest::mouseClick(editor->TrackButton(0), Qt::LeftButton, {}, QPoint(5, 5));
  ASSERT_EQ(shell.Sequencer().Selection().current_track, 0);
  caption_click(10);  // a rest never muted here: velocity 100
  EXPECT_EQ(rig.SentNrpns(), (Nrpns{{513, 0x80 | 100}}));
  QTest::mouseClick(editor->TrackButton(2), Qt::LeftButton, {}, QPoint(5, 5));
  caption_click(10);
  EXPECT_EQ(rig.SentNrpns(), (Nrpns{{769, 192}}));
  EXPECT_EQ(Undos(), undos + 4);

  // The tie row flips the tie of the step under the click.
  QTest::mouseClick(editor->SqSCapT(), Qt::LeftButton, {}, QPoint(5 * 30 + 15, 10));
  // Step 5 of track 2 was 0x80 | 60; the click clears the tie bit and leaves the note number, so
  // 60 is sent at 695 + 5 = 700.
  EXPECT_EQ(rig.SentNrpns(), (Nrpns{{700, 60}}));
  EXPECT_EQ(UndoText(), "Undo Note Tie");
  EXPECT_EQ(Undos(), undos + 5);
}

TEST_F(SequencerEditing, HeldLengthArrowSendsTheFlagsAtEveryStepUnderOneUndoStep) {
  const int undos = Undos();
  const auto before = Image();
  SequencerScrollBar* length = editor->ScrLen();
  // Five pixels from the right edge is on the arrow that lengthens the sequence. The press makes
  // the first step itself, and the timer started with it repeats that step while the button is
  // held.
  QTest::mousePress(length, Qt::LeftButton, {}, QPoint(length->width() - 5, 9));
  EXPECT_TRUE(editor->ScrollTimer().IsRunning());
  EXPECT_EQ(editor->ScrollTimer().Period(), 250);
  editor->ScrollTimer().Action();
  editor->ScrollTimer().Action();
  QTest::mouseRelease(length, Qt::LeftButton, {}, QPoint(length->width() - 5, 9));
  EXPECT_FALSE(editor->ScrollTimer().IsRunning());
  const Nrpns sent = rig.SentNrpns();
  ASSERT_EQ(sent.size(), 3u * 64);
  // Each of the three steps sends all 64 flag bytes in order, and the last batch begins at entry
  // 128. Only three bytes really change: the flags of steps 16, 17 and 18, which take the last
  // index from 15 to 18 and the caption to "19".
  for (int i = 0; i < 64; ++i) EXPECT_EQ(sent[static_cast<size_t>(128 + i)].first, 503 + i);
  EXPECT_EQ(ChangedSince(before), (std::set<int>{503 + 16, 503 + 17, 503 + 18}));
  EXPECT_EQ(carvelle_test::CurrentSession().sequencer().poly_sequencer->SequencerLen(0, 0), 18);
  EXPECT_EQ(length->Caption(), "19");
  EXPECT_EQ(Undos(), undos + 1);
  EXPECT_EQ(UndoText(), "Undo Sequencer Lenght");
}

TEST_F(SequencerEditing, WheelAndScrollBarsMoveEveryViewTogether) {
  Wheel(surface, QPoint(100, 100));
  EXPECT_EQ(editor->SliderT()->current_value, 44);
  EXPECT_EQ(surface->scroll_top, 44);
  EXPECT_EQ(editor->NoteColumnView()->scroll_top, 44);
  // The click lands on the track beside the thumb and not on an arrow, so it pages. Every view
  // that shows steps must end up at the same column, while the note column, which has no steps,
  // keeps its row.
  QTest::mouseClick(editor->SliderL(), Qt::LeftButton, {}, QPoint(300, 9));  // a page to the right
  EXPECT_EQ(editor->SliderL()->current_value, 2);
  for (int left :
       {surface->scroll_left, editor->StepRulerView()->scroll_left, editor->SqSVel()->scroll_left,
        editor->SqSCapV()->scroll_left, editor->SqSCapT()->scroll_left}) {
    EXPECT_EQ(left, 2);
  }
  EXPECT_EQ(editor->NoteColumnView()->scroll_top, 44);
  SequencerScrollBar* rows = editor->SliderT();
  QTest::mouseClick(rows, Qt::LeftButton, {}, QPoint(9, rows->height() - 5));
  EXPECT_EQ(surface->scroll_top, 45);
  EXPECT_EQ(editor->NoteColumnView()->scroll_top, 45);
  EXPECT_EQ(surface->scroll_left, 2);
  // At the end of the range the wheel does nothing.
  rows->SetPosition(rows->max_value, true);
  Wheel(surface, QPoint(100, 100));
  EXPECT_EQ(rows->current_value, rows->max_value);
  EXPECT_EQ(surface->scroll_top, rows->max_value);
}

TEST_F(SequencerEditing, ClockTicksMoveTheRulersMarkerAndStopRemovesIt) {
  StepRuler* ruler = editor->StepRulerView();
  MidiConnection::RunnerStart(carvelle_test::SessionMidi());
  // Clock ticks until the follower enters a new step (at most 48 a step).
  for (int tick = 0; tick < 100 && !ruler->RunnerOn(); ++tick)
    MidiConnection::RunnerRunA(carvelle_test::SessionMidi());
  ASSERT_TRUE(ruler->RunnerOn());
  const int x = ruler->cursor_x;
  EXPECT_EQ(x % 30, 0);
  ruler->PaintBUFF();
  // The ruler draws into a buffer, so it is painted by hand before its pixels are read. The marker
  // must show at the cursor's position and, one step later, must be gone from the old one.
  EXPECT_EQ(ruler->Picture().pixel(x + 1, 15), qRgb(0xE2, 0xB1, 0x1D));
  for (int tick = 0; tick < 100 && ruler->cursor_x == x; ++tick)
    MidiConnection::RunnerRunA(carvelle_test::SessionMidi());
  EXPECT_EQ(ruler->cursor_x, x + 30);
  ruler->PaintBUFF();
  EXPECT_NE(ruler->Picture().pixel(x + 1, 15), qRgb(0xE2, 0xB1, 0x1D));
  MidiConnection::StopRunners(carvelle_test::SessionMidi());
  EXPECT_FALSE(ruler->RunnerOn());
  ruler->PaintBUFF();
  EXPECT_NE(ruler->Picture().pixel(x + 31, 15), qRgb(0xE2, 0xB1, 0x1D));
}

TEST_F(SequencerEditing, TheRulerFollowsOnlyTheCursorOfItsOwnLayer) {
  StepRuler* ruler = editor->StepRulerView();
  carvelle::Transport& transport = carvelle_test::SessionMidi().transport;
  emit transport.SequencerStepReached(1, 3);  // layer B; the window shows A
  EXPECT_FALSE(ruler->RunnerOn());
  emit transport.SequencerStepReached(0, 3);
  EXPECT_TRUE(ruler->RunnerOn());
  // A stop takes the marker away whichever layers were running.
  emit transport.SequencerStepsStopped(false, false);
  EXPECT_FALSE(ruler->RunnerOn());
}

TEST_F(SequencerEditing, SixTracksPaintedInTheirColours) {
  for (int t = 0; t < 6; ++t) {
    for (int k = 0; k < 3; ++k) {
      // The offsets keep the tracks apart: the first notes lie on steps 16, 18, up to 26, and the
      // next group starts at 28. Only track 0 gets the length flag, as it is the track that
      // carries the length.
      const int step = 16 + 12 * k + 2 * t;
      Byte(PolySequencer::OffsetNote(0, t) + step) = static_cast<uint8_t>(62 + 3 * t - 2 * k);
      Byte(PolySequencer::OffsetVel(0, t) + step) =
          static_cast<uint8_t>((t == 0 ? 0x80 : 0) | (60 + 12 * t));
      Byte(PolySequencer::OffsetNote(0, t) + step + 1) = 0x80 | 60;
    }
  }
  // The notes lie behind the first 16 steps, so the sequence is lengthened to all 64 before the
  // picture is read.
  editor->ScrLen()->SetPosition(63, true);  // the whole sequence
  editor->CenterThis(0);
  ASSERT_EQ(carvelle_test::CurrentSession().sequencer().poly_sequencer->SequencerLen(0, 0), 63);
  for (int t = 0; t < 6; ++t) {
    const int note = 62 + 3 * t;
    // The first note of each track is sampled. With the view at its left end, step 26 is at x 26 *
    // 30 + 15 = 795, the last of the 27 visible columns.
    const int x = (16 + 2 * t - surface->scroll_left) * 30 + 15;
    // The colour depends on the velocity as well as the track, so the same velocity that was
    // written above has to be passed.
    const QColor expected = surface->TrackColor(t, 60 + 12 * t);
    EXPECT_EQ(SurfacePixel(a, x, RowY(note)), expected.rgb() & 0xFFFFFF) << t;
  }
  SaveShot(a, "SeqEditCon_six_tracks");
}

TEST(SequencerMiniatures, BothLayersPaintedForReview) {
  // This one has nothing to compare: it only paints both layers side by side into one picture, so
  // without a folder to save it in it is skipped.
  if (carvelle_test::ShotsFolder().isEmpty()) GTEST_SKIP() << "pictures only for review";
  carvelle_test::EditBufferRig rig;
  EditorMemory::SequencerModel sequencer;
  EditorMemory::MakeSequencerDrawing(sequencer, carvelle_test::CurrentSession().output(),
                                     carvelle_test::CurrentSession().edit_buffer());
  LoadSequence(0, 72);
  LoadSequence(1, 43);
  QImage picture(860, 330, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::darkGray);
  QPainter g(&picture);
  sequencer.piano_roll->Surface(0).PaintSequencer(g, 30, 60, 0, 0);
  sequencer.piano_roll->Surface(1).PaintSequencer(g, 450, 60, 0, 0);
  // The painter is finished before the image is saved, so that the file holds all of the drawing.
  g.end();
  picture.save(carvelle_test::ShotsFolder() + "/Sequencer_miniatures.png");
}

}  // namespace
