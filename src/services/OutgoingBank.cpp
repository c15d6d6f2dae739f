/*
 * Gathers banks of programs as private copies and hands them to the transmit session, then plays
 * out one bank a program at a time. The multi-bank writes build a fresh list of objects, from the
 * stored or the staged banks, whose entry k goes to entry k of the destination list; the
 * single-bank writes fill this object and end in SendBank. The paced write is a small state
 * machine: TransmitStart sets the destination and rewinds, then TransmitProg is called until it
 * reports the end. Its position lives in next_program, so one object can serve one running write
 * at a time.
 */
#include "services/OutgoingBank.h"

#include <cassert>

#include "model/BankNames.h"
#include "model/ProgramBanks.h"
#include "services/BankTransmit.h"
#include "services/PhantomRows.h"
#include "services/ProgramMessages.h"
#include "services/TransferStaging.h"

namespace {

constexpr int kLastProgram = OutgoingBank::kPrograms - 1;
// Banks 0..7 are the User and Factory groups; TransmitProg sends nothing to a higher number.
constexpr int kLastWritableBank = 7;

// A bank object for each of `banks`, filled from `stored_banks`.
std::vector<OutgoingBank> StoredBanks(const EditorMemory::ProgramBanks& stored_banks,
                                      const std::vector<int>& banks) {
  std::vector<OutgoingBank> objects;
  objects.reserve(banks.size());
  for (int bank : banks) {
    objects.emplace_back(bank);
    objects.back().CopyFromBank(stored_banks, bank);
  }
  return objects;
}

// The bank `staging` holds in each slot, or an empty bank where none is
// staged.
std::vector<OutgoingBank> StagedBanks(const TransferStaging::StagingBanks& staging,
                                      const std::vector<int>& banks) {
  std::vector<OutgoingBank> objects;
  objects.reserve(banks.size());
  for (int bank : banks) {
    // The range test has to come before the lookup, since it guards the index. A slot outside the
    // range counts as not staged and still yields an object, which keeps the result as long as
    // `banks` and in step with the destinations.
    const bool staged = bank >= 0 && bank < TransferStaging::kBankSlots &&
                        staging.staged_banks[static_cast<size_t>(bank)] != nullptr;
    if (staged) {
      objects.push_back(*staging.staged_banks[static_cast<size_t>(bank)]);
    } else {
      objects.emplace_back(bank);
    }
  }
  return objects;
}

}  // namespace

OutgoingBank::OutgoingBank(int bank) : programs(kPrograms), bank_index(bank) {}

QString OutgoingBank::GetProgFormat(int slot) const {
  return carvelle::FormatPrg(bank_index, slot);
}

void OutgoingBank::SendBank(carvelle::TransmitSession& transmit, int destination, bool flag) {
  destination_bank = destination;
  // The braces copy this object into a one-entry list, so destination_bank must be set first for
  // the copy to carry it.
  transmit.ShowAndSend(carvelle::TransmitSession::kOneBank, {*this}, {destination}, flag);
}

void OutgoingBank::SendSelected(carvelle::TransmitSession& transmit,
                                const TransferStaging::StagingBanks& staging,
                                const std::vector<int>& sources,
                                const std::vector<int>& destinations, bool flag) {
  // Source k goes to destination k. The check runs only in builds with assertions enabled, so
  // callers have to keep the lengths equal themselves.
  assert(sources.size() == destinations.size());
  if (!sources.empty()) destination_bank = sources.front();
  transmit.ShowAndSend(carvelle::TransmitSession::kSelected, StagedBanks(staging, sources),
                       destinations, flag);
}

void OutgoingBank::SendBanksAll(carvelle::TransmitSession& transmit,
                                const TransferStaging::StagingBanks& staging, bool flag) {
  const std::vector<int> banks = {0, 1, 2, 3, 4, 5, 6, 7};
  transmit.ShowAndSend(carvelle::TransmitSession::kUserAndFactory, StagedBanks(staging, banks),
                       banks, flag);
}

void OutgoingBank::WriteBank(carvelle::TransmitSession& transmit, int destination, bool flag) {
  // Same range as CopyFromBank asserts. With a bank_index outside it the copy is skipped and the
  // programs already in this object are sent.
  if (bank_index >= 0 && bank_index < EditorMemory::kBankRows - 1)
    CopyFromBank(transmit.stored_banks(), bank_index);
  SendBank(transmit, destination, flag);
}

