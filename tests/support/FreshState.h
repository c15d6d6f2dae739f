#pragma once

#include "TestSession.h"
#include "format/SessionState.h"

namespace carvelle_test {

// Brings the session's one T back to its start-up state in place, leaving
// every other module as it is, and wires the test's session into it again
// (the edit buffer's announcer): for tests that want one module fresh
// mid-test. In place because some module states are too large for a
// temporary on the stack (the stored banks).
template <class T>
void Renew() {
  carvelle::SessionState::Renew<T>();
  if (TestSession* session = CurrentTestSession()) session->Rewire();
}

}  // namespace carvelle_test
