#pragma once

#include <array>
#include <memory>

#include "globals/VirMainCont.h"

// The instrument's global settings, indexed by their place in the
// global-parameters dump (0..100).
namespace Global_Module {

// One control per dump index, created at start-up by
// PGlobals_Module::ConstructMain and kept until quit; only the settings the
// instrument has are defined (group 77), the others stay empty and hidden.
extern std::array<std::unique_ptr<VirMainCont>, 101> MprV;

// The values last received from the instrument; 0 until a dump arrives.
extern std::array<int, 101> MAIN_PAR;

// Empties MprV and zeroes MAIN_PAR (for tests).
void Reset();

}  // namespace Global_Module
