#pragma once

#include <new>
#include <thread>
#include <unordered_map>
#include <vector>

namespace carvelle {

// The objects one run of the program keeps from event to event: the state
// of each module, made on first use and owned here instead of at namespace
// scope. main() makes one for the program's run and each test makes its
// own, so that no test sees what an earlier one left behind.
//
// A module keeps its state in a struct of its own, in its .cpp, whose
// default member initialisers are the start-up state:
//
//   namespace {
//   struct State {
//     int current_bank = 0;
//     QString last_file;
//   };
//   State& S() { return carvelle::SessionState::Of<State>(); }
//   }  // namespace
//
// A SessionState made while another lives takes over from it and hands
// back to it when it goes; they go in the reverse order they were made.
class SessionState {
 public:
  SessionState();
  ~SessionState();
  SessionState(const SessionState&) = delete;
  SessionState& operator=(const SessionState&) = delete;

  // The current session's one T, value-initialised on first use. T is any
  // default-constructible type, usually a struct private to one .cpp.
  template <class T>
  static T& Of() {
    return *static_cast<T*>(Current().Find(&kKey<T>, &Make<T>));
  }

  // Makes `object`, which the caller owns and keeps alive while this
  // session lives, this session's T: Of<T>() finds it, RenewObjects brings it
  // back to its start-up state in place, and the session never destroys it.
  // REQUIRES: this session has no T yet.
  template <class T>
  void Adopt(T& object) {
    Add({&kKey<T>, &object, nullptr, [](void* p) {
           T* adopted = static_cast<T*>(p);
           adopted->~T();
           new (adopted) T();
         }});
  }

  // Brings the current session's T back to its start-up state in place,
  // leaving every other object as it is.
  template <class T>
  static void Renew() {
    T& object = Of<T>();
    object.~T();
    new (&object) T();
  }

  // Brings every object of the current session back to its start-up state
  // in place (destroyed and made again at the same address, so references
  // held to them stay good).
  static void RenewCurrent();
  // The same for this session's objects.
  void RenewObjects();

  // How many objects the session holds (tests).
  int size() const { return static_cast<int>(objects_.size()); }

 private:
  struct Object {
    const void* key;
    void* object;
    void (*destroy)(void*);  // null for an object the session does not own
    void (*renew)(void*);
  };

  // One address per type, the key of its object.
  template <class T>
  static constexpr char kKey = 0;

  template <class T>
  static Object Make() {
    return {&kKey<T>, new T(), [](void* p) { delete static_cast<T*>(p); },
            [](void* p) {
              T* object = static_cast<T*>(p);
              object->~T();
              new (object) T();
            }};
  }

  static SessionState& Current();
  void* Find(const void* key, Object (*make)());
  void Add(const Object& object);

  std::vector<Object> objects_;  // in the order they were made
  std::unordered_map<const void*, void*> by_key_;
  SessionState* previous_;
  // The objects are not locked: only the thread that made the session
  // reaches them. A worker is handed what it works on.
  std::thread::id thread_ = std::this_thread::get_id();
};

}  // namespace carvelle
