/*
 * Keeps the live test sessions as a stack linked through previous_: construction pushes,
 * destruction pops, and RenewSession renews the top one or does nothing when the stack is empty.
 */
#include "TestSession.h"

#include <cassert>

namespace carvelle_test {

namespace {

TestSession*& Running() {
  static TestSession* running = nullptr;
  return running;
}

}  // namespace

TestSession::TestSession() : previous_(Running()) { Running() = this; }

TestSession::~TestSession() {
  assert(Running() == this && "test sessions go in the reverse order they were made");
  Running() = previous_;
}

TestSession* CurrentTestSession() { return Running(); }

void RenewSession() {
  if (TestSession* session = CurrentTestSession()) session->Renew();
}

}  // namespace carvelle_test
