#include "globals/Global_Module.h"

namespace Global_Module {

std::array<std::unique_ptr<VirMainCont>, 101> MprV;
std::array<int, 101> MAIN_PAR{};

void Reset() {
  for (auto& control : MprV) control.reset();
  MAIN_PAR.fill(0);
}

}  // namespace Global_Module
