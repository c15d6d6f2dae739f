// The snapshots through the running program's start-up: added from the
// menu, sent from their list, renamed in place.
#include "ui/app/SnapshotsWindow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "io/EditorPreferences.h"
#include "io/FolderFiles.h"
#include "model/EditBuffer.h"
#include "model/ProgramParameters.h"
#include "model/SnapshotStore.h"
#include "services/FileLoading.h"
#include "services/ProgramLibrary.h"
#include "services/ProgramMessages.h"
#include "services/QuitSequence.h"
#include "services/InstrumentCheck.h"
#include "services/MidiSetupTimers.h"
#include "services/StartSteps.h"
#include "support/EditBufferRig.h"
#include "support/FileRig.h"
#include "support/FreshState.h"
#include "support/ProgramBytes.h"
#include "support/ScriptedAsker.h"
#include "support/SessionForTest.h"
#include "support/TestEnvironment.h"
#include "support/ui/RunningProgram.h"
#include "support/ui/SessionWithControls.h"
#include "support/ui/WindowsForTest.h"
#include "ui/app/ApplicationShell.h"
#include "ui/app/EditorWindow.h"
#include "ui/app/LayerContainer.h"
#include "ui/app/MainMenuBar.h"
#include "ui/app/TopFrame.h"
#include "ui/editor/GroupPanel.h"
#include "ui/widgets/CommandButton.h"
#include "ui/widgets/DisplayListBox.h"
#include "ui/widgets/param/ParameterControls.h"
#include "ui/widgets/param/ParameterWidget.h"

using carvelle_test::EditBufferRig;
using carvelle_test::Hex;
using carvelle_test::StartRunningProgram;

namespace {

// The session's stored bank and snapshot files.
FileLoading::StoredFiles& OnDisk() { return carvelle_test::CurrentSession().stored_files(); }

// A knob on a page shown by its page button edits, sends and undoes.
TEST(RunningWindow, PageButtonKnobDragAndUndo) {
  EditBufferRig rig;
  ApplicationShell shell{carvelle_test::CurrentSession(), carvelle_test::CurrentControls(),
                         carvelle_test::CurrentWindows()};
  EditorWindow* window = StartRunningProgram(shell);
  carvelle_test::SessionIo().preferences.preference_values[1] = 1;  // knobs follow the mouse vertically

  QTest::mouseClick(window->TopFrameView()->PageButton(4), Qt::LeftButton, {},
                    QPoint(10, 7));  // "EFFECT"
  GroupPanel* fx = window->EdPA()->GroupPanelAt(8);
  ASSERT_TRUE(fx->panel_shown);
  const ParameterWidget* knob = nullptr;
  int n = -1;
  for (int candidate : fx->control_numbers) {
    const ParameterWidget& c =
        *carvelle_test::CurrentControls().drawn().controls[static_cast<size_t>(candidate)];
    if (c.visible && c.control_type == ParameterWidget::kKindKnob &&
        c.max_value - c.min_value > 40) {
      knob = &c;
      n = candidate;
      break;
    }
  }
  ASSERT_NE(knob, nullptr);
  ProgramRecord& edit = carvelle_test::CurrentSession().edit_buffer().program();
  edit.data_bytes[static_cast<size_t>(n)] = static_cast<uint8_t>(knob->min_value);
  fx->ShowEditBuffer();
  const QByteArray before = edit.Data();
  rig.SentNrpns();
  rig.SentSysex();

  const QPoint centre(knob->left_px + knob->width_px / 2, knob->top_px + knob->height_px / 2);
  QTest::mousePress(fx, Qt::LeftButton, {}, centre);
  QTest::mouseMove(fx, centre - QPoint(0, 20));
  QTest::mouseRelease(fx, Qt::LeftButton, {}, centre - QPoint(0, 20));
  const auto nrpns = rig.SentNrpns();
  ASSERT_EQ(nrpns.size(), 1u);
  EXPECT_EQ(nrpns[0].first, knob->nrpn_number);
  EXPECT_GT(edit.data_bytes[static_cast<size_t>(n)], knob->min_value);
  EXPECT_EQ(window->Menu()->Item("EditUndo")->text(), "Undo " + knob->caption_text);

  QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(edit.Data(), before);
  EXPECT_EQ(rig.SentSysex().size(), 1u);  // the restored program goes out whole

  carvelle_test::CurrentSession().start_steps() = StartSteps::Steps{};
  carvelle_test::SessionIo().preferences = EditorPreferences::Preferences{};
}

TEST(SnapshotsWindow, AddSendAndRenameThroughTheRunningWindows) {
  carvelle_test::CurrentSession().snapshots().list = SnapshotStore::SnapshotList{};
  EditBufferRig rig;
  ApplicationShell shell{carvelle_test::CurrentSession(), carvelle_test::CurrentControls(),
                         carvelle_test::CurrentWindows()};
  EditorWindow* window = StartRunningProgram(shell);
  rig.SentSysex();
  rig.SentControls();

  ProgramRecord& edit = carvelle_test::CurrentSession().edit_buffer().program();
  for (int i = 1; i <= 3; ++i) {
    edit.SetNameA(QString("Snap %1").arg(i));
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);  // Add Snapshot
  }
  ASSERT_EQ(carvelle_test::CurrentSession().snapshots().list.snapshot_count, 3);
  EXPECT_TRUE(OnDisk().snapshots_modified);  // the quit writes the list
  edit.SetNameA("Edited since");

