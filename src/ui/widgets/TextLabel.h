#pragma once

#include <QLabel>

#include <functional>

// A one-line static text whose host may take the mouse: MouseDown answers
// whether the host wants the release, which then goes to MouseUp (x, y in
// the label's pixels). Without a MouseDown handler the label ignores the
// mouse and the press goes to the window below. Not copyable.
class TextLabel : public QLabel {
 public:
  explicit TextLabel(QWidget* parent = nullptr) : QLabel(parent) {}

  std::function<bool(int x, int y)> mouse_down;
  std::function<void(int x, int y)> mouse_up;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool tracking_ = false;
};
