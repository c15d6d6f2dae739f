// Every command that records an undo step, given in the running program:
// Undo gives back the program from before it byte for byte, Redo the
// program after it, the Edit menu names the command both ways, and the
// simulated instrument ends up holding the program shown each time.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>

#include "model/EditBuffer.h"
#include "model/EditCommand.h"
#include "model/PolySequencer.h"
#include "model/ProgramBanks.h"
#include "model/ProgramParameters.h"
#include "model/SequenceFunctions.h"
#include "model/SequencerEditorState.h"
#include "services/FileLoading.h"
#include "services/LayerLibrary.h"
#include "services/QuitSequence.h"
#include "services/StartSteps.h"
#include "services/TemplateStore.h"
#include "support/EditBufferRig.h"
#include "support/ProgramBytes.h"
#include "support/ProgramDumps.h"
#include "support/SessionForTest.h"
#include "support/SimulatedInstrument.h"
#include "support/ui/RunningProgram.h"
#include "support/ui/SessionWithControls.h"
#include "support/ui/WindowsForTest.h"
#include "ui/app/ApplicationShell.h"
#include "ui/app/EditorWindow.h"
#include "ui/app/LayerContainer.h"
#include "ui/app/MainMenuBar.h"
#include "ui/editor/GroupPanel.h"
#include "ui/generators/MorpherPanel.h"
#include "ui/generators/MousePad.h"
#include "ui/generators/OffspringLists.h"
#include "ui/generators/PadControl.h"
#include "ui/generators/PatchMaker.h"
#include "ui/globals/SampleSelectWindow.h"
#include "ui/sequencer/NoteSurface.h"
#include "ui/sequencer/PianoRollEditor.h"
#include "ui/sequencer/PolySequencerWindow.h"
#include "ui/sequencer/SequencerScrollBar.h"
#include "ui/sequencer/TieCaptions.h"
#include "ui/sequencer/VelocityLane.h"
#include "ui/widgets/GroupSourceRow.h"
#include "ui/widgets/LayerGrid.h"
#include "ui/widgets/ProgramGridCanvas.h"
#include "ui/widgets/RenameDialog.h"
#include "ui/widgets/param/EnvelopeGraph.h"
#include "ui/widgets/param/ParameterControls.h"
#include "ui/widgets/param/ParameterWidget.h"

