#include "io/SafeWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace carvelle::SafeWrite {

namespace {

// Whether `file` is the temporary file of a save of one of `names`: the
// name, ".", and six random letters.
bool IsLeftoverOf(const QString& file, const QStringList& names) {
  constexpr qsizetype kRandomLetters = 6;
  const auto letter = [](QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
  };
  for (const QString& name : names) {
    if (file.size() != name.size() + 1 + kRandomLetters || !file.startsWith(name) || file[name.size()] != u'.')
      continue;
    if (std::all_of(file.begin() + name.size() + 1, file.end(), letter)) return true;
  }
  return false;
}

QString Failed(const QString& path, const QString& reason) {
  return QString("Could not write %1: %2").arg(path, reason);
}

// Never empty: an empty reason would read as success to WriteAll's caller.
// A full disk is said in so many words: the system's own text for it varies.
QString ErrorOf(const QFileDevice& file) {
  const QString reason = file.errorString();
  if (file.error() == QFileDevice::ResourceError) {
    return reason.isEmpty() ? QStringLiteral("the disk is full")
                            : QStringLiteral("the disk is full (%1)").arg(reason);
  }
  return reason.isEmpty() ? QStringLiteral("the write failed") : reason;
}

// Writes all of `data`. A write that stops part-way (the disk filled, a
// size limit) returns short without an error; the write of the rest then
// fails with the system's reason, which the caller reports.
bool WriteWhole(QSaveFile& file, QByteArrayView data) {
  qint64 done = 0;
  while (done < data.size()) {
    const qint64 written = file.write(data.data() + done, data.size() - done);
    if (written <= 0 || file.error() != QFileDevice::NoError) return false;
    done += written;
  }
  return true;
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
    const int error = errno;
    *reason = QString::fromLocal8Bit(std::strerror(error));
    if (error == ENOSPC) *reason = QStringLiteral("the disk is full (%1)").arg(*reason);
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
QString WriteAll(QSaveFile& file, const QList<QByteArray>& parts) {
  // Small parts (a library's thousands of records) go out gathered in
  // blocks, so that the file takes a few large writes instead of one each.
  constexpr qsizetype kGather = qsizetype{1} << 20;
  std::vector<char> gathered;
  auto write_gathered = [&file, &gathered] {
    const bool ok = WriteWhole(file, QByteArrayView(gathered.data(), static_cast<qsizetype>(gathered.size())));
    gathered.clear();
    return ok;
  };
  qint64 total = 0;
  for (const QByteArray& data : parts) {
    total += data.size();
    if (data.size() >= kGather) {
      if (!write_gathered() || !WriteWhole(file, data)) return ErrorOf(file);
      continue;
    }
    if (static_cast<qsizetype>(gathered.size()) + data.size() > kGather && !write_gathered()) return ErrorOf(file);
    if (gathered.capacity() == 0) gathered.reserve(static_cast<size_t>(kGather));
    gathered.insert(gathered.end(), data.begin(), data.end());
  }
  if (!write_gathered()) return ErrorOf(file);
  if (!file.flush()) return ErrorOf(file);
  QString reason;
  if (!SyncToDisk(file, &reason)) return reason;
  if (file.size() != total) {
    return QString("%1 of %2 bytes reached the disk").arg(file.size()).arg(total);
  }
  return QString();
}

}  // namespace

carvelle::Status WriteFile(const QString& path, const QByteArray& data) {
  return WriteParts(path, QList<QByteArray>{data});
}

carvelle::Status WriteParts(const QString& path, const QList<QByteArray>& parts) {
  using carvelle::Status;
  const QFileInfo info(path);
  if (!QDir().mkpath(info.absolutePath())) {
    return Status::Error(QString("Could not create the folder %1.").arg(info.absolutePath()));
  }
  // Unbuffered: every byte reaches the temporary file inside write(), so a
  // failure (a full disk, a size limit) shows in write()'s result instead of
  // in a later flush whose error commit() may drop.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    return Status::Error(Failed(path, file.errorString()));
  }
  const QString reason = WriteAll(file, parts);
  if (!reason.isEmpty()) {
    // QSaveFile removes its temporary file; the old file stays as it was.
    file.cancelWriting();
    return Status::Error(Failed(path, reason));
  }
  if (!file.commit()) {
    return Status::Error(QString("Could not save %1: %2").arg(path, file.errorString()));
  }
  return Status::Ok();
}

carvelle::Status WriteText(const QString& path, const QString& text) {
  return WriteFile(path, text.toUtf8());
}

carvelle::Status ReadFile(const QString& path, QByteArray* data) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return carvelle::Status::Error(QString("Could not read %1: %2").arg(path, file.errorString()));
  }
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    return carvelle::Status::Error(QString("Could not read %1: %2").arg(path, file.errorString()));
  }
  *data = std::move(bytes);
  return carvelle::Status::Ok();
}

QStringList RemoveLeftovers(const QString& folder, const QStringList& names, const QDateTime& before) {
  QStringList removed;
  const QDir dir(folder);
  if (names.isEmpty() || !dir.exists()) return removed;
  const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
  for (const QFileInfo& entry : entries) {
    if (entry.isSymLink() || !IsLeftoverOf(entry.fileName(), names)) continue;
    if (before.isValid() && entry.lastModified() >= before) continue;
    if (QFile::remove(entry.absoluteFilePath())) removed << entry.absoluteFilePath();
  }
  return removed;
}

}  // namespace carvelle::SafeWrite
