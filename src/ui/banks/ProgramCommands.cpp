/*
 * Carries out program commands by passing each to the clipboard, the file commands, the rename
 * dialog, the edit buffer or a small helper here. Slots are read from the stored banks of the
 * write queue by reference, so the commands work on the queue's own data and not on a copy. The
 * helpers check bank and slot before they index those banks. RunProgramCommands unwraps a general
 * message first and passes on only the program requests.
 */
#include "ui/banks/ProgramCommands.h"

#include "io/ResourceFiles.h"
#include "midi/ProgramSelection.h"
#include "model/BankNames.h"
#include "model/EditBuffer.h"
#include "model/ProgramBanks.h"
#include "model/ProgramRecord.h"
#include "model/Question.h"
#include "services/EditBufferRequests.h"
#include "services/FileCommands.h"
#include "services/InstrumentCheck.h"
#include "services/ProgramExchange.h"
#include "services/ProgramLibrary.h"
#include "services/ProgramMessages.h"
#include "services/ProgramWriteQueue.h"
#include "ui/widgets/RenameDialog.h"

namespace carvelle {

namespace {

// A slot the stored banks have room for.
bool IsStoredSlot(int bank, int slot) {
  // Both ends are checked because Stored converts the numbers to unsigned: a bank of -1 would
  // become a huge index.
  return bank >= 0 && slot >= 0 && bank < EditorMemory::kBankRows &&
         slot < EditorMemory::kBankColumns;
}

// Checks no range itself, so callers must have passed IsStoredSlot first. The result refers to the
// slot in place, so a later write to the slot shows through it.
const ProgramRecord& Stored(const EditorMemory::ProgramBanks& banks, int bank, int slot) {
  return banks[static_cast<size_t>(bank)][static_cast<size_t>(slot)];
}

// Replaces a stored program with the basic program, in the order check, ask, build, write, report.
// Each of the first three steps can end the command with the slot unchanged.
void InitializeSlot(EditorMemory::ProgramBanks& banks, UndoHistory& undo, Questions& questions,
                    MidiOutput& output, carvelle::ResourceFiles::Files& files,
                    BankListSignals& bank_lists, int bank, int slot) {
  // Having room in the stored banks is not enough: Add On banks and banks from kBankCount on are
  // refused before the user is asked.
  if (!IsStoredSlot(bank, slot) || ProgramExchange::IsAddOnBank(bank) || bank >= kBankCount) return;
  // The slot's program is lost in the editor and the instrument: ask.
  const QString question = QStringLiteral("Initialize ") + carvelle::FormatPrg(bank, slot) + " " +
                           Stored(banks, bank, slot).TrimName() + "?";
  // Every answer other than yes, whichever way the question was closed, leaves the slot as it is.
  if (questions.Ask({question, Choices::kYesNo}) != Answer::kYes) return;
  ProgramRecord fresh;
  fresh.InitializeFrom(BasicProgramA(files));
  // A basic program that could not be read properly must not replace the stored one.
  if (!fresh.OK()) return;
  ProgramMessages::WriteOrStoreProgram(banks, undo, bank_lists, output, fresh, bank, slot);
  // Comes after the write, since it reports on how the write went.
  TellIfNotWritten(questions, output, carvelle::FormatPrg(bank, slot),
                   QStringLiteral("an initialized program"));
}

// The results of both saves are ignored, so cancelling the first still brings up the second. Both
// offer the trimmed program name as the file name.
void SaveSlot(FileChooser::Chooser& chooser, const EditorMemory::ProgramBanks& banks, int bank,
              int slot) {
  if (!IsStoredSlot(bank, slot)) return;
  // One save offers the raw program and then its edit-buffer dump.
  const ProgramRecord& stored = Stored(banks, bank, slot);
  (void)FileCommands::SaveSingleProgramAs(chooser, stored.Data(), stored.TrimName());
  (void)FileCommands::SaveSingleProgramAs(chooser, ProgramMessages::FormatPxProgramEdit(stored),
                                          stored.TrimName());
}

// Puts the basic program into the edit buffer. Unlike InitializeSlot it asks no question here and
// writes no slot; a basic program that is not OK is not sent.
void SendBasicProgram(ProgramRecord& edit, carvelle::ResourceFiles::Files& files) {
  ProgramRecord fresh;
  fresh.InitializeFrom(BasicProgramA(files));
  if (fresh.OK()) edit.SendEditProgram(fresh, true);
}

// Sends the selected slot's program together with its bank and slot numbers, which
// SendBasicProgram has no use for. A selection outside the stored banks, or a slot without a valid
// program, sends nothing.
void SendCurrentSlot(ProgramRecord& edit, const EditorMemory::ProgramBanks& banks,
                     const ProgramSelection& selection) {
  if (!IsStoredSlot(selection.current_bank, selection.current_program)) return;
  const ProgramRecord& current = Stored(banks, selection.current_bank, selection.current_program);
  if (current.OK())
    edit.SendStoredProgram(current, selection.current_bank, selection.current_program);
}

}  // namespace

void RunProgramCommand(FileChooser::Chooser& chooser, ResourceFiles::Files& files, EditBuffer& edit,
                       EditBufferRequests& requests, ProgramLibrary& library,
                       ProgramWriteQueue& queue, BankListSignals& bank_lists,
                       const ProgramSelection& selection, const ProgramRequest& request) {
  const int bank = request.bank;
  const int slot = request.slot;
  EditorMemory::ProgramBanks& banks = queue.stored_banks();
  // There is no default branch, so a compiler can warn when a new command is added without a case
  // here.
  switch (request.command) {
    case ProgramCommand::kCopySlot:
      if (IsStoredSlot(bank, slot)) library.CopyAddOneProgram(Stored(banks, bank, slot), true);
      return;
    // No program is passed along: the instrument's edit buffer has to be requested, so the copy
    // depends on its reply. Saving the edit buffer below works the same way.
    case ProgramCommand::kCopyEditBuffer:
      library.CopyAddEditProgram(requests);
      return;
    case ProgramCommand::kPasteToEditBuffer:
      library.CopyPasteToEdit(edit.program());
      return;
    case ProgramCommand::kPasteToSlot:
      library.CopyPasteToBank(queue, bank_lists, bank, slot);
      return;
    case ProgramCommand::kSaveSlot:
      SaveSlot(chooser, banks, bank, slot);
      return;
    case ProgramCommand::kLoadIntoSlot:
      // The target slot is checked before the load starts, so an impossible slot brings up no file
      // dialog.
      if (IsStoredSlot(bank, slot))
        (void)FileCommands::LoadRomProgramAs(chooser, banks, edit, bank_lists, queue.output(),
                                             QString(), bank, slot);
      return;
    case ProgramCommand::kInitializeSlot:
      InitializeSlot(banks, edit.undo_history(), chooser.questions(), queue.output(), files,
                     bank_lists, bank, slot);
      return;
    case ProgramCommand::kRenameSlot:
      // Renaming has the same upper bank limit as initializing, while copying and saving need only
      // a slot that exists in the stored banks.
      if (IsStoredSlot(bank, slot) && bank < kBankCount) {
        RenameDialog::Get(chooser.questions(), library.category_names)
            ->SetRenameStored(banks, edit.undo_history(), bank_lists, queue.output(),
                              Stored(banks, bank, slot), bank, slot);
      }
      return;
    case ProgramCommand::kSaveEditBuffer:
      requests.ReqDumpToSAVE();
      return;
    case ProgramCommand::kLoadIntoEditBuffer:
      (void)FileCommands::LoadRamProgramAs(chooser, banks, edit, queue.output());
      return;
    case ProgramCommand::kSendBasicProgram:
      SendBasicProgram(edit.program(), files);
      return;
    case ProgramCommand::kSendCurrentSlot:
      SendCurrentSlot(edit.program(), banks, selection);
      return;
  }
}

void RunProgramCommands(FileChooser::Chooser& chooser, ResourceFiles::Files& files,
                        EditBuffer& edit, EditBufferRequests& requests, ProgramLibrary& library,
                        ProgramWriteQueue& queue, BankListSignals& bank_lists,
                        const ProgramSelection& selection, const CommandMessage& message) {
  // get_if gives null when the message holds another kind of command, and such a message is
  // dropped.
  if (const auto* request = std::get_if<ProgramRequest>(&message))
    RunProgramCommand(chooser, files, edit, requests, library, queue, bank_lists, selection,
                      *request);
}

}  // namespace carvelle
