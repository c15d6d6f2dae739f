// A fixed script of user actions in the running program, against the
// simulated instrument, sends the same MIDI bytes: every packet the program
// sends is taken after each step and the step recorded as a line of
// tests/ui/app/recorded/midi-script.txt (packets, bytes, SHA-256, and the
// bytes themselves for a short step). With CARVELLE_RECORD=<folder> the
// new record and every step's packets, one per line in hex, are written
// there.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

#include "model/ProgramParameters.h"
#include "model/SequencerEditorState.h"
#include "services/BankReceive.h"
#include "services/BankTransmit.h"
#include "services/EditBufferRequests.h"
#include "services/QuitSequence.h"
#include "services/StartSteps.h"
#include "services/TemplateStore.h"
#include "support/EditBufferRig.h"
#include "support/ScriptedAsker.h"
#include "support/SessionForTest.h"
#include "support/SimulatedInstrument.h"
#include "support/ui/RecordedBytes.h"
#include "support/ui/RunningProgram.h"
#include "support/ui/SessionWithControls.h"
#include "support/ui/WindowsForTest.h"
#include "ui/app/ApplicationShell.h"
#include "ui/app/EditorWindow.h"
#include "ui/app/LayerContainer.h"
#include "ui/app/MainMenuBar.h"
#include "ui/app/WindowConnections.h"
#include "ui/banks/BankListsPanel.h"
#include "ui/banks/ReceiveWindow.h"
#include "ui/banks/StoredBankLists.h"
#include "ui/banks/TransmitWindow.h"
#include "ui/banks/WritePanels.h"
#include "ui/banks/WriteWindow.h"
#include "ui/editor/GroupPanel.h"
#include "ui/generators/MousePad.h"
#include "ui/generators/PadControl.h"
#include "ui/globals/GlobalSettingsPanel.h"
#include "ui/globals/SampleSelectWindow.h"
#include "ui/keyboard/OnScreenPiano.h"
#include "ui/keyboard/PianoKeyboard.h"
#include "ui/sequencer/NoteSurface.h"
#include "ui/sequencer/PianoRollEditor.h"
#include "ui/sequencer/PolySequencerWindow.h"
#include "ui/templates/TemplateGrid.h"
#include "ui/templates/TemplateWindows.h"
#include "ui/widgets/CommandButton.h"
#include "ui/widgets/DisplayListBox.h"
#include "ui/widgets/StoredProgramList.h"
#include "ui/widgets/param/EnvelopeGraph.h"
#include "ui/widgets/param/ParameterControls.h"
#include "ui/widgets/param/ParameterWidget.h"

