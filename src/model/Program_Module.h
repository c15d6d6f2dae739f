#pragma once

#include <QByteArray>

// The current bank and program, the bank-receive flag, and the handlers of
// the two program dumps the instrument sends.
namespace Program_Module {

extern int Cur_SBn;       // current bank, 0..11
extern int Cur_SPr;       // current program, 0..127
extern bool Receive_ON;   // true while a bank receive runs

// Restores the start-up values (for tests).
void Reset();

}  // namespace Program_Module
