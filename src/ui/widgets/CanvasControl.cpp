#include "ui/widgets/CanvasControl.h"

#include <cmath>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QShowEvent>
#include <QWheelEvent>

namespace carvelle {

namespace {

// Whole pixels under the pointer; the controls' arithmetic is in integers.
int Pixel(double v) { return static_cast<int>(std::floor(v)); }

int Sign(int v) { return (v > 0) - (v < 0); }

}  // namespace

CanvasControl::CanvasControl(QWidget* parent, int index)
    : QWidget(parent), index_(index) {}

void CanvasControl::RedrawAll(bool /*erase*/) { update(); }

int CanvasControl::KeyCode(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Left:
      return kKeyLeft;
    case Qt::Key_Right:
      return kKeyRight;
    case Qt::Key_Up:
      return kKeyUp;
    case Qt::Key_Down:
      return kKeyDown;
    case Qt::Key_Home:
      return kKeyHome;
    case Qt::Key_End:
      return kKeyEnd;
    case Qt::Key_PageUp:
      return kKeyPageUp;
    case Qt::Key_PageDown:
      return kKeyPageDown;
    default:
      break;
  }
  const QString text = event.text();
  return text.isEmpty() ? 0 : text.at(0).unicode();
}

bool CanvasControl::EventMouseDown(int, int) { return false; }
void CanvasControl::EventMouseDrag(int, int) {}
void CanvasControl::EventMouseUp(int, int) {}
void CanvasControl::EventMouseMove(int, int) {}
bool CanvasControl::EventMouseWheel(int, int, int, int) { return false; }
bool CanvasControl::EventKeyDown(int) { return false; }

bool CanvasControl::PressHeld(bool& held) {
  held = true;
  RedrawAll(false);
  return true;
}

bool CanvasControl::ReleaseHeld(bool& held, int x, int y, ClickEdges edges) {
  held = false;
  RedrawAll(false);
  return IsClickRelease(x, y, width(), height(), edges);
}

bool CanvasControl::IsContextualClick() const {
  return press_button_ == Qt::RightButton ||
         (press_button_ == Qt::LeftButton &&
          press_modifiers_.testFlag(Qt::ControlModifier));
}

void CanvasControl::showEvent(QShowEvent* event) {
  if (!opened_) {
    opened_ = true;
    EventOpen();
  }
  QWidget::showEvent(event);
}

void CanvasControl::mousePressEvent(QMouseEvent* event) {
  press_button_ = event->button();
  press_modifiers_ = event->modifiers();
  const QPointF p = event->position();
  tracking_ = EventMouseDown(Pixel(p.x()), Pixel(p.y()));
  event->accept();
}

// A second press in quick succession is a plain press to the controls: they
// recognise double clicks themselves where they need them.
void CanvasControl::mouseDoubleClickEvent(QMouseEvent* event) {
  mousePressEvent(event);
}

void CanvasControl::mouseMoveEvent(QMouseEvent* event) {
  const QPointF p = event->position();
  if (event->buttons() == Qt::NoButton) {
    EventMouseMove(Pixel(p.x()), Pixel(p.y()));
  } else if (tracking_) {
    EventMouseDrag(Pixel(p.x()), Pixel(p.y()));
  }
  event->accept();
}

void CanvasControl::mouseReleaseEvent(QMouseEvent* event) {
  if (tracking_) {
    tracking_ = false;
    const QPointF p = event->position();
    EventMouseUp(Pixel(p.x()), Pixel(p.y()));
  }
  event->accept();
}

void CanvasControl::wheelEvent(QWheelEvent* event) {
  // Qt counts a turn away from the user as positive; the controls count a
  // turn towards the user (scrolling down) as positive.
  const QPoint angle = event->angleDelta();
  const QPointF p = event->position();
  const bool handled = EventMouseWheel(Pixel(p.x()), Pixel(p.y()),
                                        -Sign(angle.x()), -Sign(angle.y()));
  event->setAccepted(handled);
}

void CanvasControl::keyPressEvent(QKeyEvent* event) {
  if (!EventKeyDown(KeyCode(*event))) {
    QWidget::keyPressEvent(event);  // ignores it: the window sees the key
    return;
  }
  event->accept();
}

}  // namespace carvelle
