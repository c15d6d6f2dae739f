#pragma once

// The pause between two program dumps of a paced write: the bank transmit
// window (slider 0..100) and the program write queue (slider 1..1000) both
// set it. It lasts for the run and is never saved.
namespace DumpPacing {

struct SpoolPace {
  int spool_period_ms = 10;  // milliseconds
};

// This session's pause.
SpoolPace& State();

// Sets the period; answers it.
int SetSpoolPeriod(int ms);
// The period as a window opens: one outside min..max becomes `fallback`.
int SpoolPeriodWithin(int min, int max, int fallback);

}  // namespace DumpPacing
