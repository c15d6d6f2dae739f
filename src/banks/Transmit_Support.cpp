#include "banks/Transmit_Support.h"

#include "model/BankNames.h"
#include "model/ModuleState.h"

namespace Transmit_Support {

std::array<std::unique_ptr<BankClass>, kBankSlots> P5_Bank;

QString get_BankDest_Format(int bank) { return carvelle::BankName(bank, carvelle::BankNameForm::kWords); }

QString get_BankDest_Format_sm(int bank) {
  return carvelle::BankName(bank, carvelle::BankNameForm::kLetterDash);
}

QString get_BankDest_Format_Ext(int bank) {
  return carvelle::BankName(bank, carvelle::BankNameForm::kLetterColon);
}

void Reset() {
  for (auto& slot : P5_Bank) slot.reset();
}

namespace {
const carvelle::ModuleState kState(&Reset);
}  // namespace

}  // namespace Transmit_Support
