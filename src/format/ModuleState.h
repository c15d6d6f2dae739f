#pragma once

namespace carvelle {

// The one way to bring every module back to its start-up state. A module
// that keeps state joins where that state is defined, with one object at
// namespace scope in its .cpp:
//
//   namespace {
//   const carvelle::ModuleState kState(&Reset);
//   }  // namespace
//
// ResetAllModules() then runs every joined reset; no list of modules is
// kept anywhere else. The test runners call it before and after each test,
// so no test depends on what an earlier one left behind.
//
// Built tables that start-up makes once and never changes afterwards (the
// parameter table, the pictures, the shipped data files) are not module
// state in this sense and do not join: their own Reset() frees them.
//
// A reset must not depend on another module's state: the order in which
// modules join is the order of static initialisation, which C++ leaves open.
class ModuleState {
 public:
  explicit ModuleState(void (*reset)());
  ModuleState(const ModuleState&) = delete;
  ModuleState& operator=(const ModuleState&) = delete;
};

// Runs the reset of every module that joined. Returns how many ran.
// Also renews the current SessionState's objects in place.
int ResetAllModules();

}  // namespace carvelle
