#pragma once

#include <array>
#include <vector>

#include "model/ProgramRecord.h"

namespace EditorMemory {

// What the genetics generator bred and what the user kept of it: the
// children of the last breeding and the list of top offspring. Empty until
// the first breeding; the phantom banks and the library can take the top
// offspring over.
struct Offspring {
  // The children of the last breeding, 0..127 used.
  std::array<ProgramRecord, 129> children;
  // The top offspring the user kept: the first top_count entries of top.
  std::vector<ProgramRecord> top;
  int top_count = 0;
};

}  // namespace EditorMemory
