/*
 * Hands back plain values instead of error objects: an empty path means that no file was chosen,
 * and an empty byte array that no bytes were got.
 */
#include "services/PhantomFiles.h"
#include "services/FileChooser.h"

#include <QFile>

namespace PhantomFiles {

QString CheckFileName(const QString& name) {
  constexpr QLatin1StringView kUnsafe("/\\|.,:;");
  QString safe = name;
  // One character is exchanged for one blank, so "Bank: A/B" becomes "Bank  A B" with two blanks
  // after "Bank".
  for (QChar& c : safe) {
    if (kUnsafe.contains(c)) c = QLatin1Char(' ');
  }
  return safe.trimmed();
}

QString DialogLoad(FileChooser::Chooser& chooser, const QString& title, const QString& filter,
                   const QString& suggested) {
  FileChooser::DialogRequest request;
  request.title = title;
  request.filter = filter;
  request.suggested_name = suggested;
  return chooser.ChooseOpenFile(request);
}

QString DialogSave(FileChooser::Chooser& chooser, const QString& title, const QString& filter,
                   const QString& suggested) {
  FileChooser::DialogRequest request;
  request.title = title;
  request.filter = filter;
  request.suggested_name = CheckFileName(suggested);
  return chooser.ChooseSaveFile(request);
}

QByteArray LoadBinaryFile(const QString& path) {
  QFile file(path);
  if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) return QByteArray();
  QByteArray bytes = file.readAll();
  // An error part-way also drops the bytes already read, so a caller doesn't take a cut-off file
  // for a whole one.
  if (file.error() != QFileDevice::NoError) return QByteArray();
  return bytes;
}

}  // namespace PhantomFiles
