/*
 * Turns mouse gestures on the program table into commands of the store, and paints the cells
 * itself. A press passes through EventCellClick before or after the base class, depending on the
 * column. A double click makes the name cell editable, and the itemChanged handler then passes the
 * new name to the store, using last_row to know the row. Outgoing programs wait in the library's
 * drag list while the drag carries only a text, and the dragging flag lets the list recognise its
 * own drop.
 */
#include "ui/banks/PhantomProgramList.h"

#include <QDrag>
#include <QDropEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include "model/EditBuffer.h"
#include "pictures/PictureBook.h"
#include "services/ComputerKeyboardPlayer.h"
#include "services/PhantomRows.h"
#include "ui/widgets/ControlDrawing.h"
#include "ui/widgets/ProgramDragPicture.h"
#include "ui/widgets/ProgramNameField.h"

namespace {

// The order matters: the highlight covers the columns below 2, and a press treats every column
// from the category on as an action on the row.
constexpr int kSendColumn = 3;
constexpr int kNameColumn = 1;
constexpr int kCategoryColumn = 2;
constexpr QRgb kHighlight = 0x0093D9;

// Row colours, the highlight of the selected rows' number and name, the
// column colours of the text and the send mark, the mark from `pictures`.
class ProgramCellPainter : public carvelle::ProgramNameCells {
 public:
  ProgramCellPainter(carvelle::PictureBook& pictures, PhantomProgramList* list)
      : ProgramNameCells(kNameColumn, list), pictures_(pictures), list_(list) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const int row = index.row();
    const int column = index.column();
    const bool selected = list_->IsRowSelected(row);
    const bool highlighted = selected && column < 2;
    // Fills the whole cell, since the base class's painting is not called. With row 5 selected,
    // columns 0 and 1 get the highlight, while columns 2 and 3 keep the odd-row colour 0x242424.
    painter->fillRect(
        option.rect,
        carvelle::Rgb(highlighted ? kHighlight : (row % 2 == 0 ? 0x353535 : 0x242424)));
    if (column == kSendColumn) {
      const QImage& mark = pictures_.SendPhUp();
      painter->drawImage(option.rect.topLeft() + QPoint(4, 4), mark);
      return;
    }
    QRgb text = 0xFFFFFF;
    if (highlighted) {
      text = 0x000000;
    } else if (column == 0) {
      text = 0xEEC139;
    } else if (column == kCategoryColumn) {
      text = 0x6098D7;
    }
    // The view paints many cells with one painter, so the pen and font are put back afterwards.
    painter->save();
    painter->setPen(carvelle::Rgb(text));
    painter->setFont(option.font);
    painter->drawText(option.rect.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft,
                      index.data(Qt::DisplayRole).toString());
    painter->restore();
  }

 private:
  carvelle::PictureBook& pictures_;
  PhantomProgramList* list_;
};

}  // namespace

PhantomProgramList::PhantomProgramList(carvelle::PictureBook& pictures, carvelle::MidiState& midi,
                                       PhantomRows& store, carvelle::EditBufferRequests& requests,
                                       QWidget* parent)
    : PhantomListBox(pictures, parent), midi_(midi), store_(store), requests_(requests) {
  setItemDelegate(new ProgramCellPainter(pictures_, this));
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setDragEnabled(true);
  setAcceptDrops(true);
  viewport()->setAcceptDrops(true);
  setDragDropMode(QAbstractItemView::DragDrop);
  // A drop passes no position to the store, so a marker under the mouse would point at a row that
  // plays no part in it.
  setDropIndicatorShown(false);
  connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* changed) {
    // The signal comes for changes in any column, and for changed flags as well as text; only the
    // name column leads to a rename.
    if (changed->column() != kNameColumn) return;
    store_.ExeRenamePhantomRow(last_row, CellText(last_row, kNameColumn));
    // Changing the flags would emit itemChanged again and repeat the rename from within this
    // handler.
    const QSignalBlocker block(this);
    if (QTableWidgetItem* cell = item(last_row, kNameColumn))
      cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
  });
}

bool PhantomProgramList::EventCellClick(int row, int column) {
  if (carvelle::FollowingOutsideChange(store_.edit_buffer()) || row < 0 || row >= rowCount())
    return false;
  // Returning true keeps a press on the number or name from reaching the base class, so that press
  // does not select a row without a name.
  if (CellText(row, kNameColumn).isEmpty()) return true;
  // The table can have more rows than the store has programs on show, so the index is checked
  // against both.
  if (row >= static_cast<int>(store_.slots_on_show.size())) return false;
  if (column == kNameColumn) {
    store_.phantom_slot = row;
  } else if (column == kCategoryColumn) {
    // When SelectedRow already reports this row, the selection is left alone, so further selected
    // rows stay part of it. The store gets the selection before the command that works on it.
    if (SelectedRow() != row) SelectRow(row);
    store_.SetSlotSelection(SelectedRows());
    store_.ExeChangeCategory();
  } else if (column == kSendColumn) {
    if (SelectedRow() != row) SelectRow(row);
    store_.SetSlotSelection(SelectedRows());
    const ProgramRecord& program = store_.slots_on_show[static_cast<size_t>(row)];
    if (carvelle::EditBuffer* edit = store_.edit_buffer())
      edit->program().SendEditProgram(program, true);
    emit UpdateStatus("Sent: " + program.Name());
    ComputerKeyboardPlayer::SetSilence(midi_);
  }
  return false;
}

