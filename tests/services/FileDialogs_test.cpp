// The dialog commands of program, bank and snapshot files, saving and
// loading by data kind, and dropped files, with scripted dialogs.
#include <gtest/gtest.h>

#include <QDir>

#include "model/EditBuffer.h"
#include "services/DataKindFiles.h"
#include "services/FileCommands.h"
#include "services/FileLoading.h"
#include "services/ProgramLibrary.h"
#include "services/ProgramMessages.h"
#include "support/EditBufferRig.h"
#include "support/FileRig.h"
#include "support/ProgramBytes.h"
#include "support/ProgramDumps.h"
#include "support/SessionForTest.h"

using carvelle_test::EditBufferRig;
using carvelle_test::FileRig;
using carvelle_test::EditDumpOf;
using carvelle_test::PatternProgram;
using carvelle_test::ProgramDumpOf;

// Runs the save, load and drop commands against scripted dialogs and checks what reaches the disk,
// the edit buffer, the bank loader, the snapshots and the library, and what the user is told. Each
// test first creates a FileRig and then works on the shared objects of CurrentSession(). Paths put
// in rig.dialogs.answers are returned by the next dialogs in order, and a null QString plays a
// cancel. The rig logs requests in dialogs.saved and dialogs.opened, messages in asker.asked and
// bank hand-overs in loader. These logs grow through a test, so later indexes and counts include
// the earlier steps.
TEST(FileDialogs, SaveBankThroughTheDialogAndRememberThePath) {
  FileRig rig;
  // Slot n of the bank gets PatternProgram(10 + n), so the bank is complete and its slots can be
  // told apart.
  FileRig::FillBank(0, 10);
  const QString path = rig.Path("U1.phtx_b");
  rig.dialogs.answers = {path};
  ASSERT_TRUE(FileCommands::SaveSingleBankAs(carvelle_test::CurrentSession().file_chooser(),
                                             carvelle_test::CurrentSession().banks(), 0,
                                             "Zizirar I Bank U1"));
  // A bank file is 128 program dumps of 4690 bytes each, end to end: 128 * 4690 = 600320.
  EXPECT_EQ(FileRig::ReadFile(path).size(), 600320);
  ASSERT_EQ(rig.dialogs.saved.size(), 1u);
  EXPECT_EQ(rig.dialogs.saved[0].title, "Save Zizirar I Program Bank");
  EXPECT_EQ(rig.dialogs.saved[0].filter,
            "Zizirar I Program Bank (*.phtx_b);;Raw Sysex Data (*.syx)");
  EXPECT_EQ(rig.dialogs.saved[0].suggested_name, "Zizirar I Bank U1");
  EXPECT_EQ(carvelle_test::CurrentSession().file_chooser().DefaultPath(), path);

  // A cancel: nothing written, the remembered path kept, no message.
  rig.dialogs.answers = {QString()};
  // SaveSingleProgramAs returns false on a cancel just as it does on a failed write; the two
  // differ in that a cancel leaves the asker empty.
  EXPECT_FALSE(FileCommands::SaveSingleProgramAs(carvelle_test::CurrentSession().file_chooser(),
                                                 PatternProgram(1), "Pad: A, B."));
  // The program name is made fit for a file name before the dialog sees it: the colon, comma and
  // full stop each become a space, and the space left at the end is trimmed.
  EXPECT_EQ(rig.dialogs.saved[1].suggested_name, "Pad  A  B");
  // The dialog starts from the path of the last completed save, here the bank file.
  EXPECT_EQ(rig.dialogs.saved[1].start_path, path);
  EXPECT_EQ(carvelle_test::CurrentSession().file_chooser().DefaultPath(), path);
  EXPECT_TRUE(rig.asker.asked.empty());

  // The save reports the path chosen, and empty text after a cancel.
  const QString other = rig.Path("other.syx");
  // Starts with a text that neither outcome produces, so both checks below prove that FileSaveAs
  // wrote to it.
  QString chosen = QStringLiteral("stale");
  rig.dialogs.answers = {other};
  ASSERT_TRUE(FileCommands::FileSaveAs(carvelle_test::CurrentSession().file_chooser(),
                                       QByteArray("bytes"), "Save", QString(), "x", &chosen)
                  .ok());
  EXPECT_EQ(chosen, other);
  rig.dialogs.answers = {QString()};
  // FileSaveAs reports ok after a cancel too, because nothing failed. A caller that must tell a
  // cancel from a finished save has to look at the chosen path, not at the status.
  ASSERT_TRUE(FileCommands::FileSaveAs(carvelle_test::CurrentSession().file_chooser(),
                                       QByteArray("bytes"), "Save", QString(), "x", &chosen)
                  .ok());
  EXPECT_TRUE(chosen.isEmpty());
  // The cancel emptied the caller's text but not the remembered path, which is still that of the
  // last completed save.
  EXPECT_EQ(carvelle_test::CurrentSession().file_chooser().DefaultPath(), other);
}

