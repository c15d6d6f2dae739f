#pragma once

#include <array>
#include <optional>
#include <vector>

// The values of one copied parameter group: one element of the group
// clipboard. Intentionally copyable.
class CopiedGroup {
 public:
  // Par becomes a copy of `values` (same length, same order); later changes
  // of `values` do not reach it.
  void MakeCopy(const std::vector<int>& values) { copied_values = values; }

  std::vector<int> copied_values;
};

// The group clipboard: one slot per group number 0..30 (groups 1 and 2
// share slot 1), empty until that group is copied; not saved.
using GroupClipboard = std::array<std::optional<CopiedGroup>, 31>;
