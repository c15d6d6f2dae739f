#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <array>
#include <bitset>
#include <memory>

#include "services/OutgoingBank.h"

// The bank loader's staging banks and the names of transfer destinations.
namespace TransferStaging {

// Slot b holds the bank the loader staged for bank b (0..11), or nothing.
// Slot 12 is never filled. Bank writes of the editor's banks never touch
// these: each transfer builds bank objects of its own.
inline constexpr int kBankSlots = 13;
// The banks the loaders below stage in, 0..11, of 128 programs each.
inline constexpr int kStagingBanks = 12;
inline constexpr int kStagingPrograms = 128;

// The bank loader's staging: the banks its two readers stage, slot i for
// bank i, until the next load. The session owns the one the program uses
// (Session::staging()) and hands it to the bank loader window, to the
// phantom banks' dump into a bank and to the loader's sends. Not copyable.
class StagingBanks {
 public:
  StagingBanks() = default;
  StagingBanks(const StagingBanks&) = delete;
  StagingBanks& operator=(const StagingBanks&) = delete;

  // The bank loader's readers. Each first puts an empty OutgoingBank for
  // bank i into slot i (0..11), so the previous staging is dropped, then
  // places programs, setting has_program and counting program_count (every
  // placement counts, so a slot given twice counts twice). The empty objects
  // may be the previous load's, emptied in place; an object put into a slot
  // from outside is replaced.
  //
  // The program dumps of `messages`, each into the slot its own bank and
  // program bytes name; a later dump for a slot replaces the earlier one.
  // Only well-formed program dumps (4690 bytes, F0 01 30 02, data below
  // 0x80, F7) for bank 0..11 and slot 0..127 are placed. Returns how many
  // messages were not placed.
  int LoadSysexColection(const QList<QByteArray>& messages);
  // Whole banks of 128 programs of 4096 bytes, back to back: bank j of the
  // data into slot first_slot + j; bytes after the last whole bank are
  // ignored. Banks that would go beyond slot 11 are not placed; returns how
  // many. REQUIRES: 0 <= first_slot <= 11
  int LoadBankColection(const QByteArray& data, int first_slot = 0);

  std::array<std::unique_ptr<OutgoingBank>, kBankSlots> staged_banks;

 private:
  using Placements = std::bitset<size_t{kStagingBanks} * kStagingPrograms>;

  // Starts a load (see the .cpp); returns the programs the earlier load
  // placed, for EndStaging.
  Placements BeginStaging();
  void EndStaging(const Placements& earlier);
  // Counts the program a loader has just put into the slot.
  void Placed(int bank, int slot);
  ProgramRecord& Slot(int bank, int slot);

  // The loaders' own: the staging bank objects they built, and the
  // programs the last load placed in them (bit bank * 128 + slot). Only
  // the loaders change the programs of these objects, so a program they
  // did not place holds nothing.
  std::array<const OutgoingBank*, kStagingBanks> built_{};
  Placements placed_;
};

// "Bank User 1".."Bank User 4", "Bank Factory 1".., "Bank Add-on 1"..; a
// negative bank gives the User form, a bank above 11 the Add-on form.
QString BankLongName(int bank);
// "U-1", "F-2", "A-4"; ranges as above.
QString BankShortName(int bank);
// The caption over a staged bank's list: the label, as BankShortName.
QString BankCaption(int bank);

}  // namespace TransferStaging
