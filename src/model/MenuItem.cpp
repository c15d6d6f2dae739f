/*
 * Builds a menu as a tree of values and searches it. The Add calls all go through Append, and both
 * FindTag and Items rest on one recursive walk of the tree.
 */
#include "model/MenuItem.h"

#include <cassert>
#include <utility>

namespace carvelle {

namespace {

void CollectItems(const MenuItem& menu, std::vector<const MenuItem*>& items) {
  for (const MenuItem& entry : menu.entries()) {
    switch (entry.kind()) {
      case MenuItem::Kind::kItem:
        items.push_back(&entry);
        break;
      case MenuItem::Kind::kSubmenu:
        // The submenu itself is not collected, only the items below it; an empty one adds nothing.
        CollectItems(entry, items);
        break;
      case MenuItem::Kind::kSeparator:
        break;
    }
  }
}

}  // namespace

MenuItem::MenuItem(Kind kind, const QString& caption, int tag)
    : kind_(kind), caption_(caption), tag_(tag) {}

MenuItem MenuItem::Item(const QString& caption, int tag) {
  return MenuItem(Kind::kItem, caption, tag);
}

MenuItem MenuItem::Submenu(const QString& caption) { return MenuItem(Kind::kSubmenu, caption, -1); }

MenuItem MenuItem::Separator() { return MenuItem(Kind::kSeparator, QString(), -1); }

MenuItem& MenuItem::Append(MenuItem entry) {
  assert(kind_ == Kind::kSubmenu);
  entries_.push_back(std::move(entry));
  return entries_.back();
}

MenuItem& MenuItem::AddItem(const QString& caption, int tag) { return Append(Item(caption, tag)); }

MenuItem& MenuItem::AddSubmenu(const QString& caption) { return Append(Submenu(caption)); }

void MenuItem::AddSeparator() { Append(Separator()); }

const MenuItem* MenuItem::FindTag(int tag) const {
  // The list holds value items only, so looking for -1 does not find a submenu or separator. When
  // items share a tag, the first in menu order wins.
  for (const MenuItem* item : Items()) {
    if (item->tag() == tag) return item;
  }
  return nullptr;
}

std::vector<const MenuItem*> MenuItem::Items() const {
  std::vector<const MenuItem*> items;
  CollectItems(*this, items);
  return items;
}

}  // namespace carvelle
