/*
 * Fetches the session's one announcer from SessionState by its type.
 */
#include "services/StatusTexts.h"

#include "format/SessionState.h"

namespace carvelle {

StatusTexts& StatusTexts::Current() { return SessionState::Of<StatusTexts>(); }

}  // namespace carvelle
