#pragma once

#include "model/UndoHistory.h"

namespace SessionHistory {

struct EditHistory {
  // The undo history of the edit buffer.
  UndoHistory UNDO_PARAM;
};

// This session's history.
EditHistory& State();

}  // namespace SessionHistory
