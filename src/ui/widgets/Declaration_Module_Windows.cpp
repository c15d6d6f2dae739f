/*
 * Shows a window and moves it to the middle of the primary screen's available size; without a
 * screen it is shown but not moved.
 */
#include "ui/widgets/Declaration_Module_Windows.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "services/Declaration_Module_Shell.h"

namespace Declaration_Module {

void CenterWithSize(QWidget* window) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Showing comes first, so the size read below is the one the window really opens with.
  window->show();
  if (!screen) return;
  const QSize available = screen->availableSize();
  // Halves in floating point, cut toward zero, then kept on the screen.
  const int64_t top = AssertSize(static_cast<int64_t>((available.height() - window->height()) / 2.0),
                                 0, available.height());
  const int64_t left = AssertSize(static_cast<int64_t>((available.width() - window->width()) / 2.0),
                                  0, available.width());
  window->move(static_cast<int>(left), static_cast<int>(top));
}

}  // namespace Declaration_Module
