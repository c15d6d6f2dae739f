#include "services/MorpherModule.h"

#include "format/ModuleState.h"

namespace MorpherModule {

std::array<PX_program, kSlots> Morphers;

namespace {

// The slots stay as built (empty records on untouched zero pages) until
// the first reset of the process, which leaves them: filling them there
// would only touch memory that no series has used yet.
bool slots_as_built = true;

}  // namespace

void Reset() {
  if (!slots_as_built) Morphers.fill(PX_program{});
  slots_as_built = false;
}

namespace {
const carvelle::ModuleState kState(&Reset);
}  // namespace

}  // namespace MorpherModule
