#include "services/DoubleClick.h"

#include <QDateTime>

#include "format/SessionState.h"

namespace DoubleClick {

namespace {

// Ticks of the double-click test: 60 per second.
constexpr int64_t kTicksPerSecond = 60;
constexpr int64_t kDoubleClickTicks = 30;

int64_t NowTicks() { return QDateTime::currentMSecsSinceEpoch() * kTicksPerSecond / 1000; }

}  // namespace

LastPress& State() { return carvelle::SessionState::Of<LastPress>(); }

bool IsDoubleClick(int64_t x, int64_t y) { return IsDoubleClickAt(x, y, NowTicks()); }

bool IsDoubleClickAt(int64_t x, int64_t y, int64_t now_ticks) {
  LastPress& s = State();
  if (now_ticks - s.last_ticks < kDoubleClickTicks && s.last_x - 2 < x && x < s.last_x + 2 &&
      s.last_y - 2 < y && y < s.last_y + 2) {
    s.last_x = -100;
    s.last_y = -100;
    s.last_ticks = 0;
    return true;
  }
  s.last_x = x;
  s.last_y = y;
  s.last_ticks = now_ticks;
  return false;
}

}  // namespace DoubleClick
