/*
 * Puts a one-column view over a model that carries only a row count and a delegate that hands
 * every cell back to PaintCell. Which rows are chosen is kept in Qt's selection model alone; the
 * row queries read it afresh on each call. Qt's mouse, drag, drop and tool-tip events are
 * translated into virtual hooks, so a subclass decides what a row shows and what travels in a
 * drag. A press is remembered before anything else happens to it, because a later drag takes its
 * row from that point.
 */
#include "ui/widgets/ProgramListBox.h"

#include <algorithm>

#include <QAbstractListModel>
#include <QDrag>
#include <QDragEnterEvent>
#include <QHelpEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolTip>

namespace carvelle {

// Rows without data: only their number.
class ProgramListBox::Rows : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;
  // The list is flat: only the invisible root has children, so a valid parent answers 0.
  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : count_; }
  QVariant data(const QModelIndex&, int) const override { return {}; }
  Qt::ItemFlags flags(const QModelIndex& index) const override {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
  }
  Qt::DropActions supportedDragActions() const override { return Qt::CopyAction | Qt::MoveAction; }
  void SetCount(int count) {
    // Resetting the model makes Qt drop the selection without emitting selectionChanged, so
    // EventChange does not run when the rows are replaced.
    beginResetModel();
    count_ = std::max(count, 0);
    endResetModel();
  }
  int Count() const { return count_; }

 private:
  int count_ = 0;
};

// Hands every row to the list's own painting, with its origin at the row's
// top-left corner.
class ProgramListBox::Painter : public QStyledItemDelegate {
 public:
  explicit Painter(ProgramListBox* list) : QStyledItemDelegate(list), list_(list) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // Without the save and restore pair the shift to this row's corner would carry over into the
    // next row painted.
    painter->save();
    painter->translate(option.rect.topLeft());
    list_->PaintCell(*painter, index.row(), option.state.testFlag(QStyle::State_Selected),
                     QRect(QPoint(0, 0), option.rect.size()));
    painter->restore();
  }
  // The width follows the viewport, and the height is the same for every index, as the uniform
  // item sizes set in the constructor require.
  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
    return QSize(list_->viewport()->width(), list_->DefaultRowHeight());
  }

 private:
  ProgramListBox* list_;
};

// The model and the delegate are children of the list, so Qt deletes them with it; rows_ is a
// plain pointer that must not be deleted by hand.
ProgramListBox::ProgramListBox(QWidget* parent) : QListView(parent), rows_(new Rows(this)) {
  setModel(rows_);
  setItemDelegate(new Painter(this));
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setDragEnabled(true);
  setDragDropMode(QAbstractItemView::DragDrop);
  setDropIndicatorShown(false);
  setAcceptDrops(true);
  viewport()->setAcceptDrops(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Scrolling by pixels can leave a row cut at the top as well as at the bottom, which is why
  // VisibleTexts tests both edges.
  setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  setFrameShape(QFrame::NoFrame);
  // Below the last row the list is black.
  QPalette colours = palette();
  colours.setColor(QPalette::Base, Qt::black);
  setPalette(colours);
  viewport()->setAutoFillBackground(true);
}

DrawnTexts ProgramListBox::VisibleTexts() const {
  DrawnTexts texts;
  const QRect view = viewport()->rect();
  for (int row = 0; row < ListCount(); ++row) {
    const QRect cell = visualRect(model()->index(row, 0));
    // With 48-pixel rows in an unscrolled viewport 200 high, row 3 ends at 191 and counts, while
    // row 4 (192 to 239) is left out.
    if (cell.top() < view.top() || cell.bottom() > view.bottom()) continue;  // cut rows scroll into view
    // CellTexts measures from the cell's corner. Adding the row's corner and the viewport's place
    // in the list turns a box at y 4 in a row at y 96 into y 100, if the viewport starts at 0.
    const QPoint offset = viewport()->pos() + cell.topLeft();
    for (DrawnText text : CellTexts(row, Selected(row), cell.size())) {
      text.baseline += offset;
      text.box.translate(offset);
      texts.push_back(text);
    }
  }
  return texts;
}

ProgramListBox::~ProgramListBox() = default;

int ProgramListBox::ListCount() const { return rows_->Count(); }

void ProgramListBox::SetRowCount(int count) { rows_->SetCount(count); }

void ProgramListBox::SetDefaultRowHeight(int height) {
  if (height == row_height_) return;
  row_height_ = height;
  // Uniform rows keep their measured height until the rows are laid out
  // again.
  scheduleDelayedItemsLayout();
  viewport()->update();
}

// This is the lowest selected row number, not the row clicked last or the one holding the keyboard
// focus.
int ProgramListBox::ListIndex() const {
  const std::vector<int> rows = SelectedRows();
  return rows.empty() ? -1 : rows.front();
}

void ProgramListBox::SetListIndex(int row) {
  if (row < 0 || row >= ListCount()) {
    selectionModel()->clearSelection();
    return;
  }
  // Setting the current index, not just the selection, makes keyboard moves continue from this
  // row.
  selectionModel()->setCurrentIndex(rows_->index(row), QItemSelectionModel::ClearAndSelect);
}

bool ProgramListBox::Selected(int row) const {
  return row >= 0 && row < ListCount() && selectionModel()->isRowSelected(row, QModelIndex());
}

std::vector<int> ProgramListBox::SelectedRows() const {
  std::vector<int> rows;
  for (const QModelIndex& index : selectionModel()->selectedIndexes()) rows.push_back(index.row());
  // Qt returns the indexes in no promised order, so rows picked as 7, 2, 4 become 2, 4, 7 here;
  // ListIndex relies on the smallest coming first.
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  return rows;
}

void ProgramListBox::SelectAllRows() {
  // An empty list has no last row: the range below would otherwise end at row -1.
  if (ListCount() == 0) return;
  selectionModel()->select(QItemSelection(rows_->index(0), rows_->index(ListCount() - 1)),
                           QItemSelectionModel::ClearAndSelect);
}

bool ProgramListBox::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = indexAt(help->pos());
    if (index.isValid() && index.row() < ListCount()) {
      // The texts are asked for with the cell's real size, so what counts as cut matches what is
      // painted. An empty answer falls through to the base class.
      const QString whole =
          CutTextsInFull(CellTexts(index.row(), Selected(index.row()), visualRect(index).size()));
      if (!whole.isEmpty()) {
        QToolTip::showText(help->globalPos(), whole, viewport());
        return true;
      }
    }
  }
  return QListView::viewportEvent(event);
}

