/*
 * Keeps one pause in a global that its functions overwrite and callers may read directly.
 */
#include "services/WinSend_supportModule.h"
#include "format/ModuleState.h"

namespace WinSend_supportModule {

namespace {
constexpr int kStartPeriodMs = 10;
}

int TimerSpoolPeriod = kStartPeriodMs;

int SetSpoolPeriod(int ms) {
  TimerSpoolPeriod = ms;
  return ms;
}

// The replacement is stored as well: 0 checked against 1..1000 becomes `fallback` for later
// readers too.
int SpoolPeriodWithin(int min, int max, int fallback) {
  if (TimerSpoolPeriod < min || TimerSpoolPeriod > max) TimerSpoolPeriod = fallback;
  return TimerSpoolPeriod;
}

void Reset() { TimerSpoolPeriod = kStartPeriodMs; }

namespace {
const carvelle::ModuleState kState(&Reset);
}  // namespace

}  // namespace WinSend_supportModule
