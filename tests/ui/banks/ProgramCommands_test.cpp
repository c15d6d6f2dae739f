// The program commands of the lists and menus, the category pop-up and the
// shortcut keys' commands.
#include "ui/banks/ProgramCommands.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include "format/SevenBitPacking.h"
#include "io/ResourceFiles.h"
#include "model/Command.h"
#include "model/EditBuffer.h"
#include "model/MenuItem.h"
#include "model/SnapshotStore.h"
#include "services/ComputerKeyboardPlayer.h"
#include "services/DataKindFiles.h"
#include "services/EditBufferRequests.h"
#include "services/ProgramLibrary.h"
#include "services/ProgramWriteQueue.h"
#include "services/Shortcuts.h"
#include "support/CommandCatcher.h"
#include "support/EditBufferRig.h"
#include "support/FileRig.h"
#include "support/ProgramBytes.h"
#include "support/ProgramDumps.h"
#include "support/SessionForTest.h"
#include "ui/banks/CategoryMenu.h"
#include "ui/widgets/RenameDialog.h"

using carvelle::Command;
using carvelle::ProgramCommand;
using carvelle::ProgramRequest;
using carvelle_test::EditBufferRig;
using carvelle_test::EditDumpOf;
using carvelle_test::FileRig;
using carvelle_test::Hex;
using carvelle_test::PatternProgram;