TEST(FileDialogs, IncompleteBankAndEmptySnapshotsOpenNoDialog) {
  FileRig rig;
  FileRig::FillBank(3, 1);
  // One empty slot in the middle is enough to refuse the whole bank; the other 127 slots still
  // hold programs.
  carvelle_test::CurrentSession().banks()[3][64] = ProgramRecord();
  EXPECT_FALSE(FileCommands::SaveSingleBankAs(carvelle_test::CurrentSession().file_chooser(),
                                              carvelle_test::CurrentSession().banks(), 3, "x"));
  EXPECT_FALSE(FileCommands::SaveSnapShots(carvelle_test::CurrentSession().file_chooser(),
                                           carvelle_test::CurrentSession().stored_files()));
  // Both commands check their data before they ask for a path, so the user does not choose a file
  // for a save that cannot happen. No answer is scripted for the same reason.
  EXPECT_TRUE(rig.dialogs.saved.empty());
  EXPECT_EQ(rig.asker.Texts(), (QStringList{"Program Bank not complete!", "Nothing to save."}));
}

TEST(FileDialogs, FailedWriteKeepsTheOldFileAndSaysSo) {
  FileRig rig;
  const QString path = rig.WriteFile("keep.phtx_p", "old");
  // A folder in the way of the write's temporary file cannot be replaced.
  ASSERT_TRUE(QDir().mkpath(rig.Path("folder.phtx_p")));
  rig.dialogs.answers = {rig.Path("folder.phtx_p")};
  EXPECT_FALSE(FileCommands::SaveSingleProgramAs(carvelle_test::CurrentSession().file_chooser(),
                                                 PatternProgram(1), "x"));
  // A failed write gives exactly one message, and it must name the path that could not be written.
  ASSERT_EQ(rig.asker.asked.size(), 1u);
  EXPECT_TRUE(rig.asker.asked[0].text.contains("folder.phtx_p")) << rig.asker.asked[0].text.toStdString();
  EXPECT_EQ(FileRig::ReadFile(path), "old");
}

TEST(FileDialogs, LoadSingleProgramReportsTheFileAndTheNumbers) {
  FileRig rig;
  EditBufferRig edit;
  // Copied before the refused load, so that the comparison below shows the edit buffer was not
  // touched.
  const QByteArray before = carvelle_test::CurrentSession().edit_buffer().program().Data();
  // 4692 is one byte more than the longest program file accepted (4691), so the length alone
  // refuses it, whatever the bytes are.
  rig.dialogs.answers = {rig.WriteFile("long.syx", QByteArray(4692, '\0'))};
  EXPECT_FALSE(FileCommands::LoadRamProgramAs(
      carvelle_test::CurrentSession().file_chooser(), carvelle_test::CurrentSession().banks(),
      carvelle_test::CurrentSession().edit_buffer(), carvelle_test::CurrentSession().output()));
  ASSERT_EQ(rig.asker.asked.size(), 1u);
  EXPECT_TRUE(rig.asker.asked[0].text.contains("long.syx")) << rig.asker.asked[0].text.toStdString();
  EXPECT_TRUE(rig.asker.asked[0].text.contains("4692 bytes")) << rig.asker.asked[0].text.toStdString();
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().program().Data(), before);
  EXPECT_EQ(rig.dialogs.opened[0].title, "Load Zizirar I Program");

  // The new list replaces the used one; the next dialog takes its first entry.
  rig.dialogs.answers = {rig.WriteFile("good.phtx_p", EditDumpOf(PatternProgram(8)))};
  EXPECT_TRUE(FileCommands::LoadRamProgramAs(
      carvelle_test::CurrentSession().file_chooser(), carvelle_test::CurrentSession().banks(),
      carvelle_test::CurrentSession().edit_buffer(), carvelle_test::CurrentSession().output()));
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().program().Data(), PatternProgram(8));
  // This is the first look at the sent messages in this test, so the count of 1 covers both loads:
  // the good one sent its edit dump and the refused one sent nothing.
  EXPECT_EQ(edit.SentSysex().size(), 1u);

  rig.dialogs.answers = {QString()};
  EXPECT_FALSE(FileCommands::LoadRamProgramAs(
      carvelle_test::CurrentSession().file_chooser(), carvelle_test::CurrentSession().banks(),
      carvelle_test::CurrentSession().edit_buffer(), carvelle_test::CurrentSession().output()));
  // Still the one message from long.syx: neither the good load nor the cancel added to it.
  EXPECT_EQ(rig.asker.asked.size(), 1u);
}

