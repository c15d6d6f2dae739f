#pragma once

#include "TestSession.h"
#include "services/Session.h"

namespace carvelle_test {

// The test's own carvelle::Session, built from the built-in data as main()
// builds the program's unless told other data. The services and ui runners
// make one per test.
class SessionForTest : public TestSession {
 public:
  SessionForTest();
  explicit SessionForTest(const carvelle::ResourceFiles::BuiltInData& built_in);

  carvelle::Session& session() { return session_; }

  void Renew() override { session_.RenewForTesting(); }
  void Rewire() override { session_.RewireForTesting(); }

 private:
  carvelle::Session session_;
};

// The newest SessionForTest's Session (what an ApplicationShell of a test
// runs over).
carvelle::Session& CurrentSession();
// Its MIDI and file state, for the test to hand to what it calls.
carvelle::MidiState& SessionMidi();
carvelle::IoState& SessionIo();

}  // namespace carvelle_test
