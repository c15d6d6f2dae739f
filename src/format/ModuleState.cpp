#include "format/ModuleState.h"

#include <vector>

#include "format/SessionState.h"

namespace carvelle {
namespace {

// A function-local list: the joining objects of other files may be built
// before any global of this file.
std::vector<void (*)()>& Resets() {
  static std::vector<void (*)()> resets;
  return resets;
}

}  // namespace

ModuleState::ModuleState(void (*reset)()) { Resets().push_back(reset); }

int ResetAllModules() {
  for (void (*reset)() : Resets()) reset();
  SessionState::RenewCurrent();
  return static_cast<int>(Resets().size());
}

}  // namespace carvelle
