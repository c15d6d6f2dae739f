#include "FileSizeLimit.h"

#include <QByteArray>

#include <csignal>
#include <cstdio>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace carvelle_test {

QString RunWithFileSizeLimit(int64_t limit_bytes, const std::function<QString()>& body) {
  int fds[2];
  if (::pipe(fds) != 0) return QStringLiteral("child failed");
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = static_cast<rlim_t>(limit_bytes);
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(2);
    // The pipe is no regular file: the limit does not apply to it.
    const QByteArray report = body().toUtf8();
    const ssize_t written = ::write(fds[1], report.constData(), static_cast<size_t>(report.size()));
    ::_exit(written == report.size() ? 0 : 3);
  }
  ::close(fds[1]);
  QByteArray report;
  char buffer[4096];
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

}  // namespace carvelle_test
