#pragma once

#include <array>
#include <vector>

#include "model/LayerImage.h"
#include "model/ProgramBanks.h"
#include "model/ProgramRecord.h"

// The editor's memory, kept by the session from start-up until quit: the
// edit buffer, the stored banks, the clipboards and the flags that windows
// of several subsystems read. Everything runs on the GUI thread; there is
// no locking.
namespace EditorMemory {

struct SharedObjects {
  // The edit buffer: the program the main window shows and the destination
  // of every parameter change. Unloaded at first; start-up loads the basic
  // program into it (InitializeFrom) and never replaces it.
  ProgramRecord edit_buffer;

  // The stored copy of the instrument's banks: row = bank 0..11 (User 0..3,
  // Factory 4..7, Add-on 8..11), column = program 0..127. Row 12 holds the
  // genetics offspring copies for listing; column 128 is never used.
  ProgramBanks stored_banks;

  // The genetics generator's offspring (0..127 used) and its list of top
  // offspring with their count.
  std::array<ProgramRecord, 129> offspring;
  std::vector<ProgramRecord> top_offspring;
  int top_offspring_count = 0;
};

// This session's shared objects.
SharedObjects& State();

}  // namespace EditorMemory
