#pragma once

#include <QLabel>

// A one-line static text whose host may take the mouse (SetTakesMouse): the
// label then keeps a press, announces it (MouseDown) and announces its
// release (MouseUp), x and y in the label's pixels. Otherwise the label
// ignores the mouse and the press goes to the window below. Not copyable.
class TextLabel : public QLabel {
  Q_OBJECT

 public:
  explicit TextLabel(QWidget* parent = nullptr) : QLabel(parent) {}

  void SetTakesMouse(bool takes) { takes_mouse_ = takes; }

 signals:
  void MouseDown(int x, int y);
  void MouseUp(int x, int y);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool takes_mouse_ = false;
  bool tracking_ = false;
};
