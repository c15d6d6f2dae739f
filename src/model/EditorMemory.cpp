/*
 * Hands out the session's SharedObjects, the one declared in EditorMemory.
 */
#include "model/EditorMemory.h"

#include "format/SessionState.h"

namespace EditorMemory {

SharedObjects& State() { return carvelle::SessionState::Of<SharedObjects>(); }

}  // namespace EditorMemory
