#pragma once

#include <QWidget>

class QKeyEvent;

namespace carvelle {

// Which edges of a control a release may land on and still count as a click.
enum class ClickEdges {
  kButton,          // 0 < x <= W and 0 <= y <= H (the buttons)
  kStrictlyInside,  // 0 < x < W and 0 < y < H (the arrow button)
};

// Whether a release at (x, y) on a W x H control counts as a click.
constexpr bool IsClickRelease(int x, int y, int width, int height,
                              ClickEdges edges = ClickEdges::kButton) {
  if (edges == ClickEdges::kStrictlyInside) return x > 0 && x < width && y > 0 && y < height;
  return x > 0 && x <= width && y >= 0 && y <= height;
}

// The base of the drawn controls: a widget that paints itself and turns
// Qt's input events into the small set of handlers the controls are written
// against.
//
// - EventOpen runs once, on the first show, before the first paint.
// - EventMouseDown answers whether the press is tracked; only a tracked
//   press delivers EventMouseDrag (moves with a button held) and
//   EventMouseUp. Moves without a button go to EventMouseMove.
// - EventMouseWheel gets deltas whose sign is positive when the wheel turns
//   towards the user (the list moves towards its end); only the sign counts.
// - EventKeyDown gets the arrow keys as 28 (left), 29 (right), 30 (up) and
//   31 (down), Home as 1, End as 4, Page Up as 11 and Page Down as 12 (the
//   control characters those keys have always had), other keys as their
//   first character; a False answer leaves the key to the window.
//
// A control that a window places in an array carries its index there;
// controls outside an array have a negative index. Not copyable.
class CanvasControl : public QWidget {
 public:
  explicit CanvasControl(QWidget* parent = nullptr, int index = -1);

  // Position within the host's control array, or -1.
  int Index() const { return index_; }

  // Asks for a repaint of the whole control at the next opportunity.
  // Painting always covers the whole control, so `erase` changes nothing.
  void RedrawAll(bool erase);

  // The key code the controls see for a key event (see the class comment).
  static int KeyCode(const QKeyEvent& event);
  // The codes KeyCode gives the arrow keys.
  static constexpr int kKeyLeft = 28, kKeyRight = 29, kKeyUp = 30, kKeyDown = 31;
  static constexpr int kKeyHome = 1, kKeyEnd = 4, kKeyPageUp = 11, kKeyPageDown = 12;
  // -1 for left and up, 1 for right and down, 0 for any other key code.
  static int ArrowStep(int key) {
    if (key == kKeyLeft || key == kKeyUp) return -1;
    if (key == kKeyRight || key == kKeyDown) return 1;
    return 0;
  }

 protected:
  virtual void EventOpen() {}
  virtual bool EventMouseDown(int x, int y);
  virtual void EventMouseDrag(int x, int y);
  virtual void EventMouseUp(int x, int y);
  virtual void EventMouseMove(int x, int y);
  virtual bool EventMouseWheel(int x, int y, int delta_x, int delta_y);
  virtual bool EventKeyDown(int key);

  // True when the press being handled is a contextual click: the secondary
  // button, or the primary one with Control held.
  bool IsContextualClick() const;
  // The modifier keys held at the press being handled.
  Qt::KeyboardModifiers PressModifiers() const { return press_modifiers_; }
  // The button of the press being handled.
  Qt::MouseButton PressButton() const { return press_button_; }

  // A push button's press: `held` (its pressed look) set, a repaint asked
  // for; answers true, so the release follows.
  bool PressHeld(bool& held);
  // A push button's release: `held` cleared, a repaint asked for; answers
  // whether the release at (x, y) counts as a click (IsClickRelease).
  bool ReleaseHeld(bool& held, int x, int y, ClickEdges edges = ClickEdges::kButton);

  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int index_;
  bool opened_ = false;
  bool tracking_ = false;
  Qt::MouseButton press_button_ = Qt::NoButton;
  Qt::KeyboardModifiers press_modifiers_;
};

}  // namespace carvelle
