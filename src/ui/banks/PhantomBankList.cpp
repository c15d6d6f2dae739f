/*
 * List boxes that show rows supplied by the phantom store and report what the user does with them.
 * Listings come in through ShowListing, which rebuilds the rows and then restores the selection.
 * The user's choices go out as Change, and edited bank names as NameEdited. Two guards keep
 * changes made by code from looking like the user's: blocked signals while cells are written, and
 * filling_ while rows are selected.
 */
#include "ui/banks/PhantomBankList.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSignalBlocker>

#include "ui/widgets/ControlDrawing.h"

PhantomListBox::PhantomListBox(carvelle::PictureBook& pictures, QWidget* parent)
    : DisplayListBox(pictures, parent) {
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  horizontalHeader()->hide();
  connect(this, &QTableWidget::itemSelectionChanged, this, [this] {
    if (!filling_) emit Change();
  });
}

void PhantomListBox::ClearRows() {
  const QSignalBlocker block(this);
  setRowCount(0);
}

void PhantomListBox::AddRow(const QStringList& cells) {
  // Without the block, new cells would raise itemChanged, which a bank list takes for a name typed
  // by the user.
  const QSignalBlocker block(this);
  const int row = rowCount();
  insertRow(row);
  SetRow(row, cells);
}

void PhantomListBox::SetRow(int row, const QStringList& cells) {
  const QSignalBlocker block(this);
  // Columns are added when a row needs them but never removed here, so a shorter row leaves the
  // layout alone.
  if (columnCount() < cells.size()) setColumnCount(static_cast<int>(cells.size()));
  for (int column = 0; column < cells.size(); ++column) {
    auto* cell = new QTableWidgetItem(cells[column]);
    cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
    setItem(row, column, cell);
  }
}

// The order of selectedRows() is not guaranteed, so the lowest row is searched for: with rows 5
// and 2 selected the result is 2.
int PhantomListBox::SelectedRow() const {
  int first = -1;
  for (const QModelIndex& index : selectionModel()->selectedRows()) {
    if (first < 0 || index.row() < first) first = index.row();
  }
  return first;
}

void PhantomListBox::SelectRow(int row) {
  filling_ = true;
  clearSelection();
  // A row outside the list, -1 included, leaves nothing selected.
  if (row >= 0 && row < rowCount()) {
    setCurrentCell(row, 0);
    selectRow(row);
    scrollToItem(item(row, 0));
  }
  filling_ = false;
}

void PhantomListBox::AddToSelection(int row) {
  if (row < 0 || row >= rowCount()) return;
  filling_ = true;
  selectionModel()->select(model()->index(row, 0),
                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
  filling_ = false;
}

std::vector<int> PhantomListBox::SelectedRows() const {
  std::vector<int> rows;
  for (int row = 0; row < rowCount(); ++row) {
    if (IsRowSelected(row)) rows.push_back(row);
  }
  return rows;
}

void PhantomListBox::ShowListing(const carvelle::PhantomListing& listing) {
  ClearRows();
  for (const QStringList& cells : listing.rows) AddRow(cells);
  ShowSelection(listing);
}

void PhantomListBox::ShowListingRow(const carvelle::PhantomListing& listing, int row) {
  if (row < 0 || row >= listing.RowCount() || row >= rowCount()) return;
  SetRow(row, listing.rows[static_cast<size_t>(row)]);
}

void PhantomListBox::ShowSelection(const carvelle::PhantomListing& listing) {
  SelectRow(listing.SelectedRow());
  // SelectRow clears the old selection, so it has to run before these additions. For selected =
  // {3, 5, 9} the loop adds 5 and 9.
  for (size_t i = 1; i < listing.selected.size(); ++i) AddToSelection(listing.selected[i]);
}

bool PhantomListBox::IsRowSelected(int row) const {
  return row >= 0 && row < rowCount() && selectionModel()->isRowSelected(row, QModelIndex());
}

QString PhantomListBox::CellText(int row, int column) const {
  const QTableWidgetItem* cell = item(row, column);
  return cell != nullptr ? cell->text() : QString();
}

PhantomBankList::PhantomBankList(carvelle::PictureBook& pictures, QWidget* parent)
    : PhantomListBox(pictures, parent) {
  QPalette colours = palette();
  colours.setColor(QPalette::Highlight, carvelle::Rgb(0x0080C0));
  setPalette(colours);
  connect(this, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
    if (SelectedRow() < 0 || item(row, 1) == nullptr) return;
    last_row = row;
    {
      const QSignalBlocker block(this);
      // Cells are created read-only, so the name is made editable just for this edit. Changing
      // flags raises itemChanged too, hence the block around it.
      item(row, 1)->setFlags(item(row, 1)->flags() | Qt::ItemIsEditable);
    }
    editItem(item(row, 1));
  });
  connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* changed) {
    if (changed->column() != 1) return;
    emit NameEdited(last_row, CellText(last_row, 1));
    // Making the cell read-only again would raise itemChanged and enter this handler a second
    // time.
    const QSignalBlocker block(this);
    changed->setFlags(changed->flags() & ~Qt::ItemIsEditable);
  });
}
