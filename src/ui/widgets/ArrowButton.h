#pragma once

#include <cstdint>

#include "ui/widgets/CanvasControl.h"

namespace carvelle {
class PictureBook;
}

class QPainter;

// A push button drawn as a dark panel with an arrow, placed between two
// lists to move programs from one to the other. Action is raised on a
// release strictly inside the control.
class ArrowButton : public carvelle::CanvasControl {
  Q_OBJECT

 public:
  ArrowButton(carvelle::PictureBook& pictures, QWidget* parent = nullptr, int index = -1);

  void PaintMe(QPainter& painter) const;
  QSize sizeHint() const override { return QSize(34, 141); }

  bool arrow_down = false;  // held down: the pressed look
  int64_t facing = 0;    // 0 left arrow, 1 right arrow, else no arrow

 signals:
  void Action();

 protected:
  bool EventMouseDown(int x, int y) override;
  void EventMouseUp(int x, int y) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  carvelle::PictureBook& pictures_;
};
