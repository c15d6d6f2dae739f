#include "services/OutgoingBank.h"

#include <cassert>

#include "model/BankNames.h"
#include "model/EditorMemory.h"
#include "model/ProgramBanks.h"
#include "services/BankTransmit.h"
#include "services/DumpPacing.h"
#include "services/PhantomFiles.h"
#include "services/ProgramMessages.h"
#include "services/TransferStaging.h"
#include "services/TransmitView.h"

namespace {

constexpr int kLastProgram = OutgoingBank::kPrograms - 1;
constexpr int kLastWritableBank = 7;

// A bank object for each of `banks`, filled from the stored banks.
std::vector<OutgoingBank> StoredBanks(const std::vector<int>& banks) {
  std::vector<OutgoingBank> objects;
  objects.reserve(banks.size());
  for (int bank : banks) {
    objects.emplace_back(bank);
    objects.back().CopyFromBank(bank);
  }
  return objects;
}

// The staged bank of each slot, or an empty bank where none is staged.
std::vector<OutgoingBank> StagedBanks(const std::vector<int>& banks) {
  std::vector<OutgoingBank> objects;
  objects.reserve(banks.size());
  for (int bank : banks) {
    const bool staged = bank >= 0 && bank < TransferStaging::kBankSlots &&
                        TransferStaging::State().P5_Bank[static_cast<size_t>(bank)] != nullptr;
    if (staged) {
      objects.push_back(*TransferStaging::State().P5_Bank[static_cast<size_t>(bank)]);
    } else {
      objects.emplace_back(bank);
    }
  }
  return objects;
}

}  // namespace

OutgoingBank::OutgoingBank(int bank) : PRG(kPrograms), BankIndex(bank) {}

QString OutgoingBank::GetProgFormat(int slot) const {
  return carvelle::FormatPrg(BankIndex, slot);
}

void OutgoingBank::SendBank(int destination, bool flag) {
  send_To_Bank = destination;
  carvelle::Transmitter().ShowAndSend(carvelle::TransmitSession::kOneBank, {*this}, {destination}, flag);
}

void OutgoingBank::SendSelected(const std::vector<int>& sources,
                                const std::vector<int>& destinations, bool flag) {
  assert(sources.size() == destinations.size());
  if (!sources.empty()) send_To_Bank = sources.front();
  carvelle::Transmitter().ShowAndSend(carvelle::TransmitSession::kSelected, StagedBanks(sources),
                                      destinations, flag);
}

void OutgoingBank::SendBanksAll(bool flag) {
  const std::vector<int> banks = {0, 1, 2, 3, 4, 5, 6, 7};
  carvelle::Transmitter().ShowAndSend(carvelle::TransmitSession::kUserAndFactory, StagedBanks(banks),
                                      banks, flag);
}

void OutgoingBank::WriteBank(int destination, bool flag) {
  if (BankIndex >= 0 && BankIndex < EditorMemory::kBankRows - 1) CopyFromBank(BankIndex);
  SendBank(destination, flag);
}

void OutgoingBank::WriteBanksUser(bool flag) {
  const std::vector<int> banks = {0, 1, 2, 3};
  carvelle::Transmitter().ShowAndSend(carvelle::TransmitSession::kAllUser, StoredBanks(banks), banks, flag);
}

void OutgoingBank::WriteBanksFactory(bool flag) {
  const std::vector<int> banks = {4, 5, 6, 7};
  carvelle::Transmitter().ShowAndSend(carvelle::TransmitSession::kAllFactory, StoredBanks(banks), banks,
                                      flag);
}

void OutgoingBank::WriteBanksAll(bool flag) {
  const std::vector<int> banks = {0, 1, 2, 3, 4, 5, 6, 7};
  carvelle::Transmitter().ShowAndSend(carvelle::TransmitSession::kUserAndFactory, StoredBanks(banks),
                                      banks, flag);
}

void OutgoingBank::WriteBanksAddon(bool flag) {
  (void)flag;
  carvelle::Transmitter().ShowAndSend(carvelle::TransmitSession::kOneBank, {}, {8, 9, 10, 11}, flag);
}

void OutgoingBank::WriteBankPhantom(int bank, bool flag) {
  const auto& phantom = PhantomFiles::Phantoms().PhanP;
  for (int k = 0; k < kPrograms; ++k) {
    ProgramRecord& program = PRG[static_cast<size_t>(k)];
    if (phantom[static_cast<size_t>(k)].OK()) {
      program.CopyFrom(phantom[static_cast<size_t>(k)]);
    } else {
      program = ProgramRecord();
    }
  }
  SendBank(bank, flag);
}

void OutgoingBank::TransmitStart(int destination, carvelle::TransmitView& view) {
  send_To_Bank = destination;
  INCR = 0;
  view.SetProgress(0);
  view.SetStartEnabled(false);
  TransmitProg(view);
}

void OutgoingBank::TransmitProg(carvelle::TransmitView& view) {
  if (INCR > kLastProgram) {
    TransmitEnd(view);
    return;
  }
  const ProgramRecord& program = PRG[static_cast<size_t>(INCR)];
  const bool writable = send_To_Bank >= 0 && send_To_Bank <= kLastWritableBank;
  if (program.OK() && writable) {
    ProgramMessages::SendWriteProgram(program, send_To_Bank, INCR, false);
    view.SetStatus("Writing  to: " + carvelle::FormatPrg(send_To_Bank, INCR) + "   " +
                   program.trimName());
  } else {
    view.SetStatus(QStringLiteral("..."));
  }
  // The bar counts programs handled, so the last one fills it (128 of 128).
  view.SetProgress(INCR + 1);
  view.ArmFireTimer(DumpPacing::State().TimerSpoolPeriod);
  ++INCR;
}

void OutgoingBank::TransmitEnd(carvelle::TransmitView& view) {
  view.ArmCloseTimer(carvelle::TransmitSession::kEndPauseMs);
}

void OutgoingBank::CopyFromBank(int bank) {
  assert(bank >= 0 && bank < EditorMemory::kBankRows - 1);
  const auto& stored = EditorMemory::State().PX_PROG[static_cast<size_t>(bank)];
  for (int k = 0; k < kPrograms; ++k) {
    const ProgramRecord& source = stored[static_cast<size_t>(k)];
    ProgramRecord& program = PRG[static_cast<size_t>(k)];
    if (source.OK()) {
      program.CopyFrom(source);
    } else {
      program = ProgramRecord();
    }
  }
}
