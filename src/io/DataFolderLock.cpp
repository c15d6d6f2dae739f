#include "io/DataFolderLock.h"

#include <QDir>
#include <QSysInfo>

namespace carvelle {

DataFolderLock::DataFolderLock(const QString& folder)
    : lock_(QDir(folder).filePath(QString::fromLatin1(kFileName))) {
  // Held for the whole run: never stale by age. Only a lock whose process
  // is gone (or whose number now names another program) is stale.
  lock_.setStaleLockTime(0);
}

DataFolderLock::Outcome DataFolderLock::Take() {
  if (lock_.tryLock(0)) return Outcome::kTaken;
  if (lock_.error() != QLockFile::LockFailedError) return Outcome::kNoLock;
  QString application;
  if (!lock_.getLockInfo(&holder_pid_, &holder_host_, &application)) {
    holder_pid_ = 0;
    holder_host_.clear();
  }
  held_elsewhere_ = !holder_host_.isEmpty() && holder_host_ != QSysInfo::machineHostName();
  return Outcome::kInUse;
}

}  // namespace carvelle
