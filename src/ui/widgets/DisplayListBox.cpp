/*
 * Gives a table its display look through a delegate and a palette. For each cell the delegate
 * paints the strip, asks ListCellText for a colour by row and column, and lets the standard
 * delegate draw the text over it. The first show raises OpenMe for the host's settings and then
 * applies the fixed ones.
 */
#include "ui/widgets/DisplayListBox.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QHelpEvent>
#include <QPainter>
#include <QShowEvent>
#include <QToolTip>

#include "ui/widgets/ControlDrawing.h"

namespace {

// Draws each cell on the display strip and picks its text colour; the
// table draws the text and its own selection highlight over it.
class CellPainter : public QStyledItemDelegate {
 public:
  explicit CellPainter(DisplayListBox* list)
      : QStyledItemDelegate(list), list_(list) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    painter->save();
    // ListCellBack gets a rectangle at the origin, so the painter is moved to the cell and put
    // back afterwards.
    painter->translate(option.rect.topLeft());
    list_->ListCellBack(*painter, QRect(QPoint(0, 0), option.rect.size()));
    painter->restore();
    QStyleOptionViewItem cell = option;
    const QColor colour = DisplayListBox::ListCellText(
        index.row(), list_->currentRow(), index.column());
    if (colour.isValid()) {
      cell.palette.setColor(QPalette::Text, colour);
      // Both roles are set because a selected cell draws its text with HighlightedText instead of
      // Text.
      cell.palette.setColor(QPalette::HighlightedText, colour);
    }
    QStyledItemDelegate::paint(painter, cell, index);
  }

  // A cell whose text the column cuts short shows it whole in a tool tip.
  bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                 const QModelIndex& index) override {
    if (event->type() == QEvent::ToolTip && index.isValid() &&
        index.data(Qt::ToolTipRole).toString().isEmpty()) {
      QStyleOptionViewItem cell = option;
      initStyleOption(&cell, index);
      const QStyle* style = view->style();
      const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, view);
      if (cell.fontMetrics.horizontalAdvance(cell.text) > room.width()) {
        QToolTip::showText(event->globalPos(), cell.text.trimmed(), view);
        return true;
      }
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
  }

 private:
  DisplayListBox* list_;
};

}  // namespace

DisplayListBox::DisplayListBox(carvelle::PictureBook& pictures, QWidget* parent)
    : QTableWidget(parent), pictures_(pictures) {
  // The table does not take ownership through this call; the delegate is deleted because the list
  // is its parent.
  setItemDelegate(new CellPainter(this));
  // Below the last row the list is black.
  QPalette palette = viewport()->palette();
  palette.setColor(QPalette::Base, carvelle::Rgb(0x000000));
  viewport()->setPalette(palette);
  setPalette(palette);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  verticalHeader()->hide();
}

void DisplayListBox::showEvent(QShowEvent* event) {
  if (!opened_) {
    // Set before OpenMe is raised, so a show caused by the handler does not run this block again.
    // Grid, row height and font follow the signal and so override what the host set.
    opened_ = true;
    emit OpenMe();
    setShowGrid(false);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(22);
    setFont(carvelle::SystemFont(12));
  }
  QTableWidget::showEvent(event);
}

void DisplayListBox::RefreshMe() {
  setColumnCount(2);
  // Shrinking to one column discards the cells of the removed columns, while column 0 keeps its
  // own.
  setColumnCount(1);
}

void DisplayListBox::ListCellBack(QPainter& painter, const QRect& cell) const {
  // A cell 480 pixels wide shows the 240 source pixels at double width, while the height is not
  // scaled.
  painter.drawImage(cell, carvelle::ControlPicture(pictures_, "MoLCD"),
                    QRect(0, 0, 240, cell.height()));
}

QColor DisplayListBox::ListCellText(int64_t row, int64_t selected_row,
                                    int64_t column) {
  // The row is tested before the column. Without a current row the table passes -1, which matches
  // no cell.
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
