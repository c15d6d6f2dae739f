#pragma once

// The pause between two program dumps of a paced write: the bank transmit
// window (slider 0..100) and the program write queue (slider 1..1000) both
// set it. It lasts for the run and is never saved.
namespace WinSend_supportModule {

// Milliseconds; 10 at start.
extern int TimerSpoolPeriod;

// Sets the period; answers it.
int SetSpoolPeriod(int ms);
// The period as a window opens: one outside min..max becomes `fallback`.
int SpoolPeriodWithin(int min, int max, int fallback);

// Restores the start-up value (for tests).
void Reset();

}  // namespace WinSend_supportModule
