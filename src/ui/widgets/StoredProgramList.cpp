/*
 * Draws a scrolling list of stored programs and turns presses on it into menus, selection or
 * drags. BankOf and SlotOf translate a row into a place in the stored banks, ProgramOf checks that
 * place, and drawing and text queries go through it. RePaint renders each row into row_picture,
 * collects them in rows_picture and paints that with the scroll bar. Presses and drags share the
 * exchange's drag state: RowPressed decides between exchange and replace, and BankDragEnd carries
 * it out.
 */
#include "ui/widgets/StoredProgramList.h"

#include <QDrag>
#include <QPainter>
#include <algorithm>
#include <utility>

#include "model/ProgramBanks.h"
#include "model/ProgramRows.h"
#include "pictures/PictureBook.h"
#include "services/ProgramListViews.h"

namespace {

// Row heights of the three views.
constexpr int64_t kNamesOnly = 20;
constexpr int64_t kNamesAndCategories = 32;
// The category zone: more than 20 pixels below a row's top, in the 50
// pixels before the scroll column.
constexpr int kZoneDepth = 20;
constexpr int kZoneReach = 70;

}  // namespace

StoredProgramList::StoredProgramList(carvelle::PictureBook& pictures,
                                     ProgramExchange::SlotExchange& exchange,
                                     const carvelle::CategoryNames& names, QWidget* parent,
                                     int index)
    : carvelle::ProgramGrid(pictures, exchange, parent, index), category_names_(names) {
  grid_color = carvelle::Rgb(0x8F8F8F);
  back_color = carvelle::Rgb(0x000000);
  row_height = ProgramListViews::RowHeightOfMode(0);
}

int64_t StoredProgramList::BankOf(int64_t row) const {
  // With a whole bank on show, the row number is the slot: whole_bank_ 3 and row 5 mean bank 3,
  // slot 5. Otherwise `banks` and `program_slots` are read in parallel, by row.
  if (whole_bank_ >= 0) return whole_bank_;
  return row >= 0 && static_cast<size_t>(row) < banks.size() ? banks[static_cast<size_t>(row)] : 0;
}

int64_t StoredProgramList::SlotOf(int64_t row) const {
  if (whole_bank_ >= 0) return row;
  return row >= 0 && static_cast<size_t>(row) < program_slots.size()
             ? program_slots[static_cast<size_t>(row)]
             : 0;
}

void StoredProgramList::EventOpen() {
  // Placeholder sizes; MakeList replaces both pictures as soon as they differ from the control's
  // size.
  row_picture = carvelle::BlankPicture(20, 20);
  rows_picture = carvelle::BlankPicture(20, 20);
  // Every list opens in the view mode it was last given (ChangeView), the
  // expanded view unless its host gave another.
  row_height = ProgramListViews::RowHeightOfMode(static_cast<int>(style_index));
}

void StoredProgramList::ChangeView(int64_t mode) {
  style_index = mode;
  // The row height must change before SetMax and Action, so that both work with the new view.
  row_height = ProgramListViews::RowHeightOfMode(static_cast<int>(mode));
  SetMax();
  Action();
}

const ProgramRecord* StoredProgramList::ProgramOf(int64_t row) const {
  const int64_t bank = BankOf(row);
  const int64_t slot = SlotOf(row);
  if (bank < 0 || bank >= EditorMemory::kBankRows || slot < 0 ||
      slot >= EditorMemory::kBankColumns) {
    return nullptr;
  }
  return &stored_banks()[static_cast<size_t>(bank)][static_cast<size_t>(slot)];
}

void StoredProgramList::DrawRow(int64_t row, bool selected, QImage& picture) const {
  // Clears what the last row left, as MakeList reuses one picture for all rows; a row without a
  // program stays black.
  picture.fill(carvelle::Rgb(0x000000));
  // A host answers within the stored table; anything else draws nothing.
  const ProgramRecord* program = ProgramOf(row);
  if (program == nullptr) return;
  QPainter painter(&picture);
  const QSize size = picture.size();
  const int b = static_cast<int>(BankOf(row));
  const int s = static_cast<int>(SlotOf(row));
  if (row_height == kNamesOnly) {
    program->RowDrawNn(selected, b, s, pictures_, painter, size);
  } else if (row_height == kNamesAndCategories) {
    program->RowDrawNcat(category_names_, selected, b, s, pictures_, painter, size);
  } else {
    program->RowDrawExp(category_names_, selected, b, s, pictures_, painter, size, 0);
  }
}

carvelle::DrawnTexts StoredProgramList::VisibleTexts() const {
  carvelle::DrawnTexts texts;
  const int rh = static_cast<int>(std::max<int64_t>(row_height, 1));
  const QSize size(std::max(width() - kStrip, 1), rh);
  const carvelle::RowStyle style = carvelle::RowStyleOfHeight(rh);
  const int64_t last = std::min(row_count - 1, top_index + VisibleRows());
  // The loop admits only rows that fit in full: at height 100 and row height 32, rows at y 0, 32
  // and 64 pass, while the one at 96 would end at 128 and is left out.
  int y = 0;
  // Rows in view from top to bottom; the last one may be cut by the list.
  for (int64_t i = top_index; i <= last && y + rh <= height(); ++i, y += rh) {
    const ProgramRecord* program = ProgramOf(i);
    // The loop header still advances y, so the rows below keep their positions.
    if (program == nullptr) continue;
    for (carvelle::DrawnText text :
         carvelle::BankRowTexts(category_names_, *program, style, i == selected_row,
                                static_cast<int>(BankOf(i)), static_cast<int>(SlotOf(i)), size)) {
      text.baseline += QPointF(0, y);
      text.box.translate(0, y);
      texts.push_back(text);
    }
  }
  return texts;
}

