#include "services/TransferStaging.h"

#include <bitset>

#include "format/ProgramFormat.h"
#include "format/SevenBitPacking.h"
#include "model/BankNames.h"

namespace TransferStaging {

QString BankLongName(int bank) { return carvelle::BankName(bank, carvelle::BankNameForm::kName); }

QString BankShortName(int bank) { return carvelle::BankName(bank, carvelle::BankNameForm::kLabel); }

QString BankCaption(int bank) { return carvelle::BankName(bank, carvelle::BankNameForm::kLabel); }

namespace {

// DO NOT CHANGE: the staging banks and a whole bank's bytes.
constexpr int kPrograms = kStagingPrograms;
constexpr qsizetype kBankBytes = qsizetype{kPrograms} * carvelle::kProgramSize;
constexpr qsizetype kProgramDumpSize = carvelle::kProgramDumpSize;

}  // namespace

// Starts a load: every slot 0..11 gets an empty bank object for its bank;
// returns the programs the earlier load placed. The objects of an earlier
// load are kept rather than built anew (twelve banks of 128 programs are
// six megabytes, and building them on every load cost more than reading
// the file); EndStaging empties the programs the new load did not place
// again.
StagingBanks::Placements StagingBanks::BeginStaging() {
  const Placements earlier = placed_;
  placed_.reset();
  for (int i = 0; i < kStagingBanks; ++i) {
    std::unique_ptr<OutgoingBank>& slot = staged_banks[static_cast<size_t>(i)];
    if (slot == nullptr || slot.get() != built_[static_cast<size_t>(i)]) {
      slot = std::make_unique<OutgoingBank>(i);
      built_[static_cast<size_t>(i)] = slot.get();
      continue;
    }
    OutgoingBank& bank = *slot;
    bank.bank_index = i;
    bank.destination_bank = 0;
    bank.next_program = 0;
    bank.program_count = 0;
    bank.has_program = false;
  }
  return earlier;
}

void StagingBanks::EndStaging(const Placements& earlier) {
  const Placements stale = earlier & ~placed_;
  if (stale.none()) return;
  const ProgramRecord empty;
  for (size_t k = 0; k < stale.size(); ++k) {
    if (stale[k]) staged_banks[k / kPrograms]->programs[k % kPrograms] = empty;
  }
}

void StagingBanks::Placed(int bank, int slot) {
  OutgoingBank& staged = *staged_banks[static_cast<size_t>(bank)];
  staged.has_program = true;
  ++staged.program_count;
  placed_.set(static_cast<size_t>(bank) * kPrograms + static_cast<size_t>(slot));
}

ProgramRecord& StagingBanks::Slot(int bank, int slot) {
  return staged_banks[static_cast<size_t>(bank)]->programs[static_cast<size_t>(slot)];
}

int StagingBanks::LoadSysexColection(const QList<QByteArray>& messages) {
  const auto earlier = BeginStaging();
  int skipped = 0;
  for (const QByteArray& message : messages) {
    // The bank and slot bytes index the staging: they are checked before
    // they are used. SetSysexData then accepts only a whole, well-formed
    // program dump (header, message number, data bytes, end byte) and
    // changes nothing otherwise, so that is the one check of the rest;
    // the file side may have checked the same bytes before, but this
    // reader stays safe on its own.
    if (message.size() != kProgramDumpSize) {
      ++skipped;
      continue;
    }
    const int bank = static_cast<uint8_t>(message[4]);
    const int slot = static_cast<uint8_t>(message[5]);
    if (bank >= kStagingBanks || slot >= kPrograms || !Slot(bank, slot).SetSysexData(message)) {
      ++skipped;
      continue;
    }
    Placed(bank, slot);
  }
  EndStaging(earlier);
  return skipped;
}

int StagingBanks::LoadBankColection(const QByteArray& data, int first_slot) {
  const auto earlier = BeginStaging();
  const int whole_banks = static_cast<int>(data.size() / kBankBytes);
  int skipped = 0;
  for (int j = 0; j < whole_banks; ++j) {
    const int bank = first_slot + j;
    if (bank < 0 || bank >= kStagingBanks) {
      ++skipped;
      continue;
    }
    for (int k = 0; k < kPrograms; ++k) {
      const QByteArray bytes =
          data.mid(j * kBankBytes + qsizetype{k} * carvelle::kProgramSize, carvelle::kProgramSize);
      if (Slot(bank, k).SetData(bytes)) Placed(bank, k);
    }
  }
  EndStaging(earlier);
  return skipped;
}

}  // namespace TransferStaging
