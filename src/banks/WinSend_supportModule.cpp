#include "banks/WinSend_supportModule.h"

namespace WinSend_supportModule {

namespace {
constexpr int kStartPeriodMs = 10;
}

int TimerSpoolPeriod = kStartPeriodMs;

void Reset() { TimerSpoolPeriod = kStartPeriodMs; }

}  // namespace WinSend_supportModule