namespace {

using carvelle::EditCommand;
using carvelle_test::MidiTestRig;
using carvelle_test::PatternProgram;
using carvelle_test::SimulatedInstrument;

// The program is looked up in the session on each call, so the lambdas in RowFor that capture
// nothing can still reach the one the test compares.
ProgramRecord& Edit() { return carvelle_test::CurrentSession().edit_buffer().program(); }
// The group clipboard the group menus copy into, the session's.
GroupClipboard& Clipboard() {
  return carvelle_test::CurrentSession().edit_buffer().group_clipboard();
}

void Click(QWidget* w, QPoint at) { QTest::mouseClick(w, Qt::LeftButton, {}, at); }

// A click on row `row` of a program grid; each lands elsewhere, so that two
// are never a double click.
void PickRow(ProgramGridCanvas* grid, int row) {
  // The counter outlives the call and runs on across tests. The first pick lands at x = 50, the
  // next at 60 and so on up to 110, then 40, so two picks in a row are at least 10 pixels apart.
  static int shift = 0;
  shift = (shift + 1) % 8;
  Click(grid,
        QPoint(40 + 10 * shift, static_cast<int>(row * grid->row_height + grid->row_height / 2)));
}

// A pattern program whose layer A holds a 16-step sequence: track 0 note 72
// at step 2, track 2 note 60 at step 4 tied over steps 5 and 6.
QByteArray SequenceProgram() {
  QByteArray p = PatternProgram(3);
  // Gives a reference into the program's own bytes, so assigning through it writes there; the
  // index counts from the start of the whole program, not of a track.
  auto byte = [&](int n) -> char& { return p[n]; };
  for (int t = 0; t < 6; ++t) {
    for (int s = 0; s < 64; ++s) {
      byte(PolySequencer::OffsetNote(0, t) + s) = 60;
      // The pattern's values are overwritten for all 6 tracks and 64 steps of layer A. Only track
      // 0 gets the top bit, on steps 0 to 15; every other velocity byte is 0, so the notes set
      // below are the only ones with a velocity.
      byte(PolySequencer::OffsetVel(0, t) + s) = static_cast<char>(t == 0 && s < 16 ? 0x80 : 0);
    }
  }
  byte(PolySequencer::OffsetNote(0, 0) + 2) = 72;
  // The low seven bits hold the velocity, 100, and the top bit set by the loop is kept: 0x80 | 100
  // is 228, hence the cast to char.
  byte(PolySequencer::OffsetVel(0, 0) + 2) = static_cast<char>(0x80 | 100);
  // The note byte here is still the 60 from the loop, so only the velocity needs setting to start
  // the note.
  byte(PolySequencer::OffsetVel(0, 2) + 4) = static_cast<char>(0x80 | 90);
  // A tie is the top bit of the note byte: 0x80 | 60 is 188. Steps 5 and 6 repeat the note number
  // of step 4 and keep a velocity of 0.
  byte(PolySequencer::OffsetNote(0, 2) + 5) = static_cast<char>(0x80 | 60);
  byte(PolySequencer::OffsetNote(0, 2) + 6) = static_cast<char>(0x80 | 60);
  return p;
}

// One command: the program in the edit buffer before it, what opens the
// window or fills the clipboard it works with, the command as the user
// gives it, and the caption its undo step carries.
struct Row {
  // Undo must return exactly these bytes, so they have to be a form that the program takes and
  // gives back unchanged.
  QByteArray before;
  // Runs once `before` is loaded and must leave the program untouched; undo steps it records are
  // thrown away before the command runs.
  std::function<void()> prepare;
  // Must change the program and leave exactly one undo step, however many mouse events or calls it
  // takes.
  std::function<void()> command;
  // Compared in full after "Undo " and "Redo ", so case, spelling and a leading space, as in "
  // Import Layer", all count.
  QString caption;
};

// Each test instance handles one command, whose number is the test parameter. The members are
// built anew for each instance, but the session, the controls and the windows are reached through
// global accessors, so TearDown has to close what a command opened there.
class EveryEditCommand : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    window = carvelle_test::StartRunningProgram(shell);
    ASSERT_NE(window, nullptr);
    // Stored programs the morpher, the genetics view, the layer library and
    // the Patch Maker take from: distinct from each other and from the
    // programs before.
    for (int bank = 0; bank < EditorMemory::kBankRows; ++bank) {
      // Only the first eight slots of each bank are filled. Bank 1, slot 2 gets pattern 100 + 8 +
      // 2 = 110; the patterns used elsewhere in these tests are numbered below 100, so none is the
      // same number as a stored one.
      for (int slot = 0; slot < 8; ++slot) {
        ASSERT_TRUE(carvelle_test::CurrentSession()
                        .banks()[static_cast<size_t>(bank)][static_cast<size_t>(slot)]
                        .SetData(PatternProgram(static_cast<uint32_t>(100 + bank * 8 + slot))));
      }
    }
  }
  void TearDown() override {
    if (RenameDialog* dialog = RenameDialog::Current()) dialog->close();
    if (SampleSelectWindow* open = SampleSelectWindow::Existing(carvelle_test::CurrentWindows()))
      delete open;
    PatchMaker::CloseAll(carvelle_test::CurrentWindows());
    MousePad::CloseAll(carvelle_test::CurrentWindows());
    shell.Sequencer().Close();
    // Objects waiting on deleteLater are destroyed here, while the shell and the rig still exist;
    // the fixture's members go only after TearDown returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The start steps hold the shell's MIDI owner: let go of it before the
    // shell goes.
    carvelle_test::CurrentSession().start_steps() = StartSteps::Steps{};
  }

  void Trigger(const char* item) { carvelle_test::TriggerMenuItem(window, item); }
  QString MenuText(const char* item) { return window->Menu()->Item(item)->text(); }
  void Deliver() { rig.midi().service().DeliverPending(); }
  // The instrument's edit buffer equals the program shown.
  void ExpectInstrumentHoldsTheEditBuffer() {
    // Messages still pending have not reached the instrument, so comparing before this would look
    // at an older state of its edit buffer.
    Deliver();
    EXPECT_TRUE(instrument.EditBuffer() == Edit().data_bytes);
  }

  // Layer 0 means the panels of layer A; any other number gives those of layer B.
  GroupPanel& Panel(int layer, int kind) {
    return *(layer == 0 ? window->EdPA() : window->EdPB())->GroupPanelAt(kind);
  }
  void PageWith(int kind) { carvelle_test::ShowPageWith(window, kind); }
  PianoRollEditor* OpenSequencer() {
    Trigger("ParametersSequencerA");
    PolySequencerWindow* sequencer = shell.Sequencer().Open();
    EXPECT_NE(sequencer, nullptr);
    // Track 2 is made the current one because SequenceProgram puts its tied note there, which most
    // of the sequencer rows work on.
    SequencerEditorState::SetCurTrack(carvelle_test::CurrentSession().edit_buffer().display(),
                                      shell.Sequencer().Selection(), 2);
    return sequencer->SeqPE();
  }
  PianoRollEditor* Sequencer() { return shell.Sequencer().Open()->SeqPE(); }
  NoteSurface* Surface() { return Sequencer()->SqSSurf(); }
  // Rows are 10 pixels high with the highest note on top, and 5 more reaches the middle. With
  // scroll_top at 40, note 72 gives (127 - 72 - 40) * 10 + 5 = 155 and note 70 gives 175. It reads
  // the live scroll position, so the sequencer must be open first.
  int RowY(int note) { return (127 - note - Surface()->scroll_top) * 10 + 5; }
  // A drag on `w` with the left button held.
  static void Drag(QWidget* w, QPoint from, QPoint to) {
    QTest::mouseMove(w, from);
    QTest::mousePress(w, Qt::LeftButton, {}, from);
    // The event is built by hand so that it states the left button as held during the move. The
    // button argument before it is NoButton, as Qt defines it for moves, since no button changed.
    QMouseEvent move(QEvent::MouseMove, QPointF(to), w->mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
    QTest::mouseRelease(w, Qt::LeftButton, {}, to);
  }

  // The row of `command`; nothing for a command without one.
  std::optional<Row> RowFor(EditCommand command);

  // The order of these members matters: the instrument takes a pointer to the rig's MIDI service,
  // so the rig must be built before it and, as members are destroyed in reverse, goes after it.
  carvelle_test::EditBufferRig rig;
  SimulatedInstrument instrument{&rig.midi().service(), MidiTestRig::kInstrumentPort};
  ApplicationShell shell{carvelle_test::CurrentSession(), carvelle_test::CurrentControls(),
                         carvelle_test::CurrentWindows()};
  EditorWindow* window = nullptr;
  // Kept in the fixture rather than inside the preparing lambda, so it still exists when the
  // command pastes the group copied from it.
  ProgramRecord group_source;
};

