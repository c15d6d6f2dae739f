#include "format/SessionState.h"

#include <cassert>
#include <cstddef>

namespace carvelle {
namespace {

// The session in force. The only pointer of its kind: everything a session
// keeps is reached through it.
SessionState* g_current = nullptr;

}  // namespace

SessionState::SessionState() : previous_(g_current) { g_current = this; }

SessionState::~SessionState() {
  // Last made, first gone; an object whose destructor reaches for another
  // module's state finds it when it was made earlier, and is handed a new
  // one, which goes too, when that is gone already.
  while (!objects_.empty()) {
    const Object last = objects_.back();
    objects_.pop_back();
    by_key_.erase(last.key);
    if (last.destroy != nullptr) last.destroy(last.object);
  }
  by_key_.clear();
  g_current = previous_;
}

SessionState& SessionState::Current() {
  if (g_current == nullptr) {
    // Reached before main() made the run's session or after it ended (the
    // application object ending its children, the destructor of a static):
    // one set of objects serves that time. It is never destroyed, so it is
    // still there for whatever ends last.
    static SessionState* const outside = new SessionState;
    if (g_current == nullptr) g_current = outside;
  }
  return *g_current;
}

void* SessionState::Find(const void* key, Object (*make)()) {
  assert(std::this_thread::get_id() == thread_ && "a session's objects are reached from another thread");
  const auto found = by_key_.find(key);
  if (found != by_key_.end()) return found->second;
  const Object made = make();
  Add(made);
  return made.object;
}

void SessionState::Add(const Object& object) {
  assert(by_key_.count(object.key) == 0 && "a session holds one object of each type");
  objects_.push_back(object);
  by_key_.emplace(object.key, object.object);
}

void SessionState::RenewCurrent() { Current().RenewObjects(); }

void SessionState::RenewObjects() {
  // By index: a destructor may make another module's state, which lands at
  // the end, already new.
  for (std::size_t i = objects_.size(); i-- > 0;) {
    const Object object = objects_[i];
    object.renew(object.object);
  }
}

}  // namespace carvelle
