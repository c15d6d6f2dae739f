/*
 * Puts the edited program into a bank slot in a fixed order: check the range, ask before
 * replacing, set name and category, send and store, then refresh the lists and select the slot.
 * Both refusals come before the first change, and no later step returns early.
 */
#include "services/WriteSlots.h"

#include "midi/ProgramSelection.h"
#include "model/BankNames.h"
#include "model/EditBuffer.h"
#include "model/ProgramBanks.h"
#include "model/Question.h"
#include "services/ProgramListViews.h"
#include "services/ProgramMessages.h"

namespace carvelle {
namespace {

constexpr int kLastWritableBank = 7;
constexpr int kLastSlot = 127;

}  // namespace

bool WriteEditBufferToSlot(EditorMemory::ProgramBanks& banks, EditBuffer& edit_buffer,
                           Questions& questions, MidiOutput& output, ProgramSelection& selection,
                           BankListSignals& bank_lists, const QString& name, int category, int bank,
                           int slot) {
  if (bank < 0 || bank > kLastWritableBank || slot < 0 || slot > kLastSlot) return false;
  const ProgramRecord& stored = banks[static_cast<size_t>(bank)][static_cast<size_t>(slot)];
  if (stored.OK()) {
    const QString question =
        "Replace " + carvelle::FormatPrg(bank, slot) + "  " + stored.TrimName() + "?";
    if (questions.Ask({question, carvelle::Choices::kYesNo}) != carvelle::Answer::kYes)
      return false;
  }
  // A reference, not a copy: the name and category change the live edit buffer, and they must be
  // set before SendWriteProgram so that it works with the new values.
  ProgramRecord& edit = edit_buffer.program();
  edit.SetNameA(name);
  // Keeps the low byte only: 256 becomes 0 and -1 becomes 255.
  edit.SetCat(category & 0xFF);
  ProgramMessages::SendWriteProgram(banks, edit_buffer.undo_history(), output, edit, bank, slot,
                                    &bank_lists);
  ProgramListViews::UpdateProgramBanks(bank_lists, bank);
  // The instrument already holds the slot: selecting it sends nothing.
  ProgramListViews::SelectBankProgram(banks, edit_buffer, output, selection, bank_lists, bank, slot,
                                      false);
  edit.DisplaySound();
  return true;
}

}  // namespace carvelle
