#include "ui/widgets/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "format/Clamping.h"

namespace WindowPlacement {

void CenterWithSize(QWidget* window) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  window->show();
  if (!screen) return;
  const QSize available = screen->availableSize();
  // Halves in floating point, cut toward zero, then kept on the screen.
  const int64_t top = carvelle::AssertSize(
      static_cast<int64_t>((available.height() - window->height()) / 2.0), 0, available.height());
  const int64_t left = carvelle::AssertSize(
      static_cast<int64_t>((available.width() - window->width()) / 2.0), 0, available.width());
  window->move(static_cast<int>(left), static_cast<int>(top));
}

}  // namespace WindowPlacement
