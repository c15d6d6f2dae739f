#pragma once

#include "model/ProgramRecord.h"

// The editor's memory, kept by the session from start-up until quit: the
// edit buffer. Everything runs on the GUI thread; there is no locking.
namespace EditorMemory {

struct SharedObjects {
  // The edit buffer: the program the main window shows and the destination
  // of every parameter change. Unloaded at first; start-up loads the basic
  // program into it (InitializeFrom) and never replaces it.
  ProgramRecord edit_buffer;
};

// This session's shared objects.
SharedObjects& State();

}  // namespace EditorMemory
