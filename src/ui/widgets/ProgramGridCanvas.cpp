/*
 * Shows program rows in one of three fixed layouts and gives presses on them their meaning.
 * SetStyle copies a layout into the grid's settings, and RePaint composes the rows into
 * rows_picture before painting them beside the scroll strip. RowPressed selects a row and may arm
 * a drag, BankDragStart runs that drag with a picture of the row, and BankDragEnd carries out the
 * exchange if a drag item is still present.
 */
#include "ui/widgets/ProgramGridCanvas.h"

#include <array>
#include <cstddef>
#include <vector>

#include <QDrag>
#include <QPainter>

namespace {

struct Layout {
  int64_t cols;
  int64_t rows;
  int64_t row_height;
  size_t columns;  // the entries of the arrays below that count
  std::array<int64_t, 6> widths, sizes, lefts, tops;
  std::array<QRgb, 6> fore, fore_sel;
};

// Layouts with two columns leave the other four array entries at zero. Cutting the arrays to the
// count keeps those from reaching the grid as extra columns.
std::vector<int64_t> Counted(const std::array<int64_t, 6>& values, size_t count) {
  return {values.begin(), values.begin() + static_cast<std::ptrdiff_t>(count)};
}

// DO NOT CHANGE without the hosts' layouts: they size themselves to these
// rows.
constexpr Layout kLayouts[] = {
    {5, 128, 46, 6, {40, 140, 140, 20, 20, 20}, {12, 12, 11, 10, 10, 10},
     {6, 6, 116, 90, 130, 170}, {13, 27, 41, 13, 13, 13},
     {0xEFEFEF, 0xEFEFEF, 0x61D0DA, 0xF0D6B3, 0x009FEC, 0xE85757},
     {0xFFFFFF, 0xFFFFFF, 0x61D0DA, 0xFFFFFF, 0x009FEC, 0xE85757}},
    {1, 127, 22, 2, {40, 140}, {12, 12}, {4, 64}, {13, 13},
     {0xEFEFEF, 0xFFFFFF}, {0xFFFFFF, 0xFFFFFF}},
    {1, 127, 22, 2, {40, 140}, {12, 12}, {10, 140}, {13, 13},
     {0xEFEFEF, 0xEFEFEF}, {0xFFFFFF, 0xFFFFFF}},
};


}  // namespace

ProgramGridCanvas::ProgramGridCanvas(carvelle::PictureBook& pictures,
                                     ProgramExchange::SlotExchange& exchange, QWidget* parent,
                                     int index)
    : carvelle::ProgramGrid(pictures, exchange, parent, index) {
  // Matches the 128 entries program_slots starts with, so each of the 128 rows of style 0 has a
  // bank and a slot before SetProgramRows is called.
  banks = std::vector<int64_t>(128, 0);
}

void ProgramGridCanvas::SetStyle(int64_t style) {
  style_index = style;
  // An unknown style stays stored in style_index, which makes MakeLIst produce a blank picture,
  // while the previous layout settings remain in place.
  if (style < 0 || style > 2) return;
  const Layout& l = kLayouts[style];
  cols = l.cols;
  row_count = l.rows;
  row_height = l.row_height;
  SetWidths(Counted(l.widths, l.columns));
  SetTextSizes(Counted(l.sizes, l.columns));
  SetTextLefts(Counted(l.lefts, l.columns));
  SetTextTops(Counted(l.tops, l.columns));
  for (size_t c = 0; c < l.columns; ++c) {
    SetColorsColumns(static_cast<int>(c), carvelle::Rgb(l.fore[c]),
                      carvelle::Rgb(l.fore_sel[c]));
  }
  SetColorsBack(carvelle::Rgb(0x000000), carvelle::Rgb(0x4E4E4E),
                 carvelle::Rgb(0x7C7C7C));
}

void ProgramGridCanvas::EventOpen() {
  // With keeps_layout set, the layout already in place survives opening; SetStyle would overwrite
  // its row count, sizes and colours.
  if (!keeps_layout) SetStyle(style_index);
  back_colour = carvelle::Rgb(0x202124);
  if (style_index == 0) setAcceptDrops(true);
}

QImage ProgramGridCanvas::RowPicture(int64_t row) const {
  return DrawRowPicture(row, true, 0);
}

void ProgramGridCanvas::MakeLIst() {
  if (style_index < 0 || style_index > 2) {
    rows_picture = carvelle::BlankPicture(width() - kStrip, height());
    return;
  }
  rows_picture = ComposeRows(/*outline_first=*/style_index != 0);
}

void ProgramGridCanvas::RePaint(QPainter& painter) {
  SetMax();
  MakeLIst();
  PaintRowsAndScrollBar(painter, back_colour);
}

bool ProgramGridCanvas::RowPressed(int x, int y, int64_t row, int64_t offset) {
  if (style_index == 0) {
    if (IsContextualClick()) {
      // A contextual click reports the row and column but does not go through SelectPressedRow, so
      // no ValueChanged is raised here.
      emit PopMenu(static_cast<int>(row), static_cast<int>(FindColumn(x)),
                    x, y);
      Action();
      return false;
    }
    // The lower right part of a row raises Pop instead of selecting. In the layout of style 0 the
    // limit is x = 90 and rows are 46 pixels high, so a press at x = 91 counts from offset 31 to
    // 45.
    if (x > text_lefts[3] && offset > 30) {
      emit Pop(static_cast<int>(row), 2, x, y);
      return false;
    }
  }
  SelectPressedRow(row);
  const Qt::KeyboardModifiers drag_keys = Qt::ShiftModifier |
                                          Qt::AltModifier |
                                          Qt::ControlModifier |
                                          Qt::MetaModifier;
  // Only a press with a modifier key held can turn into a program drag; a plain press just
  // selects.
  if (PressModifiers() & drag_keys) drag_armed = true;
  return true;
}

void ProgramGridCanvas::EventMouseUp(int, int) {
  // After a press without a drag, the selected row becomes the exchange source. A drag has already
  // set its source in MakeProgramDrag, so it is left alone.
  if (style_index == 0 && !exchange().drag().program_drag_armed) {
    exchange().SetSourceA(Index(), selected_row);
  }
}

void ProgramGridCanvas::BankDragStart(int x, int y, int64_t index, int64_t row) {
  const int w = width() - kStrip;
  const int h = static_cast<int>(row_height);
  QImage picture = carvelle::BlankPicture(w, h);
  {
    // The inner block ends the painter before the finished picture is handed to the drag.
    QPainter painter(&picture);
    painter.drawImage(QPoint(0, 0), RowPicture(selected_row), QRect(0, 0, w, h));
  }
  RunDrag(MakeProgramDrag(x, y, index, row, picture));
}

void ProgramGridCanvas::RunDrag(QDrag* drag) {
  // exec returns only once the drag is over, so the drag can be given up right after; deleteLater
  // leaves the deletion to the event loop.
  drag->exec(Qt::MoveAction);
  drag->deleteLater();
}

void ProgramGridCanvas::BankDragEnd() {
  // The drag item marks a drag still waiting for its exchange. Resetting it afterwards makes a
  // second call do nothing, so the programs are not exchanged twice.
  if (!exchange().drag().drag_item) return;
  exchange().ExecuteExchange();
  exchange().drag().drag_item.reset();
}
