/*
 * Looks up the settings and data folders through Qt at each call and builds file paths by plain
 * concatenation, which is why the path functions return a folder with its trailing separator.
 * Made() tries to create a folder before handing out its path. Blocks are saved and loaded through
 * SafeWrite, while SetAside() and MoveNestedFolderUp() work by renaming.
 */
#include "io/FolderFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "io/DataFolderLock.h"
#include "io/SafeWrite.h"

namespace FolderFiles {

namespace {

// The same folders as Folders::SettingsFolder and Folders::DataFolder; the
// core cannot reach the platform layer, so it asks Qt directly.
QString Made(QStandardPaths::StandardLocation location) {
  const QString folder = QStandardPaths::writableLocation(location);
  QDir().mkpath(folder);
  return folder;
}

}  // namespace

QString FileSep() { return QStringLiteral("/"); }

QString AppAppPath() { return Made(QStandardPaths::AppConfigLocation) + FileSep(); }

QString AppPrefPath() {
  QDir parent(Made(QStandardPaths::AppDataLocation));
  // cdUp() succeeds only when the parent exists, so the data folder is made first, and its parents
  // with it.
  parent.cdUp();
  return parent.absolutePath() + FileSep();
}

QString PreferFolder() { return Made(QStandardPaths::AppDataLocation) + FileSep(); }

carvelle::Status SavePrefer(const QString& name, const QByteArray& block) {
  return carvelle::SafeWrite::WriteFile(PreferFolder() + name, block);
}

QByteArray LoadPrefer(const QString& name) {
  QByteArray data;
  // The reason is dropped here. A new array is returned instead of `data`, so nothing a failed
  // read may have left there reaches the caller.
  if (!carvelle::SafeWrite::ReadFile(PreferFolder() + name, &data).ok()) return QByteArray();
  return data;
}

carvelle::Status SetAside(const QString& name, QString* kept_as) {
  const QString path = PreferFolder() + name;
  if (!QFile::exists(path)) {
    return carvelle::Status::Error(QStringLiteral("There is no file %1 to set aside.").arg(path));
  }
  QString aside = path + QStringLiteral(".damaged");
  // With "a.dat.damaged" and "a.dat.damaged-2" present, n = 2 gives a taken name, n = 3 gives
  // "a.dat.damaged-3" and the loop ends.
  for (int n = 2; QFile::exists(aside); ++n) aside = path + QStringLiteral(".damaged-%1").arg(n);
  if (!QFile::rename(path, aside)) {
    return carvelle::Status::Error(QStringLiteral("Could not move %1 to %2.").arg(path, aside));
  }
  if (kept_as) *kept_as = aside;
  return carvelle::Status::Ok();
}

QStringList MoveNestedFolderUp(const QString& folder, const QString& nested) {
  // Hidden and system entries must count: they show that `folder` is in use, and one left behind
  // would keep the nested folder from being removed.
  constexpr QDir::Filters kEverything = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
  const QDir target(folder);
  const QDir old(target.filePath(nested));
  if (nested.isEmpty() || !old.exists()) return {};
  // Files of this version already there: the old folder is left alone. The
  // lock of the running program is no such file.
  QStringList present = target.entryList(kEverything);
  present.removeAll(QString::fromLatin1(carvelle::DataFolderLock::kFileName));
  // The nested folder must be the sole entry left; one other file or folder ends the move before
  // anything is touched.
  if (present != QStringList{nested}) return {};
  QStringList failures;
  for (const QString& name : old.entryList(kEverything)) {
    const QString from = old.filePath(name);
    const QString to = target.filePath(name);
    // QDir::rename refuses to replace an existing entry.
    if (!QDir().rename(from, to)) failures << QStringLiteral("Could not move %1 to %2.").arg(from, to);
  }
  // rmdir() removes only an empty folder, so an entry still inside keeps it in place.
  if (failures.isEmpty()) target.rmdir(nested);
  return failures;
}

QStringList MoveFilesFromNestedFolders() {
  const QString name = QCoreApplication::applicationName();
  return MoveNestedFolderUp(Made(QStandardPaths::AppConfigLocation), name) +
         MoveNestedFolderUp(Made(QStandardPaths::AppDataLocation), name);
}

}  // namespace FolderFiles
