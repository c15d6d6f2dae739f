#pragma once

#include "model/UndoHistory.h"

namespace SessionHistory {

struct EditHistory {
  // The undo history of the edit buffer.
  UndoHistory undo_history;
};

// This session's history.
EditHistory& State();

}  // namespace SessionHistory
