#pragma once

#include "banks/PhantomClass.h"
#include "controls/List_BoxClass.h"

// A list box that the phantom store fills (carvelle::PhantomListView over
// List_BoxClass). Selections set by the store raise no change signal.
class PhantomListBox : public List_BoxClass, public carvelle::PhantomListView {
  Q_OBJECT

 public:
  explicit PhantomListBox(QWidget* parent = nullptr);

  void ClearRows() override;
  void AddRow(const QStringList& cells) override;
  void SetRow(int row, const QStringList& cells) override;
  int RowCount() const override { return rowCount(); }
  int SelectedRow() const override;
  void SelectRow(int row) override;

 signals:
  // The user changed the selection.
  void Change();

 private:
  bool filling_ = false;
};

// The phantom bank list: one row per phantom bank ("1.", name). A double
// click on a name lets the user edit it in place; the new name renames the
// phantom bank.
class PhantomBankListClass : public PhantomListBox {
  Q_OBJECT

 public:
  explicit PhantomBankListClass(QWidget* parent = nullptr);
};
