#pragma once

#include "model/MenuItem.h"
#include "model/Question.h"

// The value pop-up menus of the value boxes: a click on a box lets the user
// pick the parameter's value from the texts of its value-text kind.
//
// Each Menu function builds its menu, pops it up modally at the mouse pointer moved
// xOffset pixels to the left and returns the chosen value, or -1 when the
// user dismissed the menu (the caller then changes nothing).
//
// min and max are the parameter's range: only values inside it are offered,
// so a choice can never put a value out of range into a program or onto
// MIDI. Left at their defaults they offer every value that has a text.
namespace ProgramParameters {

struct ParameterTable;

// The highest value the list of value texts ever offers.
inline constexpr int kMenuLastValue = 100;

// Kinds 7 and 77 open the destination menu, kind 17 the source menu, every
// other kind the list of its value texts from min upward, which ends before
// the first value without a text and after kMenuLastValue. `value`, the
// parameter's present value, changes nothing in the menu. The texts are
// ValueText's over `table`. Each menu opens through `questions`.
[[nodiscard]] int MenuParameter(const carvelle::Questions& questions, const ParameterTable& table,
                                int kind, int xOffset, int value, int min = 0,
                                int max = kMenuLastValue);

// The 93 modulation destinations (0..92) under their long texts, most of
// them in thirteen submenus.
[[nodiscard]] int MenuDestination(const carvelle::Questions& questions, int xOffset, int min = 0,
                                  int max = 92);

// The 29 modulation sources (0..28) in one flat list.
[[nodiscard]] int MenuSources(const carvelle::Questions& questions, int xOffset, int min = 0,
                              int max = 28);

}  // namespace ProgramParameters

namespace carvelle {

// The menus that the Menu_ functions above pop up, built without showing
// them. Items outside min..max are left out, and so is a submenu left empty.
MenuItem ValueTextMenu(const ProgramParameters::ParameterTable& table, int kind, int min = 0,
                       int max = ProgramParameters::kMenuLastValue);
MenuItem DestinationMenu(int min = 0, int max = 92);
MenuItem SourceMenu(int min = 0, int max = 28);

}  // namespace carvelle
