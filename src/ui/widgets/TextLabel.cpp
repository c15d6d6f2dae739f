/*
 * Gives a press and its release either to the host's signals or to QLabel.
 */
#include "ui/widgets/TextLabel.h"

#include <QMouseEvent>

void TextLabel::mousePressEvent(QMouseEvent* event) {
  // Remembered so that the release follows its press, even if SetTakesMouse changes in between.
  tracking_ = takes_mouse_;
  if (!takes_mouse_) {
    QLabel::mousePressEvent(event);
    return;
  }
  event->accept();
  const QPoint p = event->position().toPoint();
  emit MouseDown(p.x(), p.y());
}

void TextLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (!tracking_) {
    QLabel::mouseReleaseEvent(event);
    return;
  }
  tracking_ = false;
  event->accept();
  const QPoint p = event->position().toPoint();
  emit MouseUp(p.x(), p.y());
}
