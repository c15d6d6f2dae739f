#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <map>
#include <optional>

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

// The frame around a window before the window system has told the real
// one: a title bar and borders of the common window managers.
inline constexpr QMargins kFrameEstimate(4, 30, 4, 4);

// The borders and title bar the window manager puts around `window`, as
// far as the window knows them (none before it first shows).
QMargins FrameOf(const QWidget& window);

// The size a window of `size` takes so that it fits `free_area` with
// `frame` around it: its own size where that fits, else cut down to the
// free area on each side that does not fit, but never below `minimum`.
QSize FittedInto(QSize size, QSize minimum, const QMargins& frame, const QRect& free_area);

// Resizes `window`, not yet shown, to fit the main screen's free area with
// kFrameEstimate around it (FittedInto), never below `minimum`.
void FitIntoMainScreen(QWidget& window, QSize minimum);

// Whether the window system places the program's windows and lets none
// place itself (Wayland): there windows get their size and state from the
// program, never a position.
bool WindowSystemPlacesWindows();

// Marks `box`, a box of the program's own, as a message box, which opens
// over the window it belongs to each time, as a QMessageBox does.
void MarkAsMessageBox(QWidget& box);

// The one placement of the program's windows: every top-level window,
// dialog and tool window but the main window, however it is shown, is placed
// as it shows (before the window system maps it, so that the window manager
// never puts it in a corner of its own choosing):
//  1. a window the user moved, shown before in this run (the same window,
//     or an earlier one of the same object name), opens where the user
//     left it, kept on screen; a window closed where it opened is not
//     taken to be left anywhere, and message boxes (QMessageBox and the
//     boxes marked by MarkAsMessageBox) never are;
//  2. otherwise a place the code gave it before this showing (the split
//     strip at the key-zone picture) stands, kept on screen, when its centre
//     lies over the window it belongs to;
//  3. otherwise it is centred over the window it belongs to (its parent's
//     window when that shows, else the main window; the main screen's free
//     area when neither shows) and kept on screen.
// Maximised, full-screen and minimised windows, menus, pop-ups and tool tips
// are left alone; so is every window where the window system places them
// (WindowSystemPlacesWindows).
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
  // Notes where `window` is as it hides, when the user moved it.
  void Remember(QWidget& window);
  // The frame of the window `window` belongs to; empty when none shows.
  QRect AnchorOf(const QWidget& window) const;

  // What the placer knows of a window it placed, while the window lives.
  struct Placed {
    QPoint inner;                    // its inner corner as placed at its last showing
    std::optional<QPoint> hidden_at;  // its frame's corner as it last hid
    std::optional<QPoint> left;       // its frame's corner where the user last left it
  };

  QPointer<QWidget> main_;
  std::map<const QWidget*, Placed> placed_;
  // Where the user left a window of each object name, for one made anew (a
  // window deleted on close).
  std::map<QString, QPoint> left_named_at_;
};

}  // namespace carvelle
