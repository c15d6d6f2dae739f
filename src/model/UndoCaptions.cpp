/*
 * Gets the current caption announcer by asking SessionState for it.
 */
#include "model/UndoCaptions.h"

#include "format/SessionState.h"

namespace carvelle {

UndoCaptions& UndoCaptions::Current() { return SessionState::Of<UndoCaptions>(); }

}  // namespace carvelle
