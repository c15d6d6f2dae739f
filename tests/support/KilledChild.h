#pragma once

#include <functional>
#include <optional>

namespace carvelle_test {

// The system calls at which a child process can be killed (the first of
// that kind it makes is never carried out) or refused.
enum class KillAt {
  kLink,    // link(2), linkat(2): a file gets a second name
  kRename,  // rename(2), renameat(2), renameat2(2)
  kSync,    // fsync(2), fdatasync(2): a written file is forced to the disk
};

// Whether RunKilledAt works here (Linux on x86-64).
bool CanKillAtSystemCalls();

// Runs `body` in a child process that the system kills outright (as
// SIGKILL does: no clean-up, no destructor, no flush) the moment it first
// makes a call of the kind `at`. Files the child wrote stay for the caller
// to inspect; memory it changed does not. Returns true when the child was
// killed there; false when it got past `body` without such a call or could
// not be set up.
bool RunKilledAt(KillAt at, const std::function<void()>& body);

// As RunKilledAt, and every call of the kind `refused` fails in the child
// with EPERM, as on a file system that refuses it (link(2) on one without
// hard links); so does the making of a file without a name (O_TMPFILE),
// which such a file system lacks too, with EOPNOTSUPP. `at` may be nullopt: the child then runs to its end, and the
// result tells whether `body` returned true there.
bool RunRefusing(KillAt refused, std::optional<KillAt> at, const std::function<bool()>& body);

}  // namespace carvelle_test
