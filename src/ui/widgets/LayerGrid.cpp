/*
 * Lists bank and program entries in rows split into two layer halves. Entries collect in row_banks
 * and row_programs, and setVisible then publishes their count and redraws. A press stores the row
 * and, through GetLayNo, the half in last_layer, which RowPicture reads when it draws a row.
 */
#include "ui/widgets/LayerGrid.h"

#include <cmath>

#include <QPainter>

LayerGrid::LayerGrid(carvelle::PictureBook& pictures, QWidget* parent, int index)
    : carvelle::GridList(pictures, parent, index) {}

void LayerGrid::SetStyle() {
  cols = 4;
  row_count = 0;
  row_height = 46;
  SetWidths({40, 20, 20, 140, 140});
  SetTextSizes({12, 12, 12, 12, 12});
  SetTextLefts({6, 40, 40, 60, 60});
  // Columns 1 and 2 share one left edge, as do 3 and 4; tops 16 and 39 put one of each pair in
  // either 23-pixel half.
  SetTextTops({16, 16, 39, 16, 39});
  const QRgb fore_sel[] = {0xFFFFFF, 0xFFFFFF, 0xEFEFEF, 0xEFEFEF, 0xEFEFEF};
  for (int c = 0; c < 5; ++c) {
    SetColorsColumns(c, carvelle::Rgb(0xEFEFEF), carvelle::Rgb(fore_sel[c]));
  }
  SetColorsBack(carvelle::Rgb(0x000000), carvelle::Rgb(0x4E4E4E),
                 carvelle::Rgb(0x7C7C7C));
}

void LayerGrid::LayerTempAdd(int64_t bank, int64_t prog) {
  row_count = column_count;
  row_banks.push_back(bank);
  row_programs.push_back(prog);
  ++column_count;
}

void LayerGrid::LayerTempReset() {
  column_count = 0;
  row_banks.clear();
  row_programs.clear();
  row_count = 0;
  setVisible();
}

void LayerGrid::setVisible() {
  if (column_count <= 0) {
    hide();
    return;
  }
  // show() goes through QWidget::setVisible(bool), not this overload, so it does not recurse.
  show();
  row_count = column_count;
  Action();
}

int64_t LayerGrid::GetLayNo(int y) {
  if (row_height <= 0) return last_layer = 0;
  const double f = static_cast<double>(top_index) +
                   static_cast<double>(y) / static_cast<double>(row_height);
  // Single precision, as the layer test has always been made.
  const float fraction =
      static_cast<float>(static_cast<float>(f) - std::trunc(f));
  // With 46-pixel rows, y = 60 is 1.30 rows down and gives 0, y = 80 is 1.74 and gives 1; y = 23
  // is exactly 0.5 and gives 0.
  last_layer = fraction > 0.5f ? 1 : 0;
  return last_layer;
}

QImage LayerGrid::RowPicture(int64_t row) const {
  return DrawRowPicture(row, false, last_layer);
}

void LayerGrid::PaintMe(QPainter& painter) {
  drawn_picture = ComposeRows(/*outline_first=*/false);
  painter.drawImage(0, 0, drawn_picture);
}

void LayerGrid::RepaintMe(QPainter& painter) {
  PaintMe(painter);
  RecomputeMax();
  PaintScrollBar(painter);
}

void LayerGrid::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  RepaintMe(painter);
}

bool LayerGrid::EventMouseDown(int x, int y) {
  int64_t row = 0;
  bool answer = false;
  if (!StartPress(x, y, /*menu_answer=*/false, &row, &answer)) return answer;
  selected_row = row;
  // GetLayNo runs before the signal goes out, so slots and the redraw see the new last_layer.
  emit ValueChanged(static_cast<int>(row), static_cast<int>(GetLayNo(y)));
  Action();
  return false;
}

bool LayerGrid::EventKeyDown(int key) {
  const int64_t step = CanvasControl::ArrowStep(key);
  if (step == 0) return PageSelection(key);
  bool scrolled = false;
  // Scrolling runs Action through AfterTopIndex, so a move that scrolled needs no second one.
  if (MoveSelection(step, &scrolled) && !scrolled) Action();
  return true;
}
