#pragma once

#include <QObject>

namespace carvelle {

// Announces that the program library's contents changed under the window
// that shows it: after a load, an import, a rename or emptying the
// library. One per session (Current()); LibraryImport and the rename dialog
// emit. While nothing is connected an announcement reaches nobody and
// changes nothing.
class LibrarySignals : public QObject {
  Q_OBJECT

 public:
  explicit LibrarySignals(QObject* parent = nullptr) : QObject(parent) {}

  // This session's announcer.
  static LibrarySignals& Current();

 signals:
  // The programs or the current category changed: the library list shows
  // the current category anew.
  void CategoriesChanged();
  // A library file was loaded: the bank shown beside the library is shown
  // anew too (announced after CategoriesChanged).
  void BankChanged();
};

}  // namespace carvelle