TEST(FileDialogs, LoadBankHandsWholeBanksToTheLoader) {
  FileRig rig;
  // Filled as bank 5 but loaded into bank 1 below, which shows that the target comes from the
  // argument and not from the bank number inside the dumps.
  FileRig::FillBank(5, 500);
  const QByteArray bank =
      FileLoading::ProgramBankFileText(carvelle_test::CurrentSession().banks(), 5);
  rig.dialogs.answers = {rig.WriteFile("F2.syx", bank)};
  ASSERT_TRUE(FileCommands::LoadSingleBankAs(carvelle_test::CurrentSession().file_chooser(),
                                             carvelle_test::CurrentSession().bank_loader(), 1));
  // The loader gets unpacked programs, not SysEx: 128 * 4096 = 524288 bytes, with slot n starting
  // at n * 4096.
  EXPECT_EQ(rig.loader.data.size(), 524288);
  // Slot 3 of a bank filled from 500 holds pattern 503.
  EXPECT_EQ(rig.loader.data.mid(4096 * 3, 4096), PatternProgram(503));
  // The status text is the bare file name, without its folder.
  EXPECT_EQ(rig.loader.status, "F2.syx");
  EXPECT_EQ(rig.loader.bank, 1);

  // Cut exactly between two messages (127 * 4690 = 595630 bytes), so every remaining message is
  // whole and the refusal comes from the count, not from damage.
  rig.dialogs.answers = {rig.WriteFile("short.syx", bank.left(127 * 4690))};
  EXPECT_FALSE(FileCommands::LoadSingleBankAs(carvelle_test::CurrentSession().file_chooser(),
                                              carvelle_test::CurrentSession().bank_loader(), 1));
  ASSERT_EQ(rig.asker.asked.size(), 1u);
  EXPECT_TRUE(rig.asker.asked[0].text.contains("short.syx")) << rig.asker.asked[0].text.toStdString();
  EXPECT_EQ(rig.asker.asked[0].text,
            "short.syx was not loaded.\nIt is not a Zizirar I bank file: a whole bank of programs, "
            "as Save Program Bank saves it, was expected.\n(It holds 127 SysEx messages; a bank "
            "file holds 128 or 256.)");
  // Still 1 from the first load: a refused file must not reach the loader, not even in part.
  EXPECT_EQ(rig.loader.calls, 1);
}

TEST(FileDialogs, SnapshotExportAndImport) {
  FileRig rig;
  ProgramRecord one;
  one.SetData(PatternProgram(3));
  // A single snapshot keeps the file size easy to check and lets the import below show whether
  // programs are added or replaced.
  rig.snapshots.Add(one);
  const QString path = rig.Path("snaps.phtx_l");
  rig.dialogs.answers = {path};
  ASSERT_TRUE(FileCommands::SaveSnapShots(carvelle_test::CurrentSession().file_chooser(),
                                          carvelle_test::CurrentSession().stored_files()));
  EXPECT_EQ(rig.dialogs.saved[0].title, "Save Zizirar I Program Library");
  // One program of 4096 bytes plus 26 bytes around it. The tiny file below has just 26 bytes,
  // which leaves no room for a program.
  EXPECT_EQ(FileRig::ReadFile(path).size(), 4122);

  // Two answers for two loads: the first LoadSnapShots takes the good file, the second the tiny
  // one.
  rig.dialogs.answers = {path, rig.WriteFile("tiny.phtx_l", "PX______Libr><PX______Libr")};
  EXPECT_TRUE(FileCommands::LoadSnapShots(carvelle_test::CurrentSession().file_chooser(),
                                          carvelle_test::CurrentSession().stored_files()));
  EXPECT_EQ(rig.dialogs.opened[0].title, "Load Zizirar I Programs");
  // Import adds to the list instead of replacing it: the snapshot already there plus the one read
  // back makes 2.
  EXPECT_EQ(rig.snapshots.programs().size(), 2u);
  EXPECT_FALSE(FileCommands::LoadSnapShots(carvelle_test::CurrentSession().file_chooser(),
                                           carvelle_test::CurrentSession().stored_files()));
  ASSERT_EQ(rig.asker.asked.size(), 1u);
  // What was expected in words first, the numbers after them.
  EXPECT_EQ(rig.asker.asked[0].text,
            "tiny.phtx_l was not loaded.\nIt is not a Zizirar I program library file: programs "
            "as Save Programs saves them were expected.\n(It holds 26 bytes, too few for one "
            "program.)");
}

