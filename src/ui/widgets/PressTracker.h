#pragma once

#include <QMouseEvent>
#include <QPoint>

namespace carvelle {

// Hands a widget's mouse press, moves and release to its handlers
// EventMouseDown, EventMouseDrag, EventMouseMove and EventMouseUp, at
// the event's position rounded to whole pixels, for widgets that are not
// carvelle::CanvasControl: a press the handler takes (answers true) sends
// every move until the release to EventMouseDrag and the release to
// EventMouseUp; otherwise moves go to EventMouseMove and a release to
// nothing. Moves count as drags whatever buttons they report.
class PressTracker {
 public:
  // Answers what EventMouseDown answered.
  template <typename Host>
  bool Press(Host& host, const QMouseEvent& event) {
    const QPoint at = event.position().toPoint();
    tracking_ = host.EventMouseDown(at.x(), at.y());
    return tracking_;
  }

  template <typename Host>
  void Move(Host& host, const QMouseEvent& event) const {
    const QPoint at = event.position().toPoint();
    if (tracking_) {
      host.EventMouseDrag(at.x(), at.y());
    } else {
      host.EventMouseMove(at.x(), at.y());
    }
  }

  template <typename Host>
  void Release(Host& host, const QMouseEvent& event) {
    if (!tracking_) return;
    tracking_ = false;
    const QPoint at = event.position().toPoint();
    host.EventMouseUp(at.x(), at.y());
  }

 private:
  bool tracking_ = false;
};

}  // namespace carvelle
