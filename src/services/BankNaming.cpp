/*
 * Gives bank numbers their various written forms by choosing a BankNameForm, and builds the text
 * for a range of programs. Nothing is stored here; only StringProgramRange looks at programs, and
 * it limits its arguments before EndText uses them as indices.
 */
#include "services/BankNaming.h"

#include <algorithm>

#include "model/ProgramBanks.h"

namespace BankNaming {
namespace {

constexpr int kLastStoredBank = 11;
constexpr int kLastSlot = 127;

// Indexes without a check, so bank and slot must already be within range.
QString EndText(const EditorMemory::ProgramBanks& banks, int bank, int slot) {
  return carvelle::FormatPrg(bank, slot) + "  " +
         banks[static_cast<size_t>(bank)][static_cast<size_t>(slot)].TrimName();
}

}  // namespace

QString BankNameShort(int b) { return carvelle::BankName(b, carvelle::BankNameForm::kFileTag); }
QString BankNameLong(int b) { return carvelle::BankName(b, carvelle::BankNameForm::kName); }
QString BankNameButtons(int b) { return carvelle::BankName(b, carvelle::BankNameForm::kLabel); }

QString BankProgNameShort(int b, int p) { return BankNameShort(b) + "  P " + QString::number(p); }
QString FormatBankProg(int b, int p) { return BankProgNameShort(b, p); }

QString GetBankName(int bank) { return carvelle::BankName(bank, carvelle::BankNameForm::kLabel); }

QString GetSynthBankName(int bank) {
  return carvelle::BankName(bank, carvelle::BankNameForm::kSynthFile);
}

QString StringProgramRange(const EditorMemory::ProgramBanks& banks, int first_bank, int first_slot,
                           int last_bank, int last_slot) {
  // Limiting comes before the comparison below, so slots 127 and 130 of one bank both become 127
  // and give a single label.
  auto bank_of = [](int bank) { return std::clamp(bank, 0, kLastStoredBank); };
  auto slot_of = [](int slot) { return std::clamp(slot, 0, kLastSlot); };
  first_bank = bank_of(first_bank);
  last_bank = bank_of(last_bank);
  first_slot = slot_of(first_slot);
  last_slot = slot_of(last_slot);
  const QString first = EndText(banks, first_bank, first_slot);
  if (first_bank == last_bank && first_slot == last_slot) return first;
  const QString last = EndText(banks, last_bank, last_slot).trimmed();
  // Slots 4 and 5 are joined by " and ", slots 4 and 6 by "... to ".
  const QString joint =
      last_slot == first_slot + 1 ? QStringLiteral(" and ") : QStringLiteral("... to ");
  // Trimming removes the blanks that an empty program name would leave before the joint.
  return first.trimmed() + joint + last;
}

}  // namespace BankNaming
