/*
 * Looks up the session's ParameterSignals in SessionState on each call.
 */
#include "model/ParameterSignals.h"

#include "format/SessionState.h"

namespace carvelle {

ParameterSignals& ParameterSignals::Current() { return SessionState::Of<ParameterSignals>(); }

}  // namespace carvelle