// Only builds the row; preparation and command run later, after this function has returned. The
// lambdas therefore capture `this` or copies of local flags, never references to locals.
std::optional<Row> EveryEditCommand::RowFor(EditCommand command) {
  const QByteArray pattern = PatternProgram(7);
  const auto nothing = [] {};
  switch (command) {
    case EditCommand::kParameter:
      return Row{pattern, nothing,
                 [] {
                   ParameterWidget& knob = *carvelle_test::CurrentControls().drawn().controls[172];
                   // Picks a value that differs from the current one whatever the pattern holds:
                   // in a range of 0 to 127, 40 becomes 41 and 127 wraps to 0. An unchanged value
                   // would fail the test's check that the command did something.
                   knob.candidate_value = knob.current_value == knob.max_value
                                              ? knob.min_value
                                              : knob.current_value + 1;
                   knob.SendChange();
                 },
                 carvelle_test::CurrentControls().drawn().controls[172]->caption_text};
    case EditCommand::kEnvelope: {
      QByteArray before = pattern;
      for (int n = 217; n <= 220; ++n) before[n] = 40;
      return Row{before, [this] { PageWith(5); },
                 [this] {
                   GroupPanel& amp = Panel(0, 5);
                   const EnvelopeGraph& graph = *amp.envelope_graph;
                   // The handle's place in the panel is the sum of the graph's position, its inner
                   // margin and the point's own offset: 20 + 5 + 30 would give x = 55. It is
                   // worked out when the command runs, after the page is shown with the program's
                   // values.
                   const QPoint handle(graph.left_px + graph.graph_left + graph.point_x[1],
                                       graph.top_px + graph.graph_top + graph.point_y[1]);
                   Drag(&amp, handle, handle + QPoint(10, 0));
                 },
                 "Envelope"};
    }
    case EditCommand::kPadChanges: {
      QByteArray before = pattern;
      // The same two offsets are set in both layers: layer B starts 2048 bytes after layer A, so
      // 172 and 173 come back as 2220 and 2221.
      for (int n : {172, 173, 2048 + 172, 2048 + 173}) before[n] = 20;
      return Row{before, [this] { Trigger("OptionsMousePad"); },
                 [] {
                   QWidget* surface =
                       MousePad::Existing(carvelle_test::CurrentWindows())->Pad()->Surface();
                   // One press, two moves and a release form a single gesture, and the test
                   // expects a single undo step for all of it.
                   QTest::mousePress(surface, Qt::LeftButton, {}, QPoint(85, 85));
                   QTest::mouseMove(surface, QPoint(170, 0));
                   QTest::mouseMove(surface, QPoint(120, 40));
                   QTest::mouseRelease(surface, Qt::LeftButton, {}, QPoint(120, 40));
                 },
                 "Pad Changes"};
    }
    case EditCommand::kSampleChange:
    case EditCommand::kSampleCategory: {
      QByteArray before = pattern;
      // These offsets are 2048 + 99 to 2048 + 101, so the values belong to layer B.
      before[2147] = 2;
      before[2148] = 1;
      before[2149] = 5;
      const bool category = command == EditCommand::kSampleCategory;
      return Row{before,
                 [] {
                   SampleSelectWindow::Open(
                       carvelle_test::CurrentControls().drawn(), carvelle_test::CurrentWindows(),
                       carvelle_test::SessionMidi(), carvelle_test::CurrentSession().output(),
                       carvelle_test::CurrentSession().edit_buffer(),
                       carvelle_test::SessionIo().preferences,
                       carvelle_test::CurrentSession().samples(),
                       carvelle_test::CurrentSession().exchange(),
                       carvelle_test::CurrentSession().questions(), 1, 2);
                 },
                 [category] {
                   SampleSelectWindow& browser =
                       *SampleSelectWindow::Existing(carvelle_test::CurrentWindows());
                   // Both commands start from the same window and the same bytes; only the call
                   // made here decides which undo step is recorded.
                   if (category) {
                     browser.CategoryChanged(3);
                   } else {
                     browser.GroupMenuChosen(3);
                   }
                 },
                 category ? "Sample Category" : "Sample Change"};
    }
    case EditCommand::kNoteTie:
      // Steps are 30 pixels wide, so 5 * 30 + 15 = 165 is the middle of step 5, the first tied
      // step of the note on track 2.
      return Row{SequenceProgram(), [this] { OpenSequencer(); },
                 [this] { Click(Sequencer()->SqSCapT(), QPoint(5 * 30 + 15, 10)); }, "Note Tie"};
    case EditCommand::kNoteVelocity:
      // x = 135 is the middle of step 4, where the tied note starts. The height must give a
      // velocity other than the stored 90, or the command would change nothing.
      return Row{SequenceProgram(), [this] { OpenSequencer(); },
                 [this] { Click(Sequencer()->SqSVel(), QPoint(4 * 30 + 15, 63)); },
                 "Note Velocity"};
    case EditCommand::kTransposeNote:
      // Both ends have x = 75, the middle of step 2; the drag goes down two rows, or 20 pixels,
      // from track 0's note 72 to 70.
      return Row{SequenceProgram(), [this] { OpenSequencer(); },
                 [this] { Drag(Surface(), QPoint(2 * 30 + 15, RowY(72)), QPoint(2 * 30 + 15, RowY(70))); },
                 "Transpose Note"};
    case EditCommand::kChangeNoteTie:
      // The drag starts at x = 205, near the right end of step 6 where the tie stops, and ends at
      // 255, in the middle of step 8, staying on the row of note 60.
      return Row{SequenceProgram(), [this] { OpenSequencer(); },
                 [this] { Drag(Surface(), QPoint(6 * 30 + 25, RowY(60)), QPoint(8 * 30 + 15, RowY(60))); },
                 "Change Note Tie"};
    case EditCommand::kDeleteNote:
      return Row{SequenceProgram(), [this] { OpenSequencer(); },
                 [this] { Surface()->NoteDelete(2, 5); }, "Delete Note"};
    case EditCommand::kCreateNote:
      return Row{SequenceProgram(), [this] { OpenSequencer(); },
                 [this] { Surface()->NoteCreate(2, 9, 66); }, "Create a Note"};
    case EditCommand::kSequencerLength:
      return Row{SequenceProgram(), [this] { OpenSequencer(); },
                 [this] {
                   SequencerScrollBar* length = Sequencer()->ScrLen();
                   Click(length, QPoint(length->width() - 5, 9));
                 },
                 "Sequencer Lenght"};
    case EditCommand::kSequencerFunction:
    case EditCommand::kRiffs: {
      const bool riff = command == EditCommand::kRiffs;
      return Row{SequenceProgram(),
                 [this] {
                   OpenSequencer();
                   PolySequencer& model =
                       *carvelle_test::CurrentSession().sequencer().poly_sequencer;
                   // The track choice is emptied before track 2 is set, so nothing chosen earlier
                   // adds a track. Start and end cover steps 0 to 15, the whole sequence.
                   model.function_tracks = {};
                   model.function_tracks[2] = true;
                   model.function_start = 0;
                   model.function_end = 15;
                 },
                 [riff] {
                   if (riff) {
                     // A failed ASSERT inside a lambda leaves only the lambda; the test body goes
                     // on and then also stops at its check that the command changed something.
                     ASSERT_TRUE(SequenceFunctions::ApplyRiff(
                         carvelle_test::CurrentSession().sequencer(), 0, "Major"));
                   } else {
                     ASSERT_TRUE(SequenceFunctions::ApplyFunction(
                         carvelle_test::CurrentSession().sequencer(), 0, "Transpose Up"));
                   }
                 },
                 riff ? "riffs" : "Transpose Up"};
    }
    case EditCommand::kPasteLayer:
      // Layer A is copied during preparation and pasted over layer B, so the pattern's two layers
      // must differ for the command to have an effect.
      return Row{pattern, [] { Edit().CopyLayer(0); }, [this] { window->PasteLayerAction(1); },
                 " Import Layer"};
    case EditCommand::kImportLayer:
      return Row{pattern, nothing,
                 [] {
                   ASSERT_TRUE(carvelle::LayerLibrary::ImportLayer(
                       carvelle_test::CurrentSession().banks(),
                       carvelle_test::CurrentSession().edit_buffer().program(), {0, 1}, 1, 0));
                 },
                 "Copy Layer from other Programs"};
    case EditCommand::kGroupPaste:
      return Row{
          pattern,
          [this] {
            ASSERT_TRUE(group_source.SetData(PatternProgram(56)));
            // The group comes from layer A of pattern 56 and is pasted into layer B of pattern 7,
            // so both the source program and the layer differ from what is overwritten.
            group_source.CopyGroup(carvelle_test::CurrentSession().parameters(), Clipboard(), 0, 3);
          },
          [] {
            Edit().GroupPaste(carvelle_test::CurrentSession().parameters(), Clipboard(), 1, 3);
          },
          "Paste " + carvelle_test::CurrentSession().parameters().group_names[3]};
    case EditCommand::kTemplate:
      return Row{pattern, nothing,
                 [] {
                   carvelle::TemplateStore store;
                   store.InitializeMe(carvelle::TemplateStore::kFilter);
                   // A template is given as one layer, the first 2048 bytes of the pattern, and
                   // target_layer sends it to layer B.
                   store.SeqTempAdd(PatternProgram(77).left(2048));
                   store.target_layer = 1;
                   ASSERT_TRUE(store.SendTemplate(
                       carvelle_test::CurrentSession().edit_buffer().program(), 0));
                 },
                 "Filter Change"};
    case EditCommand::kRename:
      return Row{pattern, nothing,
                 [] {
                   // The dialog is modal: the answer comes from the event loop it runs.
                   QTimer::singleShot(0, [] {
                     RenameDialog* dialog = RenameDialog::Current();
                     ASSERT_NE(dialog, nullptr);
                     dialog->name_field->setText("Renamed Sound");
                     dialog->PushButton2Action();
                     dialog->close();
                   });
                   // This call returns only when the dialog has closed, so the timer that answers
                   // it has to be set beforehand.
                   RenameDialog::Get(carvelle_test::CurrentSession().questions(),
                                     carvelle_test::CurrentSession().library().category_names)
                       ->SetRename(Edit(), 0, 0, "ED");
                 },
                 " Program rename"};
    case EditCommand::kProgramLoad:
      return Row{pattern, nothing,
                 [] {
                   const QByteArray file = carvelle_test::ProgramDumpOf(PatternProgram(31), 5, 17);
                   ASSERT_TRUE(FileLoading::LoadProgramSingleFile(
                                   carvelle_test::CurrentSession().banks(),
                                   carvelle_test::CurrentSession().edit_buffer(),
                                   carvelle_test::CurrentSession().questions(),
                                   carvelle_test::CurrentSession().output(), file, 0, 0, nullptr)
                                   .ok());
                 },
                 "Program load"};
    case EditCommand::kPatchMaker:
      return Row{pattern,
                 [this] {
                   Trigger("SoundGeneratorsPatchMaker");
                   PatchMaker& pm = *PatchMaker::Existing(carvelle_test::CurrentWindows());
                   Click(pm.SourceRow(0, 3), QPoint(20, 10));  // OSCILLATORS into A
                   Click(pm.SourceRow(1, 0), QPoint(20, 10));  // all of layer B
                 },
                 [] {
                   PatchMaker& pm = *PatchMaker::Existing(carvelle_test::CurrentWindows());
                   Click(pm.LayerList(), QPoint(100, 46 + 35));  // a row's lower half: its layer B
                   // The timer is stopped and its action called directly, so the result is there
                   // at once and the timer cannot fire a second time later.
                   pm.SendTimer()->stop();
                   pm.SendTimerAction();
                 },
                 "Patch Maker"};
    case EditCommand::kMorph:
      return Row{pattern, [this] { Trigger("OptionsMorpher"); },
                 [this] {
                   // Rows 2 and 3 hold different stored programs from SetUp, and the two picks
                   // together must leave only one undo step.
                   PickRow(window->Morpher()->PickerA(), 2);
                   PickRow(window->Morpher()->PickerB(), 3);
                 },
                 "Morpher"};
    case EditCommand::kGenetics:
      return Row{pattern, [this] { Trigger("OptionsProgramGenetics"); },
                 [this] {
                   PickRow(window->SndMut()->MotherPicker(), 1);
                   PickRow(window->SndMut()->FatherPicker(), 2);
                 },
                 "Program Genetics"};
  }
  // Reached by a command that has no case above. The test then fails and prints the command's
  // number, so a newly added command needs a row here.
  return std::nullopt;
}

