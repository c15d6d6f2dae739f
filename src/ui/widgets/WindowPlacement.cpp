#include "ui/widgets/WindowPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace carvelle {

namespace {

// The free area (without panels and docks) of the screen that shows
// `point`, or of the main screen when none does; empty without screens.
QRect FreeAreaAt(QPoint point) {
  const QScreen* screen = QGuiApplication::screenAt(point);
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->availableGeometry() : QRect();
}

// The property that marks a message box of the program's own.
constexpr char kMessageBoxProperty[] = "carvelleMessageBox";

bool IsMessageBox(const QWidget& window) {
  return qobject_cast<const QMessageBox*>(&window) != nullptr || window.property(kMessageBoxProperty).toBool();
}

// One axis of KeptOnScreen: the start of a span of `length` at `start`
// moved inside [low, low + room).
int KeptInside(int start, int length, int low, int room) {
  if (start + length > low + room) start = low + room - length;
  if (start < low) start = low;  // the start wins when the span is longer
  return start;
}

}  // namespace

QPoint KeptOnScreen(const QRect& frame, const QRect& screen) {
  if (screen.isEmpty()) return frame.topLeft();
  return QPoint(KeptInside(frame.left(), frame.width(), screen.left(), screen.width()),
                KeptInside(frame.top(), frame.height(), screen.top(), screen.height()));
}

QPoint CentredOver(QSize size, const QRect& anchor, const QRect& screen) {
  // Halves cut toward zero, as QRect::center() does.
  const QPoint centred(anchor.left() + (anchor.width() - size.width()) / 2,
                       anchor.top() + (anchor.height() - size.height()) / 2);
  return KeptOnScreen(QRect(centred, size), screen);
}

QMargins FrameOf(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  const QRect inner = window.geometry();
  return QMargins(inner.left() - frame.left(), inner.top() - frame.top(),
                  frame.right() - inner.right(), frame.bottom() - inner.bottom());
}

QSize FittedInto(QSize size, QSize minimum, const QMargins& frame, const QRect& free_area) {
  if (free_area.isEmpty()) return size;
  const QSize room = free_area.size().shrunkBy(frame);
  return size.boundedTo(room).expandedTo(minimum.boundedTo(size));
}

void FitIntoMainScreen(QWidget& window, QSize minimum) {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    window.resize(FittedInto(window.size(), minimum, kFrameEstimate, screen->availableGeometry()));
  }
}

bool WindowSystemPlacesWindows() {
  // Qt offers no public query of whether a window may place itself; the
  // platform's name is the one documented sign. Wayland's compositors place
  // every window, and Qt's Wayland platforms are all named "wayland...".
  return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void MarkAsMessageBox(QWidget& box) { box.setProperty(kMessageBoxProperty, true); }

WindowPlacer::WindowPlacer(QWidget& main) : main_(&main) {
  if (!WindowSystemPlacesWindows()) qApp->installEventFilter(this);
}

WindowPlacer::~WindowPlacer() {
  if (qApp != nullptr) qApp->removeEventFilter(this);
}

bool WindowPlacer::Places(const QWidget& widget) const {
  if (!widget.isWindow() || &widget == main_.data()) return false;
  const Qt::WindowType type = widget.windowType();
  if (type != Qt::Window && type != Qt::Dialog && type != Qt::Tool) return false;
  return !(widget.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
}

QRect WindowPlacer::AnchorOf(const QWidget& window) const {
  const QWidget* parent = window.parentWidget();
  if (parent != nullptr && parent->window()->isVisible()) return parent->window()->frameGeometry();
  if (main_ != nullptr && main_->isVisible() && !main_->isMinimized()) return main_->frameGeometry();
  return QRect();
}

bool WindowPlacer::eventFilter(QObject* watched, QEvent* event) {
  // Every event of the application passes here: the cheap test first.
  const QEvent::Type type = event->type();
  if ((type != QEvent::Show && type != QEvent::Hide) || event->spontaneous()) return false;
  if (type == QEvent::Show && watched->isWindowType()) {
    // The native window shows after the widget has had its own show event
    // (where a dialog takes its size) and before the window system maps it.
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->windowHandle() == watched) {
        Place(*window);
        break;
      }
    }
  } else if (type == QEvent::Hide && watched->isWidgetType()) {
    auto* window = static_cast<QWidget*>(watched);
    if (Places(*window)) Remember(*window);
  }
  return false;
}

void WindowPlacer::Remember(QWidget& window) {
  const auto placed = placed_.find(&window);
  if (placed == placed_.end()) return;
  placed->second.hidden_at = window.pos();
  // Only where the user may have taken it: a window without a frame is
  // placed by the code each time, a message box over its window.
  if (window.windowFlags().testFlag(Qt::FramelessWindowHint) || IsMessageBox(window)) return;
  // Where it opened: the user did not move it.
  if (placed->second.inner == window.geometry().topLeft()) return;
  placed->second.left = window.pos();
  if (!window.objectName().isEmpty()) left_named_at_[window.objectName()] = window.pos();
}

void WindowPlacer::Place(QWidget& window) {
  if (!Places(window)) return;
  const bool framed = !window.windowFlags().testFlag(Qt::FramelessWindowHint);
  // A window that has not been on screen yet has no frame: it gets the
  // main window's.
  const QMargins own = FrameOf(window);
  const QMargins margins = own.isNull() && framed && main_ != nullptr ? FrameOf(*main_) : own;
  const QSize frame_size = window.size().grownBy(margins);

  auto placed = placed_.find(&window);
  if (placed == placed_.end()) {
    placed = placed_.emplace(&window, Placed{}).first;
    const QWidget* key = &window;
    connect(&window, &QObject::destroyed, this, [this, key] { placed_.erase(key); });
  }
  const std::optional<QPoint> left = placed->second.left;
  const auto named = window.objectName().isEmpty() || IsMessageBox(window)
                         ? left_named_at_.end()
                         : left_named_at_.find(window.objectName());
  QPoint place;
  if (framed && (left.has_value() || named != left_named_at_.end())) {
    const QPoint last = left.has_value() ? *left : named->second;
    const QRect frame(last, frame_size);
    place = KeptOnScreen(frame, FreeAreaAt(frame.center()));
  } else {
    const QRect anchor = AnchorOf(window);
    const QScreen* main_screen = QGuiApplication::primaryScreen();
    const QRect over = !anchor.isEmpty() || main_screen == nullptr ? anchor : main_screen->availableGeometry();
    const QRect screen = FreeAreaAt(over.center());
    const QRect given(window.pos(), frame_size);
    // A place the code gave: moved while hidden, or before its first showing.
    const std::optional<QPoint> hidden_at = placed->second.hidden_at;
    const bool given_by_code =
        hidden_at.has_value() ? window.pos() != *hidden_at : window.testAttribute(Qt::WA_Moved);
    if (given_by_code && over.contains(given.center())) {
      place = KeptOnScreen(given, screen);
    } else {
      place = CentredOver(frame_size, over, screen);
    }
  }
  // move() takes the frame's corner as far as the window knows its frame;
  // the part of the frame it does not know yet is added.
  window.move(place + QPoint(margins.left() - own.left(), margins.top() - own.top()));
  placed->second.inner = window.geometry().topLeft();
}

}  // namespace carvelle
