#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include <QImage>
#include <QRect>
#include <QString>

#include "model/PX_program.h"

// The pair of bank slots that program lists name with gestures (a source A
// and a target B), the exchange of their programs, and the drag state that
// the program lists and grids share. Module state, alive until quit.
namespace Bank_Module {

// The program drag in flight: its text ("Obj_Bank"), the picture of the
// dragged row and the rectangle it was made with.
struct DragItem {
  QString text;
  QImage image;
  QRect rect;
};

// The text of a program drag item.
inline constexpr const char* kProgramDragText = "Obj_Bank";

// Source slot A and target slot B: bank 0..11, slot 0..127; a negative
// bank or slot names no slot.
extern int64_t Exch_Bn_A;
extern int64_t Exch_Pr_A;
extern int64_t Exch_Bn_B;
extern int64_t Exch_Pr_B;
// While set, the next complete incoming SysEx message is dropped.
extern bool EXCH_ENA;
// Copies of A's and B's programs taken at the start of the last exchange.
extern PX_program EXCH_PROG_A;
extern PX_program EXCH_PROG_B;
// A program drag started since the last press in a program list or grid.
extern bool dragprg_OBJ;
// The drag started as a replace drag.
extern bool drag_REPLACE;
// The program drag in flight, or none.
extern std::optional<DragItem> DPR;

// Stores A (no check).
void Exchange_SetSource_A(int64_t bank, int64_t slot);
// Stores B (no check).
void Exchange_SetSource_B(int64_t bank, int64_t slot);
// True when A and B are both 0 or more and name different slots. The same
// slot twice also clears EXCH_ENA.
bool is_Exchange_Ready();
// "Exchange " + A's name + " <-> " + B's name (trimmed), or "" when the
// pair is not ready.
QString ExchangeTwoProgNames();
// Swaps the programs of A and B in Declaration_Module::PX_PROG, sets
// EXCH_ENA, writes B's new program and then A's into the instrument
// through the program writer and forgets both slots. Nothing when the
// pair is not ready.
void Exchange_Execute();

// Writes one program into a bank slot of the instrument and stores it.
// Unset (the default), exchanges write with ZZZZZ::Send_Write_Program and
// the bank views refreshed, which writes user and factory banks only.
// Tests install their own.
using ProgramWriter =
    std::function<void(const PX_program& program, int bank, int slot)>;
void SetProgramWriter(ProgramWriter writer);

// Started after an exchange: the bank lists' one-shot refresh timer, whose
// tick (TimerEX_Action) clears EXCH_ENA. The bank panel registers it;
// until one does, a 500 ms single shot of the module's own runs the tick.
void SetExchangeTimerStarter(std::function<void()> start);
void TimerEX_Action();

// Restores the start-up state (for tests).
void Reset();

}  // namespace Bank_Module
