/*
 * Fetches the one display announcer from the session state by its type.
 */
#include "model/ProgramDisplay.h"

#include "format/SessionState.h"

namespace carvelle {

ProgramDisplay& ProgramDisplay::Current() { return SessionState::Of<ProgramDisplay>(); }

}  // namespace carvelle
