/*
 * Swaps or copies programs between two marked bank slots, in the stored banks and on the
 * instrument, and works out which (bank, slot) rows a program list shows. Gestures fill the shared
 * pair through SetSourceA and SetSourceB; ExecuteExchange and ExecuteReplace have it checked by
 * WritablePair, change the stored banks, start the guard timer, write to the instrument and forget
 * the pair. The banks and the output must be handed over with UseBanks and UseOutput before either
 * command runs on a ready pair. The Populate functions keep no state of their own.
 */
#include "services/ProgramExchange.h"

#include <QTimer>
#include <cassert>
#include <optional>
#include <utility>

#include "format/ProgramFormat.h"
#include "model/BankNames.h"
#include "model/CategoryNames.h"
#include "model/MenuItem.h"
#include "model/ProgramBanks.h"
#include "model/Question.h"
#include "services/InstrumentCheck.h"
#include "services/ProgramMessages.h"

namespace ProgramExchange {

namespace {

ProgramRecord& Slot(EditorMemory::ProgramBanks& banks, int64_t bank, int64_t slot) {
  return banks[static_cast<size_t>(bank)][static_cast<size_t>(slot)];
}
const ProgramRecord& Slot(const EditorMemory::ProgramBanks& banks, int64_t bank, int64_t slot) {
  return banks[static_cast<size_t>(bank)][static_cast<size_t>(slot)];
}

// Banks and slot_list the stored copy has room for. The callers pass only
// 0..11 and 0..127 or negative numbers; anything else is no slot.
bool InStore(int64_t bank, int64_t slot) {
  // Tests the upper bounds only; IsReady turns negative numbers away before it asks.
  return bank < EditorMemory::kBankRows &&
         slot < EditorMemory::kBankColumns;
}

// The category pop-ups offer categories 0..29.
constexpr int kMenuCategories = 30;

// Lists every User and Factory program that `wanted` accepts, bank by
// bank, slot by slot.
template <typename Predicate>
ProgramRows FillWhere(const EditorMemory::ProgramBanks& banks, Predicate wanted) {
  ProgramRows rows;
  for (int bank = 0; bank < carvelle::kWritableBanks; ++bank) {
    for (int slot = 0; slot < carvelle::kProgramsPerBank; ++slot) {
      if (!wanted(Slot(banks, bank, slot))) continue;
      // Both lists grow together, so index i names one row in each.
      rows.bank_list.push_back(bank);
      rows.slot_list.push_back(slot);
    }
  }
  return rows;
}

}  // namespace

SlotExchange::SlotExchange() {
  guard_.setSingleShot(true);
  guard_.setInterval(kGuardMs);
  // The timer is its own context object, so the connection ends with it, and it is a member, so
  // the captured this outlives every tick.
  QObject::connect(&guard_, &QTimer::timeout, &guard_, [this] { GuardTimerAction(); });
}

void SlotExchange::Write(const ProgramRecord& program, int64_t bank, int64_t slot) {
  // An installed writer takes the whole job: the undo history and the bank lists are then not
  // touched and need not have been handed over.
  if (program_writer_) {
    program_writer_(program, static_cast<int>(bank), static_cast<int>(slot));
    return;
  }
  ProgramMessages::WriteOrStoreProgram(Banks(), undo_history(), *bank_lists_, Output(), program,
                                       static_cast<int>(bank), static_cast<int>(slot));
}

UndoHistory& SlotExchange::undo_history() const {
  assert(undo_ != nullptr);
  return *undo_;
}

EditorMemory::ProgramBanks& SlotExchange::Banks() const {
  assert(banks_ != nullptr);
  return *banks_;
}

carvelle::MidiOutput& SlotExchange::Output() const {
  assert(output_ != nullptr);
  return *output_;
}

void SlotExchange::StartGuard() {
  // Starting a running timer starts its 500 ms over: a second exchange 300 ms after the first
  // keeps the flag up until 800 ms.
  guard_.start();
  pair_.exchanging = true;
}

void SlotExchange::SetSourceA(int64_t bank, int64_t slot) {
  pair_.exchange_bank_a = bank;
  pair_.exchange_slot_a = slot;
}

void SlotExchange::SetSourceB(int64_t bank, int64_t slot) {
  pair_.exchange_bank_b = bank;
  pair_.exchange_slot_b = slot;
}

bool SlotExchange::IsReady() {
  // Has to come before the same-slot test: ForgetPair leaves A and B equal at -1, and that branch
  // would drop the guard an exchange has just started. A fresh pair stops here too, as its banks
  // are -1 while its slots are 0.
  if (pair_.exchange_bank_a < 0 || pair_.exchange_bank_b < 0 || pair_.exchange_slot_a < 0 ||
      pair_.exchange_slot_b < 0) {
    return false;
  }
  if (pair_.exchange_bank_a == pair_.exchange_bank_b &&
      pair_.exchange_slot_a == pair_.exchange_slot_b) {
    pair_.exchanging = false;
    return false;
  }
  return InStore(pair_.exchange_bank_a, pair_.exchange_slot_a) &&
         InStore(pair_.exchange_bank_b, pair_.exchange_slot_b);
}

QString SlotExchange::TwoProgramNames() {
  if (!IsReady()) return QString();
  return QStringLiteral("Exchange ") +
         Slot(Banks(), pair_.exchange_bank_a, pair_.exchange_slot_a).TrimName() +
         QStringLiteral(" <-> ") +
         Slot(Banks(), pair_.exchange_bank_b, pair_.exchange_slot_b).TrimName();
}

// The source of a replace is only read, so with writes_a false a pair from bank 8 to bank 2
// passes, while an exchange of the same two slots is refused. A refused pair stays marked.
std::optional<SlotExchange::MarkedPair> SlotExchange::WritablePair(bool writes_a,
                                                                   const QString& what) {
  if (!IsReady()) return std::nullopt;
  if ((writes_a && IsAddOnBank(pair_.exchange_bank_a)) || IsAddOnBank(pair_.exchange_bank_b)) {
    Asked().Tell(AddOnRefusal(what));
    return std::nullopt;
  }
  // Handed back by value, so a command keeps its slots even if pair_ changes while a question is
  // open.
  return MarkedPair{pair_.exchange_bank_a, pair_.exchange_slot_a, pair_.exchange_bank_b,
                    pair_.exchange_slot_b};
}

void SlotExchange::ForgetPair() {
  pair_.exchange_bank_a = pair_.exchange_bank_b = pair_.exchange_slot_a = pair_.exchange_slot_b =
      -1;
}

void SlotExchange::ExecuteExchange() {
  const std::optional<MarkedPair> marked = WritablePair(true, QStringLiteral("exchanged"));
  if (!marked) return;
  const auto [bank_a, slot_a, bank_b, slot_b] = *marked;
  // Both programs are copied out before either slot is overwritten; otherwise the second CopyFrom
  // would read the program the first one had just put there.
  pair_.exchange_program_a = ProgramRecord();
  pair_.exchange_program_a.CopyFrom(Slot(Banks(), bank_a, slot_a));
  pair_.exchange_program_b = ProgramRecord();
  pair_.exchange_program_b.CopyFrom(Slot(Banks(), bank_b, slot_b));
  Slot(Banks(), bank_a, slot_a).CopyFrom(pair_.exchange_program_b);
  Slot(Banks(), bank_b, slot_b).CopyFrom(pair_.exchange_program_a);
  // The flag goes up before the first program goes out, so it already stands when messages come
  // back.
  StartGuard();
  Write(pair_.exchange_program_a, bank_b, slot_b);
  Write(pair_.exchange_program_b, bank_a, slot_a);
  // The stored banks are swapped by now and stay swapped, whatever the outcome of the writes.
  carvelle::TellIfNotWritten(Asked(), Output(), QStringLiteral("the banks"),
                             "the exchanged programs " + carvelle::FormatPrg(bank_a, slot_a) +
                                 " and " + carvelle::FormatPrg(bank_b, slot_b));
  ForgetPair();
}

void SlotExchange::ExecuteReplace() {
  const std::optional<MarkedPair> marked = WritablePair(false, QStringLiteral("replaced"));
  if (!marked) return;
  const auto [bank_a, slot_a, bank_b, slot_b] = *marked;
  const QString question = QStringLiteral("Replace: ") + carvelle::FormatPrg(bank_b, slot_b) + " " +
                           Slot(Banks(), bank_b, slot_b).TrimName() + " with " +
                           carvelle::FormatPrg(bank_a, slot_a) + " " +
                           Slot(Banks(), bank_a, slot_a).TrimName() + "?";
  // Any answer but Yes leaves both the banks and the marked pair as they were.
  if (Asked().Ask({question, carvelle::Choices::kYesNo}) != carvelle::Answer::kYes) return;
  Slot(Banks(), bank_b, slot_b).CopyFrom(Slot(Banks(), bank_a, slot_a));
  StartGuard();
  // A's slot was not changed, so it can serve as the source of the write without a copy.
  Write(Slot(Banks(), bank_a, slot_a), bank_b, slot_b);
  carvelle::TellIfNotWritten(Asked(), Output(), carvelle::FormatPrg(bank_b, slot_b),
                             "the program of " + carvelle::FormatPrg(bank_a, slot_a));
  ForgetPair();
}

bool IsAddOnBank(int64_t bank) {
  // The upper bound leaves out bank 12, the row that PopulateFromKids fills.
  return bank >= carvelle::kWritableBanks && bank < carvelle::kBankCount;
}

QString AddOnRefusal(const QString& what) {
  return QStringLiteral("Programs of the Add-On banks cannot be ") + what +
         QStringLiteral(" here: the instrument takes program dumps only into its User and Factory "
                        "banks, so the change would stay in the editor alone. Nothing was changed.");
}

ProgramRows PopulateBank(int64_t bank) {
  // The bank column is complete from the start, 128 times the same number; only the slots are
  // counted up below. The bank is not checked.
  ProgramRows rows{std::vector<int64_t>(carvelle::kProgramsPerBank, bank),
                   std::vector<int64_t>(carvelle::kProgramsPerBank)};
  for (int slot = 0; slot < carvelle::kProgramsPerBank; ++slot)
    rows.slot_list[static_cast<size_t>(slot)] = slot;
  return rows;
}

ProgramRows PopulateCat(const EditorMemory::ProgramBanks& banks, int64_t category) {
  return FillWhere(banks, [category](const ProgramRecord& p) { return p.Cat() == category; });
}

ProgramRows PopulateArp(const EditorMemory::ProgramBanks& banks) {
  return FillWhere(banks, [](const ProgramRecord& p) { return p.ArpAOn(); });
}

ProgramRows PopulateUnison(const EditorMemory::ProgramBanks& banks) {
  return FillWhere(banks, [](const ProgramRecord& p) { return p.IsUnison(0); });
}

std::optional<ProgramRows> PopulateCatMenu(const EditorMemory::ProgramBanks& banks,
                                           const carvelle::Questions& questions,
                                           const carvelle::CategoryNames& names) {
  carvelle::MenuItem menu;
  for (int i = 0; i < kMenuCategories; ++i) {
    menu.AddItem(names.Name(i), i);
  }
  const int chosen = questions.PopUpMenu(menu, 0);
  // Each menu item carries its category number as its value, so the choice needs no translation. A
  // result outside 0..29 gives no rows, which differs from an empty list: a category without
  // programs still returns rows, with none in them.
  if (chosen >= 0 && chosen < kMenuCategories) return PopulateCat(banks, chosen);
  return std::nullopt;
}

std::optional<ProgramRows> PopulateFromKids(EditorMemory::ProgramBanks& banks,
                                            const EditorMemory::Offspring& offspring) {
  // The first child answers for all 128; the others are copied without a test.
  if (!offspring.children[0].OK()) return std::nullopt;
  constexpr size_t kOffspringBank = carvelle::kBankCount;
  for (size_t i = 0; i < static_cast<size_t>(carvelle::kProgramsPerBank); ++i) {
    ProgramRecord copy;
    copy.CopyFrom(offspring.children[i]);
    // Overwrites the children an earlier call left in this bank.
    banks[kOffspringBank][i] = copy;
  }
  return PopulateBank(static_cast<int64_t>(kOffspringBank));
}

}  // namespace ProgramExchange
