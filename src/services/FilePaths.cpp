#include "services/FilePaths.h"

#include "services/SettingsStore.h"

namespace FilePaths {

QString& DefaultPath() { return SettingsStore::OwnIniValues().default_path; }

QString GetFolderPath(const QUrl& item) {
  return item.isLocalFile() ? item.toLocalFile() : QString();
}

bool CheckPath(const QUrl& item) { return !GetFolderPath(item).isEmpty(); }

}  // namespace FilePaths
