#pragma once

#include <QObject>

namespace carvelle {

// Announces that the program library's contents changed under the window
// that shows it: after a load, an import, a rename or emptying the
// library. The Session owns one; LibraryImport and the rename dialog emit
// through the one they are handed. While nothing is connected an
// announcement reaches nobody and changes nothing.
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
};

}  // namespace carvelle
