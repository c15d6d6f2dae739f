#pragma once

#include <vector>

// The values of one copied parameter group: one element of the group
// clipboard EditorLayout::group_clipboard. Intentionally copyable.
class CopiedGroup {
 public:
  // Par becomes a copy of `values` (same length, same order); later changes
  // of `values` do not reach it.
  void MakeCopy(const std::vector<int>& values) { copied_values = values; }

  std::vector<int> copied_values;
};
