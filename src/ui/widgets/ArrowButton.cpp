/*
 * Draws a flat two-state panel and turns a tracked press into at most one Action signal. PressHeld
 * sets arrow_down and answers true, which makes CanvasControl deliver the release; ReleaseHeld
 * clears the flag and decides whether the signal goes out.
 */
#include "ui/widgets/ArrowButton.h"

#include <QPainter>

#include "ui/widgets/ControlDrawing.h"

ArrowButton::ArrowButton(carvelle::PictureBook& pictures, QWidget* parent, int index)
    : carvelle::CanvasControl(parent, index), pictures_(pictures) {}

void ArrowButton::PaintMe(QPainter& painter) const {
  const int w = width();
  const int h = height();
  painter.fillRect(0, 0, w, h, carvelle::Rgb(arrow_down ? 0x494949 : 0x383838));
  painter.setPen(carvelle::Rgb(arrow_down ? 0x888888 : 0x6A6A6A));
  painter.setBrush(Qt::NoBrush);
  // A one-pixel pen draws the right and bottom edges at x + width and y + height, so w - 1 and h -
  // 1 keep them inside the widget.
  painter.drawRect(0, 0, w - 1, h - 1);
  const char* arrow =
      facing == 0 ? "Arrowleft" : (facing == 1 ? "Arrowright" : nullptr);
  if (arrow == nullptr) return;
  // The arrow is taken as 28 x 31 and centred without rounding.
  painter.drawImage(QPointF((w - 28) / 2.0, (h - 31) / 2.0),
                    carvelle::ControlPicture(pictures_, arrow));
}

void ArrowButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintMe(painter);
}

bool ArrowButton::EventMouseDown(int, int) { return PressHeld(arrow_down); }

void ArrowButton::EventMouseUp(int x, int y) {
  if (ReleaseHeld(arrow_down, x, y, carvelle::ClickEdges::kStrictlyInside)) emit Action();
}
