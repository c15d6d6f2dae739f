#pragma once

#include <QString>

#include <sys/types.h>

namespace carvelle_test {

// A second process (forked from the test) that takes the data folder lock
// on `folder` through the program's own DataFolderLock and holds it until
// it is told to end or is killed. Unix only.
class LockHolder {
 public:
  explicit LockHolder(const QString& folder);
  ~LockHolder();
  LockHolder(const LockHolder&) = delete;
  LockHolder& operator=(const LockHolder&) = delete;

  // Whether the child took the lock.
  bool taken() const { return taken_; }
  pid_t pid() const { return pid_; }

  // Ends the child as a user's quit does: its lock goes with it.
  void End();
  // Kills the child with SIGKILL: its lock file stays behind.
  void Kill();

 private:
  void Reap();

  pid_t pid_ = -1;
  int tell_child_ = -1;  // write end: a byte or its closing ends the child
  bool taken_ = false;
};

}  // namespace carvelle_test
