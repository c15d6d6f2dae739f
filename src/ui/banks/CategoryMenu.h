#pragma once

namespace carvelle {

class CategoryNames;
class Questions;

// Pops up at the mouse the category `names` 0..29 and answers the chosen
// number, -1 when the menu was dismissed. The menu opens through
// `questions`.
int PopUpCategoryMenu(const Questions& questions, const CategoryNames& names);

}  // namespace carvelle
