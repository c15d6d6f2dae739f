/*
 * Checks the menus that offer a parameter's values and the way a choice comes back from them. Each
 * item carries its value as its tag, so a menu can be checked by captions and tags without being
 * shown. The MenuParameter tests go the whole way: the menu opens through a set of questions, a
 * scripted user picks an item by its captions, and the item's tag is returned, or -1 for no
 * choice. Those tests share one set of questions, so each of them installs its scripted user only
 * for its own scope.
 */
#include "model/ValueMenus.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <memory>
#include <set>

#include "model/ProgramParameters.h"
#include "model/ValueTexts.h"
#include "support/ScriptedMenus.h"

namespace {

using carvelle::MenuItem;

// Reads the top level only, so a section counts as one caption. Tags, in contrast, goes through
// the items inside the sections too: the full destination menu has 16 captions but 93 tags.
QStringList Captions(const MenuItem& menu) {
  QStringList captions;
  for (const MenuItem& entry : menu.entries()) captions << entry.caption();
  return captions;
}

std::vector<int> Tags(const MenuItem& menu) {
  std::vector<int> tags;
  for (const MenuItem* item : menu.Items()) tags.push_back(item->tag());
  return tags;
}

using ScriptedUser = carvelle_test::ScriptedMenus;

// The menus open through these questions, as the program's through its
// session's.
carvelle::Questions& Menus() {
  static carvelle::Questions questions;
  return questions;
}

TEST(ValueTextMenu, ListsTextsUpToTheFirstValueWithoutOne) {
  const auto table = std::make_unique<ProgramParameters::ParameterTable>();
  struct Case {
    int kind;
    size_t items;
    const char* first;
    const char* last;
  };
  // A list ends at the first value without a text, or at 100 if every value up to there has one.
  // Tags count from 0, so the 33 items of kind 14 end with tag 32.
  const Case kCases[] = {
      {12, 2, "ON", "OFF"},             // on/off switch
      {14, 33, "Off", "Violet Noise"},  // stops at 33, the first value without a text
      {13, 101, "C0", "E8"},            // a text for every number: 0..100
      {0, 101, "0", "100"},
      {5, 13, "Half Note", "64th Triplet"},
      {4, 4, "0", "3"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.kind);
    const MenuItem menu = carvelle::ValueTextMenu(*table, c.kind);
    const std::vector<const MenuItem*> items = menu.Items();
    // Must stop the test on a mismatch, because front() and back() below are undefined on an empty
    // vector.
    ASSERT_EQ(items.size(), c.items);
    EXPECT_EQ(items.front()->caption(), c.first);
    EXPECT_EQ(items.front()->tag(), 0);
    EXPECT_EQ(items.back()->caption(), c.last);
    EXPECT_EQ(items.back()->tag(), static_cast<int>(c.items) - 1);
    EXPECT_EQ(items.size(), menu.entries().size()) << "the list has no submenus";
  }
}

TEST(ValueTextMenu, OffersOnlyValuesInsideTheParametersRange) {
  const auto table = std::make_unique<ProgramParameters::ParameterTable>();
  // A pitch-bend range box (0..12) must not offer 13..100.
  std::vector<int> expected;
  for (int v = 0; v <= 12; ++v) expected.push_back(v);
  // Without the last two arguments, the minimum and maximum, kind 0 would list 0 to 100; with them
  // it keeps 13 items.
  EXPECT_EQ(Tags(carvelle::ValueTextMenu(*table, 0, 0, 12)), expected);

  // A range above 0 starts the list at its minimum.
  const MenuItem tempo = carvelle::ValueTextMenu(*table, 6, 30, 250);
  ASSERT_FALSE(tempo.Items().empty());
  EXPECT_EQ(tempo.Items().front()->caption(), "30 bpm");
  // The range goes on to 250, but the list stops at its own last value, so higher tempos are not
  // on the menu.
  EXPECT_EQ(tempo.Items().back()->tag(), ProgramParameters::kMenuLastValue);

  // A range wider than the list still ends at the list's end.
  EXPECT_EQ(carvelle::ValueTextMenu(*table, 32, 0, 255).Items().size(), 6u);
}

TEST(ValueTextMenu, KindWithoutTextsHasNoItems) {
  const auto table = std::make_unique<ProgramParameters::ParameterTable>();
  // These kinds have no text even for 0, so the list ends before its first item; an unknown kind
  // gives an empty menu, not an error.
  EXPECT_TRUE(carvelle::ValueTextMenu(*table, 1).entries().empty());
  EXPECT_TRUE(carvelle::ValueTextMenu(*table, 99).entries().empty());
}

TEST(DestinationMenu, HoldsEveryDestinationOnceUnderItsSection) {
  const MenuItem menu = carvelle::DestinationMenu();
  EXPECT_EQ(
      Captions(menu),
      QStringList({"Off", "INSTRUMENTS", "OSCILLATORS", "FILTERS", "VCA", "Hack", "Decimate",
                   "LFO FREQUENCY", "LFO AMOUNT", "ENVELOPE AMOUNT", "ENVELOPE ATTACK",
                   "ENVELOPE DECAY", "ENVELOPE RELEASE", "MOD AMOUNT", "EFFECT 1", "EFFECT 2"}));

  const std::vector<int> tags = Tags(menu);
  // The four checks work together: 93 tags, all different, with lowest 0 and highest 92, can only
  // be each value from 0 to 92 exactly once.
  ASSERT_EQ(tags.size(), 93u);
  EXPECT_EQ(std::set<int>(tags.begin(), tags.end()).size(), 93u);
  EXPECT_EQ(*std::min_element(tags.begin(), tags.end()), 0);
  EXPECT_EQ(*std::max_element(tags.begin(), tags.end()), 92);
  for (const MenuItem* item : menu.Items()) {
    EXPECT_EQ(item->caption(), ProgramParameters::DestinationLongText(item->tag()));
  }

  // The sections whose order is not simply ascending.
  const auto section = [&](int i) { return Tags(menu.entries()[static_cast<size_t>(i)]); };
  // The index counts top-level entries from "Off" at 0, so 1 is INSTRUMENTS, 3 is FILTERS and 15
  // is EFFECT 2.
  EXPECT_EQ(section(1), std::vector<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 20, 21, 25, 26}));
  EXPECT_EQ(section(2), std::vector<int>({22, 23, 24, 27, 28, 13, 14, 15, 16, 17, 18, 19}));
  EXPECT_EQ(section(3), std::vector<int>({29, 30, 31, 32, 33, 49}));
  EXPECT_EQ(section(4), std::vector<int>({34, 35, 36, 50}));
  EXPECT_EQ(section(9), std::vector<int>({51, 52, 53}));
  // The two effects take turns in the numbering: odd values belong to the first, even ones to the
  // second.
  EXPECT_EQ(section(14), std::vector<int>({85, 87, 89, 91}));
  EXPECT_EQ(section(15), std::vector<int>({86, 88, 90, 92}));
}

