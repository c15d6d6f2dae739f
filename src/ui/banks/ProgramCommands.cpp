#include "ui/banks/ProgramCommands.h"

#include "io/ResourceFiles.h"
#include "model/Declaration_Module.h"
#include "model/PX_program.h"
#include "model/Question.h"
#include "services/Add_MIDI_Module.h"
#include "services/Bank_Module.h"
#include "services/Declaration_Module_Shell.h"
#include "services/File_Manager.h"
#include "services/InstrumentCheck.h"
#include "services/NewLibrary_Module.h"
#include "services/Program_Module.h"
#include "services/ZZZZZ.h"
#include "ui/widgets/renwin.h"

namespace carvelle {

namespace {

bool IsStoredSlot(int bank, int slot) {
  return bank >= 0 && slot >= 0 && static_cast<size_t>(bank) < Declaration_Module::State().PX_PROG.size() &&
         static_cast<size_t>(slot) < Declaration_Module::State().PX_PROG[static_cast<size_t>(bank)].size();
}

const PX_program& Stored(int bank, int slot) {
  return Declaration_Module::State().PX_PROG[static_cast<size_t>(bank)][static_cast<size_t>(slot)];
}

void InitializeSlot(int bank, int slot) {
  if (!IsStoredSlot(bank, slot) || Bank_Module::IsAddOnBank(bank) || bank >= kBankCount) return;
  // The slot's program is lost in the editor and the instrument: ask.
  const QString question = QStringLiteral("Initialize ") + Declaration_Module::FormatPrg(bank, slot) + " " +
                           Stored(bank, slot).trimName() + "?";
  if (Ask({question, Choices::kYesNo}) != Answer::kYes) return;
  PX_program fresh;
  fresh.INITIALIZE(BasicProgramA());
  if (!fresh.OK()) return;
  ZZZZZ::WriteOrStoreProgram(fresh, bank, slot);
  TellIfNotWritten(Declaration_Module::FormatPrg(bank, slot), QStringLiteral("an initialized program"));
}

void SaveSlot(int bank, int slot) {
  if (!IsStoredSlot(bank, slot)) return;
  // One save offers the raw program and then its edit-buffer dump.
  const PX_program& stored = Stored(bank, slot);
  (void)File_Manager::SaveSingleProgramAs(stored.getData(), stored.trimName());
  (void)File_Manager::SaveSingleProgramAs(ZZZZZ::FormatPxProgramEdit(stored), stored.trimName());
}

void SendBasicProgram() {
  PX_program fresh;
  fresh.INITIALIZE(BasicProgramA());
  if (fresh.OK()) Declaration_Module::State().EVL_EDIT.SendEditProgram(fresh, true);
}

void SendCurrentSlot() {
  if (!IsStoredSlot(Program_Module::State().Cur_SBn, Program_Module::State().Cur_SPr)) return;
  const PX_program& current = Stored(Program_Module::State().Cur_SBn, Program_Module::State().Cur_SPr);
  if (current.OK()) Declaration_Module::State().EVL_EDIT.SendEditProgram(current, true);
}

}  // namespace

void RunProgramCommand(const ProgramRequest& request) {
  const int bank = request.bank;
  const int slot = request.slot;
  switch (request.command) {
    case ProgramCommand::kCopySlot:
      if (IsStoredSlot(bank, slot)) NewLibrary_Module::State().PLIB.CopyAddOneProgram(Stored(bank, slot), true);
      return;
    case ProgramCommand::kCopyEditBuffer:
      NewLibrary_Module::State().PLIB.CopyAddEditProgram();
      return;
    case ProgramCommand::kPasteToEditBuffer:
      NewLibrary_Module::State().PLIB.CopyPasteToEdit();
      return;
    case ProgramCommand::kPasteToSlot:
      NewLibrary_Module::State().PLIB.CopyPasteToBank(bank, slot);
      return;
    case ProgramCommand::kSaveSlot:
      SaveSlot(bank, slot);
      return;
    case ProgramCommand::kLoadIntoSlot:
      if (IsStoredSlot(bank, slot)) (void)File_Manager::LoadRomProgramAs(QString(), bank, slot);
      return;
    case ProgramCommand::kInitializeSlot:
      InitializeSlot(bank, slot);
      return;
    case ProgramCommand::kRenameSlot:
      if (IsStoredSlot(bank, slot) && bank < kBankCount) {
        renwin::Get()->SetRename(Stored(bank, slot), bank, slot, QStringLiteral("BN"));
      }
      return;
    case ProgramCommand::kSaveEditBuffer:
      Add_MIDI_Module::ReqDumpToSAVE();
      return;
    case ProgramCommand::kLoadIntoEditBuffer:
      (void)File_Manager::LoadRamProgramAs();
      return;
    case ProgramCommand::kSendBasicProgram:
      SendBasicProgram();
      return;
    case ProgramCommand::kSendCurrentSlot:
      SendCurrentSlot();
      return;
  }
}

void RunProgramCommands(const CommandMessage& message) {
  if (const auto* request = std::get_if<ProgramRequest>(&message)) RunProgramCommand(*request);
}

}  // namespace carvelle