QString StoredProgramList::CutTexts(int x, int y) const {
  const int rh = static_cast<int>(std::max<int64_t>(row_height, 1));
  if (x < 0 || x >= width() - kStrip || y < 0) return QString();
  // With top_index 10 and rows 20 high, y 45 gives 10 + 2 = row 12. The minimum of 1 for rh above
  // keeps this from dividing by zero.
  const int64_t row = top_index + y / rh;
  if (row >= row_count) return QString();
  const ProgramRecord* program = ProgramOf(row);
  if (program == nullptr) return QString();
  return carvelle::CutTextsInFull(carvelle::BankRowTexts(
      category_names_, *program, carvelle::RowStyleOfHeight(rh), row == selected_row,
      static_cast<int>(BankOf(row)), static_cast<int>(SlotOf(row)),
      QSize(std::max(width() - kStrip, 1), rh)));
}

QImage StoredProgramList::RowPicture(int64_t row) const {
  QImage picture = carvelle::BlankPicture(std::max(width() - kStrip, 1),
                                          static_cast<int>(std::max<int64_t>(row_height, 1)));
  // Drawn unselected, so the picture a drag carries has no selection highlight.
  DrawRow(row, false, picture);
  return picture;
}

void StoredProgramList::MakeList() {
  const int w = std::max(width() - kStrip, 1);
  const int h = std::max(height(), 1);
  const int rh = static_cast<int>(std::max<int64_t>(row_height, 1));
  if (row_picture.size() != QSize(w, rh)) row_picture = carvelle::BlankPicture(w, rh);
  if (rows_picture.size() != QSize(w, h)) rows_picture = carvelle::BlankPicture(w, h);
  QPainter painter(&rows_picture);
  int y = 0;
  // Reaches one row past VisibleRows, so a partly visible row is drawn too and cut off by the
  // picture's edge. An empty list gives last = -1 and the loop does not run.
  const int64_t last = std::min(row_count - 1, top_index + VisibleRows());
  for (int64_t i = top_index; i <= last; ++i) {
    DrawRow(i, i == selected_row, row_picture);
    painter.drawImage(0, y, row_picture);
    y += rh;
  }
  // rows_picture is kept between paints, so the space below the last row must be cleared of older
  // rows.
  if (y < h) painter.fillRect(0, y, w, h - y, back_color);
  painter.setPen(grid_color);
  painter.setBrush(Qt::NoBrush);
  // An outline of width w - 1 covers w pixels, which keeps the right and bottom edges inside the
  // picture.
  painter.drawRect(0, 0, w - 1, h - 1);
}

void StoredProgramList::RePaint(QPainter& painter) {
  SetMax();
  MakeList();
  PaintRowsAndScrollBar(painter, carvelle::Rgb(0x202124));
}

bool StoredProgramList::RowPressed(int x, int y, int64_t row, int64_t offset) {
  // Control-click is a contextual click, as the secondary button is.
  const bool contextual = IsContextualClick();
  // Tested before the category zone and the selection, so a contextual press leaves the selected
  // row alone wherever it lands.
  if (contextual) {
    emit PopMenu(static_cast<int>(row), 0, x, y);
    Action();
    return false;
  }
  // In a list 300 wide the zone starts right of x 230. Rows of the 20 pixel view never reach an
  // offset above 20, so it exists only in the taller views.
  if (x > width() - kZoneReach && offset > kZoneDepth) {
    emit Pop(static_cast<int>(row), 2, x, y);
    return false;
  }
  SelectPressedRow(row);
  const Qt::KeyboardModifiers keys = PressModifiers();
  const Qt::KeyboardModifier replace_key = Qt::AltModifier;
  // Each selecting press decides afresh: a replace drag that ended outside
  // every list must not turn the next exchange drag into a replacement.
  exchange().drag().drag_replaces = false;
  // Shift is tested first, so Shift and Alt together arm an exchange, not a replacement.
  if (keys & Qt::ShiftModifier) {
    drag_armed = true;
  } else if (keys & replace_key) {
    drag_armed = true;
    exchange().drag().drag_replaces = true;
  }
  return true;
}

void StoredProgramList::EventMouseUp(int, int) {
  // While a program drag is armed, the release leaves the exchange's source as it is.
  if (!exchange().drag().program_drag_armed) exchange().SetSourceA(Index(), selected_row);
}

void StoredProgramList::BankDragStart(int x, int y, int64_t bank, int64_t row) {
  QDrag* drag = MakeProgramDrag(x, y, bank, row, RowPicture(selected_row));
  // A drag_runner_ takes the place of exec and receives the drag object; only the branch below
  // schedules its deletion here.
  if (drag_runner_) {
    drag_runner_(*this, drag);
  } else {
    drag->exec(Qt::MoveAction);
    drag->deleteLater();
  }
}

void StoredProgramList::BankDragEnd() {
  if (!exchange().drag().drag_item) return;
  if (exchange().drag().drag_replaces) {
    // Cleared before the replacement runs, so the flag cannot carry over to the next drag.
    exchange().drag().drag_replaces = false;
    exchange().ExecuteReplace();
  } else {
    exchange().ExecuteExchange();
  }
  // Reset last, so the item is still there while the exchange runs; afterwards a second call finds
  // none and returns at the top.
  exchange().drag().drag_item.reset();
}
