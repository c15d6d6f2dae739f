#pragma once

#include <QPoint>

#include "model/MenuItem.h"

class QMenu;
class QWidget;

namespace carvelle {

// Shows the core's pop-up menus (MenuItem trees) as modal QMenus: value
// items become actions, submenus QMenus, separators separator lines; check
// marks and disabled items are kept. The running program's ApplicationShell
// keeps one for its whole life.
class QtMenuPresenter : public MenuPresenter {
 public:
  QtMenuPresenter() = default;
  QtMenuPresenter(const QtMenuPresenter&) = delete;
  QtMenuPresenter& operator=(const QtMenuPresenter&) = delete;

  // QCursor::pos().
  QPoint PointerPosition() const override;

  // Runs the menu's own event loop until an item is chosen or the menu is
  // closed (a click outside, Escape): the chosen tag, or -1.
  int PopUp(const MenuItem& root, QPoint top_left) override;

  // Fills `menu` with the entries of `root`; each action carries its tag as
  // its data. Submenus are children of `menu`.
  static void Fill(QMenu& menu, const MenuItem& root);
};

}  // namespace carvelle