TEST(FilesModule, SaveByKindTitlesAndEmptyData) {
  FileRig rig;
  // The banks start at patterns 0, 7, 14 and 21, so the same slot differs from bank to bank and a
  // mix-up of banks would change the file.
  for (int bank = 0; bank < 4; ++bank) FileRig::FillBank(bank, 7 * bank);
  const QString path = rig.Path("all.phtx_2");
  rig.dialogs.answers = {path};
  DataKindFiles::SaveKind(carvelle_test::CurrentSession().file_chooser(),
                          carvelle_test::CurrentSession().banks(), DataKindFiles::kAllBanksData);
  ASSERT_EQ(rig.dialogs.saved.size(), 1u);
  EXPECT_EQ(rig.dialogs.saved[0].title, "Save   Zizirar I All Banks Data");
  EXPECT_EQ(rig.dialogs.saved[0].filter, "Zizirar I All Banks Data (*.phtx_2)");
  // SaveKind was given no name to suggest, so the dialog's name field stays empty.
  EXPECT_TRUE(rig.dialogs.saved[0].suggested_name.isEmpty());
  // No save has completed yet in this test, so there is no remembered path to start from.
  EXPECT_TRUE(rig.dialogs.saved[0].start_path.isEmpty());
  // The file must be exactly the text that AllBanksFileText makes, so SaveKind adds nothing around
  // it.
  EXPECT_EQ(FileRig::ReadFile(path),
            FileLoading::AllBanksFileText(carvelle_test::CurrentSession().banks()));

  // Kinds without a source here open no dialog: a template window saves
  // its own list.
  DataKindFiles::SaveKind(carvelle_test::CurrentSession().file_chooser(),
                          carvelle_test::CurrentSession().banks(), DataKindFiles::kArpTemplates);
  // A number that is no known kind is ignored in the same way as a template kind: no dialog and no
  // crash.
  DataKindFiles::SaveKind(carvelle_test::CurrentSession().file_chooser(),
                          carvelle_test::CurrentSession().banks(), 99);
  // Still the one dialog of the first save. The SysEx save below therefore lands at index 1.
  EXPECT_EQ(rig.dialogs.saved.size(), 1u);

  // The four User banks as one SysEx file.
  rig.dialogs.answers = {rig.Path("all.syx")};
  DataKindFiles::SaveKind(carvelle_test::CurrentSession().file_chooser(),
                          carvelle_test::CurrentSession().banks(), DataKindFiles::kUserBanksSysex,
                          QString(), 98);
  EXPECT_EQ(rig.dialogs.saved[1].title, "Save   Raw Sysex Data");
  // Four banks of 128 dumps: 4 * 128 * 4690 = 2401280 bytes.
  EXPECT_EQ(FileRig::ReadFile(rig.Path("all.syx")).size(), 2401280);
}

