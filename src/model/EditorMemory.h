#pragma once

#include "model/ProgramBanks.h"
#include "model/ProgramRecord.h"

// The editor's memory, kept by the session from start-up until quit: the
// edit buffer and the stored banks. Everything runs on the GUI thread; there is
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
};

// This session's shared objects.
SharedObjects& State();

}  // namespace EditorMemory
