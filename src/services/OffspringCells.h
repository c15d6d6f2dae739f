#pragma once

#include <cstdint>

class QPainter;
class QRect;

namespace OffspringCells {

// Cell painters of the two offspring lists of the genetics panel. The dark
// test is the palette in use at the time of painting.
void LibCellBack(QPainter& g, const QRect& cell);
void KidCellText(QPainter& g, int64_t row, int64_t selected_row, int64_t column);
void TopCellText(QPainter& g, int64_t row, int64_t selected_row, int64_t column);

}  // namespace OffspringCells
