/*
 * Writes the edit buffer to a stored program slot under a new name and category, asking first when
 * the slot already holds a valid program. After the write the slot becomes the current program.
 */
#include "banks/WriteSlots.h"

#include "model/Declaration_Module.h"
#include "model/Declaration_Module_Shell.h"
#include "model/ProgramViews.h"
#include "model/Program_Module.h"
#include "model/ZZZZZ.h"
#include "model/ZZZZZ_MOKBox.h"

namespace carvelle {
namespace {

constexpr int kLastWritableBank = 7;
constexpr int kLastSlot = 127;

// The written slot becomes the current program; the instrument already
// holds it, so nothing is sent.
void SelectWrittenSlot(int bank, int slot) {
  Program_Module::Cur_SBn = bank;
  Program_Module::Cur_SPr = slot;
  PX_program& edit = Declaration_Module::EVL_EDIT;
  // Reads the stored slot back, so this must run after the write.
  edit.CopyFrom(Declaration_Module::PX_PROG[static_cast<size_t>(bank)][static_cast<size_t>(slot)]);
  edit.Display_Sound();
}

}  // namespace

bool WriteEditBufferToSlot(const QString& name, int category, int bank, int slot) {
  // Bank 7 and slot 127 pass; bank 8 or slot 128 returns false before PX_PROG is indexed.
  if (bank < 0 || bank > kLastWritableBank || slot < 0 || slot > kLastSlot) return false;
  const PX_program& stored = Declaration_Module::PX_PROG[static_cast<size_t>(bank)][static_cast<size_t>(slot)];
  if (stored.OK()) {
    const QString question =
        "Replace " + Declaration_Module::FormatPrg(bank, slot) + "  " + stored.trimName() + "?";
    if (!ZZZZZ::AskYesNo(question)) return false;
  }
  // The edit buffer is first touched here, so a refused question leaves its name and category
  // alone.
  PX_program& edit = Declaration_Module::EVL_EDIT;
  edit.SetNameA(name);
  edit.SetCat(category & 0xFF);
  ZZZZZ::Send_Write_Program(edit, bank, slot, true);
  SelectWrittenSlot(bank, slot);
  return true;
}

}  // namespace carvelle
