/*
 * Keeps the pause between program dumps and lets a window replace one outside its own range.
 */
#include "services/DumpPacing.h"

namespace DumpPacing {

int SpoolPace::SetSpoolPeriod(int ms) {
  spool_period_ms_ = ms;
  return ms;
}

int SpoolPace::SpoolPeriodWithin(int min, int max, int fallback) {
  // The fallback is stored, so later readers get it too.
  if (spool_period_ms_ < min || spool_period_ms_ > max) spool_period_ms_ = fallback;
  return spool_period_ms_;
}

}  // namespace DumpPacing
