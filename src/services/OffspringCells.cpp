/*
 * Picks the text colour and background of list cells from the brightness of the palette. A light
 * palette gets black cells with bright text; a dark one keeps the background it has and recolours
 * just columns 0 and 3. Painter state is changed and not restored, so a column without a colour of
 * its own is drawn with the pen it came with.
 */
#include "services/OffspringCells.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

namespace OffspringCells {

namespace {

bool DarkAppearance() {
  const QColor window = QGuiApplication::palette().color(QPalette::Window);
  // lightness() runs from 0 to 255, so 128 splits the range in half.
  return window.lightness() < 128;
}

void SetTextColour(QPainter& g, QRgb rgb) {
  QPen pen = g.pen();
  // This QColor constructor ignores the alpha byte, so 0xB58B0F, whose top byte is 0, still draws
  // opaque.
  pen.setColor(QColor(rgb));
  g.setPen(pen);
}

// Shared by the two offspring lists; only column 0 of the light appearance
// differs between them.
void CellText(QPainter& g, int64_t row, int64_t selected_row, int64_t column,
              QRgb light_first_column) {
  if (DarkAppearance()) {
    if (column == 0) SetTextColour(g, 0xB58B0F);
    if (column == 3) SetTextColour(g, 0x6098D7);
    return;
  }
  if (row == selected_row) {
    SetTextColour(g, 0x000000);
  } else if (column == 0) {
    SetTextColour(g, light_first_column);
  } else if (column == 1) {
    SetTextColour(g, 0xFFFFFF);
  } else if (column == 2) {
    SetTextColour(g, 0x6098D7);
  }
}

}  // namespace

void LibCellBack(QPainter& g, const QRect& cell) {
  if (DarkAppearance()) return;
  g.fillRect(cell, QColor(Qt::black));
}

void KidCellText(QPainter& g, int64_t row, int64_t selected_row, int64_t column) {
  CellText(g, row, selected_row, column, 0x8BBEF1);
}

void TopCellText(QPainter& g, int64_t row, int64_t selected_row, int64_t column) {
  CellText(g, row, selected_row, column, 0xFCD381);
}

}  // namespace OffspringCells
