/*
 * Fetches the session's EditorArea through SessionState, selected by type.
 */
#include "model/EditorLayout.h"

#include "format/SessionState.h"

namespace EditorLayout {

EditorArea& State() { return carvelle::SessionState::Of<EditorArea>(); }

}  // namespace EditorLayout
