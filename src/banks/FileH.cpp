/*
 * Cleans names for use as file names: " A/B.syx:" becomes "A B syx".
 */
#include "banks/FileH.h"

namespace FileH {

QString checkFileName(const QString& name) {
  static const QString kUnsafe = QStringLiteral("/\\|.,:;");
  QString safe = name;
  for (QChar& c : safe) {
    if (kUnsafe.contains(c)) c = QLatin1Char(' ');
  }
  return safe.trimmed();
}

}  // namespace FileH
