#pragma once

#include "TestSession.h"
#include "services/RenewInPlace.h"

namespace carvelle_test {

using carvelle::RenewInPlace;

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
