#pragma once

// What the SysEx dispatch needs of the bank panel's module.
namespace Bank_Module {

// Set by the bank panel right before it writes exchanged or replaced
// programs into the instrument: the program dump that may come back as an
// echo of that write is dropped, and the flag cleared.
extern bool EXCH_ENA;

// Restores the start-up value (for tests).
void Reset();

}  // namespace Bank_Module
