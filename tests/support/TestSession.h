#pragma once

#include <memory>

namespace carvelle_test {

// What a test runner makes for each test, before the test's fixture, and
// ends after it (with every window the test left): the state the test
// starts from. Below the services it holds nothing (StoreForTest);
// the services and ui runners make a carvelle::Session (SessionForTest).
// A test may make one inside its own, which is then the running one until
// it goes (they go in the reverse order they were made).
class TestSession {
 public:
  TestSession();
  virtual ~TestSession();
  TestSession(const TestSession&) = delete;
  TestSession& operator=(const TestSession&) = delete;

  // Brings every object of the test's state back to its start-up state in
  // place (references held to them stay good), with what the runner wires
  // into it.
  virtual void Renew() = 0;
  // Wires again what the runner wires into the state, after a test brought
  // one module back to its start-up state (carvelle_test::Renew).
  virtual void Rewire() = 0;

 private:
  TestSession* previous_;
};

// What a test below the services starts from: nothing beyond what the
// test makes itself, so nothing to renew or wire.
class StoreForTest : public TestSession {
 public:
  void Renew() override {}
  void Rewire() override {}
};

// The newest one; nullptr outside a test (a benchmark).
TestSession* CurrentTestSession();

// Renews the running test's state (TestSession::Renew); outside a test,
// nothing.
void RenewSession();

}  // namespace carvelle_test
