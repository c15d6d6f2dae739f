#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

#include "model/MenuItem.h"
#include "model/Question.h"
#include "support/SessionForTest.h"

namespace carvelle_test {

// A user who answers the program's pop-up menus from a script, installed as
// the menu presenter while it lives. It answers, in this order of
// precedence: `tag` when it is set (>= -1); else the item reached by the
// caption path `pick` (first the root's entry with pick[0], then inside it
// pick[1], ...); else the first enabled item, submenus walked depth first,
// whose caption starts with `prefix`; else nothing chosen (-1). Every
// menu shown is kept. It presents the menus of the test session's
// questions, or of the questions it is made over.
class ScriptedMenus : public carvelle::MenuPresenter {
 public:
  ScriptedMenus() : ScriptedMenus(carvelle_test::CurrentSession().questions()) {}
  explicit ScriptedMenus(carvelle::Questions& questions) : questions_(questions) {
    questions_.SetMenuPresenter(this);
  }
  ~ScriptedMenus() override { questions_.SetMenuPresenter(nullptr); }
  ScriptedMenus(const ScriptedMenus&) = delete;
  ScriptedMenus& operator=(const ScriptedMenus&) = delete;

  QPoint PointerPosition() const override { return pointer; }

  int PopUp(const carvelle::MenuItem& root, QPoint top_left) override {
    ++shown;
    shown_at = top_left;
    last = root;
    if (tag >= -1) return tag;
    if (!pick.isEmpty()) return PickPath(root);
    if (!prefix.isEmpty()) {
      for (const carvelle::MenuItem* item : root.Items()) {
        if (item->enabled() && item->caption().startsWith(prefix)) return item->tag();
      }
    }
    return -1;
  }

  // The captions of the last menu's top-level entries; "-" for a separator.
  QStringList Captions() const {
    QStringList captions;
    for (const carvelle::MenuItem& entry : last.entries()) {
      captions.append(entry.kind() == carvelle::MenuItem::Kind::kSeparator ? QStringLiteral("-") : entry.caption());
    }
    return captions;
  }

  // The script.
  QPoint pointer{500, 300};
  int tag = -2;
  QStringList pick;
  QString prefix;

  // What was shown.
  int shown = 0;
  QPoint shown_at;
  carvelle::MenuItem last;

 private:
  carvelle::Questions& questions_;
  int PickPath(const carvelle::MenuItem& root) const {
    const carvelle::MenuItem* menu = &root;
    for (const QString& caption : pick) {
      const carvelle::MenuItem* next = nullptr;
      for (const carvelle::MenuItem& entry : menu->entries()) {
        if (entry.caption() == caption) next = &entry;
      }
      if (next == nullptr) return -1;
      menu = next;
    }
    return menu->tag();
  }
};

}  // namespace carvelle_test
