#pragma once

#include <vector>

#include "services/PhantomRows.h"
#include "ui/widgets/DisplayListBox.h"

namespace carvelle {
class PictureBook;
}

// A list box that shows what the phantom store lists (a
// carvelle::PhantomListing) over DisplayListBox. Rows and selections set
// by code raise no change signal. It paints from `pictures`, which outlives
// it.
class PhantomListBox : public DisplayListBox {
  Q_OBJECT

 public:
  explicit PhantomListBox(carvelle::PictureBook& pictures, QWidget* parent = nullptr);

  void ClearRows();
  void AddRow(const QStringList& cells);
  void SetRow(int row, const QStringList& cells);
  int RowCount() const { return rowCount(); }
  // The selected row (the first one when several are), or -1.
  int SelectedRow() const;
  // The selected rows, ascending.
  std::vector<int> SelectedRows() const;
  // Selects `row` alone; -1 clears the selection.
  void SelectRow(int row);
  // Adds `row` to the selection (lists with several selected rows).
  void AddToSelection(int row);
  bool IsRowSelected(int row) const;
  // The text of a cell as the user left it ("" outside the rows).
  QString CellText(int row, int column) const;

  // Shows the rows and the selection of `listing`.
  void ShowListing(const carvelle::PhantomListing& listing);
  // Shows row `row` of `listing` (nothing when either lacks it).
  void ShowListingRow(const carvelle::PhantomListing& listing, int row);
  // Shows the selection of `listing`.
  void ShowSelection(const carvelle::PhantomListing& listing);

 signals:
  // The user changed the selection.
  void Change();

 protected:
  bool filling_ = false;
};

// A bank list of the phantom banks (or the factory banks): one row per bank
// ("1.", name). A double click on the selected row lets the user edit its
// name in place; the edited name is announced with NameEdited.
class PhantomBankList : public PhantomListBox {
  Q_OBJECT

 public:
  explicit PhantomBankList(carvelle::PictureBook& pictures, QWidget* parent = nullptr);

  // The row whose name is being edited.
  int last_row = 0;

 signals:
  // The user edited the name of row `row` to `text`.
  void NameEdited(int row, const QString& text);
};
