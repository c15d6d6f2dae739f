#pragma once

#include <QPoint>
#include <QString>
#include <cstdint>
#include <vector>

namespace carvelle {

// One entry of a pop-up menu, as data: a value item (a caption and the tag
// the menu returns when it is chosen), a submenu (a caption and entries of
// its own) or a separator line. A root is a submenu without a caption.
// The core builds menus of this kind; a MenuPresenter shows them.
// Intentionally copyable.
class MenuItem {
 public:
  enum class Kind : uint8_t { kItem, kSubmenu, kSeparator };

  // An empty root.
  MenuItem() = default;

  static MenuItem Item(const QString& caption, int tag);
  static MenuItem Submenu(const QString& caption);
  static MenuItem Separator();

  // Appends an entry and returns it, so that a submenu can be filled in
  // place. The reference stays valid until the next entry is appended here.
  // REQUIRES: kind() == Kind::kSubmenu
  MenuItem& Append(MenuItem entry);
  MenuItem& AddItem(const QString& caption, int tag);
  MenuItem& AddSubmenu(const QString& caption);
  void AddSeparator();

  Kind kind() const { return kind_; }
  const QString& caption() const { return caption_; }
  int tag() const { return tag_; }  // -1 for a submenu or a separator
  const std::vector<MenuItem>& entries() const { return entries_; }

  // A check mark before an item's caption. Default: none.
  bool checked() const { return checked_; }
  void SetChecked(bool checked) { checked_ = checked; }

  // A disabled item is shown grey and cannot be chosen. Default: enabled.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

  // The item with `tag`, searched depth first through every submenu, or
  // nullptr. The pointer stays valid while this menu is not changed.
  const MenuItem* FindTag(int tag) const;

  // The value items in menu order, submenus walked depth first.
  std::vector<const MenuItem*> Items() const;

 private:
  MenuItem(Kind kind, const QString& caption, int tag);

  Kind kind_ = Kind::kSubmenu;
  QString caption_;
  int tag_ = -1;
  bool checked_ = false;
  bool enabled_ = true;
  std::vector<MenuItem> entries_;
};

// Shows a menu modally and waits for the user. The running program installs
// one that opens a real pop-up menu in the session's Questions
// (Questions::SetMenuPresenter); tests install their own.
class MenuPresenter {
 public:
  virtual ~MenuPresenter() = default;

  // The mouse pointer's position on the screen.
  virtual QPoint PointerPosition() const = 0;

  // Opens `root` with its top-left corner at `top_left` (screen pixels),
  // returns after the user chose or dismissed it: the chosen item's tag, or
  // -1 when nothing was chosen.
  virtual int PopUp(const MenuItem& root, QPoint top_left) = 0;
};

}  // namespace carvelle
