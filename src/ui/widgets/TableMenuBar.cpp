/*
 * Builds a menu bar from a table of rows and routes each triggered item to the handler registered
 * under its name. The constructor files the actions by name in actions_; SetHandler and
 * SetArrayHandler fill the handler maps and enable or grey the matching actions; Trigger later
 * looks the handler up by the action's object name and index.
 */
#include "ui/widgets/TableMenuBar.h"

#include <QAction>
#include <QMenu>

namespace carvelle {

namespace {

QAction::MenuRole ToolkitRole(TableMenuBar::Role role) {
  switch (role) {
    case TableMenuBar::Role::kPreferences: return QAction::PreferencesRole;
    case TableMenuBar::Role::kAbout: return QAction::AboutRole;
    case TableMenuBar::Role::kQuit: return QAction::QuitRole;
    case TableMenuBar::Role::kPlain: break;
  }
  // NoRole, unlike Qt's default role, keeps macOS from moving an item to the application menu
  // because of its caption.
  return QAction::NoRole;
}

}  // namespace

// No replacement yields text that a later one matches, so "Cmd+Shift+Option+L" becomes
// "Ctrl+Shift+Alt+L".
QKeySequence TableMenuBar::KeySequence(const char* shortcut) {
  QString text = QString::fromLatin1(shortcut);
  text.replace(QLatin1String("Cmd"), QLatin1String("Ctrl"));
  text.replace(QLatin1String("Option"), QLatin1String("Alt"));
  text.replace(QLatin1String("Control"), QLatin1String("Meta"));
  return QKeySequence(text, QKeySequence::PortableText);
}

TableMenuBar::TableMenuBar(const std::vector<Row>& rows, QWidget* parent) : QMenuBar(parent) {
  std::map<QString, QMenu*> menus;
  for (const Row& row : rows) {
    const QString name = QString::fromLatin1(row.name);
    const QString caption = QString::fromUtf8(row.caption);
    if (row.kind == Kind::kTitle) {
      QMenu* menu = addMenu(caption);
      menu->setObjectName(name);
      menu->menuAction()->setObjectName(name);
      menus[name] = menu;
      // Titles and sub-menus are filed beside the commands so that Item finds them too; separators
      // are not filed.
      actions_.emplace(name, menu->menuAction());
      continue;
    }
    // Throws std::out_of_range when the parent row has not been read yet.
    QMenu* parent_menu = menus.at(QString::fromLatin1(row.parent));
    if (row.kind == Kind::kSeparator) {
      parent_menu->addSeparator()->setObjectName(name);
      continue;
    }
    if (row.kind == Kind::kSubmenu) {
      QMenu* sub = parent_menu->addMenu(caption);
      sub->setObjectName(name);
      sub->menuAction()->setObjectName(name);
      menus[name] = sub;
      actions_.emplace(name, sub->menuAction());
      continue;
    }
    QAction* action = parent_menu->addAction(caption);
    action->setObjectName(name);
    // Trigger reads this index back to choose the handler map: -1 means a plain handler, 0 or more
    // an array handler.
    action->setData(row.index);
    action->setMenuRole(ToolkitRole(row.role));
    if (row.shortcut[0] != '\0') action->setShortcut(KeySequence(row.shortcut));
    action->setEnabled(false);
    connect(action, &QAction::triggered, this, [this, action] { Trigger(action); });
    actions_.emplace(name, action);
  }
}

void TableMenuBar::Trigger(QAction* action) {
  const QString name = action->objectName();
  const int index = action->data().toInt();
  if (index >= 0) {
    const auto found = array_handlers_.find(name);
    if (found != array_handlers_.end() && found->second) found->second(index);
    // An array member without a handler does nothing; a plain handler of the same name is not
    // tried.
    return;
  }
  const auto found = handlers_.find(name);
  if (found != handlers_.end() && found->second) found->second();
}

void TableMenuBar::SetHandler(const QString& name, std::function<void()> handler) {
  // Read before the move below, which leaves the parameter in an unspecified state.
  const bool enabled = static_cast<bool>(handler);
  handlers_[name] = std::move(handler);
  for (QAction* action : Items(name)) action->setEnabled(enabled);
}

void TableMenuBar::SetArrayHandler(const QString& name, std::function<void(int)> handler) {
  const bool enabled = static_cast<bool>(handler);
  array_handlers_[name] = std::move(handler);
  for (QAction* action : Items(name)) action->setEnabled(enabled);
}

// A removed handler stays in its map as an empty function, so finding the name is not enough.
bool TableMenuBar::HasHandler(const QString& name) const {
  const auto plain = handlers_.find(name);
  if (plain != handlers_.end() && plain->second) return true;
  const auto array = array_handlers_.find(name);
  return array != array_handlers_.end() && array->second;
}

QAction* TableMenuBar::Item(const QString& name) const {
  const auto found = actions_.find(name);
  return found == actions_.end() ? nullptr : found->second;
}

std::vector<QAction*> TableMenuBar::Items(const QString& name) const {
  std::vector<QAction*> items;
  // Equal keys of a multimap keep their insertion order, so an array's members come out in the
  // order of their rows.
  const auto [first, last] = actions_.equal_range(name);
  for (auto it = first; it != last; ++it) items.push_back(it->second);
  return items;
}

std::vector<QAction*> TableMenuBar::CommandItems() const {
  std::vector<QAction*> items;
  for (const auto& [name, action] : actions_) {
    // Titles and sub-menus carry a menu and are left out; the rest come sorted by name, not by
    // place in the bar.
    if (action->menu() == nullptr) items.push_back(action);
  }
  return items;
}

}  // namespace carvelle
