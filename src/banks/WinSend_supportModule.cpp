/*
 * Holds the spool timer's period, which starts at 10; Reset, handed to kState, restores that start
 * value.
 */
#include "banks/WinSend_supportModule.h"
#include "model/ModuleState.h"

namespace WinSend_supportModule {

namespace {
constexpr int kStartPeriodMs = 10;
}

int TimerSpoolPeriod = kStartPeriodMs;

void Reset() { TimerSpoolPeriod = kStartPeriodMs; }

namespace {
const carvelle::ModuleState kState(&Reset);
}  // namespace

}  // namespace WinSend_supportModule
