#pragma once

#include "model/UndoClass.h"

namespace newUpdateModule {

struct EditHistory {
  // The undo history of the edit buffer.
  UndoClass UNDO_PARAM;
};

// This session's history.
EditHistory& State();

}  // namespace newUpdateModule
