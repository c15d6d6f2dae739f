#include "ui/widgets/ProgramGrid.h"
#include "services/DoubleClick.h"

#include <algorithm>
#include <utility>

#include <QPainter>

namespace carvelle {

namespace {

// A double click counts left of the last 16 pixels.
constexpr int kDoubleClickEdge = 16;

}  // namespace

ProgramGrid::ProgramGrid(QWidget* parent, int index) : GridList(parent, index) {}

void ProgramGrid::SetProgramRows(ProgramExchange::ProgramRows rows) {
  BN = std::move(rows.bank_list);
  PR = std::move(rows.slot_list);
  Rows = static_cast<int64_t>(std::min(BN.size(), PR.size()));
  ResetTopIndex();
}

void ProgramGrid::PaintRowsAndScrollBar(QPainter& painter, QColor strip) {
  painter.drawImage(0, 0, rows_picture);
  painter.fillRect(width() - kStrip, 0, kStrip, height(), strip);
  if (scrollVisible) scroll_track = ScrollTrack();
  PaintScrollBar(painter);
}

void ProgramGrid::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  RePaint(painter);
}

bool ProgramGrid::EventMouseDown(int x, int y) {
  scroll_grabbed = false;
  drag_armed = false;
  ProgramExchange::Drag().program_drag_armed = false;
  if (x < width() - kDoubleClickEdge && DoubleClick::IsDoubleClick(x, y)) {
    emit MouseDoubleClick();
    return false;
  }
  setFocus(Qt::MouseFocusReason);
  if (Rows == 0) return false;
  if (x > width() - kStrip) {
    scroll_grabbed = ScrollMouseDown(y);
    return scroll_grabbed;
  }
  setToolTip(QString());
  const int64_t row = GetRow(x, y);
  const int64_t offset = RowHeight > 0 ? y - RowHeight * (y / RowHeight) : 0;
  return RowPressed(x, y, row, offset);
}

void ProgramGrid::SelectPressedRow(int64_t row) {
  Row = row;
  emit ValueChanged(static_cast<int>(row));
  Action();
}

void ProgramGrid::EventMouseDrag(int x, int y) {
  if (scroll_grabbed) {
    ThumbDrag(y);
    return;
  }
  if (!drag_armed) return;
  ProgramExchange::Drag().program_drag_armed = true;
  drag_armed = false;  // one program drag per press
  BankDragStart(x, y, Index(), Row);
}

bool ProgramGrid::EventKeyDown(int key) {
  const int64_t step = ArrowStep(key);
  if (step == 0) return false;
  bool scrolled = false;
  if (MoveSelection(step, &scrolled)) Action();
  return true;
}

}  // namespace carvelle
