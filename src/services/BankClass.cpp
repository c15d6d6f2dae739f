/*
 * Holds the 128 programs of one bank and passes banks to the shared transmitter. The Write methods
 * for User and Factory banks take their programs from the stored banks, while SendSelected and
 * SendBanksAll take them from the staged banks in Transmit_Support. A transfer begins with
 * TransmitStart and then advances one program per TransmitProg call, with INCR as the position.
 * TransmitProg arms the view's fire timer each time, and that timer has to lead to the next call
 * until TransmitEnd arms the closing one.
 */
#include "services/BankClass.h"

#include <cassert>

#include "services/BankTransmit.h"
#include "services/FileH.h"
#include "services/TransmitView.h"
#include "services/Transmit_Support.h"
#include "services/WinSend_supportModule.h"
#include "model/Declaration_Module.h"
#include "services/Declaration_Module_Shell.h"
#include "services/ZZZZZ.h"

namespace {

constexpr int kLastProgram = BankClass::kPrograms - 1;
// Banks 0 to 3 are User and 4 to 7 Factory; the Add-on banks from 8 up take no program writes.
constexpr int kLastWritableBank = 7;

// A bank object for each of `banks`, filled from the stored banks.
std::vector<BankClass> StoredBanks(const std::vector<int>& banks) {
  std::vector<BankClass> objects;
  objects.reserve(banks.size());
  for (int bank : banks) {
    objects.emplace_back(bank);
    // CopyFromBank asserts the range, so the list may name stored banks only.
    objects.back().CopyFromBank(bank);
  }
  return objects;
}

// The staged bank of each slot, or an empty bank where none is staged.
std::vector<BankClass> StagedBanks(const std::vector<int>& banks) {
  std::vector<BankClass> objects;
  objects.reserve(banks.size());
  for (int bank : banks) {
    // The range test must come before the index into P5_Bank. A slot with nothing staged still
    // yields an object, which keeps the result in step with the list of destinations.
    const bool staged = bank >= 0 && bank < Transmit_Support::kBankSlots &&
                        Transmit_Support::State().P5_Bank[static_cast<size_t>(bank)] != nullptr;
    if (staged) {
      objects.push_back(*Transmit_Support::State().P5_Bank[static_cast<size_t>(bank)]);
    } else {
      objects.emplace_back(bank);
    }
  }
  return objects;
}

}  // namespace

// PRG gets its full size here, and the loops over 0 to 127 index it without a check.
BankClass::BankClass(int bank) : PRG(kPrograms), BankIndex(bank) {}

// The label follows BankIndex, the bank's own number, whereas the status line in TransmitProg
// names the destination.
QString BankClass::GetProgFormat(int slot) const { return Declaration_Module::FormatPrg(BankIndex, slot); }

void BankClass::SendBank(int destination, bool flag) {
  // Set before the object is copied into the list below, so the copy carries the destination too.
  send_To_Bank = destination;
  carvelle::Transmitter().ShowAndSend(carvelle::TransmitSession::kOneBank, {*this}, {destination}, flag);
}

void BankClass::SendSelected(const std::vector<int>& sources, const std::vector<int>& destinations,
                              bool flag) {
  // Sources and destinations pair up by position: {2, 5} with {0, 1} sends staged bank 2 to bank 0
  // and staged bank 5 to bank 1.
  assert(sources.size() == destinations.size());
  if (!sources.empty()) send_To_Bank = sources.front();
  carvelle::Transmitter().ShowAndSend(carvelle::TransmitSession::kSelected, StagedBanks(sources),
                                      destinations, flag);
}

void BankClass::SendBanksAll(bool flag) {
  const std::vector<int> banks = {0, 1, 2, 3, 4, 5, 6, 7};
  carvelle::Transmitter().ShowAndSend(carvelle::TransmitSession::kUserAndFactory, StagedBanks(banks),
                                      banks, flag);
}

void BankClass::WriteBank(int destination, bool flag) {
  // Refreshes the programs from storage when BankIndex names a stored bank. With another index,
  // such as -1, the programs already in PRG are sent.
  if (BankIndex >= 0 && BankIndex < Declaration_Module::kBankRows - 1) CopyFromBank(BankIndex);
  SendBank(destination, flag);
}

