#pragma once

#include <QString>

#include <array>
#include <memory>

#include "banks/BankClass.h"

// The bank loader's staging banks and the names of transfer destinations.
namespace Transmit_Support {

// Slot b holds the bank the loader staged for bank b (0..11), or nothing.
// Slot 12 is never filled. Bank writes of the editor's banks never touch
// these: each transfer builds bank objects of its own.
inline constexpr int kBankSlots = 13;
extern std::array<std::unique_ptr<BankClass>, kBankSlots> P5_Bank;

// "Bank User 1".."Bank User 4", "Bank Factory 1".., "Bank Addon 1"..; a
// negative bank gives the User form, a bank above 11 the Add-on form.
QString get_BankDest_Format(int bank);
// "U-1", "F-2", "A-4"; ranges as above.
QString get_BankDest_Format_sm(int bank);
// "Bank U: 1", "Bank F: 2", "Bank A: 4"; ranges as above.
QString get_BankDest_Format_Ext(int bank);

// Empties every slot (tests).
void Reset();

}  // namespace Transmit_Support
