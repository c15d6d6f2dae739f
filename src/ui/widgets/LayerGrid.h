#pragma once

#include <cstdint>
#include <vector>

#include <QImage>

#include "ui/widgets/GridList.h"

// The layer grid: one 46-pixel row per (bank, program) entry, layer A in
// its upper half and layer B in its lower half. A press selects the row
// and the half under the pointer (ValueChanged(row, layer)); the selection
// band covers only that half. The host fills it with LayerTempReset, one
// LayerTempAdd per entry and setVisible.
class LayerGrid : public carvelle::GridList {
  Q_OBJECT

 public:
  // It paints from `pictures`, which must outlive it.
  explicit LayerGrid(carvelle::PictureBook& pictures, QWidget* parent = nullptr, int index = -1);

  // Applies the grid's one layout.
  void SetStyle();
  // Shows the grid with Rows = column_count, or hides it when empty.
  void setVisible();
  using QWidget::setVisible;
  // Appends an entry; Rows follows only at setVisible.
  void LayerTempAdd(int64_t bank, int64_t prog);
  // Removes every entry and hides the grid; Row and the scroll position
  // stay.
  void LayerTempReset();
  // The layer under y (0 upper half, 1 lower half); sets last_layer. The
  // exact middle of a row counts as the upper half.
  int64_t GetLayNo(int y);
  void RepaintMe(QPainter& painter);
  void PaintMe(QPainter& painter);

  QImage RowPicture(int64_t row) const override;
  QSize sizeHint() const override { return QSize(234, 394); }

  std::vector<int64_t> row_banks;
  QImage drawn_picture;
  int64_t last_layer = 0;
  std::vector<int64_t> row_programs;
  int64_t column_count = 0;

 signals:
  void ValueChanged(int row, int layer);

 protected:
  void AfterTopIndex() override { Action(); }
  void EventOpen() override { SetStyle(); }
  bool EventMouseDown(int x, int y) override;
  void EventMouseDrag(int, int y) override { ThumbDrag(y); }
  bool EventKeyDown(int key) override;
  void paintEvent(QPaintEvent* event) override;
};
