/*
 * Runs a test body in a forked child whose file writes are made to fail, either by a size limit or
 * by a system call filter. The restriction is set up in the child, so the parent process keeps
 * writing normally. The body's text returns through a pipe, and the child's exit status decides
 * whether it counts.
 */
#include "FileSizeLimit.h"

#include <QByteArray>

#include <csignal>
#include <cstdio>

#include <cstddef>
#include <iterator>

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace carvelle_test {

namespace {

// Runs `body` in a child process after `setup` (false: the child fails)
// and returns the text `body` returned there.
QString RunInChild(const std::function<bool()>& setup, const std::function<QString()>& body) {
  int fds[2];
  if (::pipe(fds) != 0) return QStringLiteral("child failed");
  // Text still buffered at the fork would exist in both processes and could be printed twice.
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    // _exit skips the exit handlers and static destructors copied from the parent. Any status but
    // 0 becomes "child failed".
    if (!setup()) ::_exit(2);
    const QByteArray report = body().toUtf8();
    const ssize_t written = ::write(fds[1], report.constData(), static_cast<size_t>(report.size()));
    ::_exit(written == report.size() ? 0 : 3);
  }
  ::close(fds[1]);
  QByteArray report;
  char buffer[4096];
  // Reading comes before waitpid: a report larger than the pipe holds blocks the child until it is
  // read, so waiting first would hang both. The loop ends when the child's writing end closes.
  for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) != 0;) {
    if (n < 0) break;
    report.append(buffer, static_cast<int>(n));
  }
  ::close(fds[0]);
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0) {
    return QStringLiteral("child failed");
  }
  return QString::fromUtf8(report);
}

}  // namespace

QString RunWithFileSizeLimit(int64_t limit_bytes, const std::function<QString()>& body) {
  return RunInChild(
      [limit_bytes] {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit changes; a value above the hard limit makes setrlimit fail, and with
        // it the child.
        limit.rlim_cur = static_cast<rlim_t>(limit_bytes);
        // The report goes through a pipe, which is no regular file: the
        // limit does not apply to it.
        return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
      },
      body);
}

// The report is sent with write(2) under the same filter, so it must stay shorter than
// `from_bytes`. With 4096, a write of 4095 bytes jumps to the final allow, and one of 4096 gets
// the error.
QString RunWithFailingWrites(int error, uint32_t from_bytes, const std::function<QString()>& body) {
  return RunInChild(
      [error, from_bytes] {
        // write(2) of `from_bytes` or more fails with `error`; every other
        // call goes through.
        sock_filter program[] = {
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_write, 1, 0),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[2])),
            BPF_JUMP(BPF_JMP | BPF_JGE | BPF_K, from_bytes, 0, 1),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (static_cast<uint32_t>(error) & SECCOMP_RET_DATA)),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        };
        sock_fprog filter{static_cast<unsigned short>(std::size(program)), program};
        // Without this flag, an unprivileged process may not install a filter.
        return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
               ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
      },
      body);
}

}  // namespace carvelle_test
