/*
 * Turns a file item's URL into a local path, or empty text.
 */
#include "services/FilePaths.h"

namespace FilePaths {

QString GetFolderPath(const QUrl& item) {
  return item.isLocalFile() ? item.toLocalFile() : QString();
}

bool CheckPath(const QUrl& item) { return !GetFolderPath(item).isEmpty(); }

}  // namespace FilePaths
