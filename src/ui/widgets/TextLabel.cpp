#include "ui/widgets/TextLabel.h"

#include <QMouseEvent>

void TextLabel::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  tracking_ = mouse_down && mouse_down(p.x(), p.y());
  if (tracking_ || mouse_down) {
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
  if (mouse_up) mouse_up(p.x(), p.y());
  event->accept();
}
