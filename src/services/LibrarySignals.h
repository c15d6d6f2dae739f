#pragma once

#include <QObject>

namespace carvelle {

// Announces that the program library's contents changed under the window
// that shows it: after a load, an import, a rename or emptying the
// library. The Session owns one; LibraryImport and the rename dialog emit
// through the one they are handed, and the session's library announces
// every change of its records and names on it (ContentsChanged). While
// nothing is connected an announcement reaches nobody and changes nothing.
class LibrarySignals : public QObject {
  Q_OBJECT

 public:
  explicit LibrarySignals(QObject* parent = nullptr) : QObject(parent) {}

 signals:
  // The programs or the current category changed: the library list shows
  // the current category anew.
  void CategoriesChanged();
  // A library file was loaded: the bank shown beside the library is shown
  // anew too (announced after CategoriesChanged).
  void BankChanged();
  // A record or a category name of the library was added, removed or
  // changed, by whatever window or step: counts and names are shown anew.
  // Announced by the library itself, once for each change (a load once).
  void ContentsChanged();
};

}  // namespace carvelle
