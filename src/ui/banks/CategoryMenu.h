#pragma once

namespace carvelle {

// Pops up at the mouse the category names 0..29 and answers the chosen
// number, -1 when the menu was dismissed.
int PopUpCategoryMenu();

}  // namespace carvelle
