#pragma once

#include <array>

#include "model/ParameterLayout.h"
#include "model/ProgramParameters.h"

namespace carvelle_test {

// The group lefts that editor page `page` lays out; the current layout is
// left as it was.
inline std::array<int, 31> PageLayout(int page) {
  const auto saved = ProgramParameters::Table().group_lefts;
  ParameterLayout::ConstructGroupLefts(page);
  const auto laid_out = ProgramParameters::Table().group_lefts;
  ProgramParameters::Table().group_lefts = saved;
  return laid_out;
}

}  // namespace carvelle_test
