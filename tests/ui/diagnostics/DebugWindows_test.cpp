/*
 * Exercises the diagnostic windows, either by calling their print and list routines directly or by
 * passing MIDI through the test rig, and reads back their titles, text and lists. Get fetches a
 * window and makes it if needed, while Existing answers null when there is none. A window goes on
 * recording traffic while it is open, so tests that compare whole logs or count rows delete a
 * leftover one first. Closing only schedules the deletion, so a close is followed by sending the
 * posted DeferredDelete events; without that the old window and its contents would still be there.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTableWidget>
#include <QTest>

#include "io/ResourceFiles.h"
#include "midi/MidiConnection.h"
#include "model/EditBuffer.h"
#include "model/ProgramParameters.h"
#include "support/MidiTestRig.h"
#include "support/SessionForTest.h"
#include "support/TestEnvironment.h"
#include "support/ui/SessionWithControls.h"
#include "support/ui/WindowsForTest.h"
#include "ui/diagnostics/DebugLogWindow.h"
#include "ui/diagnostics/DumpCompareWindow.h"
#include "ui/diagnostics/EditBufferDebugWindow.h"
#include "ui/diagnostics/NrpnLogWindow.h"
#include "ui/diagnostics/SequencerDebugWindow.h"

namespace {

// Grabs and saves only when a shots folder is set; otherwise the window is left alone.
void SaveShot(QWidget& window, const QString& name) {
  if (const QString folder = carvelle_test::ShotsFolder(); !folder.isEmpty()) {
    window.grab().save(folder + "/" + name + ".png");
  }
}

// Separates three outputs of the log window: its title, free lines in the text area, and the
// traffic log, which is kept apart from both.
TEST(DebugLogWindow, PrintRoutinesWriteTheAreaAndTheTrafficLog) {
  // A window an earlier test left open has logged that test's traffic.
  delete DebugLogWindow::Existing(carvelle_test::CurrentWindows());
  DebugLogWindow& log =
      DebugLogWindow::Get(carvelle_test::CurrentWindows(), carvelle_test::SessionMidi());
  EXPECT_EQ(log.windowTitle(), "Debug Log");
  // The area is in the program's dark look, as the other windows are.
  log.show();
  // Samples the middle pixel of the area; a grey level below 96 of 255 counts as dark.
  const QImage area = log.Text1()->viewport()->grab().toImage();
  EXPECT_LT(qGray(area.pixel(area.rect().center())), 96);
  log.PrintS("x");
  log.PrintIL(7);
  EXPECT_TRUE(log.Text1()->toPlainText().endsWith("x\n 7"));
  // Print and PrintI write to the window title, not to the text area.
  log.Print("abc");
  EXPECT_EQ(log.windowTitle(), "abc");
  log.PrintI(42);
  EXPECT_EQ(log.windowTitle(), "42");
  // Bytes come out in hexadecimal without a leading zero: 176 is B0, 99 is 63, and 5 stays 5.
  log.PrintC(176, 99, 5);
  EXPECT_TRUE(log.Text1()->toPlainText().endsWith("B0 63 5\n"));
  EXPECT_TRUE(log.LogText().isEmpty());  // free lines never reach the traffic log

  // PrintXR marks a packet REC and PrintXS marks it TRN, each with its byte count. An empty packet
  // still gets a line, with count 0.
  log.PrintXR(QByteArray("\xF0\x01\x30", 3));
  log.PrintXS(QByteArray());
  EXPECT_EQ(log.LogText(), "REC (3) F0 1 30 \r\nTRN (0) \r\n");
  // A traffic line refills the area from the log, so the free lines printed before it are gone.
  // The log ends its lines with a carriage return and line feed, which the text area gives back as
  // a line feed alone.
  EXPECT_EQ(log.Text1()->toPlainText(), "REC (3) F0 1 30 \nTRN (0) \n");  // the log alone now
  log.PrintS("free");
  log.PrintXS(QByteArray("\xF7", 1));  // the area shows the whole log again
  EXPECT_EQ(log.Text1()->toPlainText(), "REC (3) F0 1 30 \nTRN (0) \nTRN (1) F7 \n");
  SaveShot(log, "debug-log");

  // The first button copies the log itself, so the clipboard keeps the log's own line ends.
  QTest::mouseClick(log.BevelButton1(), Qt::LeftButton);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), log.LogText());
  // The second button empties both the log and the area.
  QTest::mouseClick(log.BevelButton2(), Qt::LeftButton);
  EXPECT_TRUE(log.LogText().isEmpty());
  EXPECT_TRUE(log.Text1()->toPlainText().isEmpty());

  // The area is 20 pixels shorter than the window: 500 gives 480, and 64 gives 44.
  log.resize(DebugLogWindow::kWidth, 500);
  EXPECT_EQ(log.Text1()->height(), 480);
  log.resize(600, 64);
  EXPECT_EQ(log.width(), DebugLogWindow::kWidth);  // never wider
  EXPECT_EQ(log.Text1()->height(), 44);

  log.close();
  // No event loop runs here to carry out the scheduled deletion, so it is sent by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(DebugLogWindow::Existing(carvelle_test::CurrentWindows()), nullptr);
  // The closed window's title was last "42"; the first title coming back shows that Get made a new
  // window.
  EXPECT_EQ(DebugLogWindow::Get(carvelle_test::CurrentWindows(), carvelle_test::SessionMidi())
                .windowTitle(),
            "Debug Log");  // a fresh, empty window
  // Closes the window that the check above has just made, so it does not go on logging.
  DebugLogWindow::Get(carvelle_test::CurrentWindows(), carvelle_test::SessionMidi()).close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Reads one row as text. Each column of the row must hold an item.
QStringList Row(QTableWidget* list, int row) {
  QStringList cells;
  for (int column = 0; column < list->columnCount(); ++column) cells << list->item(row, column)->text();
  return cells;
}

// Checks the row limit of the lists and that a hidden monitor records nothing.
TEST(NrpnLogWindow, ListsKeepTheirNewestRows) {
  ProgramParameters::BuildParameterTable(carvelle_test::CurrentSession().edit_buffer());
  delete NrpnLogWindow::Existing(
      carvelle_test::CurrentWindows());  // one left open has listed an earlier test's traffic
  NrpnLogWindow& monitor = NrpnLogWindow::Get(
      carvelle_test::CurrentWindows(), carvelle_test::CurrentSession().parameters(),
      carvelle_test::CurrentControls().settings(), carvelle_test::SessionMidi());
  EXPECT_EQ(monitor.windowTitle(), "NRPN DEBUG");
  EXPECT_EQ(monitor.NoOfItem(), 17);
  EXPECT_EQ(monitor.ListR()->height(), 304);
  // With NoOfItem at 17 the list keeps 18 rows, so the nineteenth entry pushes out the first and
  // the top row shows 2.
  for (int i = 1; i <= 19; ++i) monitor.CaptionREC(i, i);
  ASSERT_EQ(monitor.ListR()->rowCount(), 18);
  EXPECT_EQ(monitor.ListR()->item(0, 1)->text(), "2");  // the nineteenth row dropped the first
  // A number without a known name is still listed, with a question mark in the last column.
  monitor.CaptionTRN(4190, 1);
  EXPECT_EQ(Row(monitor.ListT(), 0), (QStringList{"0", "4190", "1", "?"}));
  SaveShot(monitor, "nrpn-monitor");

  monitor.resize(NrpnLogWindow::kWidth, 600);  // a taller window keeps the limit
  monitor.hide();
  monitor.CaptionTRN(140, 1);  // hidden: nothing logged
  // The one row is the 4190 entry from before the window was hidden.
  EXPECT_EQ(monitor.ListT()->rowCount(), 1);
  monitor.close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Successive dumps go to the left and right lists in turn, and the status line lists the offsets
// at which the two differ.
TEST(DumpCompareWindow, MarksTheOffsetsWhereTwoDumpsDiffer) {
  DumpCompareWindow& window = DumpCompareWindow::Get(carvelle_test::CurrentWindows());
  EXPECT_EQ(window.windowTitle(), "Zone deb ");
  QByteArray left(4688, '\x11');
  left[0] = '\xF0';
  QByteArray right = left;
  // The only difference is in the last of the 4688 bytes, so a comparison that stopped one byte
  // early would miss it.
  right[4687] = '\xF7';
  window.CompareMEM(left);
  EXPECT_EQ(window.StatusLabel()->text(), "");  // "Untitled" goes, nothing compared yet
  // Offsets are padded to five digits and the value is decimal: F0 is 240.
  EXPECT_EQ(window.ListB(0)->item(0)->text(), "00000 =  240");
  window.CompareMEM(right);
  EXPECT_EQ(window.StatusLabel()->text(), " 4687");
  // Both lists move to the differing offset.
  EXPECT_EQ(window.ListB(0)->currentRow(), 4687);
  EXPECT_EQ(window.ListB(1)->currentRow(), 4687);
  SaveShot(window, "dump-comparison");

  // Each number is cut to its low byte: 256 becomes 0, 300 becomes 300 - 256 = 44, and -1 becomes
  // 255. The right dump starts 240, 17, 17, so all three offsets differ, and nothing past the end
  // of the shorter dump is reported.
  window.CompareINT({256, 300, -1});  // replaces the left dump: a short one
  EXPECT_EQ(window.ListB(0)->count(), 3);
  EXPECT_EQ(window.ListB(0)->item(1)->text(), "00001 =  44");
  EXPECT_EQ(window.ListB(0)->item(2)->text(), "00002 =  255");
  EXPECT_EQ(window.StatusLabel()->text(), " 0 1 2");
  // A scroll bar clamps its value to its maximum, so the range is widened before 4000 is set.
  window.ScrollBar1()->setMaximum(5000);
  window.ScrollBar1()->setValue(4000);  // past the left list: the right list alone follows
  EXPECT_EQ(window.ListB(1)->currentRow(), 4000);
  window.close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Checks the byte list first, then the sense mode, which asks the instrument for its edit buffer
// on a timer.
TEST(EditBufferDebugWindow, ListsTheSequencerBytesAndSensesTheEditBuffer) {
  carvelle_test::MidiTestRig rig;
  ProgramParameters::BuildParameterTable(carvelle_test::CurrentSession().edit_buffer());
  ProgramRecord program;
  program.InitializeFrom(BasicProgramA(carvelle_test::SessionIo().resource_files));
  program.data_bytes[439] = 60;
  EditBufferDebugWindow& list = EditBufferDebugWindow::Get(
      carvelle_test::CurrentWindows(), carvelle_test::CurrentSession().parameters(),
      carvelle_test::SessionMidi());
  EXPECT_FALSE(list.isVisible());  // created hidden
  list.DispSq(program);
  // The rows cover offsets 439 to 2048, both included: 2048 - 439 + 1 = 1610.
  ASSERT_EQ(list.ListDS()->rowCount(), 1610);
  EXPECT_EQ(list.ListDS()->item(0, 0)->text(), "439");
  EXPECT_EQ(list.ListDS()->item(0, 2)->text(), "60");
  EXPECT_EQ(list.ListDS()->item(1609, 0)->text(), "2048");
  list.show();
  SaveShot(list, "sequencer-bytes");

  (void)rig.TakeSent();
  // The caption starts as "Sense" and then alternates. Three clicks end on ON, which is why the
  // timer must be running afterwards.
  for (const char* caption : {"Sense ON", "Sense OFF", "Sense ON"}) {
    QTest::mouseClick(list.BevelButton2(), Qt::LeftButton);
    EXPECT_EQ(list.BevelButton2()->text(), caption);
  }
  EXPECT_TRUE(list.SenseTimer().isActive());
  // Calling the tick directly spares the test from waiting for the timer.
  list.SenseTick();  // one tick: one edit-buffer request
  bool requested = false;
  // The request is looked for among all the packets sent, so others beside it do no harm.
  for (const QByteArray& packet : rig.TakeSent()) requested |= packet == carvelle_test::Hex("F0 01 30 06 F7");
  EXPECT_TRUE(requested);
  list.resize(EditBufferDebugWindow::kWidth, 600);
  EXPECT_EQ(list.ListDS()->height(), 600);
  list.close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(EditBufferDebugWindow::Get(carvelle_test::CurrentWindows(),
                                       carvelle_test::CurrentSession().parameters(),
                                       carvelle_test::SessionMidi())
                .BevelButton2()
                ->text(),
            "Sense");  // a new window starts over
  // Closes the window made by the check above.
  EditBufferDebugWindow::Get(carvelle_test::CurrentWindows(),
                             carvelle_test::CurrentSession().parameters(),
                             carvelle_test::SessionMidi())
      .close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Sets known sequencer bytes, checks how they are displayed, then edits a note and follows it into
// the edit buffer and out to the instrument.
TEST(SequencerDebugWindow, ShowsTheStepsAndEditsTheSelectedOne) {
  carvelle_test::MidiTestRig rig;
  ProgramParameters::BuildParameterTable(carvelle_test::CurrentSession().edit_buffer());
  ProgramRecord& edit = carvelle_test::CurrentSession().edit_buffer().program();
  edit.InitializeFrom(BasicProgramA(carvelle_test::SessionIo().resource_files));
  // Each track takes 128 bytes, notes from 439 and velocities 64 bytes later, from 503. A note
  // byte is therefore at 439 + 128 * track + step.
  edit.data_bytes[439] = 60;                // track 0, step 0
  // 188 is note 60 with bit 7 set: 60 + 128.
  edit.data_bytes[439 + 128 + 1] = 188;     // track 1, step 1
  edit.data_bytes[503] = 128;               // track 0, step 0: velocity 0, bit 7
  edit.data_bytes[503 + 256] = 128;         // track 2, step 0
  SequencerDebugWindow& editor = SequencerDebugWindow::Get(
      carvelle_test::CurrentWindows(), carvelle_test::CurrentSession().parameters(),
      carvelle_test::CurrentSession().edit_buffer());
  editor.show();
  // At its own size (the test screen is smaller: it opened cut to fit).
  editor.resize(SequencerDebugWindow::kWidth, SequencerDebugWindow::kHeight);
  // Lets the pending resize and layout work finish before positions are read.
  QCoreApplication::processEvents();
  // Refills the lists from the bytes set above, since the window may have been filled earlier.
  editor.Popolate();
  QTableWidget* list = editor.SequenceList();
  // Each track has four rows, starting at row 1 + 4 * track: note, its bit 7, velocity, its bit 7.
  // Track 1 therefore starts at row 5, and an X marks a set bit.
  EXPECT_EQ(list->item(5, 1)->text(), "C5");
  EXPECT_EQ(list->item(6, 1)->text(), "X");
  EXPECT_EQ(editor.SequenceValues()->item(3, 1)->text(), "188");
  EXPECT_EQ(list->item(1, 0)->text(), "C5");
  EXPECT_EQ(list->item(2, 0)->text(), ".");
  // Velocity 0 reads as Rest on track 0 but as a plain 0 on track 2, in row 11.
  EXPECT_EQ(list->item(3, 0)->text(), "Rest");
  EXPECT_EQ(list->item(4, 0)->text(), "X");
  EXPECT_EQ(list->item(11, 0)->text(), "0");
  EXPECT_EQ(list->item(12, 0)->text(), "X");
  EXPECT_EQ(editor.SequenceValues()->item(13, 0)->text(), "0");
  EXPECT_EQ(list->width(), 762);
  // The value controls stand inside the window, above both lists.
  const std::initializer_list<const QWidget*> values = {
      editor.NoteStatus(), editor.NoteNo(),    editor.NoteHB(),        editor.NoteSlider(),
      editor.NoteVel(),    editor.NoteVelHB(), editor.VelocitySlider()};
  for (const QWidget* control : values) {
    EXPECT_TRUE(editor.rect().contains(control->geometry())) << control->geometry().y();
    EXPECT_LT(control->geometry().bottom(), editor.SequenceValues()->y());
  }
  SaveShot(editor, "sequencer-note-list");

  // Clicks select by the list's own rows.
  auto click = [](QTableWidget* table, int row, int column) {
    // visualRect answers in viewport coordinates, which is why the click goes to the viewport and
    // not to the table.
    const QRect cell = table->visualRect(table->model()->index(row, column));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
  };
  // Column 9 is step 10, as the caption counts from 1.
  click(list, 0, 9);
  EXPECT_EQ(editor.NoteStatus()->text(), "Step 10   Note 1");
  // Row 7 belongs to track 1, whose rows are 5 to 8.
  click(list, 7, 0);
  EXPECT_EQ(editor.CurNote(), 1);
  click(editor.SequenceValues(), 3, 1);  // the note byte of track 1
  EXPECT_EQ(editor.CurNote(), 1);
  EXPECT_EQ(editor.NoteSlider()->value(), 60);  // 188 without bit 7
  (void)rig.TakeSent();

  // The note slider keeps bit 7 of the byte: 62 on 188 sends 190.
  editor.NoteSlider()->setValue(62);
  EXPECT_EQ(edit.data_bytes[439 + 128 + 1], 190);
  click(list, 1, 0);  // track 0, step 0: note byte 60
  (void)rig.TakeSent();
  // The button flips bit 7 alone, so 60 becomes 188 and the second click below brings 60 back.
  QTest::mouseClick(editor.NoteHB(), Qt::LeftButton);
  EXPECT_EQ(edit.data_bytes[439], 188);
  std::vector<QByteArray> sent = rig.TakeSent();
  QByteArray all;
  for (const QByteArray& packet : sent) all += packet;
  // Number and value are each sent as two 7-bit halves: 439 is 3 * 128 + 55, giving 03 and 37, and
  // 188 is 1 * 128 + 60, giving 01 and 3C. The packets are joined first, so the check does not
  // depend on how they were split.
  EXPECT_EQ(all, carvelle_test::Hex("B0 63 03 B0 62 37 B0 06 01 B0 26 3C"));
  QTest::mouseClick(editor.NoteHB(), Qt::LeftButton);
  EXPECT_EQ(edit.data_bytes[439], 60);
  editor.close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Checks that real sending and receiving reach both windows, and that sending still works once
// they are gone.
TEST(DeveloperWindows, TrafficWithTheInstrumentShowsWhileOpen) {
  carvelle_test::MidiTestRig rig;
  ProgramParameters::BuildParameterTable(carvelle_test::CurrentSession().edit_buffer());
  // Windows an earlier test left open have logged that test's traffic.
  delete DebugLogWindow::Existing(carvelle_test::CurrentWindows());
  delete NrpnLogWindow::Existing(carvelle_test::CurrentWindows());
  DebugLogWindow& log =
      DebugLogWindow::Get(carvelle_test::CurrentWindows(), carvelle_test::SessionMidi());
  NrpnLogWindow& monitor = NrpnLogWindow::Get(
      carvelle_test::CurrentWindows(), carvelle_test::CurrentSession().parameters(),
      carvelle_test::CurrentControls().settings(), carvelle_test::SessionMidi());
  MidiConnection::SendNrpn(carvelle_test::SessionMidi(), 140, 5);
  // The first two messages carry the number, 1 * 128 + 12 = 140, and the last two the value, 0 *
  // 128 + 7 = 7.
  rig.Receive({carvelle_test::Hex("B0 63 01 B0 62 0C B0 06 00 B0 26 07")});
  EXPECT_TRUE(log.LogText().startsWith("TRN (3) B0 63 1 \r\n")) << log.LogText().toStdString();
  EXPECT_TRUE(log.LogText().contains("REC (3) B0 26 7 \r\n"));
  // The log has a line for each three-byte message, while the monitor gathers the four messages of
  // one change into a single row.
  ASSERT_EQ(monitor.ListT()->rowCount(), 1);
  EXPECT_EQ(monitor.ListT()->item(0, 1)->text(), "140");
  ASSERT_EQ(monitor.ListR()->rowCount(), 1);
  EXPECT_EQ(monitor.ListR()->item(0, 1)->text(), "140");
  EXPECT_EQ(monitor.ListR()->item(0, 2)->text(), "7");
  log.close();
  monitor.close();
  // The windows must really be deleted before the next send, or it would still find them there.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  MidiConnection::SendNrpn(carvelle_test::SessionMidi(), 140,
                           6);  // nobody listens any more: nothing to reach
}

}  // namespace
