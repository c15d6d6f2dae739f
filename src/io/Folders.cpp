/*
 * Asks Qt for the folder at each call and tries to create it before returning, so building a path
 * with SettingsFile() or DataFile() also makes its folder.
 */
#include "io/Folders.h"

#include <QDir>
#include <QStandardPaths>

namespace Folders {

QString SettingsFolder() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
  QDir().mkpath(folder);
  return folder;
}

QString DataFolder() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  QDir().mkpath(folder);
  return folder;
}

QString SettingsFile(const QString& name) { return SettingsFolder() + "/" + name; }

QString DataFile(const QString& name) { return DataFolder() + "/" + name; }

}  // namespace Folders