  window->Menu()->Item("SnapShotViewSnapShots")->trigger();
  SnapshotsWindow* snap = window->Snapshots();
  ASSERT_NE(snap, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(snap));
  EXPECT_EQ(snap->width(), SnapshotsWindow::kWidth);
  DisplayListBox* grid = snap->SnGrid();
  ASSERT_EQ(grid->rowCount(), 3);
  EXPECT_EQ(grid->item(2, 0)->text(), "3");
  EXPECT_EQ(grid->item(2, 1)->text().trimmed(), "Snap 3");
  EXPECT_EQ(snap->StatusLabel()->text(), "-");

  // A click in the Send cell of the row numbered 3.
  const QRect send_cell = grid->visualItemRect(grid->item(2, 3));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, send_cell.center());
  const std::vector<QByteArray> dumps = rig.SentSysex();
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_EQ(dumps[0], ProgramMessages::FormatPxProgramEdit(
                          carvelle_test::CurrentSession().snapshots().list.snapshot_programs[2]));
  EXPECT_EQ(edit.TrimName(), "Snap 3");
  const std::vector<QByteArray> controls = rig.SentControls();
  ASSERT_EQ(controls.size(), 16u);  // All Notes Off on every channel
  EXPECT_EQ(controls.front(), Hex("B0 7B 00"));
  EXPECT_EQ(controls.back(), Hex("BF 7B 00"));
  EXPECT_EQ(snap->StatusLabel()->text(), "Sent: Snap 3");
  EXPECT_TRUE(snap->StatusTimer().isActive());
  snap->StatusTimer().stop();
  snap->StatusTimerAction();
  EXPECT_TRUE(snap->StatusLabel()->text().isEmpty());
  if (!carvelle_test::ShotsFolder().isEmpty()) {
    snap->grab().save(carvelle_test::ShotsFolder() + "/SNAP.png");
  }

  // A double click makes the name editable; of 25 typed characters the
  // field takes the 20 that are stored, and the cell shows them.
  const QRect name_cell = grid->visualItemRect(grid->item(0, 1));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, name_cell.center());
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, name_cell.center());
  auto* editor = grid->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
  OnDisk().snapshots_modified = false;
  QTest::keyClicks(editor, "Twenty five characters!!!");
  QTest::keyClick(editor, Qt::Key_Return);
  QCoreApplication::processEvents();  // the list commits the edit queued
  EXPECT_EQ(carvelle_test::CurrentSession().snapshots().list.snapshot_programs[0].Name(),
            "Twenty five characte");
  EXPECT_EQ(grid->item(0, 1)->text(), "Twenty five characte");
  EXPECT_FALSE(grid->item(0, 1)->flags() & Qt::ItemIsEditable);
  EXPECT_TRUE(OnDisk().snapshots_modified);  // a rename is written at quit too

  // Closed with its close box it hides; added snapshots still get rows.
  snap->close();
  EXPECT_FALSE(snap->isVisible());
  window->Menu()->Item("SnapShotAddSnapshot")->trigger();
  EXPECT_EQ(grid->rowCount(), 4);

  // Copy puts the selected row's snapshot on the clipboard in place of what
  // it held; each Paste appends the clipboard again.
  ProgramLibrary& library = carvelle_test::CurrentSession().library();
  library.CopyAddOneProgram(edit, true);
  grid->selectRow(2);
  ASSERT_EQ(snap->current_snapshot, 2);
  snap->ContextMenuChoice(1);  // Copy
  const QByteArray copied =
      carvelle_test::CurrentSession().snapshots().list.snapshot_programs[2].Data();
  ASSERT_EQ(library.CopyCount(), 1);
  EXPECT_EQ(library.clipboard[0].Data(), copied);
  snap->ContextMenuChoice(2);  // Paste
  snap->ContextMenuChoice(2);
  EXPECT_EQ(library.CopyCount(), 1);
  ASSERT_EQ(carvelle_test::CurrentSession().snapshots().list.snapshot_count, 6);
  EXPECT_EQ(grid->rowCount(), 6);
  EXPECT_EQ(carvelle_test::CurrentSession().snapshots().list.snapshot_programs[4].Data(), copied);
  EXPECT_EQ(carvelle_test::CurrentSession().snapshots().list.snapshot_programs[5].Data(), copied);
  library.clipboard.clear();

  snap->FileMenuChoice(3);  // Clear the list
  EXPECT_EQ(grid->rowCount(), 0);
  EXPECT_EQ(carvelle_test::CurrentSession().snapshots().list.snapshot_count, 0);

  carvelle_test::CurrentSession().start_steps() = StartSteps::Steps{};
  carvelle_test::CurrentSession().snapshots().list = SnapshotStore::SnapshotList{};
  carvelle_test::Renew(carvelle_test::CurrentSession().stored_files());
}

