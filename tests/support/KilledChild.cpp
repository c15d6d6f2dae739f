#include "KilledChild.h"

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <vector>

#if defined(__linux__) && defined(__x86_64__)
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#define CARVELLE_KILL_AT_SYSTEM_CALLS 1
#endif

namespace carvelle_test {

#ifdef CARVELLE_KILL_AT_SYSTEM_CALLS

namespace {

std::vector<unsigned> CallsOf(KillAt at) {
  switch (at) {
    case KillAt::kLink:
      return {__NR_link, __NR_linkat};
    case KillAt::kRename:
      return {__NR_rename, __NR_renameat, __NR_renameat2};
    case KillAt::kSync:
      return {__NR_fsync, __NR_fdatasync};
  }
  return {};
}

// In the child: no core file of the kill, then the filter that kills the
// process at the first of `kill`, makes each of `refuse` fail with EPERM,
// and lets every other call through. With `no_unnamed_files` an open of a
// file without a name (O_TMPFILE) fails too, with EOPNOTSUPP, as on a file
// system that makes no second names: a file has to be named as it is made.
bool InstallFilter(const std::vector<unsigned>& kill, const std::vector<unsigned>& refuse, bool no_unnamed_files) {
  const rlimit no_core{0, 0};
  if (::setrlimit(RLIMIT_CORE, &no_core) != 0 || ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) != 0)
    return false;
  std::vector<sock_filter> program = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
  };
  // After the header, counted from 0: the compares (kill, refuse, then the
  // two opens), then at `allow` the allow, the kill and the refusal, then
  // the checks of the opens' flags. A jump's offset counts from the
  // instruction after it.
  const size_t compares = kill.size() + refuse.size() + (no_unnamed_files ? 2 : 0);
  const size_t allow = compares;
  const auto jump_to = [](size_t from, size_t to) { return static_cast<unsigned char>(to - from - 1); };
  for (size_t i = 0; i < kill.size(); ++i) {
    program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kill[i], jump_to(i, allow + 1), 0));
  }
  for (size_t i = 0; i < refuse.size(); ++i) {
    const size_t at = kill.size() + i;
    program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, refuse[i], jump_to(at, allow + 2), 0));
  }
  // O_TMPFILE is this bit together with O_DIRECTORY: the bit alone tells
  // it from an open of a folder.
  constexpr unsigned kUnnamedFileBit = 020000000;
  // The flags are the third argument of openat(2), the second of open(2);
  // their low word on this little-endian machine.
  const auto flags_of = [](int argument) {
    return static_cast<unsigned>(offsetof(seccomp_data, args) + sizeof(__u64) * argument);
  };
  if (no_unnamed_files) {
    program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_openat, jump_to(allow - 2, allow + 3), 0));
    program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_open, jump_to(allow - 1, allow + 5), 0));
  }
  program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS));
  program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EPERM & SECCOMP_RET_DATA)));
  if (no_unnamed_files) {
    program.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, flags_of(2)));        // allow + 3: openat
    program.push_back(BPF_STMT(BPF_JMP | BPF_JA, 1));                          // allow + 4
    program.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, flags_of(1)));        // allow + 5: open
    program.push_back(BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, kUnnamedFileBit, 1, 0));  // allow + 6
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EOPNOTSUPP & SECCOMP_RET_DATA)));
  }
  const sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
  return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}

// Runs `body` in a child under InstallFilter; the child's end status.
bool RunFiltered(const std::vector<unsigned>& kill, const std::vector<unsigned>& refuse,
                 const std::function<bool()>& body, int* status) {
  const bool no_unnamed_files = !refuse.empty();
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid < 0) return false;
  if (pid == 0) {
    if (!InstallFilter(kill, refuse, no_unnamed_files)) ::_exit(2);
    ::_exit(body() ? 0 : 1);
  }
  return ::waitpid(pid, status, 0) == pid;
}

}  // namespace

bool CanKillAtSystemCalls() { return true; }

bool RunKilledAt(KillAt at, const std::function<void()>& body) {
  int status = 0;
  if (!RunFiltered(CallsOf(at), {}, [&body] { return body(), true; }, &status)) return false;
  // The filter's kill ends the process with SIGSYS.
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGSYS;
}

bool RunRefusing(KillAt refused, std::optional<KillAt> at, const std::function<bool()>& body) {
  int status = 0;
  if (!RunFiltered(at ? CallsOf(*at) : std::vector<unsigned>{}, CallsOf(refused), body, &status)) return false;
  if (at) return WIFSIGNALED(status) && WTERMSIG(status) == SIGSYS;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

#else

bool CanKillAtSystemCalls() { return false; }

bool RunKilledAt(KillAt, const std::function<void()>&) { return false; }

bool RunRefusing(KillAt, std::optional<KillAt>, const std::function<bool()>&) { return false; }

#endif

}  // namespace carvelle_test
