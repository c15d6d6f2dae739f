/*
 * Handles the mouse, the keys and the shared painting of lists of stored programs. EventMouseDown
 * clears the flags of the previous press, sorts out double clicks and the scroll strip, and leaves
 * the rest to the subclass's RowPressed, which may set drag_armed. EventMouseDrag then moves the
 * scroll thumb or starts a program drag through BankDragStart, for which MakeProgramDrag records
 * the source in the shared slot exchange.
 */
#include "ui/widgets/ProgramGrid.h"

#include <QDrag>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <utility>

namespace carvelle {

namespace {

// A double click counts left of the last 16 pixels.
constexpr int kDoubleClickEdge = 16;

}  // namespace

ProgramGrid::ProgramGrid(PictureBook& pictures, ProgramExchange::SlotExchange& exchange,
                         QWidget* parent, int index)
    : GridList(pictures, parent, index), exchange_(exchange) {}

void ProgramGrid::SetProgramRows(ProgramExchange::ProgramRows rows) {
  banks = std::move(rows.bank_list);
  program_slots = std::move(rows.slot_list);
  // The shorter list decides, so that a row below row_count has an entry in both: 100 banks and
  // 128 slots give 100 rows.
  row_count = static_cast<int64_t>(std::min(banks.size(), program_slots.size()));
  ResetTopIndex();
}

void ProgramGrid::PaintRowsAndScrollBar(QPainter& painter, QColor strip) {
  painter.drawImage(0, 0, rows_picture);
  painter.fillRect(width() - kStrip, 0, kStrip, height(), strip);
  if (scroll_visible) scroll_track = ScrollTrack();
  PaintScrollBar(painter);
}

QDrag* ProgramGrid::MakeProgramDrag(int x, int y, int64_t bank, int64_t row,
                                    const QImage& picture) {
  exchange_.SetSourceA(bank, row);
  exchange_.drag().drag_item.reset();
  exchange_.drag().drag_item =
      ProgramExchange::DragItem{QString::fromLatin1(ProgramExchange::kProgramDragText), picture,
                                QRect(x, y, picture.width(), picture.height())};
  auto* drag = new QDrag(this);
  auto* mime = new QMimeData;
  mime->setText(QString::fromLatin1(ProgramExchange::kProgramDragText));
  // The drag takes ownership of the mime data, so the caller has only the drag itself to dispose
  // of.
  drag->setMimeData(mime);
  drag->setPixmap(QPixmap::fromImage(picture));
  return drag;
}

void ProgramGrid::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  RePaint(painter);
}

bool ProgramGrid::EventMouseDown(int x, int y) {
  scroll_grabbed = false;
  drag_armed = false;
  exchange_.drag().program_drag_armed = false;
  // Tested before the row count, so a double click is raised on an empty list too.
  if (x < width() - kDoubleClickEdge && DoubleClick::IsDoubleClick(last_press, x, y)) {
    emit MouseDoubleClick();
    return false;
  }
  setFocus(Qt::MouseFocusReason);
  if (row_count == 0) return false;
  if (x > width() - kStrip) {
    scroll_grabbed = ScrollMouseDown(y);
    return scroll_grabbed;
  }
  setToolTip(QString());
  const int64_t row = GetRow(x, y);
  // The integer division drops the partial row: with rows of 46 pixels, y = 100 gives 100 - 46 * 2
  // = 8. The check avoids dividing by a height of 0.
  const int64_t offset = row_height > 0 ? y - row_height * (y / row_height) : 0;
  return RowPressed(x, y, row, offset);
}

void ProgramGrid::SelectPressedRow(int64_t row) {
  selected_row = row;
  emit ValueChanged(static_cast<int>(row));
  Action();
}

void ProgramGrid::EventMouseDrag(int x, int y) {
  if (scroll_grabbed) {
    ThumbDrag(y);
    return;
  }
  if (!drag_armed) return;
  // Tells the release handling that this press became a drag; the next press clears it.
  exchange_.drag().program_drag_armed = true;
  drag_armed = false;  // one program drag per press
  BankDragStart(x, y, Index(), selected_row);
}

bool ProgramGrid::EventKeyDown(int key) {
  const int64_t step = ArrowStep(key);
  // A step of 0 means the key is not an arrow, so it is offered to the paging keys.
  if (step == 0) return PageSelection(key);
  bool scrolled = false;
  // An arrow counts as handled even when the selection does not move; only Action is skipped then.
  if (MoveSelection(step, &scrolled)) Action();
  return true;
}

}  // namespace carvelle
