#include "files/SafeWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace SafeWrite {

namespace {

QString Failed(const QString& path, const QString& reason) {
  return QString("Could not write %1: %2").arg(path, reason);
}

// Never empty: an empty reason would read as success to WriteAll's caller.
QString ErrorOf(const QFileDevice& file) {
  const QString reason = file.errorString();
  return reason.isEmpty() ? QStringLiteral("the write failed") : reason;
}

// Forces the bytes of the open temporary file to the disk. Some file
// systems (network shares, a few copy-on-write ones) report a full disk
// only here, and QSaveFile::commit() ignores the result of its own sync.
bool SyncToDisk(QSaveFile& file, QString* reason) {
#ifdef Q_OS_UNIX
  const int fd = file.handle();
  if (fd < 0) return true;
  int result;
  do {
    result = ::fsync(fd);
  } while (result != 0 && errno == EINTR);
  // EINVAL: the file system cannot sync (a special file); nothing was lost.
  if (result != 0 && errno != EINVAL) {
    *reason = QString::fromLocal8Bit(std::strerror(errno));
    return false;
  }
#else
  Q_UNUSED(file);
  Q_UNUSED(reason);
#endif
  return true;
}

// Writes `data` to the open temporary file and checks every step: the
// write itself, the flush, the sync and the size now on the disk.
// Returns the reason of the first failure, or empty text.
QString WriteAll(QSaveFile& file, const QByteArray& data) {
  if (file.write(data) != data.size() || file.error() != QFileDevice::NoError) {
    return ErrorOf(file);
  }
  if (!file.flush()) return ErrorOf(file);
  QString reason;
  if (!SyncToDisk(file, &reason)) return reason;
  if (file.size() != data.size()) {
    return QString("%1 of %2 bytes reached the disk").arg(file.size()).arg(data.size());
  }
  return QString();
}

}  // namespace

bool WriteFile(const QString& path, const QByteArray& data, QString* error) {
  const QFileInfo info(path);
  if (!QDir().mkpath(info.absolutePath())) {
    if (error) *error = QString("Could not create the folder %1.").arg(info.absolutePath());
    return false;
  }
  // Unbuffered: every byte reaches the temporary file inside write(), so a
  // failure (a full disk, a size limit) shows in write()'s result instead of
  // in a later flush whose error commit() may drop.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    if (error) *error = Failed(path, file.errorString());
    return false;
  }
  const QString reason = WriteAll(file, data);
  if (!reason.isEmpty()) {
    // QSaveFile removes its temporary file; the old file stays as it was.
    file.cancelWriting();
    if (error) *error = Failed(path, reason);
    return false;
  }
  if (!file.commit()) {
    if (error) *error = QString("Could not save %1: %2").arg(path, file.errorString());
    return false;
  }
  return true;
}

bool WriteText(const QString& path, const QString& text, QString* error) {
  return WriteFile(path, text.toUtf8(), error);
}

bool ReadFile(const QString& path, QByteArray* data, QString* error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    if (error) *error = QString("Could not read %1: %2").arg(path, file.errorString());
    return false;
  }
  *data = file.readAll();
  return true;
}

QStringList RemoveLeftovers(const QString& folder, const QStringList& names) {
  QStringList removed;
  const QDir dir(folder);
  if (names.isEmpty() || !dir.exists()) return removed;
  // The temporary file of a save of "name" is "name." plus six random letters.
  QStringList escaped;
  for (const QString& name : names) escaped << QRegularExpression::escape(name);
  const QRegularExpression leftover(
      QString("^(?:%1)\\.[A-Za-z]{6}$").arg(escaped.join(QLatin1Char('|'))));
  const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
  for (const QFileInfo& entry : entries) {
    if (entry.isSymLink() || !leftover.match(entry.fileName()).hasMatch()) continue;
    if (QFile::remove(entry.absoluteFilePath())) removed << entry.absoluteFilePath();
  }
  return removed;
}

}  // namespace SafeWrite
