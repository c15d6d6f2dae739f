/*
 * Keeps one global program per slot.
 */
#include "generators/MorpherModule.h"

namespace MorpherModule {

std::array<PX_program, kSlots> Morphers;

// Assigns in place, so references to slots stay valid.
void Reset() { Morphers.fill(PX_program{}); }

}  // namespace MorpherModule