void BankClass::WriteBanksUser(bool flag) {
  // The same list serves as sources and destinations, so each bank returns to its own number.
  const std::vector<int> banks = {0, 1, 2, 3};
  carvelle::Transmitter().ShowAndSend(carvelle::TransmitSession::kAllUser, StoredBanks(banks), banks, flag);
}

void BankClass::WriteBanksFactory(bool flag) {
  const std::vector<int> banks = {4, 5, 6, 7};
  carvelle::Transmitter().ShowAndSend(carvelle::TransmitSession::kAllFactory, StoredBanks(banks), banks,
                                      flag);
}

void BankClass::WriteBanksAll(bool flag) {
  const std::vector<int> banks = {0, 1, 2, 3, 4, 5, 6, 7};
  carvelle::Transmitter().ShowAndSend(carvelle::TransmitSession::kUserAndFactory, StoredBanks(banks),
                                      banks, flag);
}

void BankClass::WriteBanksAddon(bool flag) {
  (void)flag;
  carvelle::Transmitter().ShowAndSend(carvelle::TransmitSession::kOneBank, {}, {8, 9, 10, 11}, flag);
}

// Overwrites this object's programs with the phantoms before sending, so earlier contents of PRG
// are lost. PhanP must hold at least 128 entries.
void BankClass::WriteBankPhantom(int bank, bool flag) {
  const auto& phantom = FileH::Phantoms().PhanP;
  for (int k = 0; k < kPrograms; ++k) {
    PX_program& program = PRG[static_cast<size_t>(k)];
    if (phantom[static_cast<size_t>(k)].OK()) {
      program.CopyFrom(phantom[static_cast<size_t>(k)]);
    } else {
      program = PX_program();
    }
  }
  SendBank(bank, flag);
}

void BankClass::TransmitStart(int destination, carvelle::TransmitView& view) {
  send_To_Bank = destination;
  // INCR must be 0 before the first TransmitProg, which handles slot 0 within this call. Start is
  // then disabled, as another start would put the running transfer back to slot 0.
  INCR = 0;
  view.SetProgress(0);
  view.SetStartEnabled(false);
  TransmitProg(view);
}

void BankClass::TransmitProg(carvelle::TransmitView& view) {
  // The end is noticed one call late: slot 127 leaves INCR at 128, and the next timer call
  // finishes the transfer.
  if (INCR > kLastProgram) {
    TransmitEnd(view);
    return;
  }
  const PX_program& program = PRG[static_cast<size_t>(INCR)];
  const bool writable = send_To_Bank >= 0 && send_To_Bank <= kLastWritableBank;
  // A slot that is not OK, or a destination outside 0 to 7, sends nothing but still moves the bar
  // and uses up one timer period.
  if (program.OK() && writable) {
    ZZZZZ::SendWriteProgram(program, send_To_Bank, INCR, false);
    view.SetStatus("Writing  to: " + Declaration_Module::FormatPrg(send_To_Bank, INCR) + "   " +
                   program.trimName());
  } else {
    view.SetStatus(QStringLiteral("..."));
  }
  // The bar counts programs handled, so the last one fills it (128 of 128).
  view.SetProgress(INCR + 1);
  // The period is read afresh for each program, so a change takes effect during a running
  // transfer.
  view.ArmFireTimer(WinSend_supportModule::State().TimerSpoolPeriod);
  ++INCR;
}

void BankClass::TransmitEnd(carvelle::TransmitView& view) {
  view.ArmCloseTimer(carvelle::TransmitSession::kEndPauseMs);
}

// Replaces all 128 programs but leaves BankIndex alone, so the labels from GetProgFormat do not
// follow the source bank. The last row of the stored banks is not accepted.
void BankClass::CopyFromBank(int bank) {
  assert(bank >= 0 && bank < Declaration_Module::kBankRows - 1);
  const auto& stored = Declaration_Module::State().PX_PROG[static_cast<size_t>(bank)];
  for (int k = 0; k < kPrograms; ++k) {
    const PX_program& source = stored[static_cast<size_t>(k)];
    PX_program& program = PRG[static_cast<size_t>(k)];
    if (source.OK()) {
      program.CopyFrom(source);
    } else {
      // Clears the slot, since otherwise a program from an earlier fill would remain and be sent.
      program = PX_program();
    }
  }
}