void PhantomProgramList::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  // A contextual click returns before the base class sees it: the selection stays as it was, and
  // the menu opens for the selected row, not for the row under the mouse.
  if (event->button() == Qt::RightButton ||
      (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ControlModifier) &&
       (event->modifiers() & Qt::MetaModifier))) {
    const int selected = SelectedRow();
    if (selected >= 0 && selected < rowCount()) {
      const QPoint screen = viewport()->mapToGlobal(at);
      store_.ShowProgramMenu(screen.x(), screen.y(), requests_);
    }
    return;
  }
  const int row = rowAt(at.y());
  const int column = columnAt(at.x());
  if (row >= 0 && column >= kCategoryColumn) {
    // The row is chosen first, then the click acts on it.
    PhantomListBox::mousePressEvent(event);
    (void)EventCellClick(row, column);
    return;
  }
  // For the number and name columns the order is reversed: the store's slot is set before the base
  // class changes the selection, and a consumed press ends here.
  if (row >= 0 && EventCellClick(row, column)) return;
  PhantomListBox::mousePressEvent(event);
}

void PhantomProgramList::mouseDoubleClickEvent(QMouseEvent* event) {
  const int row = SelectedRow();
  if (row < 0 || row >= static_cast<int>(store_.slots_on_show.size()) ||
      !store_.slots_on_show[static_cast<size_t>(row)].OK()) {
    return;
  }
  // Set before the editor opens, because the itemChanged handler reads it to find the row to
  // rename.
  last_row = row;
  QTableWidgetItem* cell = item(row, kNameColumn);
  if (cell == nullptr) return;
  {
    // Making the cell editable must not count as a rename. The block ends before the editor opens,
    // so the change typed there is reported.
    const QSignalBlocker block(this);
    cell->setFlags(cell->flags() | Qt::ItemIsEditable);
  }
  editItem(cell);
  event->accept();
}

// Replaces the view's own drag, which would carry table cells instead of programs.
void PhantomProgramList::startDrag(Qt::DropActions) { (void)EventDragRow(); }

bool PhantomProgramList::EventDragRow() {
  ProgramLibrary& library = store_.Library();
  // Programs left from an earlier drag would otherwise travel along.
  library.dragged.clear();
  const auto& programs = store_.slots_on_show;
  for (int row = 0; row < rowCount() && row < static_cast<int>(programs.size()); ++row) {
    if (IsRowSelected(row)) library.DragAddProgram(programs[static_cast<size_t>(row)], false);
  }
  if (library.DragCount() == 0) return false;
  auto* mime = new QMimeData;
  mime->setText(QStringLiteral("Obj_Program"));
  auto* drag = new QDrag(this);
  drag->setMimeData(mime);
  const int first = SelectedRow();
  drag->setPixmap(QPixmap::fromImage(
      carvelle::ProgramDragPicture(pictures_, library.category_names, library.dragged, first,
                                   width(), verticalHeader()->defaultSectionSize())));
  // Must be set before the drag runs: exec returns only when the drag has ended, so a drop on this
  // list arrives during the call.
  dragging = true;
  if (drag_runner_) {
    drag_runner_(*this, drag);
  } else {
    (void)drag->exec(Qt::CopyAction);
  }
  delete drag;
  // The drag is over wherever it ended: a later drop here is a real one.
  dragging = false;
  return true;
}

// Any text is let in here; what it means is left to the store when the drop comes.
void PhantomProgramList::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasText()) {
    event->acceptProposedAction();
  } else {
    event->ignore();
  }
}

// The base view would decide by the item under the mouse; here the position makes no difference.
void PhantomProgramList::dragMoveEvent(QDragMoveEvent* event) {
  if (event->mimeData()->hasText()) {
    event->acceptProposedAction();
  } else {
    event->ignore();
  }
}

void PhantomProgramList::dropEvent(QDropEvent* event) {
  event->acceptProposedAction();
  // Programs dropped back on their own list change nothing. The drop is still accepted, and the
  // flag is cleared.
  if (dragging) {
    dragging = false;
    return;
  }
  store_.ExeDragToPhantom(event->mimeData()->text());
}
