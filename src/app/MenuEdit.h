#pragma once

#include <QMenuBar>

#include <functional>
#include <map>
#include <vector>

class QAction;

// The main window's menu bar: ten menus of commands for the whole
// program, built from one table. Every command item is tied by its name
// to a handler of the main window; an item is enabled exactly while a
// handler is registered for its name, so an item whose subsystem has not
// registered one yet is shown and greyed.
class MenuEdit : public QMenuBar {
  Q_OBJECT

 public:
  enum class Kind { kTitle, kItem, kSubmenu, kSeparator };
  enum class Role { kPlain, kPreferences, kAbout, kQuit };

  // One row of the bar, in the order of the menus and their items.
  struct Row {
    Kind kind;
    const char* parent;    // the title or sub-menu it belongs to ("" for a title)
    const char* name;      // its identity; the two item arrays share a name
    const char* caption;
    const char* shortcut;  // as the bar stores it ("Cmd+Shift+Option+L"), or ""
    int index;             // the bank of an item-array member, else -1
    int subsystem;         // the subsystem whose handler it waits for; 0 none
    Role role;
  };
  static const std::vector<Row>& Rows();

  // "Cmd" is Ctrl, "Option" Alt and "Control" Meta.
  static QKeySequence KeySequence(const char* shortcut);

  // The names of the seven commands that the application menu bar also
  // has; their shortcuts reach the program from every window.
  static bool SharedWithApplication(const QString& name);

  explicit MenuEdit(QWidget* parent = nullptr);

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