TEST(DestinationMenu, NarrowRangeDropsItemsAndEmptySections) {
  // A section stays as long as one of its values is in range: VCA loses 50 but keeps 34, 35 and
  // 36. LFO AMOUNT and the sections after it have no value up to 40 and go, headings included.
  const MenuItem menu = carvelle::DestinationMenu(0, 40);
  const std::vector<int> tags = Tags(menu);
  EXPECT_EQ(tags.size(), 41u);
  EXPECT_EQ(*std::max_element(tags.begin(), tags.end()), 40);
  EXPECT_EQ(Captions(menu), QStringList({"Off", "INSTRUMENTS", "OSCILLATORS", "FILTERS", "VCA",
                                         "Hack", "Decimate", "LFO FREQUENCY"}));
}

TEST(SourceMenu, ListsAllSourcesFlat) {
  const MenuItem menu = carvelle::SourceMenu();
  ASSERT_EQ(menu.entries().size(), 29u);
  EXPECT_EQ(menu.entries().front().caption(), "Off");
  EXPECT_EQ(menu.entries().back().caption(), "DC Offset");
  EXPECT_EQ(menu.entries().back().tag(), 28);
}

TEST(MenuParameter, ReturnsTheChosenValueAndKeepsTheMenuAsRoot) {
  const auto table = std::make_unique<ProgramParameters::ParameterTable>();
  struct Case {
    int kind;
    QStringList pick;
    int expected;
  };
  // `pick` is the path of captions down to the item, and an empty path dismisses the menu. The
  // result is the item's tag, not its position: "Instrument 1 Level" is the 13th item of its
  // section but gives 20.
  const Case kCases[] = {
      {12, {"OFF"}, 1},
      {7, {"INSTRUMENTS", "Instrument 1 Level"}, 20},
      {7, {"Hack"}, 37},
      {7, {"EFFECT 2", "FX2 Parameter 3"}, 92},
      {7, {"Off"}, 0},
      {77, {"EFFECT 2", "FX2 Parameter 3"}, 92},  // kind 77 opens the full destination menu
      {17, {"DC Offset"}, 28},
      {17, {"Off"}, 0},
      {12, {}, -1},  // dismissed
      {7, {}, -1},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.kind << " " << c.pick.join('>').toStdString());
    // A new user for each case, so that `shown` counts this case's menu alone.
    ScriptedUser user(Menus());
    user.pick = c.pick;
    EXPECT_EQ(ProgramParameters::MenuParameter(Menus(), *table, c.kind, 0, 0), c.expected);
    EXPECT_EQ(user.shown, 1);
    EXPECT_FALSE(user.last.entries().empty());
  }
}

