/*
 * Holds the settings' storage and passes its zeroing function to a ModuleState object.
 */
#include "globals/Global_Module.h"
#include "model/ModuleState.h"

namespace Global_Module {

std::array<int, 101> MAIN_PAR{};

void Reset() { MAIN_PAR.fill(0); }

namespace {
const carvelle::ModuleState kState(&Reset);
}  // namespace

}  // namespace Global_Module
