/*
 * Turns a MenuItem tree into a QMenu, runs it modally at a given point and translates the picked
 * action back into its entry's tag. Fill builds the menu, calling itself for submenus, and stores
 * the tag in the action's data, where PopUp finds it.
 */
#include "ui/widgets/QtMenuPresenter.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

namespace carvelle {

namespace {

// Menu captions are shown letter for letter: a "&" is not a shortcut mark.
QString Literal(const QString& caption) {
  // Qt takes a single & as a mnemonic mark and && as one visible &, so "Bass & Keys" goes in as
  // "Bass && Keys".
  QString text = caption;
  return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

}  // namespace

QPoint QtMenuPresenter::PointerPosition() const { return QCursor::pos(); }

int QtMenuPresenter::PopUp(const MenuItem& root, QPoint top_left) {
  QMenu menu;
  Fill(menu, root);
  const QAction* chosen = menu.exec(top_left);
  if (chosen == nullptr) return -1;
  bool ok = false;
  // Read while `menu` still exists, because the chosen action is owned by the menu it was added
  // to.
  const int tag = chosen->data().toInt(&ok);
  return ok ? tag : -1;
}

void QtMenuPresenter::Fill(QMenu& menu, const MenuItem& root) {
  for (const MenuItem& entry : root.entries()) {
    switch (entry.kind()) {
      case MenuItem::Kind::kItem: {
        QAction* action = menu.addAction(Literal(entry.caption()));
        action->setData(entry.tag());
        action->setEnabled(entry.enabled());
        if (entry.checked()) {
          action->setCheckable(true);
          action->setChecked(true);
        }
        break;
      }
      case MenuItem::Kind::kSubmenu: {
        QMenu* submenu = menu.addMenu(Literal(entry.caption()));
        submenu->setEnabled(entry.enabled());
        Fill(*submenu, entry);
        break;
      }
      case MenuItem::Kind::kSeparator:
        menu.addSeparator();
        break;
    }
  }
}

}  // namespace carvelle
