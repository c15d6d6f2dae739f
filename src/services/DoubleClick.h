#pragma once

#include <cstdint>

namespace DoubleClick {

// The last press the double-click test saw. Each list that tests for double
// clicks keeps one; value-initialised it remembers no press.
struct LastPress {
  int64_t last_x = 0;
  int64_t last_y = 0;
  int64_t last_ticks = 0;
};

// The software double click of the canvas lists: true for a press within
// one pixel of `last` in each direction and less than 30 ticks (1/60 s)
// after it; a double click forgets the press, so a third quick press starts
// anew. Updates `last`.
bool IsDoubleClick(LastPress& last, int64_t x, int64_t y);
// The same test at a given tick count (for tests and callers that have one).
bool IsDoubleClickAt(LastPress& last, int64_t x, int64_t y, int64_t now_ticks);

}  // namespace DoubleClick
