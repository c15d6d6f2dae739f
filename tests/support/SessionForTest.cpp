/*
 * Gives tests access to the session owned by the running test's SessionForTest, with its MIDI and
 * file state reached through the same lookup.
 */
#include "SessionForTest.h"

#include <cstdlib>

#include "resources/DefaultResources.h"

namespace carvelle_test {

SessionForTest::SessionForTest() : SessionForTest(carvelle::DefaultResources::BuiltIn()) {}

SessionForTest::SessionForTest(const carvelle::ResourceFiles::BuiltInData& built_in)
    : session_(built_in) {}

carvelle::Session& CurrentSession() {
  // The cast yields null both for no session and for another kind of TestSession.
  auto* running = dynamic_cast<SessionForTest*>(CurrentTestSession());
  if (running == nullptr) std::abort();  // a runner below the services makes no Session
  return running->session();
}

carvelle::MidiState& SessionMidi() { return CurrentSession().midi(); }
carvelle::IoState& SessionIo() { return CurrentSession().io(); }

}  // namespace carvelle_test
