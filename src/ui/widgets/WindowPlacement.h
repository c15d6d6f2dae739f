#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <map>

class QWidget;

namespace carvelle {

// Where windows open. Rectangles are frames (title bar and borders
// included) in screen coordinates.

// The top-left corner of a frame of `size` centred over `anchor` and then
// kept inside `screen` (KeptOnScreen).
QPoint CentredOver(QSize size, const QRect& anchor, const QRect& screen);

// The top-left corner `frame` takes when moved the least that brings it
// inside `screen`. A frame wider or taller than `screen` gets the screen's
// left or top edge, so that its title bar stays reachable.
QPoint KeptOnScreen(const QRect& frame, const QRect& screen);

// The size a window of `size` takes so that it fits `free_area` with
// `frame` around it: its own size where that fits, else cut down to the
// free area on each side that does not fit, but never below `minimum`.
QSize FittedInto(QSize size, QSize minimum, const QMargins& frame, const QRect& free_area);

// The one placement of the program's windows: every top-level window,
// dialog and tool window but the main window, however it is shown, is placed
// as it shows (before the window system maps it, so that the window manager
// never puts it in a corner of its own choosing):
//  1. a window the user could move, shown before in this run (the same
//     window, or an earlier one of the same object name), opens where it
//     was when it was last hidden, kept on screen;
//  2. otherwise a place the code gave it (the split strip at the key-zone
//     picture) stands, kept on screen, when its centre lies over the window
//     it belongs to;
//  3. otherwise it is centred over the window it belongs to (its parent's
//     window when that shows, else the main window; the main screen's free
//     area when neither shows) and kept on screen.
// Maximised, full-screen and minimised windows, menus, pop-ups and tool tips
// are left alone.
//
// The composition root makes one over the main window once that exists; it
// watches the application's events until it goes. Not copyable.
class WindowPlacer : public QObject {
 public:
  // REQUIRES: a QApplication exists. `main` may go first: windows then
  // open over the main screen.
  explicit WindowPlacer(QWidget& main);
  ~WindowPlacer() override;
  WindowPlacer(const WindowPlacer&) = delete;
  WindowPlacer& operator=(const WindowPlacer&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Whether `widget` is a window this placer places.
  bool Places(const QWidget& widget) const;
  // Places `window` by the rules above as it shows.
  void Place(QWidget& window);
  // Notes where `window` is as it hides.
  void Remember(QWidget& window);
  // The frame of the window `window` belongs to; empty when none shows.
  QRect AnchorOf(const QWidget& window) const;

  QPointer<QWidget> main_;
  // Where each window was when last hidden: by window while it lives, and
  // by object name for one made anew (a window deleted on close).
  std::map<const QWidget*, QPoint> left_at_;
  std::map<QString, QPoint> left_named_at_;
};

}  // namespace carvelle
