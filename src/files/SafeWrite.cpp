#include "files/SafeWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace SafeWrite {

bool WriteFile(const QString& path, const QByteArray& data, QString* error) {
  const QFileInfo info(path);
  if (!QDir().mkpath(info.absolutePath())) {
    if (error) *error = QString("Could not create the folder %1.").arg(info.absolutePath());
    return false;
  }
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    if (error) *error = QString("Could not write %1: %2").arg(path, file.errorString());
    return false;
  }
  if (file.write(data) != data.size()) {
    if (error) *error = QString("Could not write %1: %2").arg(path, file.errorString());
    file.cancelWriting();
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

}  // namespace SafeWrite
