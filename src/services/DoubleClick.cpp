/*
 * Recognises a double click from two presses close together in time and place, with the caller's
 * LastPress as the only memory between calls.
 */
#include "services/DoubleClick.h"

#include <QDateTime>

namespace DoubleClick {

namespace {

// Ticks of the double-click test: 60 per second.
constexpr int64_t kTicksPerSecond = 60;
// Half a second at 60 ticks per second.
constexpr int64_t kDoubleClickTicks = 30;

int64_t NowTicks() { return QDateTime::currentMSecsSinceEpoch() * kTicksPerSecond / 1000; }

}  // namespace

bool IsDoubleClick(LastPress& last, int64_t x, int64_t y) {
  return IsDoubleClickAt(last, x, y, NowTicks());
}

bool IsDoubleClickAt(LastPress& last, int64_t x, int64_t y, int64_t now_ticks) {
  // After a press at x = 10, 9 to 11 match, 8 and 12 do not.
  if (now_ticks - last.last_ticks < kDoubleClickTicks && last.last_x - 2 < x &&
      x < last.last_x + 2 && last.last_y - 2 < y && y < last.last_y + 2) {
    last.last_x = -100;
    last.last_y = -100;
    last.last_ticks = 0;
    return true;
  }
  last.last_x = x;
  last.last_y = y;
  last.last_ticks = now_ticks;
  return false;
}

}  // namespace DoubleClick
