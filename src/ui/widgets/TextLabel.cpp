#include "ui/widgets/TextLabel.h"

#include <QMouseEvent>

void TextLabel::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  tracking_ = MouseDown && MouseDown(p.x(), p.y());
  if (tracking_ || MouseDown) {
    event->accept();
    return;
  }
  QLabel::mousePressEvent(event);
}

void TextLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (!tracking_) {
    QLabel::mouseReleaseEvent(event);
    return;
  }
  tracking_ = false;
  const QPoint p = event->position().toPoint();
  if (MouseUp) MouseUp(p.x(), p.y());
  event->accept();
}
