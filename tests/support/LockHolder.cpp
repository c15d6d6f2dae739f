/*
 * Has a second process take the data folder lock, so that a test can meet it as held elsewhere.
 * The constructor waits for the child's answer, and the child then blocks on a pipe until End()
 * writes to it or Kill() stops it.
 */
#include "LockHolder.h"

#include <csignal>
#include <cstdio>

#include <sys/wait.h>
#include <unistd.h>

#include "io/DataFolderLock.h"

namespace carvelle_test {

LockHolder::LockHolder(const QString& folder) {
  int to_child[2];
  int from_child[2];
  if (::pipe(to_child) != 0) return;
  if (::pipe(from_child) != 0) {
    ::close(to_child[0]);
    ::close(to_child[1]);
    return;
  }
  std::fflush(nullptr);
  pid_ = ::fork();
  if (pid_ == 0) {
    ::close(to_child[1]);
    ::close(from_child[0]);
    {
      // The inner block ends the lock's life before _exit, which runs no destructors.
      carvelle::DataFolderLock lock(folder);
      const char taken = lock.Take() == carvelle::DataFolderLock::Outcome::kTaken ? 'y' : 'n';
      (void)!::write(from_child[1], &taken, 1);
      char end = 0;
      (void)!::read(to_child[0], &end, 1);
    }
    ::_exit(0);
  }
  ::close(to_child[0]);
  ::close(from_child[1]);
  tell_child_ = to_child[1];
  char taken = 'n';
  if (pid_ > 0 && ::read(from_child[0], &taken, 1) == 1) taken_ = taken == 'y';
  ::close(from_child[0]);
}

LockHolder::~LockHolder() { Kill(); }

void LockHolder::End() {
  if (tell_child_ >= 0) {
    const char end = 'x';
    (void)!::write(tell_child_, &end, 1);
  }
  Reap();
}

void LockHolder::Kill() {
  if (pid_ > 0) ::kill(pid_, SIGKILL);
  Reap();
}

// Waits until the child is gone, then resets both members, so the destructor does nothing more
// after End().
void LockHolder::Reap() {
  if (tell_child_ >= 0) ::close(tell_child_);
  tell_child_ = -1;
  if (pid_ > 0) {
    int status = 0;
    ::waitpid(pid_, &status, 0);
  }
  pid_ = -1;
}

}  // namespace carvelle_test