TEST(FilesModule, LoadByKindReachesItsReceiverOnly) {
  FileRig rig;
  // No receiver, no dialog: the template kinds (a template window loads its
  // own list), kind 6 and the bank loader's SysEx without the bank loader,
  // the librarian's without a library.
  DataKindFiles::LoadKind(
      carvelle_test::CurrentSession().file_chooser(), carvelle_test::CurrentSession().bank_loader(),
      DataKindFiles::kUserBanksSysex, QString(), DataKindFiles::kOptionToLibrary);
  DataKindFiles::LoadKind(carvelle_test::CurrentSession().file_chooser(),
                          carvelle_test::CurrentSession().bank_loader(),
                          DataKindFiles::kFxTemplates);
  DataKindFiles::LoadKind(carvelle_test::CurrentSession().file_chooser(),
                          carvelle_test::CurrentSession().bank_loader(),
                          DataKindFiles::kLayerTemplates);
  DataKindFiles::LoadKind(carvelle_test::CurrentSession().file_chooser(),
                          carvelle_test::CurrentSession().bank_loader(),
                          DataKindFiles::kInstrumentTemplates);
  // From here until Connect() further down the bank loader has no receiver. The two loads that
  // follow depend on this; with a receiver they would open a dialog.
  rig.loader.Disconnect();
  DataKindFiles::LoadKind(carvelle_test::CurrentSession().file_chooser(),
                          carvelle_test::CurrentSession().bank_loader(),
                          DataKindFiles::kAllBanksData);
  DataKindFiles::LoadKind(
      carvelle_test::CurrentSession().file_chooser(), carvelle_test::CurrentSession().bank_loader(),
      DataKindFiles::kUserBanksSysex, QString(), DataKindFiles::kOptionToBankLoader);
  // LoadKind looks for a receiver before it opens the dialog, so none of the six calls above asked
  // for a path.
  EXPECT_TRUE(rig.dialogs.opened.empty());

  // The librarian's SysEx load needs no window: a file without programs
  // says so and leaves the library as it was.
  rig.dialogs.answers = {rig.WriteFile("none.syx", QByteArray::fromHex("F07E7F0601F7"))};
  const int library_size = carvelle_test::CurrentSession().library().CategorySize(0);
  // The same kind and option as the first call of this test; what makes the dialog open now is the
  // library and its signals passed at the end.
  DataKindFiles::LoadKind(
      carvelle_test::CurrentSession().file_chooser(), carvelle_test::CurrentSession().bank_loader(),
      DataKindFiles::kUserBanksSysex, QString(), DataKindFiles::kOptionToLibrary, 0,
      &carvelle_test::CurrentSession().library(),
      &carvelle_test::CurrentSession().library_signals());
  // The bank loader is still disconnected here, so the library path does not depend on it.
  ASSERT_EQ(rig.dialogs.opened.size(), 1u);
  EXPECT_EQ(rig.dialogs.opened[0].title, "Load Raw Sysex Data");
  EXPECT_EQ(rig.asker.Texts(),
            QStringList{"SysEx data: 1 message, not a program dump"});
  EXPECT_EQ(carvelle_test::CurrentSession().library().CategorySize(0), library_size);
  // Texts() returns every message logged so far, so the log is emptied to let the next check
  // compare with a single text.
  rig.asker.asked.clear();

  // A SysEx file with no program in it says so.
  rig.loader.Connect();
  // The same bytes as before, now sent down the bank loader's path, which has its own wording for
  // a file without programs.
  rig.dialogs.answers = {rig.WriteFile("other.syx", QByteArray::fromHex("F07E7F0601F7"))};
  DataKindFiles::LoadKind(
      carvelle_test::CurrentSession().file_chooser(), carvelle_test::CurrentSession().bank_loader(),
      DataKindFiles::kUserBanksSysex, QString(), DataKindFiles::kOptionToBankLoader);
  EXPECT_EQ(rig.dialogs.opened[1].title, "Load Raw Sysex Data");
  EXPECT_EQ(rig.asker.Texts(), QStringList{"No Zizirar I Programs Data found in this file!"});
  // The dialog opened and the file was read, but with no program found the connected receiver is
  // not called.
  EXPECT_EQ(rig.loader.calls, 0);
}

