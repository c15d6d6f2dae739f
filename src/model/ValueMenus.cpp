/*
 * Builds the pop-up menus for choosing a parameter's value and shows them through Questions.
 * MenuParameter picks the menu by the parameter's kind; the builders in carvelle fill a MenuItem
 * tree whose entries carry the value they stand for. The limits min and max are inclusive and cut
 * entries out of the menus. Whatever PopUpMenu answers is passed back unchanged.
 */
#include "model/ValueMenus.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "model/Question.h"
#include "model/ValueTexts.h"

namespace carvelle {

namespace {

// One top-level entry of the destination menu: a submenu with its
// destinations in menu order, or (no caption) a single destination.
struct DestinationGroup {
  // Null marks a group whose destinations go straight into the top level.
  const char* caption;
  // The list does not own its numbers; they last because the braces in the constant table below
  // initialise it directly.
  std::initializer_list<int> destinations;
};

// Each destination 0..92 appears exactly once. The filter and VCA envelope
// amounts (49, 50) stand with their own sections, not under ENVELOPE AMOUNT;
// the effect destinations alternate between the two effects.
const DestinationGroup kDestinationGroups[] = {
    {nullptr, {0}},
    {"INSTRUMENTS", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 20, 21, 25, 26}},
    {"OSCILLATORS", {22, 23, 24, 27, 28, 13, 14, 15, 16, 17, 18, 19}},
    {"FILTERS", {29, 30, 31, 32, 33, 49}},
    {"VCA", {34, 35, 36, 50}},
    {nullptr, {37}},
    {nullptr, {38}},
    {"LFO FREQUENCY", {39, 40, 41, 42, 43}},
    {"LFO AMOUNT", {44, 45, 46, 47, 48}},
    {"ENVELOPE AMOUNT", {51, 52, 53}},
    {"ENVELOPE ATTACK", {54, 55, 56, 57, 58}},
    {"ENVELOPE DECAY", {59, 60, 61, 62, 63}},
    {"ENVELOPE RELEASE", {64, 65, 66, 67, 68}},
    {"MOD AMOUNT", {69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84}},
    {"EFFECT 1", {85, 87, 89, 91}},
    {"EFFECT 2", {86, 88, 90, 92}},
};

bool InRange(int value, int min, int max) { return value >= min && value <= max; }

}  // namespace

// Values run upward from min, or from 0 if min is negative, and stop at max or kMenuLastValue,
// whichever is lower. The first empty text ends the menu, so values after a gap are not offered.
MenuItem ValueTextMenu(const ProgramParameters::ParameterTable& table, int kind, int min, int max) {
  MenuItem root;
  const int last = std::min(max, ProgramParameters::kMenuLastValue);
  for (int value = std::max(min, 0); value <= last; ++value) {
    const QString text = ProgramParameters::ValueText(table, kind, value);
    if (text.isEmpty()) break;
    root.AddItem(text, value);
  }
  return root;
}

// Walks the groups in table order and keeps the destinations within the limits. For 0 to 40,
// FILTERS loses 49, VCA loses 50, LFO FREQUENCY keeps 39 and 40, and the groups after it
// disappear.
MenuItem DestinationMenu(int min, int max) {
  MenuItem root;
  for (const DestinationGroup& group : kDestinationGroups) {
    if (group.caption == nullptr) {
      for (int d : group.destinations) {
        if (InRange(d, min, max)) root.AddItem(ProgramParameters::DestinationLongText(d), d);
      }
      continue;
    }
    MenuItem submenu = MenuItem::Submenu(QString::fromLatin1(group.caption));
    for (int d : group.destinations) {
      if (InRange(d, min, max)) submenu.AddItem(ProgramParameters::DestinationLongText(d), d);
    }
    // Tested after filling, so that a group with nothing inside the limits leaves no empty submenu
    // behind.
    if (!submenu.entries().empty()) root.Append(std::move(submenu));
  }
  return root;
}

MenuItem SourceMenu(int min, int max) {
  MenuItem root;
  // Sources are numbered 0 to 28; wider limits are narrowed to that, and a min above the upper
  // limit gives an empty menu.
  for (int s = std::max(min, 0); s <= std::min(max, 28); ++s) {
    root.AddItem(ProgramParameters::SourceText(s), s);
  }
  return root;
}

}  // namespace carvelle

namespace ProgramParameters {

int MenuParameter(const carvelle::Questions& questions, const ParameterTable& table, int kind,
                  int xOffset, int value, int min, int max) {
  static_cast<void>(value);  // the menu neither marks nor opens on the present value
  // Kinds 7 and 77 take destinations and 17 takes sources, so these skip the table; other kinds
  // list their value texts from it.
  if (kind == 7 || kind == 77) return MenuDestination(questions, xOffset, min, max);
  if (kind == 17) return MenuSources(questions, xOffset, min, max);
  return questions.PopUpMenu(carvelle::ValueTextMenu(table, kind, min, max), xOffset);
}

int MenuDestination(const carvelle::Questions& questions, int xOffset, int min, int max) {
  return questions.PopUpMenu(carvelle::DestinationMenu(min, max), xOffset);
}

int MenuSources(const carvelle::Questions& questions, int xOffset, int min, int max) {
  return questions.PopUpMenu(carvelle::SourceMenu(min, max), xOffset);
}

}  // namespace ProgramParameters