// The Send column shows the send mark in every row, and a send while the
// instrument is not connected still loads the snapshot into the editor but
// says that nothing was sent, from the cell and from the Send button alike.
TEST(SnapshotsWindow, SendCellsShowTheirMarkAndSayWhenTheInstrumentIsNotConnected) {
  carvelle_test::CurrentSession().snapshots().list = SnapshotStore::SnapshotList{};
  EditBufferRig rig;
  ApplicationShell shell{carvelle_test::CurrentSession(), carvelle_test::CurrentControls(),
                         carvelle_test::CurrentWindows()};
  EditorWindow* window = StartRunningProgram(shell);
  ProgramRecord& edit = carvelle_test::CurrentSession().edit_buffer().program();
  for (const char* name : {"Warm Keys", "Glass Bells"}) {
    edit.SetNameA(QString::fromLatin1(name));
    window->Menu()->Item("SnapShotAddSnapshot")->trigger();
  }
  edit.SetNameA("Edited since");
  window->Menu()->Item("SnapShotViewSnapShots")->trigger();
  SnapshotsWindow* snap = window->Snapshots();
  ASSERT_NE(snap, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(snap));
  DisplayListBox* grid = snap->SnGrid();
  ASSERT_EQ(grid->rowCount(), 2);

  // The mark: the amber of the other lists' send marks, in each Send cell
  // and in no other cell.
  const QImage list = grid->viewport()->grab().toImage();
  const auto amber_in = [&list](const QRect& cell) {
    int amber = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
      for (int x = cell.left(); x <= cell.right(); ++x) {
        const QColor c = list.pixelColor(x, y);
        amber += c.red() > 200 && c.green() > 150 && c.green() < 200 && c.blue() < 60;
      }
    }
    return amber;
  };
  for (int row = 0; row < 2; ++row) {
    SCOPED_TRACE(row);
    EXPECT_GT(amber_in(grid->visualItemRect(grid->item(row, 3))), 20);
    EXPECT_EQ(amber_in(grid->visualItemRect(grid->item(row, 1))), 0);
  }
  if (!carvelle_test::ShotsFolder().isEmpty()) {
    snap->grab().save(carvelle_test::ShotsFolder() + "/SNAP-send-marks.png");
  }

  carvelle_test::SessionMidi().transport.SetInstrumentOnline(false);
  MidiSetupTimers::Get(carvelle_test::SessionMidi()).SetOffLine();
  carvelle_test::ScriptedAsker asker(carvelle_test::CurrentSession().questions());
  rig.SentSysex();
  const auto sends = [&](const char* how) {
    SCOPED_TRACE(how);
    const QString name = edit.TrimName();
    EXPECT_EQ(asker.Texts(),
              QStringList{carvelle::NotSentText(
                  QStringLiteral("You are now editing the snapshot \"%1\".").arg(name))});
    EXPECT_EQ(snap->StatusLabel()->text(), "Not sent: " + name);
    asker.Forget();
  };
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                    grid->visualItemRect(grid->item(1, 3)).center());
  EXPECT_EQ(edit.TrimName(), "Glass Bells");
  sends("the Send cell");
  grid->selectRow(0);
  QTest::mouseClick(snap->PushSend(), Qt::LeftButton);
  EXPECT_EQ(edit.TrimName(), "Warm Keys");
  sends("the Send button");

  carvelle_test::CurrentSession().start_steps() = StartSteps::Steps{};
  carvelle_test::CurrentSession().snapshots().list = SnapshotStore::SnapshotList{};
  carvelle_test::Renew(carvelle_test::CurrentSession().stored_files());
}