namespace {

// The test session's requests for the instrument's edit buffer.
carvelle::EditBufferRequests& Requests() {
  return carvelle_test::CurrentSession().edit_buffer_requests();
}

using carvelle_test::MidiTestRig;

// Steps this short show their bytes in the record.
constexpr int kShownBytes = 48;

// `at` is in the widget's own coordinates, and the empty braces mean that no keyboard modifier is
// held.
void Click(QWidget* w, QPoint at) { QTest::mouseClick(w, Qt::LeftButton, {}, at); }

// A drag on `w` with the left button held.
void Drag(QWidget* w, QPoint from, QPoint to) {
  // The pointer is put on `from` before the press, so a widget that tracks hovering already knows
  // what lies under it when the button goes down.
  QTest::mouseMove(w, from);
  QTest::mousePress(w, Qt::LeftButton, {}, from);
  // The move is built by hand so that it surely reports the left button as held. Qt expects
  // NoButton as the cause of a move and the held buttons in the next argument; a handler that
  // tests buttons() would otherwise see a plain hover and no drag.
  QMouseEvent move(QEvent::MouseMove, QPointF(to), w->mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  // sendEvent runs the handler before it returns, so the move has been dealt with when the release
  // follows.
  QApplication::sendEvent(w, &move);
  QTest::mouseRelease(w, Qt::LeftButton, {}, to);
}

// Clicks the cell in column 0 of a row counted from 0, so row 5 is the sixth entry. That cell must
// hold an item, since both the scrolling and the click position are taken from it.
void ClickRow(QTableWidget* list, int row) {
  // Scrolling comes first because visualItemRect answers in viewport coordinates: for a row out of
  // view the centre would lie outside the viewport and the click would miss it. The click goes to
  // the viewport, which is where an item view takes its mouse events.
  list->scrollToItem(list->item(row, 0));
  Click(list->viewport(), list->visualItemRect(list->item(row, 0)).center());
}

// A knob of the edit buffer set to `value` as its drag does.
void Turn(int parameter, int value) {
  // `parameter` indexes the drawn controls directly and the entry is dereferenced unchecked, so it
  // must be the number of a control that has been drawn.
  ParameterWidget& knob =
      *carvelle_test::CurrentControls().drawn().controls[static_cast<size_t>(parameter)];
  // The candidate has to be in place before SendChange, which takes no value of its own. Nothing
  // here limits it to the knob's range, so the caller picks a value that fits.
  knob.candidate_value = value;
  knob.SendChange();
}

// Runs the program on the session, controls and windows reached through the Current... functions,
// which do not belong to the fixture. What a test leaves open or running there must therefore be
// put away in TearDown, while the rig, the instrument and the shell are built anew for each test.
class RecordedMidi : public ::testing::Test {
 protected:
  void SetUp() override {
    // Emptied before the program starts, so that settings or banks left by an earlier test cannot
    // change what start-up sends.
    carvelle_test::EmptySettingsAndDataFolders();
    window = carvelle_test::StartRunningProgram(shell);
    // A failure here leaves SetUp at once and GoogleTest skips the test body, but TearDown still
    // runs. That is why it checks `window` for null.
    ASSERT_NE(window, nullptr);
    // The transfer windows return at once; the test runs their timers. The
    // windows live for the whole run: an earlier test may have left their
    // sessions without them.
    TransmitWindow::Get(carvelle_test::CurrentWindows(), carvelle_test::CurrentSession().transmit())
        .SetWaitForClose(false);
    carvelle::ConnectTransmitWindow(
        carvelle_test::CurrentSession().transmit(),
        TransmitWindow::Get(carvelle_test::CurrentWindows(),
                            carvelle_test::CurrentSession().transmit()));
    carvelle::ConnectReceiveWindow(
        SessionReceiver(), ReceiveWindow::Get(carvelle_test::CurrentWindows(), SessionReceiver()));
    asker.Install();  // over the running program's boxes
    asker.standing = carvelle::Answer::kYes;
  }
  void TearDown() override {
    // A receive still under way is closed first, before its timers are stopped and its window
    // hidden.
    if (carvelle_test::SessionMidi().selection.receiving) SessionReceiver().Close();
    TransmitWindow::Get(carvelle_test::CurrentWindows(), carvelle_test::CurrentSession().transmit())
        .hide();
    // The receiver belongs to the session and outlives this fixture, so a timer left running could
    // fire during a later test.
    SessionReceiver().PacingTimer().stop();
    SessionReceiver().ReplyTimer().stop();
    ReceiveWindow::Get(carvelle_test::CurrentWindows(), SessionReceiver()).hide();
    WriteWindow::Get(
        carvelle_test::CurrentWindows(), carvelle_test::SessionMidi(),
        carvelle_test::CurrentSession().banks(), carvelle_test::CurrentSession().edit_buffer(),
        carvelle_test::CurrentSession().bank_signals(), carvelle_test::CurrentSession().output(),
        carvelle_test::CurrentSession().phantoms(), carvelle_test::CurrentSession().questions(),
        carvelle_test::CurrentSession().library().category_names)
        .hide();
    Requests().AnswerTimer().stop();
    OnScreenPiano::Destroy(carvelle_test::CurrentWindows());
    // Deleting a null pointer does nothing, so this also holds when Existing finds no window
    // because the script stopped early.
    delete SampleSelectWindow::Existing(carvelle_test::CurrentWindows());
    MousePad::CloseAll(carvelle_test::CurrentWindows());
    if (window != nullptr) window->Templates().CloseAll();
    shell.Sequencer().Close();
    // Objects given to deleteLater are normally destroyed once control returns to the event loop.
    // Forcing it here destroys them while the shell, the rig and the instrument still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The start steps hold the shell's MIDI owner: let go of it before the
    // shell goes.
    carvelle_test::CurrentSession().start_steps() = StartSteps::Steps{};
    carvelle_test::EmptySettingsAndDataFolders();  // the received sample list and banks
  }

  static carvelle::ReceiveSession& SessionReceiver() {
    return carvelle_test::CurrentSession().receiver();
  }
  void Trigger(const char* item) { carvelle_test::TriggerMenuItem(window, item); }
  void Deliver() { rig.midi().service().DeliverPending(); }
  GroupPanel& Panel(int kind) { return *window->EdPA()->GroupPanelAt(kind); }
  void PageWith(int kind) { carvelle_test::ShowPageWith(window, kind); }
  // Fires the bank transmit window's timers as the event loop would,
  // delivering the instrument's answers before each.
  void RunTransmit() { carvelle_test::RunTransmitWindow(10000, [this] { Deliver(); }); }
  // Delivers the instrument's answers and fires the receive session's
  // pacing timer as the event loop would.
  void RunReceive() {
    // Answers are delivered before the timer is looked at, because they may start or stop it. An
    // active timer is stopped and its action called directly, so no real time passes; the action
    // may start it again for the next round. The loop ends when the timer is idle after a
    // delivery, or after 10000 rounds if it never is.
    for (int tick = 0; tick < 10000; ++tick) {
      Deliver();
      if (!SessionReceiver().PacingTimer().isActive()) return;
      SessionReceiver().PacingTimer().stop();
      SessionReceiver().PacingTimerAction();
    }
  }

  // The order of these members matters. They are destroyed in reverse, so the rig, declared first,
  // goes last and outlives the instrument, which holds a pointer to its MIDI service.
  carvelle_test::EditBufferRig rig;
  carvelle_test::SimulatedInstrument instrument{&rig.midi().service(), MidiTestRig::kInstrumentPort};
  ApplicationShell shell{carvelle_test::CurrentSession(), carvelle_test::CurrentControls(),
                         carvelle_test::CurrentWindows()};
  // Null until SetUp has started the program, so the helpers that use it work only after that. The
  // fixture does not delete it.
  EditorWindow* window = nullptr;
  carvelle_test::ScriptedAsker asker{
      carvelle_test::CurrentSession().questions()};  // Yes to the replace questions
};

TEST_F(RecordedMidi, AFixedScriptSendsTheRecordedBytes) {
  // The steps run in this order on one program and build on each other, so moving, adding or
  // removing one can change the bytes of those after it. The empty "start-up" step collects what
  // SetUp caused to be sent. Names must stay distinct, because each also becomes a file name.
  const std::vector<std::pair<QString, std::function<void()>>> steps = {
      {"start-up", [] {}},
      {"knob", [] { Turn(172, 64); }},
      {"14-bit knob END", [] { Turn(9, 700); }},
      {"switch key F7", [this] { QTest::keyClick(window, Qt::Key_F7); }},
      {"envelope drag",
       [this] {
         PageWith(5);
         GroupPanel& amp = Panel(5);
         const EnvelopeGraph& graph = *amp.envelope_graph;
         // The handle is the graph's place in the panel, plus the drawing's offset in the graph,
         // plus the point's own offset. The sum is in panel coordinates because the drag is sent
         // to the panel. Index 1 is the second point, and the drag moves it 10 pixels right at the
         // same height.
         const QPoint handle(graph.left_px + graph.graph_left + graph.point_x[1],
                             graph.top_px + graph.graph_top + graph.point_y[1]);
         Drag(&amp, handle, handle + QPoint(10, 0));
       }},
      {"layer B",
       [this] {
         // The page shown here stays up for the "layer A" step, which clicks the same control
         // again without asking for the page.
         PageWith(24);
         Panel(24).SampleControlClick();
       }},
      {"layer A", [this] { Panel(24).SampleControlClick(); }},
      {"send current program", [this] { Trigger("MIDITransmitCurrentProgram"); }},
      {"receive current program", [this] { Trigger("MIDIReceiveCurrentProgram"); }},
      {"sequencer note",
       [this] {
         Trigger("ParametersSequencerA");
         // The track is set before the note is created, since NoteCreate is given no track and
         // depends on the current selection.
         SequencerEditorState::SetCurTrack(carvelle_test::CurrentSession().edit_buffer().display(),
                                           shell.Sequencer().Selection(), 2);
         shell.Sequencer().Open()->SeqPE()->SqSSurf()->NoteCreate(2, 9, 66);
       }},
      {"filter template to B",
       [this] {
         Trigger("FileFilterTemplates");
         TemplateWindow& list = *window->Templates().Existing(carvelle::TemplateStore::kFilter);
         list.AddClicked();  // the edit buffer's layers, A first
         // Half a row height down keeps the click within the height of the first row, whatever
         // that height is. The row must be picked before SendToB, which is not told what to send.
         Click(list.Grid(), QPoint(40, static_cast<int>(list.Grid()->row_height / 2)));
         list.SendToB();
       }},
      {"x-y pad drag",
       [this] {
         Trigger("OptionsMousePad");
         QWidget* surface = MousePad::Existing(carvelle_test::CurrentWindows())->Pad()->Surface();
         QTest::mousePress(surface, Qt::LeftButton, {}, QPoint(85, 85));
         QTest::mouseMove(surface, QPoint(170, 0));
         QTest::mouseMove(surface, QPoint(120, 40));
         // The release repeats the position of the last move, so it ends the drag without a
         // further change of place.
         QTest::mouseRelease(surface, Qt::LeftButton, {}, QPoint(120, 40));
       }},
      {"piano key",
       [this] {
         Trigger("OptionsVPiano");
         const int key = 24;
         // Both coordinates follow from `key`: 9 pixels in from its left edge, and 30 down for a
         // black key or 80 for a white one, so another key can be chosen by changing the number
         // alone.
         Click(OnScreenPiano::Existing(carvelle_test::CurrentWindows())->grand_piano,
               QPoint(PianoKeyboard::KeyLeft(key) + 9, PianoKeyboard::IsBlack(key) ? 30 : 80));
       }},
      {"write edit buffer to U2 P6",
       [this] {
         Trigger("EditWriteProgram");
         Deliver();  // the instrument's edit buffer opens the dialog
         WriteWindow& dialog = WriteWindow::Get(
             carvelle_test::CurrentWindows(), carvelle_test::SessionMidi(),
             carvelle_test::CurrentSession().banks(), carvelle_test::CurrentSession().edit_buffer(),
             carvelle_test::CurrentSession().bank_signals(),
             carvelle_test::CurrentSession().output(), carvelle_test::CurrentSession().phantoms(),
             carvelle_test::CurrentSession().questions(),
             carvelle_test::CurrentSession().library().category_names);
         // A failed assertion leaves only this lambda. The loop below carries on, so the later
         // steps still run and are recorded.
         ASSERT_TRUE(dialog.isVisible());
         // Rows count from 0, so row 1 and row 5 are the U2 and P6 of the step's name.
         ClickRow(dialog.InstrumentPanel()->BankList(), 1);
         ClickRow(dialog.InstrumentPanel()->ProgramList(), 5);
         Click(dialog.OkButton(), QPoint(5, 5));
         // Stopped so that the wait for an answer cannot run out during a later step and add
         // packets there.
         Requests().AnswerTimer().stop();
       }},
      {"bank view program change",
       [this] {
         Trigger("FileProgramBanks");
         StoredProgramList* u1 = window->BankLists()->BankHolder()->List(0);
         Click(u1, QPoint(60, 2 * 48 + 10));
       }},
      {"transmit bank U1",
       [this] {
         Trigger("TransmitBankProgramBankU1");
         Click(TransmitWindow::Get(carvelle_test::CurrentWindows(),
                                   carvelle_test::CurrentSession().transmit())
                   .StartButton(),
               QPoint(5, 5));
         // The transfer is run to its end inside the step; otherwise its remaining packets would
         // be missing from this line of the record.
         RunTransmit();
       }},
      {"receive bank U3",
       [this] {
         Trigger("ReceiveBankProgramBankU3");
         Click(ReceiveWindow::Get(carvelle_test::CurrentWindows(), SessionReceiver()).StartButton(),
               QPoint(5, 5));
         // The single delivery after each step would not carry a whole bank, as the receive
         // session needs its pacing timer fired between answers.
         RunReceive();
       }},
      {"sample list request",
       [] {
         // The window is opened directly, without a menu item, and stays open until TearDown
         // deletes it.
         SampleSelectWindow::Open(
             carvelle_test::CurrentControls().drawn(), carvelle_test::CurrentWindows(),
             carvelle_test::SessionMidi(), carvelle_test::CurrentSession().output(),
             carvelle_test::CurrentSession().edit_buffer(), carvelle_test::SessionIo().preferences,
             carvelle_test::CurrentSession().samples(), carvelle_test::CurrentSession().exchange(),
             carvelle_test::CurrentSession().questions(), 0, 1);
         QTest::mouseClick(
             SampleSelectWindow::Existing(carvelle_test::CurrentWindows())->request_button,
             Qt::LeftButton, {}, QPoint(50, 9));
       }},
      {"global view and dump request", [this] { Trigger("mueMainSet"); }},
      {"global switch", [this] { Click(window->GlbC(), QPoint(355, 116)); }},
  };

  QStringList lines;
  QList<carvelle_test::RecordedFile> files;
  for (const auto& [name, action] : steps) {
    SCOPED_TRACE(name.toStdString());
    action();
    // Delivering before the packets are read counts whatever the program sends in reply to the
    // instrument's answers under the step that caused it.
    Deliver();
    // Packets for another port than the instrument's carry its name.
    QByteArray bytes;
    QStringList hex;
    int elsewhere = 0;
    for (const auto& [port, packet] : rig.midi().service().Sent()) {
      // The packets of all ports are joined in the order sent, so the size and hash cover the step
      // as a whole. Packet borders and port names do not enter the hash; the packet count and the
      // hex text show those.
      bytes += packet;
      const bool instrument_port = port == MidiTestRig::kInstrumentPort;
      elsewhere += instrument_port ? 0 : 1;
      // Only the packet's hex is put in capitals, the port name keeps its case. Bytes 0x90 0x3C
      // become "90 3C" for the instrument and "<port>: 90 3C" for another port.
      hex << (instrument_port ? QString() : port + ": ") + packet.toHex(' ').toUpper();
    }
    // Cleared after each step, so the next one counts its own packets only.
    rig.midi().service().ClearSent();
    QString line = QString("%1: %2 packets %3").arg(name).arg(hex.size()).arg(carvelle_test::SizeAndHash(bytes));
    if (elsewhere > 0) line += QString(" (%1 to other ports)").arg(elsewhere);
    // The limit is inclusive: 48 bytes are still shown, 49 are not. A step that sent nothing also
    // passes and ends in " | " with nothing after it.
    if (bytes.size() <= kShownBytes) line += " | " + hex.join(" | ");
    lines << line;
    // Spaces become hyphens, so "layer B" is written to "layer-B.hex". A step without packets
    // gives a file holding just a line break.
    files.append({QString(name).replace(' ', '-') + ".hex", (hex.join('\n') + '\n').toUtf8()});
  }
  // Compared once, after the last step, so one differing step does not keep the rest from being
  // recorded.
  carvelle_test::ExpectRecorded("midi-script.txt", lines, files);
}

}  // namespace
