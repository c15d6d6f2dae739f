#include "ui/widgets/LayerGrid.h"

#include <cmath>

#include <QPainter>

LayerGrid::LayerGrid(QWidget* parent, int index)
    : carvelle::GridList(parent, index) {}

void LayerGrid::SetStyle() {
  Cols = 4;
  Rows = 0;
  RowHeight = 46;
  setWidths({40, 20, 20, 140, 140});
  setTextSizes({12, 12, 12, 12, 12});
  setTextLefts({6, 40, 40, 60, 60});
  setTextTops({16, 16, 39, 16, 39});
  const QRgb fore_sel[] = {0xFFFFFF, 0xFFFFFF, 0xEFEFEF, 0xEFEFEF, 0xEFEFEF};
  for (int c = 0; c < 5; ++c) {
    SetColorsColumns(c, carvelle::Rgb(0xEFEFEF), carvelle::Rgb(fore_sel[c]));
  }
  SetColorsBack(carvelle::Rgb(0x000000), carvelle::Rgb(0x4E4E4E),
                 carvelle::Rgb(0x7C7C7C));
}

void LayerGrid::LayerTempAdd(int64_t bank, int64_t prog) {
  Rows = column_count;
  row_banks.push_back(bank);
  row_programs.push_back(prog);
  ++column_count;
}

void LayerGrid::LayerTempReset() {
  column_count = 0;
  row_banks.clear();
  row_programs.clear();
  Rows = 0;
  setVisible();
}

void LayerGrid::setVisible() {
  if (column_count <= 0) {
    hide();
    return;
  }
  show();
  Rows = column_count;
  Action();
}

int64_t LayerGrid::GetLayNo(int y) {
  if (RowHeight <= 0) return LastLayer = 0;
  const double f = static_cast<double>(TopIndex) +
                   static_cast<double>(y) / static_cast<double>(RowHeight);
  // Single precision, as the layer test has always been made.
  const float fraction =
      static_cast<float>(static_cast<float>(f) - std::trunc(f));
  LastLayer = fraction > 0.5f ? 1 : 0;
  return LastLayer;
}

QImage LayerGrid::FDrawRow(int64_t row) const {
  return DrawRowPicture(row, false, LastLayer);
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
  Row = row;
  emit ValueChanged(static_cast<int>(row), static_cast<int>(GetLayNo(y)));
  Action();
  return false;
}

bool LayerGrid::EventKeyDown(int key) {
  const int64_t step = CanvasControl::ArrowStep(key);
  if (step == 0) return false;
  bool scrolled = false;
  if (MoveSelection(step, &scrolled) && !scrolled) Action();
  return true;
}
