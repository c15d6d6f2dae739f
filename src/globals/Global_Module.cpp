#include "globals/Global_Module.h"

namespace Global_Module {

std::array<int, 101> MAIN_PAR{};

void Reset() { MAIN_PAR.fill(0); }

}  // namespace Global_Module
