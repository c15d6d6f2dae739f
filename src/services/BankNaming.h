#pragma once

#include <QString>

#include "model/BankNames.h"

namespace EditorMemory {
class ProgramBanks;
}

// The names of banks, slots and program ranges that many windows show.
namespace BankNaming {

// The instrument's name in dialog titles, menu texts and suggested file
// names.
inline constexpr const char* kSynthName = carvelle::kSynthName;

// The forms of a bank's name. b <= 3 is a User bank, b >= 8 an Add-on bank,
// anything else a Factory bank; numbers are written without leading zeros.
//   Short:   "U1" .. "U4", "F1" .. "F4", "A1" .. "A4"
//   Long:    "Bank User 1", "Bank Factory 1", "Bank Add-on 1"
//   Buttons: "U-1", "F-1", "A-1"
QString BankNameShort(int b);
QString BankNameLong(int b);
QString BankNameButtons(int b);
// BankNameShort, "  P ", then slot p itself (from 0): "F1  P 127".
QString BankProgNameShort(int b, int p);
QString FormatBankProg(int b, int p);

// "U-1", "F-2", "A-4": the label of a bank's button, as BankNameButtons.
QString GetBankName(int bank);
// "Zizirar I Bank U1": the suggested name of a saved bank file (kSynthName,
// " Bank ", BankNameShort).
QString GetSynthBankName(int bank);

// The text naming slots first..last of one bank of `banks`: one slot gives
// its label, two blanks and its trimmed name; two neighbours are joined by " and ", a
// longer range by "... to ". A negative bank or slot counts as 0, a slot
// above 127 as 127 and a bank above 11 as 11.
QString StringProgramRange(const EditorMemory::ProgramBanks& banks, int first_bank, int first_slot,
                           int last_bank, int last_slot);

}  // namespace BankNaming
