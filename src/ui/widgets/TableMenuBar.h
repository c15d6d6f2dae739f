#pragma once

#include <QKeySequence>
#include <QMenuBar>

#include <functional>
#include <map>
#include <vector>

class QAction;

namespace carvelle {

// A window's menu bar built from one table of rows. Every command item is
// tied by its name to a handler of its window; an item is enabled exactly
// while a handler is registered for its name, so an item whose handler has
// not been registered is shown and greyed.
class TableMenuBar : public QMenuBar {
  Q_OBJECT

 public:
  enum class Kind { kTitle, kItem, kSubmenu, kSeparator };
  enum class Role { kPlain, kPreferences, kAbout, kQuit };

  // One row of the bar, in the order of the menus and their items.
  struct Row {
    Kind kind;
    const char* parent;    // the title or sub-menu it belongs to ("" for a title)
    const char* name;      // its identity; the two item arrays share a name
    const char* caption;   // "&" marks the mnemonic
    const char* shortcut;  // as the bar stores it ("Cmd+Shift+Option+L"), or ""
    int index;             // the bank of an item-array member, else -1
    int subsystem;         // the subsystem whose handler it waits for; 0 none
    Role role;
  };

  // "Cmd" is Ctrl, "Option" Alt and "Control" Meta.
  static QKeySequence KeySequence(const char* shortcut);

  // Builds the bar from `rows`; every command item starts greyed.
  // REQUIRES: a row's parent comes before it.
  TableMenuBar(const std::vector<Row>& rows, QWidget* parent);

  // Registers the handler of a command item (nullptr removes it) and
  // enables or greys the item accordingly.
  void SetHandler(const QString& name, std::function<void()> handler);
  // The same for an item array; the handler receives the item's index.
  void SetArrayHandler(const QString& name, std::function<void(int index)> handler);
  bool HasHandler(const QString& name) const;

  // The item (or menu title) of that name; for an item array its first
  // member. nullptr when there is none.
  QAction* Item(const QString& name) const;
  // Every member of an item array, in index order.
  std::vector<QAction*> Items(const QString& name) const;
  // Every command item (the members of item arrays included).
  std::vector<QAction*> CommandItems() const;

 private:
  void Trigger(QAction* action);

  std::multimap<QString, QAction*> actions_;
  std::map<QString, std::function<void()>> handlers_;
  std::map<QString, std::function<void(int)>> array_handlers_;
};

}  // namespace carvelle
