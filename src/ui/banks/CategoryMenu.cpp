/*
 * Builds a menu of thirty category names, each with its own number as the item's value, and turns
 * an answer outside 0..29 into -1.
 */
#include "ui/banks/CategoryMenu.h"

#include "model/CategoryNames.h"
#include "model/MenuItem.h"
#include "model/Question.h"

namespace carvelle {

namespace {
// The categories offered: 0..29.
constexpr int kOfferedCategories = 30;
}  // namespace

int PopUpCategoryMenu(const Questions& questions, const CategoryNames& names) {
  MenuItem menu;
  for (int i = 0; i < kOfferedCategories; ++i) menu.AddItem(names.Name(i), i);
  const int chosen = questions.PopUpMenu(menu, 0);
  return chosen >= 0 && chosen < kOfferedCategories ? chosen : -1;
}

}  // namespace carvelle
