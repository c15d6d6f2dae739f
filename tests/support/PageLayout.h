#pragma once

#include <array>

#include "model/ParameterLayout.h"
#include "model/ProgramParameters.h"
#include "support/SessionForTest.h"

namespace carvelle_test {

// The group lefts that editor page `page` lays out; the current layout is
// left as it was.
inline std::array<int, 31> PageLayout(int page) {
  const auto saved = carvelle_test::CurrentSession().parameters().group_lefts;
  ParameterLayout::ConstructGroupLefts(carvelle_test::CurrentSession().parameters(), page);
  const auto laid_out = carvelle_test::CurrentSession().parameters().group_lefts;
  carvelle_test::CurrentSession().parameters().group_lefts = saved;
  return laid_out;
}

}  // namespace carvelle_test