TEST(MenuParameter, OutOfRangeValueCannotBeChosen) {
  const auto table = std::make_unique<ProgramParameters::ParameterTable>();
  ScriptedUser user(Menus());
  user.pick = {"100"};
  // The last two arguments limit the menu to 0..12, so the scripted user finds no "100" to pick,
  // though the unlimited list of this kind has one.
  EXPECT_EQ(ProgramParameters::MenuParameter(Menus(), *table, 0, 0, 0, 0, 12), -1);
  user.pick = {"12"};
  EXPECT_EQ(ProgramParameters::MenuParameter(Menus(), *table, 0, 0, 0, 0, 12), 12);
}

TEST(MenuParameter, OpensAtThePointerMovedLeftByTheOffset) {
  const auto table = std::make_unique<ProgramParameters::ParameterTable>();
  ScriptedUser user(Menus());
  // Only the position matters here, so the results are dropped. The scripted pointer stands at
  // (500, 300); an offset of 30 moves x to 470 and leaves y alone, for the plain list and the
  // destination menu alike.
  static_cast<void>(ProgramParameters::MenuParameter(Menus(), *table, 12, 0, 0));
  EXPECT_EQ(user.shown_at, QPoint(500, 300));
  static_cast<void>(ProgramParameters::MenuParameter(Menus(), *table, 12, 30, 0));
  EXPECT_EQ(user.shown_at, QPoint(470, 300));
  static_cast<void>(ProgramParameters::MenuParameter(Menus(), *table, 7, 30, 0));
  EXPECT_EQ(user.shown_at, QPoint(470, 300));
}

TEST(MenuParameter, EmptyMenuOrNoPresenterAnswersNoChoice) {
  const auto table = std::make_unique<ProgramParameters::ParameterTable>();
  {
    // The inner block ends the scripted user's life, which leaves the questions without a
    // presenter for the last check.
    ScriptedUser user(Menus());
    EXPECT_EQ(ProgramParameters::MenuParameter(Menus(), *table, 1, 0, 0), -1);
    EXPECT_EQ(user.shown, 0);
  }
  // Kind 12 does have items, so this -1 comes from the missing presenter and not from an empty
  // menu.
  EXPECT_EQ(ProgramParameters::MenuParameter(Menus(), *table, 12, 0, 0), -1);
}

}  // namespace