void OutgoingBank::WriteBanksUser(carvelle::TransmitSession& transmit, bool flag) {
  const std::vector<int> banks = {0, 1, 2, 3};
  transmit.ShowAndSend(carvelle::TransmitSession::kAllUser,
                       StoredBanks(transmit.stored_banks(), banks), banks, flag);
}

void OutgoingBank::WriteBanksFactory(carvelle::TransmitSession& transmit, bool flag) {
  const std::vector<int> banks = {4, 5, 6, 7};
  transmit.ShowAndSend(carvelle::TransmitSession::kAllFactory,
                       StoredBanks(transmit.stored_banks(), banks), banks, flag);
}

void OutgoingBank::WriteBanksAll(carvelle::TransmitSession& transmit, bool flag) {
  const std::vector<int> banks = {0, 1, 2, 3, 4, 5, 6, 7};
  transmit.ShowAndSend(carvelle::TransmitSession::kUserAndFactory,
                       StoredBanks(transmit.stored_banks(), banks), banks, flag);
}

void OutgoingBank::WriteBanksAddon(carvelle::TransmitSession& transmit, bool flag) {
  (void)flag;
  // No bank object goes along, only destinations above kLastWritableBank, so no program data is
  // handed over.
  transmit.ShowAndSend(carvelle::TransmitSession::kOneBank, {}, {8, 9, 10, 11}, flag);
}

void OutgoingBank::WriteBankPhantom(carvelle::TransmitSession& transmit,
                                    const carvelle::ProgramsOnShow& phantom, int bank, bool flag) {
  for (int k = 0; k < kPrograms; ++k) {
    ProgramRecord& program = programs[static_cast<size_t>(k)];
    if (phantom[static_cast<size_t>(k)].OK()) {
      program.CopyFrom(phantom[static_cast<size_t>(k)]);
    } else {
      // A slot without a valid program is reset rather than skipped; otherwise a program left from
      // an earlier use of this object would go out in its place.
      program = ProgramRecord();
    }
  }
  SendBank(transmit, bank, flag);
}

// Must run before the first TransmitProg of a write. Rewinding next_program also lets an object
// that has reached its end be sent again.
void OutgoingBank::TransmitStart(int destination) {
  destination_bank = destination;
  next_program = 0;
}

OutgoingBank::TransmitStep OutgoingBank::TransmitProg(EditorMemory::ProgramBanks& stored_banks,
                                                      UndoHistory& undo,
                                                      carvelle::MidiOutput& output) {
  // After slot 127 next_program is 128, so the next call ends the bank. The counter stays there,
  // and further calls report the end again until TransmitStart.
  if (next_program > kLastProgram) return {.ended = true, .status = {}, .progress = 0};
  TransmitStep step;
  const ProgramRecord& program = programs[static_cast<size_t>(next_program)];
  // A destination that takes no writes does not stop the run: all 128 steps still pass, each
  // reading "..." and sending nothing.
  const bool writable = destination_bank >= 0 && destination_bank <= kLastWritableBank;
  if (program.OK() && writable) {
    ProgramMessages::SendWriteProgram(stored_banks, undo, output, program, destination_bank,
                                      next_program, nullptr);
    step.status = "Writing  to: " + carvelle::FormatPrg(destination_bank, next_program) + "   " +
                  program.TrimName();
  } else {
    step.status = QStringLiteral("...");
  }
  // The bar counts programs handled, so the last one fills it (128 of 128).
  step.progress = next_program + 1;
  // Advances last, because the message, the label and the progress above all use the slot just
  // handled: slot 5 shows progress 6 and leaves next_program at 6.
  ++next_program;
  return step;
}

void OutgoingBank::CopyFromBank(const EditorMemory::ProgramBanks& stored_banks, int bank) {
  assert(bank >= 0 && bank < EditorMemory::kBankRows - 1);
  const auto& stored = stored_banks[static_cast<size_t>(bank)];
  // Every slot is overwritten, with a copy or with an empty record, so the object mirrors the
  // stored bank whatever it held before.
  for (int k = 0; k < kPrograms; ++k) {
    const ProgramRecord& source = stored[static_cast<size_t>(k)];
    ProgramRecord& program = programs[static_cast<size_t>(k)];
    if (source.OK()) {
      program.CopyFrom(source);
    } else {
      program = ProgramRecord();
    }
  }
}
