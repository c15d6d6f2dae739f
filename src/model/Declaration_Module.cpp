/*
 * Resolves State() through the session's registry, keyed by the SharedObjects type.
 */
#include "model/Declaration_Module.h"

#include "format/SessionState.h"

namespace Declaration_Module {

SharedObjects& State() { return carvelle::SessionState::Of<SharedObjects>(); }

}  // namespace Declaration_Module
