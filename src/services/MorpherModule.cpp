/*
 * Gives access to the session's one morph series, held in the session state.
 */
#include "services/MorpherModule.h"

#include "format/SessionState.h"

namespace MorpherModule {

MorphSeries& State() { return carvelle::SessionState::Of<MorphSeries>(); }

}  // namespace MorpherModule