TEST_P(EveryEditCommand, UndoGivesBackTheProgramBeforeAndRedoTheProgramAfter) {
  const auto command = static_cast<EditCommand>(GetParam());
  const std::optional<Row> row = RowFor(command);
  ASSERT_TRUE(row.has_value()) << "no row for edit command " << GetParam();

  ASSERT_TRUE(Edit().SetData(row->before));
  Edit().DisplaySound();
  row->prepare();
  ASSERT_EQ(Edit().Data(), row->before) << "opening the command's window changed the program";
  // Emptied only after the preparation, so that the count of 1 checked below belongs to the
  // command alone.
  carvelle_test::CurrentSession().edit_buffer().undo_history().Constructor();
  // Messages from loading and preparing are delivered first and then cleared; the other way round
  // they would still arrive after the clearing.
  Deliver();
  instrument.ClearReceived();

  row->command();
  // Kept as a separate copy, because the undo below changes the program and the redo is compared
  // with this.
  const QByteArray after = Edit().Data();
  ASSERT_NE(after, row->before) << "the command changed nothing";
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().undo_history().UndoCount(), 1);
  EXPECT_EQ(MenuText("EditUndo"), "Undo " + row->caption);

  Trigger("EditUndo");
  EXPECT_EQ(Edit().Data(), row->before);
  EXPECT_EQ(MenuText("EditRedo"), "Redo " + row->caption);
  ExpectInstrumentHoldsTheEditBuffer();

  Trigger("EditRedo");
  EXPECT_EQ(Edit().Data(), after);
  EXPECT_EQ(MenuText("EditUndo"), "Undo " + row->caption);
  ExpectInstrumentHoldsTheEditBuffer();
}

// Range leaves out its upper end, so the parameters run from 0 to kEditCommandCount - 1 and a
// failing test's number is the command's number.
INSTANTIATE_TEST_SUITE_P(Commands, EveryEditCommand, ::testing::Range(0, carvelle::kEditCommandCount));

}  // namespace
