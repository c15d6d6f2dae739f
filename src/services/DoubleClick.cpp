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
  if (now_ticks - s.m_Ticks < kDoubleClickTicks && s.DB_X - 2 < x && x < s.DB_X + 2 &&
      s.DB_Y - 2 < y && y < s.DB_Y + 2) {
    s.DB_X = -100;
    s.DB_Y = -100;
    s.m_Ticks = 0;
    return true;
  }
  s.DB_X = x;
  s.DB_Y = y;
  s.m_Ticks = now_ticks;
  return false;
}

}  // namespace DoubleClick
