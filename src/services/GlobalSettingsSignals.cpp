/*
 * Fetches the announcer from SessionState by its type.
 */
#include "services/GlobalSettingsSignals.h"

#include "format/SessionState.h"

namespace carvelle {

GlobalSettingsSignals& GlobalSettingsSignals::Current() { return SessionState::Of<GlobalSettingsSignals>(); }

}  // namespace carvelle
