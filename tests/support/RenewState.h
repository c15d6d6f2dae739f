#pragma once

#include <new>

#include "format/SessionState.h"

namespace carvelle_test {

// Brings the current session's one T back to its start-up state in place,
// as carvelle::ResetAllModules() does for every object at once; references
// held to it stay good. For state whose type cannot be assigned a fresh
// value (it owns a worker, a window or a file).
template <class T>
void RenewState() {
  T& object = carvelle::SessionState::Of<T>();
  object.~T();
  new (&object) T();
}

}  // namespace carvelle_test
