#include "services/DumpPacing.h"
#include "format/SessionState.h"

namespace DumpPacing {

SpoolPace& State() { return carvelle::SessionState::Of<SpoolPace>(); }

int SetSpoolPeriod(int ms) {
  State().spool_period_ms = ms;
  return ms;
}

int SpoolPeriodWithin(int min, int max, int fallback) {
  int& period = State().spool_period_ms;
  if (period < min || period > max) period = fallback;
  return period;
}

}  // namespace DumpPacing
