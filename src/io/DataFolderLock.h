#pragma once

#include <QLockFile>
#include <QString>

namespace carvelle {

// The claim of one running Carvelle on its data folder: a lock file there,
// held from early in start-up until the program ends, so that a second
// start on the same files can refuse to open them (two editors on one
// folder would each write their own copy at quit, and the last to quit
// would win). A lock left by a process that crashed or was killed on this
// computer is taken over at once, without a question. Owned by main() for
// the whole run. Not copyable.
class DataFolderLock {
 public:
  // The lock file's name in the data folder. Not a data file: the writers
  // and the start-up sweep leave it alone.
  static constexpr char kFileName[] = "carvelle.lock";

  enum class Outcome {
    kTaken,     // this process holds the folder now
    kInUse,     // another running Carvelle holds it
    kNoLock,    // no lock could be made there (a read-only folder): run unguarded
  };

  // `folder`: the data folder, which must exist.
  explicit DataFolderLock(const QString& folder);
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  // Tries once, without waiting. A lock whose process no longer runs on
  // this computer counts as free and is taken over; a lock of a process
  // that still runs never is, however old.
  Outcome Take();

  // After kInUse: the process holding the folder (0 when unknown) and the
  // computer it runs on ("" when unknown); whether that is another computer
  // (a home folder shared over the network), whose processes this one
  // cannot see.
  qint64 holder_pid() const { return holder_pid_; }
  const QString& holder_host() const { return holder_host_; }
  bool held_elsewhere() const { return held_elsewhere_; }

  // The lock file's path.
  QString path() const { return lock_.fileName(); }

 private:
  QLockFile lock_;
  qint64 holder_pid_ = 0;
  QString holder_host_;
  bool held_elsewhere_ = false;
};

}  // namespace carvelle
