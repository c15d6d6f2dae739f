#include "services/ProgramExchange.h"

#include <optional>
#include <utility>

#include <QTimer>

#include "format/ProgramFormat.h"
#include "format/SessionState.h"
#include "model/BankNames.h"
#include "model/CategoryNames.h"
#include "model/EditorMemory.h"
#include "model/MenuItem.h"
#include "model/ProgramBanks.h"
#include "model/Question.h"
#include "services/InstrumentCheck.h"
#include "services/ProgramMessages.h"

namespace ProgramExchange {

ExchangePair& Exchange() { return carvelle::SessionState::Of<ExchangePair>(); }
ProgramDrag& Drag() { return carvelle::SessionState::Of<ProgramDrag>(); }

namespace {

// The writer tests install, and the guard's timer.
struct Hooks {
  ProgramWriter program_writer;
  QTimer guard;

  Hooks() {
    guard.setSingleShot(true);
    guard.setInterval(kGuardMs);
    QObject::connect(&guard, &QTimer::timeout, &GuardTimerAction);
  }
};
Hooks& S() { return carvelle::SessionState::Of<Hooks>(); }

void Write(const ProgramRecord& program, int64_t bank, int64_t slot) {
  if (S().program_writer) {
    S().program_writer(program, static_cast<int>(bank), static_cast<int>(slot));
    return;
  }
  ProgramMessages::WriteOrStoreProgram(program, static_cast<int>(bank), static_cast<int>(slot));
}

ProgramRecord& Slot(int64_t bank, int64_t slot) {
  return EditorMemory::State().stored_banks[static_cast<size_t>(bank)][static_cast<size_t>(slot)];
}

// Banks and slot_list the stored copy has room for. The callers pass only
// 0..11 and 0..127 or negative numbers; anything else is no slot.
bool InStore(int64_t bank, int64_t slot) {
  return bank < EditorMemory::kBankRows &&
         slot < EditorMemory::kBankColumns;
}

// The category pop-ups offer categories 0..29.
constexpr int kMenuCategories = 30;

// Starts the guard on incoming messages, or starts it over; its timer's
// tick ends it.
void StartGuard() {
  S().guard.start();
  Exchange().exchanging = true;
}

// Lists every User and Factory program that `wanted` accepts, bank by
// bank, slot by slot.
template <typename Predicate>
ProgramRows FillWhere(Predicate wanted) {
  ProgramRows rows;
  for (int bank = 0; bank < carvelle::kWritableBanks; ++bank) {
    for (int slot = 0; slot < carvelle::kProgramsPerBank; ++slot) {
      if (!wanted(Slot(bank, slot))) continue;
      rows.bank_list.push_back(bank);
      rows.slot_list.push_back(slot);
    }
  }
  return rows;
}

}  // namespace

void ExchangeSetSourceA(int64_t bank, int64_t slot) {
  Exchange().exchange_bank_a = bank;
  Exchange().exchange_slot_a = slot;
}

void ExchangeSetSourceB(int64_t bank, int64_t slot) {
  Exchange().exchange_bank_b = bank;
  Exchange().exchange_slot_b = slot;
}

bool IsExchangeReady() {
  if (Exchange().exchange_bank_a < 0 || Exchange().exchange_bank_b < 0 ||
      Exchange().exchange_slot_a < 0 || Exchange().exchange_slot_b < 0) {
    return false;
  }
  if (Exchange().exchange_bank_a == Exchange().exchange_bank_b &&
      Exchange().exchange_slot_a == Exchange().exchange_slot_b) {
    Exchange().exchanging = false;
    return false;
  }
  return InStore(Exchange().exchange_bank_a, Exchange().exchange_slot_a) &&
         InStore(Exchange().exchange_bank_b, Exchange().exchange_slot_b);
}

QString ExchangeTwoProgNames() {
  if (!IsExchangeReady()) return QString();
  return QStringLiteral("Exchange ") +
         Slot(Exchange().exchange_bank_a, Exchange().exchange_slot_a).TrimName() +
         QStringLiteral(" <-> ") +
         Slot(Exchange().exchange_bank_b, Exchange().exchange_slot_b).TrimName();
}

namespace {

struct MarkedPair {
  int64_t bank_a, slot_a, bank_b, slot_b;
};

// The two marked slots when they are ready; nothing when they are not, or
// (with a message) when a slot the command writes, B and with `writes_a` A
// too, lies in an Add-On bank.
std::optional<MarkedPair> WritablePair(bool writes_a, const QString& what) {
  if (!IsExchangeReady()) return std::nullopt;
  if ((writes_a && IsAddOnBank(Exchange().exchange_bank_a)) ||
      IsAddOnBank(Exchange().exchange_bank_b)) {
    carvelle::Tell(AddOnRefusal(what));
    return std::nullopt;
  }
  return MarkedPair{Exchange().exchange_bank_a, Exchange().exchange_slot_a,
                    Exchange().exchange_bank_b, Exchange().exchange_slot_b};
}

}  // namespace

void ExchangeExecute() {
  const std::optional<MarkedPair> pair = WritablePair(true, QStringLiteral("exchanged"));
  if (!pair) return;
  const auto [bank_a, slot_a, bank_b, slot_b] = *pair;
  Exchange().exchange_program_a = ProgramRecord();
  Exchange().exchange_program_a.CopyFrom(Slot(bank_a, slot_a));
  Exchange().exchange_program_b = ProgramRecord();
  Exchange().exchange_program_b.CopyFrom(Slot(bank_b, slot_b));
  Slot(bank_a, slot_a).CopyFrom(Exchange().exchange_program_b);
  Slot(bank_b, slot_b).CopyFrom(Exchange().exchange_program_a);
  StartGuard();
  Write(Exchange().exchange_program_a, bank_b, slot_b);
  Write(Exchange().exchange_program_b, bank_a, slot_a);
  carvelle::TellIfNotWritten(QStringLiteral("the banks"),
                             "the exchanged programs " + carvelle::FormatPrg(bank_a, slot_a) +
                                 " and " + carvelle::FormatPrg(bank_b, slot_b));
  Exchange().exchange_bank_a = Exchange().exchange_bank_b = Exchange().exchange_slot_a =
      Exchange().exchange_slot_b = -1;
}

void ReplaceExecute() {
  const std::optional<MarkedPair> pair = WritablePair(false, QStringLiteral("replaced"));
  if (!pair) return;
  const auto [bank_a, slot_a, bank_b, slot_b] = *pair;
  const QString question = QStringLiteral("Replace: ") + carvelle::FormatPrg(bank_b, slot_b) +
                           " " + Slot(bank_b, slot_b).TrimName() + " with " +
                           carvelle::FormatPrg(bank_a, slot_a) + " " +
                           Slot(bank_a, slot_a).TrimName() + "?";
  if (carvelle::Ask({question, carvelle::Choices::kYesNo}) != carvelle::Answer::kYes) return;
  Slot(bank_b, slot_b).CopyFrom(Slot(bank_a, slot_a));
  StartGuard();
  Write(Slot(bank_a, slot_a), bank_b, slot_b);
  carvelle::TellIfNotWritten(carvelle::FormatPrg(bank_b, slot_b),
                             "the program of " + carvelle::FormatPrg(bank_a, slot_a));
  Exchange().exchange_bank_a = Exchange().exchange_bank_b = Exchange().exchange_slot_a =
      Exchange().exchange_slot_b = -1;
}

bool IsAddOnBank(int64_t bank) {
  return bank >= carvelle::kWritableBanks && bank < carvelle::kBankCount;
}

QString AddOnRefusal(const QString& what) {
  return QStringLiteral("Programs of the Add-On banks cannot be ") + what +
         QStringLiteral(" here: the instrument takes program dumps only into its User and Factory "
                        "banks, so the change would stay in the editor alone. Nothing was changed.");
}

ProgramRows PopulateBank(int64_t bank) {
  ProgramRows rows{std::vector<int64_t>(carvelle::kProgramsPerBank, bank),
                   std::vector<int64_t>(carvelle::kProgramsPerBank)};
  for (int slot = 0; slot < carvelle::kProgramsPerBank; ++slot)
    rows.slot_list[static_cast<size_t>(slot)] = slot;
  return rows;
}

ProgramRows PopulateCat(int64_t category) {
  return FillWhere([category](const ProgramRecord& p) { return p.Cat() == category; });
}

ProgramRows PopulateArp() {
  return FillWhere([](const ProgramRecord& p) { return p.ArpAOn(); });
}

ProgramRows PopulateUnison() {
  return FillWhere([](const ProgramRecord& p) { return p.IsUnison(0); });
}

std::optional<ProgramRows> PopulateCatMenu() {
  carvelle::MenuItem menu;
  for (int i = 0; i < kMenuCategories; ++i) {
    menu.AddItem(carvelle::CategoryName(i), i);
  }
  const int chosen = carvelle::PopUpMenu(menu, 0);
  if (chosen >= 0 && chosen < kMenuCategories) return PopulateCat(chosen);
  return std::nullopt;
}

std::optional<ProgramRows> PopulateFromKids() {
  if (!EditorMemory::State().offspring[0].OK()) return std::nullopt;
  constexpr size_t kOffspringBank = carvelle::kBankCount;
  for (size_t i = 0; i < static_cast<size_t>(carvelle::kProgramsPerBank); ++i) {
    ProgramRecord copy;
    copy.CopyFrom(EditorMemory::State().offspring[i]);
    EditorMemory::State().stored_banks[kOffspringBank][i] = copy;
  }
  return PopulateBank(static_cast<int64_t>(kOffspringBank));
}

void GuardTimerAction() { Exchange().exchanging = false; }

const QTimer& GuardTimer() { return S().guard; }

void SetProgramWriter(ProgramWriter writer) {
  S().program_writer = std::move(writer);
}

}  // namespace ProgramExchange
