/*
 * Turns the outcome of one attempt to lock the data folder into a yes or no for start-up, and
 * words the refusal. Claim builds the text only after Take() has answered, because the wording
 * depends on what the lock then tells about its holder.
 */
#include "ui/app/DataFolderClaim.h"

#include <QDir>
#include <QMessageBox>

#include <cstdio>

#include "io/DataFolderLock.h"

namespace carvelle::DataFolderClaim {

QString InUseText(const DataFolderLock& lock, const QString& folder) {
  // Tidied for display only: data/../songs reads as songs.
  const QString shown = QDir::toNativeSeparators(QDir::cleanPath(folder));
  QString text =
      lock.held_elsewhere()
          ? QStringLiteral("Carvelle is already running with these files on the computer %1:\n%2")
                .arg(lock.holder_host(), shown)
          : QStringLiteral("Carvelle is already running with these files:\n%1").arg(shown);
  text += QStringLiteral(
      "\n\nThis second start ends here and opens nothing, so that neither copy writes over "
      "what the other changed. Carry on in the Carvelle that is open.");
  if (lock.held_elsewhere()) {
    text += QStringLiteral("\n\nIf Carvelle no longer runs there, remove the file %1 and start again.")
                .arg(QDir::toNativeSeparators(lock.path()));
  }
  return text;
}

bool Claim(DataFolderLock& lock, const QString& folder) {
  switch (lock.Take()) {
    case DataFolderLock::Outcome::kTaken:
      return true;
    case DataFolderLock::Outcome::kNoLock:
      std::fprintf(stderr, "Carvelle: no lock could be made in %s; running without one.\n",
                   qPrintable(QDir::toNativeSeparators(folder)));
      return true;
    case DataFolderLock::Outcome::kInUse:
      break;
  }
  const QString text = InUseText(lock, folder);
  // Printed and flushed before the box opens, because exec() blocks until the user closes it. The
  // box needs an existing QApplication.
  std::fprintf(stderr, "%s\n", qPrintable(text));
  std::fflush(stderr);
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Carvelle"), text, QMessageBox::Ok);
  box.exec();
  return false;
}

}  // namespace carvelle::DataFolderClaim