namespace {

// The test session's requests for the instrument's edit buffer.
carvelle::EditBufferRequests& Requests() {
  return carvelle_test::CurrentSession().edit_buffer_requests();
}

// Returns the live record, not a copy. Writing to it with SetData sends nothing to the instrument,
// which the tests use to set a starting state without adding to the recorded messages.
ProgramRecord& Edit() { return carvelle_test::CurrentSession().edit_buffer().program(); }

// Answers a pop-up menu without showing it: PopUp returns the choice set beforehand, with -1 for
// nothing picked. It records only the captions of the root's direct items, and clears them first
// so that they belong to the latest menu alone.
struct ChoosingPresenter : carvelle::MenuPresenter {
  int choice = -1;
  std::vector<QString> captions;
  QPoint PointerPosition() const override { return {}; }
  int PopUp(const carvelle::MenuItem& root, QPoint) override {
    captions.clear();
    for (const carvelle::MenuItem* item : root.Items()) captions.push_back(item->caption());
    return choice;
  }
};

class ProgramCommandsTest : public ::testing::Test {
 protected:
  // The session outlives each test, while the presenter and the variables captured by a catcher
  // are locals of the test body and already gone here. Both links are cut so that no later command
  // or menu reaches them.
  void TearDown() override {
    catcher.Set(nullptr);
    carvelle_test::CurrentSession().questions().SetMenuPresenter(nullptr);
  }
  EditBufferRig rig;
  carvelle_test::CommandCatcher catcher;  // in the main window's place
};

// What one program command left behind: each command has its own.
struct Footprint {
  int sysex = 0;          // messages sent to the instrument
  int save_dialogs = 0;
  int open_dialogs = 0;
  int questions = 0;
  int renames = 0;        // rename dialogs opened
  int queued = 0;         // programs waiting in the write queue
  int clipboard = 0;      // programs on the clipboard
  bool awaits_copy = false;  // the edit buffer's answer goes to the clipboard
  bool awaits_save = false;  // the edit buffer's answer goes to a save dialog
  QByteArray edit;        // the edit buffer afterwards
  friend bool operator==(const Footprint&, const Footprint&) = default;
  // Prints only the first 8 bytes of the edit buffer, so two footprints that differ further on
  // look alike in a failure message. "save" appears twice: first the number of save dialogs, then
  // awaits_save.
  friend void PrintTo(const Footprint& f, std::ostream* out) {
    *out << "sysex " << f.sysex << " save " << f.save_dialogs << " open " << f.open_dialogs << " questions "
         << f.questions << " renames " << f.renames << " queued " << f.queued << " clipboard " << f.clipboard
         << " copy " << f.awaits_copy << " save " << f.awaits_save << " edit " << f.edit.left(8).toHex().toStdString();
  }
};

// Each program command sent through the command seam runs its own action
// once; the main window's commands are not the program dispatcher's.
TEST(ProgramCommands, EachCommandReachesItsActionOnceThroughTheSeam) {
  FileRig files;
  EditBufferRig rig;
  files.asker.standing.reset();  // every question is declined
  // Each place a program could come from has its own pattern: 13 in the requested slot, 55 in the
  // current slot, 7 in the edit buffer and 21 on the clipboard. A command that reads the wrong
  // source therefore shows in the footprint.
  carvelle_test::CurrentSession().banks()[1][3].SetData(PatternProgram(13));
  carvelle_test::CurrentSession().banks()[5][5].SetData(PatternProgram(55));
  carvelle_test::SessionMidi().selection.current_bank = 5;
  carvelle_test::SessionMidi().selection.current_program = 5;
  const QByteArray edit = PatternProgram(7);
  ProgramRecord basic;
  basic.InitializeFrom(BasicProgramA(carvelle_test::SessionIo().resource_files));
  ProgramRecord clipped;
  clipped.SetData(PatternProgram(21));
  // Passes on every message, whether or not it is a program request; sorting them out is left to
  // RunProgramCommands, which the snapshot command at the end relies on.
  carvelle_test::CommandCatcher catcher([](const carvelle::CommandMessage& message) {
    carvelle::RunProgramCommands(
        carvelle_test::CurrentSession().file_chooser(), carvelle_test::SessionIo().resource_files,
        carvelle_test::CurrentSession().edit_buffer(),
        carvelle_test::CurrentSession().edit_buffer_requests(),
        carvelle_test::CurrentSession().library(), carvelle_test::CurrentSession().write_queue(),
        carvelle_test::CurrentSession().bank_signals(), carvelle_test::SessionMidi().selection,
        message);
  });

  // Copying the edit buffer leaves the clipboard empty and a flag set, because the program arrives
  // only with the instrument's answer. Pasting to a slot sends nothing yet and leaves one program
  // in the write queue. Saving a slot opens two dialogs, one for the raw program and one for its
  // dump.
  struct Case {
    ProgramCommand command;
    bool with_clipboard;
    Footprint expected;
  } const cases[] = {
      {ProgramCommand::kCopySlot, false, {.clipboard = 1, .edit = edit}},
      {ProgramCommand::kCopyEditBuffer, false, {.sysex = 1, .awaits_copy = true, .edit = edit}},
      {ProgramCommand::kPasteToEditBuffer,
       true,
       {.sysex = 1, .clipboard = 1, .edit = clipped.Data()}},
      {ProgramCommand::kPasteToSlot, true, {.queued = 1, .clipboard = 1, .edit = edit}},
      {ProgramCommand::kSaveSlot, false, {.save_dialogs = 2, .edit = edit}},
      {ProgramCommand::kLoadIntoSlot, false, {.open_dialogs = 1, .edit = edit}},
      {ProgramCommand::kInitializeSlot, false, {.questions = 1, .edit = edit}},
      {ProgramCommand::kRenameSlot, false, {.renames = 1, .edit = edit}},
      {ProgramCommand::kSaveEditBuffer, false, {.sysex = 1, .awaits_save = true, .edit = edit}},
      {ProgramCommand::kLoadIntoEditBuffer, false, {.open_dialogs = 1, .edit = edit}},
      {ProgramCommand::kSendBasicProgram, false, {.sysex = 1, .edit = basic.Data()}},
      {ProgramCommand::kSendCurrentSlot, false, {.sysex = 1, .edit = PatternProgram(55)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.command));
    // Every case starts from the same state, so that its footprint holds its own effects and
    // nothing left by the case before.
    Edit().SetData(edit);
    carvelle_test::CurrentSession().library().clipboard.clear();
    if (c.with_clipboard) carvelle_test::CurrentSession().library().clipboard.push_back(clipped);
    files.dialogs.saved.clear();
    files.dialogs.opened.clear();
    files.asker.Forget();
    Requests().Reset();
    carvelle_test::CurrentSession().write_queue().Reset();  // closed, and no window to show it
    int renames = 0;
    // Closes the rename dialog, at once or once it is modal.
    QTimer::singleShot(0, [&renames] {
      if (RenameDialog* dialog = RenameDialog::Current();
          dialog != nullptr && dialog->isVisible()) {
        ++renames;
        dialog->close();
      }
    });
    carvelle_test::CurrentSession().commands().Send(ProgramRequest{c.command, 1, 3});
    QCoreApplication::processEvents();
    // Deferred deletions wait for a return to the event loop, which this test never enters, and
    // processEvents alone does not carry them out. Sending them by hand removes objects given up
    // with deleteLater before the next case looks for a current dialog.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Reading SentSysex also empties it, so each case counts only its own messages. The values
    // must stay in the order of Footprint's fields.
    const Footprint left{static_cast<int>(rig.SentSysex().size()),
                         static_cast<int>(files.dialogs.saved.size()),
                         static_cast<int>(files.dialogs.opened.size()),
                         static_cast<int>(files.asker.asked.size()),
                         renames,
                         carvelle_test::CurrentSession().write_queue().DataCount(),
                         carvelle_test::CurrentSession().library().CopyCount(),
                         Requests().Jobs().copy_to_clipboard,
                         Requests().Jobs().save_to_file,
                         Edit().Data()};
    EXPECT_EQ(left, c.expected);
  }
  EXPECT_EQ(carvelle_test::CurrentSession().banks()[1][3].Data(),
            PatternProgram(13));  // every question declined

  // A plain Command travels through the same catcher, but the program dispatcher must ignore it,
  // so the emptied snapshot list still counts 0.
  carvelle_test::CurrentSession().snapshots().list = SnapshotStore::SnapshotList{};
  carvelle_test::CurrentSession().commands().Send(Command::kAddSnapshot);
  EXPECT_EQ(carvelle_test::CurrentSession().snapshots().list.snapshot_count, 0);
  // This test has no fixture to tidy up after it, so the shared session's clipboard, requests,
  // queue and selection are put back by hand. The catcher goes first, which keeps the clean-up
  // from reaching the dispatcher.
  catcher.Set(nullptr);
  carvelle_test::CurrentSession().library().clipboard.clear();
  Requests().Reset();
  carvelle_test::CurrentSession().write_queue().Reset();
  carvelle_test::SessionMidi().selection.current_bank = 0;
  carvelle_test::SessionMidi().selection.current_program = 0;
}

TEST_F(ProgramCommandsTest, ProgramActionsReplaceTheEditBuffer) {
  carvelle_test::CurrentSession().banks()[5][5].SetData(carvelle_test::PatternProgram(55));
  carvelle_test::SessionMidi().selection.current_bank = 5;
  carvelle_test::SessionMidi().selection.current_program = 5;
  carvelle::RunProgramCommand(
      carvelle_test::CurrentSession().file_chooser(), carvelle_test::SessionIo().resource_files,
      carvelle_test::CurrentSession().edit_buffer(),
      carvelle_test::CurrentSession().edit_buffer_requests(),
      carvelle_test::CurrentSession().library(), carvelle_test::CurrentSession().write_queue(),
      carvelle_test::CurrentSession().bank_signals(), carvelle_test::SessionMidi().selection,
      {ProgramCommand::kSendCurrentSlot});  // the slot passed is not read
  EXPECT_EQ(Edit().Data(), carvelle_test::PatternProgram(55));
  carvelle::RunProgramCommand(
      carvelle_test::CurrentSession().file_chooser(), carvelle_test::SessionIo().resource_files,
      carvelle_test::CurrentSession().edit_buffer(),
      carvelle_test::CurrentSession().edit_buffer_requests(),
      carvelle_test::CurrentSession().library(), carvelle_test::CurrentSession().write_queue(),
      carvelle_test::CurrentSession().bank_signals(), carvelle_test::SessionMidi().selection,
      {ProgramCommand::kSendBasicProgram});
  EXPECT_EQ(Edit().TrimName(), "Basic Program");
  // Both commands' messages are still here, since nothing has read them until now: index 0 is the
  // current slot and index 1 the basic program. Unpacked, the latter must equal the edit buffer,
  // so editor and instrument hold the same program.
  const auto sent = rig.SentSysex();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(SevenBitPacking::UnPackData(sent[1]), Edit().Data());
  // TearDown does not restore the selection, and later tests share the session.
  carvelle_test::SessionMidi().selection.current_bank = 0;
  carvelle_test::SessionMidi().selection.current_program = 0;
}

TEST_F(ProgramCommandsTest, CategoryPopUpOffersThirtyNames) {
  ChoosingPresenter presenter;
  carvelle_test::CurrentSession().questions().SetMenuPresenter(&presenter);
  // 29 is the last of the thirty positions, counted from 0. Both it and the -1 of a dismissed menu
  // have to come back unchanged.
  presenter.choice = 29;
  EXPECT_EQ(carvelle::PopUpCategoryMenu(carvelle_test::CurrentSession().questions(),
                                        carvelle_test::CurrentSession().library().category_names),
            29);
  EXPECT_EQ(presenter.captions.size(), 30u);
  presenter.choice = -1;
  EXPECT_EQ(carvelle::PopUpCategoryMenu(carvelle_test::CurrentSession().questions(),
                                        carvelle_test::CurrentSession().library().category_names),
            -1);
}

TEST_F(ProgramCommandsTest, SilenceAndTheToggleKeys) {
  ComputerKeyboardPlayer::SetSilence(carvelle_test::SessionMidi());
  std::vector<QByteArray> expected;
  // One message for each MIDI channel, in order: status B0 to BF with controller 7B, which is All
  // Notes Off. The list is compared whole, so a missing, extra or reordered message fails.
  for (int channel = 0; channel < 16; ++channel) {
    expected.push_back(Hex("B0 7B 00"));
    expected.back()[0] = static_cast<char>(0xB0 + channel);
  }
  EXPECT_EQ(rig.SentControls(), expected);

  std::vector<Command> sent;
  // std::get throws if the message is not a plain Command, so a program request sent by a shortcut
  // would not pass unnoticed.
  catcher.Set(
      [&](const carvelle::CommandMessage& message) { sent.push_back(std::get<Command>(message)); });
  // IsShortcut also acts on the key it recognises. Three of the four calls return true but only
  // two commands arrive, so true means that the key was used and not that a command was sent.
  EXPECT_TRUE(Shortcuts::IsShortcut(carvelle_test::SessionMidi(), "7", false));
  // Undo keys only where asked for: elsewhere Command-z plays the "z" note.
  EXPECT_TRUE(Shortcuts::IsShortcut(carvelle_test::SessionMidi(), "z", false, true));
  EXPECT_TRUE(Shortcuts::IsShortcut(carvelle_test::SessionMidi(), "z", true, true));
  EXPECT_FALSE(Shortcuts::IsShortcut(carvelle_test::SessionMidi(), "q", true));
  EXPECT_EQ(sent, (std::vector<Command>{Command::kToggleArpA, Command::kUndo}));
}

TEST(ProgramCommandFiles, ProgramFileActionsAndSaveAll) {
  FileRig files;
  EditBufferRig rig;
  carvelle_test::CurrentSession().banks()[1][3].SetData(PatternProgram(13));
  carvelle_test::CurrentSession().banks()[9][3].SetData(PatternProgram(93));

  // Save: the raw program, then its edit-buffer dump; a cancel of the first
  // still brings the second.
  files.dialogs.answers = {files.Path("raw.phtx_p"), files.Path("dump.phtx_p"), "",
                           files.Path("second.phtx_p")};
  carvelle::RunProgramCommand(
      carvelle_test::CurrentSession().file_chooser(), carvelle_test::SessionIo().resource_files,
      carvelle_test::CurrentSession().edit_buffer(),
      carvelle_test::CurrentSession().edit_buffer_requests(),
      carvelle_test::CurrentSession().library(), carvelle_test::CurrentSession().write_queue(),
      carvelle_test::CurrentSession().bank_signals(), carvelle_test::SessionMidi().selection,
      {ProgramCommand::kSaveSlot, 1, 3});
  carvelle::RunProgramCommand(
      carvelle_test::CurrentSession().file_chooser(), carvelle_test::SessionIo().resource_files,
      carvelle_test::CurrentSession().edit_buffer(),
      carvelle_test::CurrentSession().edit_buffer_requests(),
      carvelle_test::CurrentSession().library(), carvelle_test::CurrentSession().write_queue(),
      carvelle_test::CurrentSession().bank_signals(), carvelle_test::SessionMidi().selection,
      {ProgramCommand::kSaveSlot, 1, 3});
  EXPECT_EQ(files.dialogs.saved.size(), 4u);
  EXPECT_EQ(FileRig::ReadFile(files.Path("raw.phtx_p")), PatternProgram(13));
  EXPECT_EQ(FileRig::ReadFile(files.Path("dump.phtx_p")), EditDumpOf(PatternProgram(13)));
  EXPECT_EQ(FileRig::ReadFile(files.Path("second.phtx_p")), EditDumpOf(PatternProgram(13)));
  // Saving works on the editor's own copy of the slot and asks the instrument for nothing.
  EXPECT_TRUE(rig.SentSysex().empty());

  // Load: into a slot and the instrument's slot; an Add-on slot is refused.
  const QString file = files.WriteFile("in.phtx_p", PatternProgram(44));
  files.dialogs.answers = {file, file};
  carvelle::RunProgramCommand(
      carvelle_test::CurrentSession().file_chooser(), carvelle_test::SessionIo().resource_files,
      carvelle_test::CurrentSession().edit_buffer(),
      carvelle_test::CurrentSession().edit_buffer_requests(),
      carvelle_test::CurrentSession().library(), carvelle_test::CurrentSession().write_queue(),
      carvelle_test::CurrentSession().bank_signals(), carvelle_test::SessionMidi().selection,
      {ProgramCommand::kLoadIntoSlot, 1, 3});
  EXPECT_EQ(carvelle_test::CurrentSession().banks()[1][3].Data(), PatternProgram(44));
  // Loading into a slot writes to the instrument directly, as one packed message. Reading it here
  // also empties the record, which the check after the refused load depends on.
  const auto written = rig.SentSysex();
  ASSERT_EQ(written.size(), 1u);
  EXPECT_EQ(SevenBitPacking::UnPackData(written[0]), PatternProgram(44));
  carvelle::RunProgramCommand(
      carvelle_test::CurrentSession().file_chooser(), carvelle_test::SessionIo().resource_files,
      carvelle_test::CurrentSession().edit_buffer(),
      carvelle_test::CurrentSession().edit_buffer_requests(),
      carvelle_test::CurrentSession().library(), carvelle_test::CurrentSession().write_queue(),
      carvelle_test::CurrentSession().bank_signals(), carvelle_test::SessionMidi().selection,
      {ProgramCommand::kLoadIntoSlot, 9, 3});
  EXPECT_EQ(carvelle_test::CurrentSession().banks()[9][3].Data(), PatternProgram(93));
  EXPECT_TRUE(rig.SentSysex().empty());
  // The count covers the whole test so far: the saves and the first load asked nothing, so the
  // single entry belongs to the refused load into bank 9.
  EXPECT_EQ(files.asker.asked.size(), 1u);

  // Load into the edit buffer, which goes to the instrument.
  files.dialogs.answers = {file};
  carvelle::RunProgramCommand(
      carvelle_test::CurrentSession().file_chooser(), carvelle_test::SessionIo().resource_files,
      carvelle_test::CurrentSession().edit_buffer(),
      carvelle_test::CurrentSession().edit_buffer_requests(),
      carvelle_test::CurrentSession().library(), carvelle_test::CurrentSession().write_queue(),
      carvelle_test::CurrentSession().bank_signals(), carvelle_test::SessionMidi().selection,
      {ProgramCommand::kLoadIntoEditBuffer});
  EXPECT_EQ(Edit().Data(), PatternProgram(44));
  EXPECT_EQ(rig.SentSysex(), std::vector<QByteArray>{EditDumpOf(PatternProgram(44))});

  // Save all data (the menus' "Save All"): the User banks as one all-data file.
  for (int bank = 0; bank < 4; ++bank) FileRig::FillBank(bank, 1000 * static_cast<uint32_t>(bank));
  files.dialogs.answers = {files.Path("all.phtx_2")};
  DataKindFiles::SaveKind(carvelle_test::CurrentSession().file_chooser(),
                          carvelle_test::CurrentSession().banks(), DataKindFiles::kAllBanksData);
  const QByteArray all = FileRig::ReadFile(files.Path("all.phtx_2"));
  // Four banks of 128 programs at 4096 bytes make 2097152; the other 26 bytes include the 13 of
  // the opening text checked next.
  ASSERT_EQ(all.size(), 2097178);
  EXPECT_TRUE(all.startsWith("PX______Data>"));
  // Programs follow the 13-byte opening without gaps, bank after bank. Position 130 is 128 + 2,
  // the third program of the second bank, and starts at byte 13 + 532480 = 532493.
  EXPECT_EQ(all.mid(13 + 130 * 4096, 4096), PatternProgram(1002));  // U-2, slot 2
}

}  // namespace
