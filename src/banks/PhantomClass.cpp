/*
 * Keeps program banks as raw bytes, and the bank on show also as unpacked programs. Selecting a
 * bank fills the programs from its bytes and lists them; storing the edit buffer updates both
 * forms, so they agree when the bank is selected again. The bound lists are optional for storing,
 * but selecting a bank needs the bank list.
 */
#include "banks/PhantomClass.h"

#include <cstring>

#include "model/Declaration_Module.h"
#include "model/Declaration_Module_Shell.h"
#include "model/ZZZZZ_MOKBox.h"
#include "model/ModuleState.h"

namespace FileH {

PhantomClass PhC;

}  // namespace FileH

namespace {

constexpr int kProgramBytes = 4096;

QStringList ProgramRow(int slot, const PX_program& program) {
  return {QStringLiteral("%1").arg(slot + 1, 3, 10, QLatin1Char('0')), program.Name(), program.Category()};
}

namespace {
const carvelle::ModuleState kState([] { FileH::PhC.Reset(); });
}  // namespace

}  // namespace

PhantomClass::PhantomClass() : PHAN_P(kPrograms) {}

// Reads the name from a freshly initialised program, so the comparison in EXE_AddCurrentProg
// follows whatever INITIALIZE sets.
QString PhantomClass::InitialisedName() {
  PX_program basic;
  basic.INITIALIZE();
  return basic.trimName();
}

void PhantomClass::populate(carvelle::PhantomListView* bank_list, carvelle::PhantomListView* program_list) {
  LIST_BANK = bank_list;
  LIST_PROG = program_list;
  if (LIST_BANK == nullptr || LIST_PROG == nullptr) return;
  LIST_BANK->ClearRows();
  for (size_t n = 0; n < BANKS.size(); ++n) {
    LIST_BANK->AddRow({QString::number(n + 1) + '.', BANKS[n].name});
  }
  // Kept aside while the bank selection is restored, so that Select_Bank can pick the same slot
  // again.
  const int remembered_slot = phan_PROG;
  if (phan_BANK >= 0 && phan_BANK < LIST_BANK->RowCount()) {
    LIST_BANK->SelectRow(phan_BANK);
  } else {
    LIST_BANK->SelectRow(-1);
    LIST_PROG->ClearRows();
  }
  if (LIST_BANK->SelectedRow() < 0 && LIST_BANK->RowCount() > 0) LIST_BANK->SelectRow(0);
  phan_PROG = remembered_slot;
  Select_Bank();
  if (LIST_BANK->SelectedRow() < 0) phan_PROG = -1;
}

void PhantomClass::Unbind(carvelle::PhantomListView* bank_list, carvelle::PhantomListView* program_list) {
  if (LIST_BANK == bank_list) LIST_BANK = nullptr;
  if (LIST_PROG == program_list) LIST_PROG = nullptr;
}

void PhantomClass::Select_Bank() {
  if (LIST_BANK == nullptr) return;
  const int bank = LIST_BANK->SelectedRow();
  if (bank < 0 || bank >= static_cast<int>(BANKS.size())) return;
  phan_BANK = bank;
  const QByteArray& data = BANKS[static_cast<size_t>(bank)].data;
  if (data.size() != kBankBytes) return;
  // Slot 2, for example, is read from the 4096 bytes starting at 8192.
  for (int s = 0; s < kPrograms; ++s) {
    (void)PHAN_P[static_cast<size_t>(s)].SetData(data.mid(s * kProgramBytes, kProgramBytes));
  }
  ListPrograms();
}

void PhantomClass::ListPrograms() {
  if (LIST_PROG == nullptr) return;
  LIST_PROG->ClearRows();
  for (int s = 0; s < kPrograms; ++s) LIST_PROG->AddRow(ProgramRow(s, PHAN_P[static_cast<size_t>(s)]));
  if (phan_PROG >= 0 && phan_PROG < kPrograms) {
    LIST_PROG->SelectRow(phan_PROG);
  } else {
    LIST_PROG->SelectRow(-1);
  }
  // The list has the last word: the slot it really selected is taken over, or -1 when there is
  // none.
  phan_PROG = LIST_PROG->SelectedRow();
}

// The checks run from the general to the particular: store active, banks present, slot selected,
// replacement agreed. The edit buffer's name and category are touched only after all of them, so a
// refusal leaves it as it was.
bool PhantomClass::EXE_AddCurrentProg(const QString& name, int category, bool ask) {
  if (!ACTIVE) return false;
  if (BANKS.empty()) {
    if (ask) ZZZZZ::MOKBox(QStringLiteral("No banks avaiable!"), false, true, false);
    return false;
  }
  const bool selected = phan_BANK >= 0 && phan_BANK < static_cast<int>(BANKS.size()) && phan_PROG >= 0 &&
                        phan_PROG < kPrograms;
  if (!selected) {
    if (ask) ZZZZZ::MOKBox(QStringLiteral("Select program destination."), false, true, false);
    return false;
  }
  QByteArray& data = BANKS[static_cast<size_t>(phan_BANK)].data;
  // Gives the bank its full length so that the copy below stays inside it: slot 127 starts at
  // 520192 and ends exactly at 524288, which is kBankBytes.
  if (data.size() != kBankBytes) data = QByteArray(kBankBytes, '\0');
  PX_program& slot = PHAN_P[static_cast<size_t>(phan_PROG)];
  if (slot.OK() && slot.trimName() != InitialisedName()) {
    const QString label = Declaration_Module::FormatPrg(-1, phan_PROG);
    if (!ZZZZZ::AskYesNo("Replace " + label + "  " + slot.trimName() + "?")) return false;
  }
  PX_program& edit = Declaration_Module::EVL_EDIT;
  edit.SetNameA(name);
  // Keeps the low byte only: 260 would become 4.
  edit.SetCat(category & 0xFF);
  slot.CopyFrom(edit);
  // Copied after the name and category were set, so the bank's bytes carry them too.
  std::memcpy(data.data() + static_cast<qsizetype>(phan_PROG) * kProgramBytes, edit.DATA.data(), kProgramBytes);
  // The bound list may be missing or hold fewer rows; the program is stored either way.
  if (LIST_PROG != nullptr && phan_PROG < LIST_PROG->RowCount()) {
    LIST_PROG->SetRow(phan_PROG, ProgramRow(phan_PROG, slot));
    LIST_PROG->SelectRow(phan_PROG);
  }
  return true;
}

void PhantomClass::Reset() {
  BANKS.clear();
  PHAN_P.assign(kPrograms, PX_program());
  WRITE_TYPE = false;
  ACTIVE = false;
  phan_BANK = -1;
  phan_PROG = -1;
  LIST_BANK = nullptr;
  LIST_PROG = nullptr;
}
