#pragma once

#include <QObject>

namespace carvelle {

// Announces what the lists of stored banks show anew: the programs of a
// bank, the current program, the view mode, a category's name. The Session
// owns one (Session::bank_signals()) and hands it to what changes the
// banks or the lists; the bank lists of the main window and of the bank
// manager are connected to it in the composition root. While nothing is
// connected an announcement reaches nobody and changes nothing.
class BankListSignals : public QObject {
  Q_OBJECT

 public:
  explicit BankListSignals(QObject* parent = nullptr) : QObject(parent) {}

 signals:
  // Stored programs of `bank` changed: every bank list repaints what it
  // shows of them.
  void BankChanged(int bank);
  // Program (bank, slot) became the current program: the list of `bank`
  // selects its row, every other bank list clears its selection.
  void ProgramSelected(int bank, int slot);
  // Every program list takes view mode `mode` (0 expanded, 1 names only,
  // any other names and categories).
  void ListViewModeChanged(int mode);
  // The library gave category `category` a new name: captions that show
  // it take it again.
  void CategoryRenamed(int category);
};

}  // namespace carvelle
