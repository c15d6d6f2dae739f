/*
 * Styles a table as a list: a delegate paints each cell on a strip picture and picks the text
 * colour from the column and the current row. Colours and scroll mode are set in the constructor,
 * while grid, row height and font wait for the first show, after OpenMe has been raised.
 */
#include "ui/widgets/List_BoxClass.h"

#include <QHeaderView>
#include <QPainter>
#include <QShowEvent>

#include "ui/widgets/ControlDrawing.h"

namespace {

// Draws each cell on the display strip and picks its text colour; the
// table draws the text and its own selection highlight over it.
class CellPainter : public QStyledItemDelegate {
 public:
  explicit CellPainter(List_BoxClass* list)
      : QStyledItemDelegate(list), list_(list) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    painter->save();
    painter->translate(option.rect.topLeft());
    List_BoxClass::ListCellBack(*painter,
                                 QRect(QPoint(0, 0), option.rect.size()));
    // The translation must be undone here, because the base paint below uses option.rect in the
    // viewport's coordinates.
    painter->restore();
    QStyleOptionViewItem cell = option;
    const QColor colour = List_BoxClass::ListCellText(
        index.row(), list_->currentRow(), index.column());
    if (colour.isValid()) {
      cell.palette.setColor(QPalette::Text, colour);
      cell.palette.setColor(QPalette::HighlightedText, colour);
    }
    QStyledItemDelegate::paint(painter, cell, index);
  }

 private:
  List_BoxClass* list_;
};

}  // namespace

List_BoxClass::List_BoxClass(QWidget* parent) : QTableWidget(parent) {
  setItemDelegate(new CellPainter(this));
  // Below the last row the list is black.
  QPalette palette = viewport()->palette();
  palette.setColor(QPalette::Base, carvelle::Rgb(0x000000));
  viewport()->setPalette(palette);
  setPalette(palette);
  // The vertical scroll bar then counts rows, not pixels, as DrawnScrollBar::ScrollList needs of a
  // linked list.
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  verticalHeader()->hide();
}

void List_BoxClass::showEvent(QShowEvent* event) {
  if (!opened_) {
    opened_ = true;
    emit OpenMe();
    setShowGrid(false);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(22);
    setFont(carvelle::SystemFont(12));
  }
  QTableWidget::showEvent(event);
}

// Changing the column count forces a new layout; the table ends with one column, and items in
// later columns are lost.
void List_BoxClass::RefreshMe() {
  setColumnCount(2);
  setColumnCount(1);
}

void List_BoxClass::ListCellBack(QPainter& painter, const QRect& cell) {
  painter.drawImage(cell, carvelle::ControlPicture("MoLCD"),
                    QRect(0, 0, 240, cell.height()));
}

// The current row wins over the column: cell (3, 1) is 0xFFFFFF, but 0xFFFFEE while row 3 is
// current. An invalid colour tells CellPainter to keep the table's own.
QColor List_BoxClass::ListCellText(int64_t row, int64_t selected_row,
                                    int64_t column) {
  if (row == selected_row) return carvelle::Rgb(0xFFFFEE);
  switch (column) {
    case 0:
      return carvelle::Rgb(0xD3A412);
    case 1:
      return carvelle::Rgb(0xFFFFFF);
    case 2:
      return carvelle::Rgb(0x6098D7);
    default:
      return QColor();
  }
}
