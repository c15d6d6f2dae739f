/*
 * Looks the file state up through SessionState on each call.
 */
#include "services/LayerState.h"

#include "format/SessionState.h"

namespace carvelle {

IoState& CurrentIo() { return SessionState::Of<IoState>(); }

}  // namespace carvelle
