/*
 * Finds the current signals object through SessionState on each call.
 */
#include "services/LibrarySignals.h"

#include "format/SessionState.h"

namespace carvelle {

LibrarySignals& LibrarySignals::Current() { return SessionState::Of<LibrarySignals>(); }

}  // namespace carvelle
