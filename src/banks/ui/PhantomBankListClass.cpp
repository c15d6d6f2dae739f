/*
 * Fills list rows for the phantom store and reports the user's selections through Change. Filling
 * blocks the table's signals, while SelectRow uses filling_ to hold back Change alone. The bank
 * list also writes a changed name back to FileH::PhC.BANKS, so row n must stand for bank n.
 */
#include "banks/ui/PhantomBankListClass.h"

#include <QSignalBlocker>

#include "banks/FileH.h"

PhantomListBox::PhantomListBox(QWidget* parent) : List_BoxClass(parent) {
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  connect(this, &QTableWidget::itemSelectionChanged, this, [this] {
    if (!filling_) emit Change();
  });
}

void PhantomListBox::ClearRows() {
  const QSignalBlocker block(this);
  setRowCount(0);
}

void PhantomListBox::AddRow(const QStringList& cells) {
  const QSignalBlocker block(this);
  const int row = rowCount();
  insertRow(row);
  SetRow(row, cells);
}

void PhantomListBox::SetRow(int row, const QStringList& cells) {
  // Without the block, setting a cell would raise itemChanged and run the bank list's rename
  // handler.
  const QSignalBlocker block(this);
  if (columnCount() < cells.size()) setColumnCount(static_cast<int>(cells.size()));
  for (int column = 0; column < cells.size(); ++column) {
    auto* cell = new QTableWidgetItem(cells[column]);
    cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
    // The table takes ownership of the new item and deletes the one it replaces.
    setItem(row, column, cell);
  }
}

int PhantomListBox::SelectedRow() const {
  int first = -1;
  for (const QModelIndex& index : selectionModel()->selectedRows()) {
    // Keeps the smallest row, as selectedRows promises no order; -1 means nothing is selected.
    if (first < 0 || index.row() < first) first = index.row();
  }
  return first;
}

void PhantomListBox::SelectRow(int row) {
  filling_ = true;
  clearSelection();
  // A row out of range, such as -1, just clears the selection.
  if (row >= 0 && row < rowCount()) {
    setCurrentCell(row, 0);
    selectRow(row);
    scrollToItem(item(row, 0));
  }
  filling_ = false;
}

PhantomBankListClass::PhantomBankListClass(QWidget* parent) : PhantomListBox(parent) {
  connect(this, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
    if (column != 1 || item(row, 1) == nullptr) return;
    item(row, 1)->setFlags(item(row, 1)->flags() | Qt::ItemIsEditable);
    editItem(item(row, 1));
  });
  connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* changed) {
    if (changed->column() != 1) return;
    auto& banks = FileH::PhC.BANKS;
    const int row = changed->row();
    if (row >= 0 && row < static_cast<int>(banks.size())) banks[static_cast<size_t>(row)].name = changed->text();
    changed->setFlags(changed->flags() & ~Qt::ItemIsEditable);
  });
}
