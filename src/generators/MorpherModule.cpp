#include "generators/MorpherModule.h"

#include "model/ModuleState.h"

namespace MorpherModule {

std::array<PX_program, kSlots> Morphers;

void Reset() { Morphers.fill(PX_program{}); }

namespace {
const carvelle::ModuleState kState(&Reset);
}  // namespace

}  // namespace MorpherModule
