#pragma once

#include <new>

#include "TestSession.h"

namespace carvelle_test {

// Ends `object` and makes it anew at the same address, in its start-up
// state, so that references held to it stay good. In place because some
// module states are too large for a temporary on the stack (the stored
// banks).
template <class T>
void RenewInPlace(T& object) {
  object.~T();
  new (&object) T();
}

// Brings one of the session's modules, `object`, back to its start-up
// state in place, leaving every other module as it is, and wires the
// test's session into it again (the edit buffer's announcer): for tests
// that want one module fresh mid-test.
template <class T>
void Renew(T& object) {
  RenewInPlace(object);
  if (TestSession* session = CurrentTestSession()) session->Rewire();
}

}  // namespace carvelle_test
