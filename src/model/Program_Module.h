#pragma once

#include <QByteArray>
#include <QStringList>

// The current bank and program, the bank-receive flag, and the handlers of
// the two program dumps the instrument sends.
namespace Program_Module {

extern int Cur_SBn;       // current bank, 0..11
extern int Cur_SPr;       // current program, 0..127
extern bool Receive_ON;   // true while a bank receive runs

// Pops up a menu of `items` at screen position (x, y) and waits: "-" adds a
// separator, an empty text adds nothing but keeps its index. Returns the
// index in `items` of the chosen caption, or -1 when the menu was dismissed
// (also for an empty list). Defined in Program_Module_PopMenu.cpp.
int PopMenu(const QStringList& items, int x, int y);

// Restores the start-up values (for tests).
void Reset();

}  // namespace Program_Module