// The stored list is read before the first snapshot of a run is added,
// and only then: a snapshot added in the run always follows the stored ones.
TEST(SnapshotsWindow, TheStoredListComesBeforeTheFirstAddedSnapshot) {
  using carvelle_test::PatternProgram;
  carvelle_test::CurrentSession().snapshots().list = SnapshotStore::SnapshotList{};
  carvelle_test::Renew(carvelle_test::CurrentSession().stored_files());
  ASSERT_TRUE(FolderFiles::SavePrefer(
      "pxsnap.ini", "PX______Libr>" + PatternProgram(1) + PatternProgram(2) + "<PX______Libr"));
  EditBufferRig rig;
  ApplicationShell shell{carvelle_test::CurrentSession(), carvelle_test::CurrentControls(),
                         carvelle_test::CurrentWindows()};
  EditorWindow* window = StartRunningProgram(shell);
  ASSERT_EQ(carvelle_test::CurrentSession().snapshots().list.snapshot_count,
            0);  // nothing is read at start

  ProgramRecord& edit = carvelle_test::CurrentSession().edit_buffer().program();
  edit.SetNameA("Added");
  QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);  // Add Snapshot
  ASSERT_EQ(carvelle_test::CurrentSession().snapshots().list.snapshot_count, 3);
  EXPECT_EQ(carvelle_test::CurrentSession().snapshots().list.snapshot_programs[0].Data(),
            PatternProgram(1));
  EXPECT_EQ(carvelle_test::CurrentSession().snapshots().list.snapshot_programs[1].Data(),
            PatternProgram(2));
  EXPECT_EQ(carvelle_test::CurrentSession().snapshots().list.snapshot_programs[2].TrimName(),
            "Added");
  EXPECT_TRUE(OnDisk().snapshots_modified);

  // Neither the next addition nor the window reads the file again.
  QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
  window->Menu()->Item("SnapShotViewSnapShots")->trigger();
  ASSERT_NE(window->Snapshots(), nullptr);
  EXPECT_EQ(carvelle_test::CurrentSession().snapshots().list.snapshot_count, 4);
  EXPECT_EQ(window->Snapshots()->SnGrid()->rowCount(), 4);

  carvelle_test::CurrentSession().start_steps() = StartSteps::Steps{};
  carvelle_test::CurrentSession().snapshots().list = SnapshotStore::SnapshotList{};
  carvelle_test::Renew(carvelle_test::CurrentSession().stored_files());
  carvelle_test::RemoveStoredDataFiles();
}

}  // namespace
