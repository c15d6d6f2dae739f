/*
 * Looks up the ProtocolFlags object through SessionState by its type.
 */
#include "model/Declarations.h"

#include "format/SessionState.h"

namespace Declarations {

ProtocolFlags& State() { return carvelle::SessionState::Of<ProtocolFlags>(); }

}  // namespace Declarations
