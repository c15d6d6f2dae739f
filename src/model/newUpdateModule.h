#pragma once

#include "model/UndoClass.h"

namespace newUpdateModule {

// The undo history of the edit buffer.
extern UndoClass UNDO_PARAM;

}  // namespace newUpdateModule
