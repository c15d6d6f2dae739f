#pragma once

#include <cstdint>

namespace DoubleClick {

// The software double click of the canvas lists: true for a press within
// one pixel of the previous press in each direction and less than 30 ticks
// (1/60 s) after it; a double click forgets the press, so a third quick
// press starts anew. One memory serves the whole program.
bool IsDoubleClick(int64_t x, int64_t y);
// The same test at a given tick count (for tests and callers that have one).
bool IsDoubleClickAt(int64_t x, int64_t y, int64_t now_ticks);

struct LastPress {
  // The double-click test's last press.
  int64_t last_x = 0;
  int64_t last_y = 0;
  int64_t last_ticks = 0;
};
// This session's last press.
LastPress& State();

}  // namespace DoubleClick