TEST(DropFile, EachKindByItsRule) {
  FileRig rig;
  EditBufferRig edit;
  // Bank 6 starts at pattern 600 and bank 7 at 700. The text of bank 7 is dropped on bank 6, so
  // each slot tells whether it was overwritten.
  FileRig::FillBank(6, 600);
  FileRig::FillBank(7, 700);
  QByteArray bank = FileLoading::ProgramBankFileText(carvelle_test::CurrentSession().banks(), 7);
  // Puts an edit dump in place of the third message. It is 4688 bytes against 4690, so later
  // messages move up by two bytes and have to be found by their F0 and F7, not by fixed offsets.
  // The count stays at 128, so the file is still accepted.
  bank.replace(2 * 4690, 4690, EditDumpOf(PatternProgram(1)));
  // The program of bank 6 before the drop (pattern 602), kept because this slot must survive.
  const QByteArray slot2 = carvelle_test::CurrentSession().banks()[6][2].Data();

  EXPECT_TRUE(FileCommands::LoadDroppedFile(
      carvelle_test::CurrentSession().banks(), carvelle_test::CurrentSession().edit_buffer(),
      carvelle_test::CurrentSession().questions(), carvelle_test::CurrentSession().bank_loader(),
      carvelle_test::CurrentSession().bank_signals(), carvelle_test::CurrentSession().output(),
      rig.WriteFile("b.phtx_b", bank), 0, "BankData", 6));
  // Pattern 700 is slot 0 of bank 7, now in bank 6: the bank given to the call decides, not the
  // one in the dumps.
  EXPECT_EQ(carvelle_test::CurrentSession().banks()[6][0].Data(), PatternProgram(700));
  // The message for slot 2 was no program dump, so the slot keeps its old program instead of being
  // cleared or filled by its neighbour.
  EXPECT_EQ(carvelle_test::CurrentSession().banks()[6][2].Data(), slot2);
  EXPECT_TRUE(edit.SentSysex().empty());  // nothing goes to the instrument

  // With "ProgEdit" as the target the dropped program goes to the edit buffer instead of a bank.
  EXPECT_TRUE(FileCommands::LoadDroppedFile(
      carvelle_test::CurrentSession().banks(), carvelle_test::CurrentSession().edit_buffer(),
      carvelle_test::CurrentSession().questions(), carvelle_test::CurrentSession().bank_loader(),
      carvelle_test::CurrentSession().bank_signals(), carvelle_test::CurrentSession().output(),
      rig.WriteFile("p.phtx_p", EditDumpOf(PatternProgram(9))), 0, "ProgEdit", 0));
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().program().Data(), PatternProgram(9));

  QByteArray damaged = FileLoading::ProgramBankFileText(carvelle_test::CurrentSession().banks(), 7);
  // A byte above 7F is not allowed inside a SysEx message. Offset 4690 * 100 + 50 lies in the
  // message with index 100, which the user is told about as message 101.
  damaged[4690 * 100 + 50] = char(0xFF);
  // Taken after the good drop, so it holds pattern 700 and not the 600 that the bank started with.
  const QByteArray before = carvelle_test::CurrentSession().banks()[6][0].Data();
  EXPECT_FALSE(FileCommands::LoadDroppedFile(
      carvelle_test::CurrentSession().banks(), carvelle_test::CurrentSession().edit_buffer(),
      carvelle_test::CurrentSession().questions(), carvelle_test::CurrentSession().bank_loader(),
      carvelle_test::CurrentSession().bank_signals(), carvelle_test::CurrentSession().output(),
      rig.WriteFile("bad.phtx_b", damaged), 0, "BankData", 6));
  // Nine bytes cannot hold a program in any accepted form, so the message gives the length and
  // nothing about the contents.
  EXPECT_FALSE(FileCommands::LoadDroppedFile(
      carvelle_test::CurrentSession().banks(), carvelle_test::CurrentSession().edit_buffer(),
      carvelle_test::CurrentSession().questions(), carvelle_test::CurrentSession().bank_loader(),
      carvelle_test::CurrentSession().bank_signals(), carvelle_test::CurrentSession().output(),
      rig.WriteFile("nine.phtx_p", "123456789"), 0, "ProgEdit", 0));
  // An empty path is refused without a message, which is why three refusals leave just two
  // messages below.
  EXPECT_FALSE(FileCommands::LoadDroppedFile(
      carvelle_test::CurrentSession().banks(), carvelle_test::CurrentSession().edit_buffer(),
      carvelle_test::CurrentSession().questions(), carvelle_test::CurrentSession().bank_loader(),
      carvelle_test::CurrentSession().bank_signals(), carvelle_test::CurrentSession().output(),
      QString(), 0, "ProgEdit", 0));
  EXPECT_EQ(carvelle_test::CurrentSession().banks()[6][0].Data(), before);
  ASSERT_EQ(rig.asker.asked.size(), 2u);
  EXPECT_TRUE(rig.asker.asked[0].text.contains("bad.phtx_b")) << rig.asker.asked[0].text.toStdString();
  EXPECT_TRUE(rig.asker.asked[0].text.contains("message 101")) << rig.asker.asked[0].text.toStdString();
  EXPECT_EQ(rig.asker.asked[1].text,
            "nine.phtx_p was not loaded.\nIt is too short for a Zizirar I file of programs.\n(It "
            "holds 9 bytes.)");
}
