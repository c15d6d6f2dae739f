/*
 * Hands out the morph series that the session state holds.
 */
#include "services/Morphing.h"

#include "format/SessionState.h"

namespace Morphing {

MorphSeries& State() { return carvelle::SessionState::Of<MorphSeries>(); }

}  // namespace Morphing
