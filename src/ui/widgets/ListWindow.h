#pragma once

#include <algorithm>

#include "ui/widgets/LayerGrid.h"

namespace carvelle {

// The first showing of a window that lists programs in `grid`: the list takes
// its layout when it is first shown, which forgets its rows, so the window
// fills it (PopulateList(0), its first bank) once it has been shown.
template <class Window>
void ShowAndFillList(Window& window, LayerGrid& grid) {
  window.show();
  window.PopulateList(0);
  grid.setVisible();
}

// Fits `grid` to the whole rows that fit between its top and `bottom` (the
// window's height), hidden while it changes.
template <class Grid>
void FitToWholeRows(Grid& grid, int bottom) {
  grid.hide();
  const int row_height = static_cast<int>(grid.row_height);
  const int rows = row_height > 0 ? static_cast<int>(static_cast<double>(bottom - grid.y()) / row_height) : 0;
  grid.resize(grid.width(), std::max(0, rows * row_height));
  grid.setVisible();
}

}  // namespace carvelle
