#pragma once

#include <array>
#include <optional>

#include "model/CopyGroupClass.h"

namespace VerU_FunctionsModule {

// The group clipboard: one slot per group number 0..30 (groups 1 and 2
// share slot 1), empty until that group is copied; not saved.
extern std::array<std::optional<CopyGroupClass>, 31> GroupCopy;

// Empties every slot (tests).
void Reset();

}  // namespace VerU_FunctionsModule
