#include "services/PhantomFiles.h"

#include <QFile>

#include "services/Files_Module.h"

namespace PhantomFiles {

QString checkFileName(const QString& name) {
  constexpr QLatin1StringView kUnsafe("/\\|.,:;");
  QString safe = name;
  for (QChar& c : safe) {
    if (kUnsafe.contains(c)) c = QLatin1Char(' ');
  }
  return safe.trimmed();
}

QString DialogLoad(const QString& title, const QString& filter, const QString& suggested) {
  Files_Module::DialogRequest request;
  request.title = title;
  request.filter = filter;
  request.suggested_name = suggested;
  return Files_Module::ChooseOpenFile(request);
}

QString DialogSave(const QString& title, const QString& filter, const QString& suggested) {
  Files_Module::DialogRequest request;
  request.title = title;
  request.filter = filter;
  request.suggested_name = checkFileName(suggested);
  return Files_Module::ChooseSaveFile(request);
}

QByteArray LoadBinaryFile(const QString& path) {
  QFile file(path);
  if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) return QByteArray();
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return QByteArray();
  return bytes;
}

}  // namespace PhantomFiles
