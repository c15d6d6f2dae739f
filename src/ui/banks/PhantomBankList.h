#pragma once

#include "services/PhantomRows.h"
#include "ui/widgets/DisplayListBox.h"

// A list box that the phantom store fills (carvelle::PhantomListView over
// DisplayListBox). Selections set by the store raise no change signal.
class PhantomListBox : public DisplayListBox, public carvelle::PhantomListView {
  Q_OBJECT

 public:
  explicit PhantomListBox(QWidget* parent = nullptr);

  void ClearRows() override;
  void AddRow(const QStringList& cells) override;
  void SetRow(int row, const QStringList& cells) override;
  int RowCount() const override { return rowCount(); }
  int SelectedRow() const override;
  void SelectRow(int row) override;
  void AddToSelection(int row) override;
  bool IsRowSelected(int row) const override;
  QString CellText(int row, int column) const override;

 signals:
  // The user changed the selection.
  void Change();

 protected:
  bool filling_ = false;
};

// A bank list of the phantom banks (or the factory banks): one row per bank
// ("1.", name). A double click on the selected row lets the user edit its
// name in place; the edited name renames the phantom bank.
class PhantomBankList : public PhantomListBox {
  Q_OBJECT

 public:
  explicit PhantomBankList(QWidget* parent = nullptr);

  // The row whose name is being edited.
  int Lastrow = 0;
};
