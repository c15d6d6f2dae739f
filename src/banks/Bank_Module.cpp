/*
 * Swaps the programs of two bank slots, first in the stored copy and then in the instrument.
 * Callers name slots A and B separately, and the pair is checked again before each use. An
 * exchange raises a guard flag that a timer tick lowers later. The timer and the writer are
 * replaceable callbacks, with built-in fallbacks when none is set.
 */
#include "banks/Bank_Module.h"

#include <utility>

#include <QCoreApplication>
#include <QTimer>

#include "model/Declaration_Module.h"
#include "model/ZZZZZ.h"
#include "model/ModuleState.h"

namespace Bank_Module {

int64_t Exch_Bn_A = -1;
int64_t Exch_Pr_A = 0;
int64_t Exch_Bn_B = -1;
int64_t Exch_Pr_B = 0;
bool EXCH_ENA = false;
PX_program EXCH_PROG_A;
PX_program EXCH_PROG_B;
bool dragprg_OBJ = false;
bool drag_REPLACE = false;
std::optional<DragItem> DPR;

namespace {

std::function<void()> exchange_timer_starter;
ProgramWriter program_writer;

void Write(const PX_program& program, int64_t bank, int64_t slot) {
  if (program_writer) {
    program_writer(program, static_cast<int>(bank), static_cast<int>(slot));
    return;
  }
  ZZZZZ::Send_Write_Program(program, static_cast<int>(bank),
                            static_cast<int>(slot), true);
}

// Does no range check: callers must have passed is_Exchange_Ready first.
PX_program& Slot(int64_t bank, int64_t slot) {
  return Declaration_Module::PX_PROG[static_cast<size_t>(bank)]
                                    [static_cast<size_t>(slot)];
}

// Banks and slots the stored copy has room for. The callers pass only
// 0..11 and 0..127 or negative numbers; anything else is no slot.
bool InStore(int64_t bank, int64_t slot) {
  // Tests the upper limits only; is_Exchange_Ready has already turned negative numbers away.
  return bank < Declaration_Module::kBankRows &&
         slot < Declaration_Module::kBankColumns;
}

}  // namespace

void Exchange_SetSource_A(int64_t bank, int64_t slot) {
  Exch_Bn_A = bank;
  Exch_Pr_A = slot;
}

void Exchange_SetSource_B(int64_t bank, int64_t slot) {
  Exch_Bn_B = bank;
  Exch_Pr_B = slot;
}

bool is_Exchange_Ready() {
  if (Exch_Bn_A < 0 || Exch_Bn_B < 0 || Exch_Pr_A < 0 || Exch_Pr_B < 0) {
    return false;
  }
  if (Exch_Bn_A == Exch_Bn_B && Exch_Pr_A == Exch_Pr_B) {
    EXCH_ENA = false;
    return false;
  }
  return InStore(Exch_Bn_A, Exch_Pr_A) && InStore(Exch_Bn_B, Exch_Pr_B);
}

QString ExchangeTwoProgNames() {
  if (!is_Exchange_Ready()) return QString();
  return QStringLiteral("Exchange ") + Slot(Exch_Bn_A, Exch_Pr_A).trimName() +
         QStringLiteral(" <-> ") + Slot(Exch_Bn_B, Exch_Pr_B).trimName();
}

void Exchange_Execute() {
  if (!is_Exchange_Ready()) return;
  // Local copies keep both destinations fixed while the timer and writer callbacks run, even if
  // one of them stores a new pair.
  const int64_t bank_a = Exch_Bn_A;
  const int64_t slot_a = Exch_Pr_A;
  const int64_t bank_b = Exch_Bn_B;
  const int64_t slot_b = Exch_Pr_B;
  // Both programs are copied out before either slot is overwritten; copying directly from slot to
  // slot would lose one of them. The copies also feed the writes below.
  EXCH_PROG_A = PX_program();
  EXCH_PROG_A.CopyFrom(Slot(bank_a, slot_a));
  EXCH_PROG_B = PX_program();
  EXCH_PROG_B.CopyFrom(Slot(bank_b, slot_b));
  Slot(bank_a, slot_a).CopyFrom(EXCH_PROG_B);
  Slot(bank_b, slot_b).CopyFrom(EXCH_PROG_A);
  if (exchange_timer_starter) {
    exchange_timer_starter();
  } else if (QCoreApplication::instance() != nullptr) {
    // No bank panel yet: the guard still ends after 500 ms.
    QTimer::singleShot(500, &TimerEX_Action);
  }
  // The guard is up before the first write, so an answer arriving during the writes already finds
  // it set.
  EXCH_ENA = true;
  // Each copy goes to the other's place: with A at bank 0, slot 5 and B at bank 2, slot 10, A's
  // old program is written to bank 2, slot 10.
  Write(EXCH_PROG_A, bank_b, slot_b);
  Write(EXCH_PROG_B, bank_a, slot_a);
  // With the pair forgotten, a second call returns at the readiness check instead of swapping the
  // programs back.
  Exch_Bn_A = Exch_Bn_B = Exch_Pr_A = Exch_Pr_B = -1;
}

void TimerEX_Action() { EXCH_ENA = false; }

void SetExchangeTimerStarter(std::function<void()> start) {
  exchange_timer_starter = std::move(start);
}

void SetProgramWriter(ProgramWriter writer) {
  program_writer = std::move(writer);
}

void Reset() {
  Exch_Bn_A = -1;
  Exch_Pr_A = 0;
  Exch_Bn_B = -1;
  Exch_Pr_B = 0;
  EXCH_ENA = false;
  EXCH_PROG_A = PX_program();
  EXCH_PROG_B = PX_program();
  dragprg_OBJ = false;
  drag_REPLACE = false;
  DPR.reset();
  // Both callbacks are dropped too, so they must be registered again after a reset.
  exchange_timer_starter = nullptr;
  program_writer = nullptr;
}

namespace {
const carvelle::ModuleState kState(&Reset);
}  // namespace

}  // namespace Bank_Module