void ProgramListBox::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
  QListView::selectionChanged(selected, deselected);
  // The selection model already holds the new state, so a hook that calls SelectedRows or
  // ListIndex sees the change.
  EventChange();
}

void ProgramListBox::mousePressEvent(QMouseEvent* event) {
  press_at_ = event->position().toPoint();
  // The context-menu gesture: the secondary button, or the primary one with
  // the platform's Control key (Qt's Meta on macOS).
  const bool contextual = event->button() == Qt::RightButton ||
                          (event->button() == Qt::LeftButton && event->modifiers().testFlag(Qt::MetaModifier));
  // A consumed press never reaches QListView, so it leaves the selection as it was.
  if (EventMouseDown(press_at_.x(), press_at_.y(), contextual)) {
    event->accept();
    return;
  }
  QListView::mousePressEvent(event);
}

// The base class is not called, so its doubleClicked signal is not emitted; the hook is the only
// notice.
void ProgramListBox::mouseDoubleClickEvent(QMouseEvent* event) {
  event->accept();
  EventDoubleClick();
}

void ProgramListBox::startDrag(Qt::DropActions actions) {
  // A press on no row falls back to the first selected row, which may be -1.
  const QModelIndex under = indexAt(press_at_);
  auto mime = std::make_unique<QMimeData>();
  QImage picture;
  // On refusal the unique_ptr frees the data, and DragEnded is not raised.
  if (!EventDragRow(under.isValid() ? under.row() : ListIndex(), *mime, picture)) return;
  auto* drag = new QDrag(this);
  // QDrag takes ownership of the data, hence the release.
  drag->setMimeData(mime.release());
  if (!picture.isNull()) drag->setPixmap(QPixmap::fromImage(picture));
  if (drag_runner_) {
    drag_runner_(*this, drag);
  } else {
    drag->exec(actions, Qt::CopyAction);
  }
  drag->deleteLater();
  // Reached after a cancelled drag too, so DragEnded does not mean that something was dropped.
  DragEnded();
}

bool ProgramListBox::Accepts(const QMimeData* mime) const {
  // AcceptsFiles is asked only when there is no text.
  return mime != nullptr && (mime->hasText() || AcceptsFiles(*mime));
}

void ProgramListBox::dragEnterEvent(QDragEnterEvent* event) {
  if (Accepts(event->mimeData())) event->acceptProposedAction();
}

void ProgramListBox::dragMoveEvent(QDragMoveEvent* event) {
  if (Accepts(event->mimeData())) event->acceptProposedAction();
}

void ProgramListBox::dropEvent(QDropEvent* event) {
  if (!Accepts(event->mimeData())) return;
  // Accepting first sets the drop action to the proposed one, which DropReceived is then given.
  // QListView's own handler, which would offer the data to the model, is not called.
  event->acceptProposedAction();
  DropReceived(*event->mimeData(), event->dropAction());
}

}  // namespace carvelle
