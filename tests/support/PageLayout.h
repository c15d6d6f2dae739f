#pragma once

#include <array>

#include "model/VerU_Module.h"
#include "model/VerU_Par_Module.h"

namespace carvelle_test {

// The group lefts that editor page `page` lays out; the current layout is
// left as it was.
inline std::array<int, 31> PageLayout(int page) {
  const auto saved = VerU_Module::Table().GrpLeft;
  VerU_Par_Module::ConstructGroupLefts(page);
  const auto laid_out = VerU_Module::Table().GrpLeft;
  VerU_Module::Table().GrpLeft = saved;
  return laid_out;
}

}  // namespace carvelle_test
