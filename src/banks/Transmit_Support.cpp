/*
 * Sorts programs read from files into twelve staging banks. One loader takes single program dumps
 * that carry their own bank and slot, the other takes raw bytes of whole banks placed from a given
 * first bank. Both start with fresh staging, so a load replaces the one before, and both return
 * how much they left out.
 */
#include "banks/Transmit_Support.h"

#include "files/Ulm_FileL_Module.h"
#include "model/BankNames.h"
#include "model/ModuleState.h"
#include "model/ProgramFormat.h"
#include "model/Ulm_Zip.h"

namespace Transmit_Support {

std::array<std::unique_ptr<BankClass>, kBankSlots> P5_Bank;

QString get_BankDest_Format(int bank) {
  return carvelle::BankName(bank, carvelle::BankNameForm::kWords);
}

QString get_BankDest_Format_sm(int bank) {
  return carvelle::BankName(bank, carvelle::BankNameForm::kLetterDash);
}

QString get_BankDest_Format_Ext(int bank) {
  return carvelle::BankName(bank, carvelle::BankNameForm::kLetterColon);
}

namespace {

// DO NOT CHANGE: the staging banks and a whole bank's bytes.
constexpr int kStagingBanks = 12;
constexpr int kPrograms = 128;
constexpr qsizetype kBankBytes = qsizetype{kPrograms} * carvelle::kProgramSize;
constexpr qsizetype kProgramDumpSize = 4690;

void NewStaging() {
  for (int i = 0; i < kStagingBanks; ++i)
    P5_Bank[static_cast<size_t>(i)] = std::make_unique<BankClass>(i);
}

// The bank and slot must be in range and the staging built. Bytes that SetData refuses leave the
// bank's count and OK mark unchanged.
void Place(int bank, int slot, const QByteArray& bytes) {
  BankClass& staged = *P5_Bank[static_cast<size_t>(bank)];
  if (!staged.PRG[static_cast<size_t>(slot)].SetData(bytes)) return;
  staged.Bank_OK = true;
  ++staged.NumberOfProg;
}

}  // namespace

int LoadSysexColection() {
  NewStaging();
  int skipped = 0;
  for (const QByteArray& message : Ulm_FileL_Module::SysexCol) {
    // The bank and slot bytes index the staging: nothing from a file is
    // used as an index before it was checked.
    if (message.size() != kProgramDumpSize || !carvelle::CheckDump(message).ok()) {
      ++skipped;
      continue;
    }
    // The cast matters where char is signed: a byte of 200 would read as -56 and pass the
    // upper-limit check below.
    const int bank = static_cast<uint8_t>(message[4]);
    const int slot = static_cast<uint8_t>(message[5]);
    const QByteArray bytes = Ulm_Zip::UnPackData(message);
    if (bank >= kStagingBanks || slot >= kPrograms || bytes.size() != carvelle::kProgramSize) {
      ++skipped;
      continue;
    }
    Place(bank, slot, bytes);
  }
  return skipped;
}

int LoadBankColection(const QByteArray& data, int first_slot) {
  NewStaging();
  // The division drops an incomplete bank at the end, which is not counted as skipped: two and a
  // half banks give 2.
  const int whole_banks = static_cast<int>(data.size() / kBankBytes);
  int skipped = 0;
  for (int j = 0; j < whole_banks; ++j) {
    // With first_slot 10 and three whole banks, banks 10 and 11 are filled and the third is
    // skipped. The result counts banks here, not programs.
    const int bank = first_slot + j;
    if (bank < 0 || bank >= kStagingBanks) {
      ++skipped;
      continue;
    }
    for (int k = 0; k < kPrograms; ++k) {
      Place(
          bank, k,
          data.mid(j * kBankBytes + qsizetype{k} * carvelle::kProgramSize, carvelle::kProgramSize));
    }
  }
  return skipped;
}

void Reset() {
  for (auto& slot : P5_Bank) slot.reset();
}

namespace {
const carvelle::ModuleState kState(&Reset);
}  // namespace

}  // namespace Transmit_Support
