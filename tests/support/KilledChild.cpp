#include "KilledChild.h"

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
// process at the first of `calls`; every other call goes through.
bool InstallKiller(const std::vector<unsigned>& calls) {
  const rlimit no_core{0, 0};
  if (::setrlimit(RLIMIT_CORE, &no_core) != 0 || ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) != 0)
    return false;
  std::vector<sock_filter> program = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
  };
  // Each listed call jumps to the kill at the end; the others fall
  // through to the allow before it.
  for (size_t i = 0; i < calls.size(); ++i) {
    const auto to_kill = static_cast<unsigned char>(calls.size() - i);
    program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, calls[i], to_kill, 0));
  }
  program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS));
  const sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
  return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}

}  // namespace

bool CanKillAtSystemCalls() { return true; }

bool RunKilledAt(KillAt at, const std::function<void()>& body) {
  const std::vector<unsigned> calls = CallsOf(at);
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid < 0) return false;
  if (pid == 0) {
    if (!InstallKiller(calls)) ::_exit(2);
    body();
    ::_exit(0);
  }
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) return false;
  // The filter's kill ends the process with SIGSYS.
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGSYS;
}

#else

bool CanKillAtSystemCalls() { return false; }

bool RunKilledAt(KillAt, const std::function<void()>&) { return false; }

#endif

}  // namespace carvelle_test
