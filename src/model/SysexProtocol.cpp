/*
 * Gets the shared protocol flags by asking SessionState for them.
 */
#include "model/SysexProtocol.h"

#include "format/SessionState.h"

namespace SysexProtocol {

ProtocolFlags& State() { return carvelle::SessionState::Of<ProtocolFlags>(); }

}  // namespace SysexProtocol
