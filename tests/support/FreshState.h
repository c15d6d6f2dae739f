#pragma once

#include "TestEnvironment.h"
#include "format/SessionState.h"

namespace carvelle_test {

// Brings the session's one T back to its start-up state in place, leaving
// every other module as it is, and puts the run's seams back into it (the
// edit buffer's announcer): for tests that want one module fresh mid-test.
// In place because some module states are too large for a temporary on the
// stack (the stored banks).
template <class T>
void Renew() {
  carvelle::SessionState::Renew<T>();
  RestoreRunSeams();
}

}  // namespace carvelle_test
