/*
 * Reads and writes named files in the user's data folder; both directions get the folder from
 * PathPreferences and stop when it is empty.
 */
#include "services/DataFiles.h"

#include <QFile>

#include "io/FolderFiles.h"
#include "io/SafeWrite.h"
#include "io/SavedContent.h"

namespace DataFiles {

namespace {

// Shorter data-folder paths mean the user's folder could not be found.
constexpr int kShortestDataPath = 6;

}  // namespace

QString PathPreferences() {
  const QString path = FolderFiles::PreferFolder();
  // A path of five characters, such as "/a/b/", already counts as no folder.
  return path.size() < kShortestDataPath ? QString() : path;
}

carvelle::Status PreferenceFileLoadBin(const QString& name, QByteArray* data) {
  const QString folder = PathPreferences();
  QFile file(folder + name);
  // An absent file is a normal case and gives Ok with an empty block, so callers can't tell it
  // from an empty file.
  if (folder.isEmpty() || !file.exists() || file.size() == 0) {
    data->clear();
    return carvelle::Status::Ok();
  }
  return carvelle::SafeWrite::ReadFile(folder + name, data);
}

carvelle::Status PreferenceFileSaveBin(const QString& name, const QByteArray& block,
                                       carvelle::SavedContent* saved) {
  const QString folder = PathPreferences();
  // Without this check the bare name would be written relative to the working directory.
  if (folder.isEmpty()) {
    return carvelle::Status::Error(
        QString("Could not save %1: the user's data folder could not be found.").arg(name));
  }
  return saved ? carvelle::SafeWrite::WriteChanged(folder + name, block, saved)
               : carvelle::SafeWrite::WriteFile(folder + name, block);
}

}  // namespace DataFiles
