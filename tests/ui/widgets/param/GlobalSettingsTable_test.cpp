
/*
 * Checks the global settings from three sides: the controls the table builds, the texts shown for
 * their values, and the menus those values are picked from. The fixture constructs the table in
 * the shared test controls before each of its tests, and a row counts as a defined setting when
 * its group_index is 77. Tests use that mark to follow the NRPN numbers both ways, from control to
 * number and from a received number back to param_index. The text and menu tests need no table:
 * they call GlobalSettings directly with a kind and a value or range.
 */
#include "ui/widgets/param/GlobalSettingsTable.h"

#include <gtest/gtest.h>

#include <set>

#include "services/GlobalSettings.h"
#include "support/ScriptedMenus.h"
#include "support/ui/SessionWithControls.h"

namespace {

class GlobalTable : public ::testing::Test {
 protected:
  // The controls are reached through CurrentControls() and do not belong to the fixture, so the
  // rows are constructed again here before a test reads them.
  void SetUp() override {
    GlobalSettingsTable::ConstructMain(carvelle_test::CurrentControls().settings(),
                                       carvelle_test::CurrentPictures());
  }
};

TEST_F(GlobalTable, DefinesTheInstrumentsSettingsAndLeavesTheRestEmpty) {
  std::set<int> defined;
  std::set<const SettingControl*> objects;
  for (int i = 0; i <= 100; ++i) {
    // Asserted rather than expected, because the next lines dereference the entry. Indices without
    // a setting must hold an object too.
    ASSERT_NE(carvelle_test::CurrentControls().settings().controls[i], nullptr) << i;
    // Collecting addresses exposes sharing: if two indices pointed at one control, fewer than 101
    // distinct objects would remain.
    objects.insert(carvelle_test::CurrentControls().settings().controls[i].get());
    if (carvelle_test::CurrentControls().settings().controls[i]->group_index == 77)
      defined.insert(i);
  }
  EXPECT_EQ(objects.size(), 101u);
  std::set<int> want;
  for (int i = 0; i <= 32; ++i) {
    // The 33 indices from 0 to 32 less these six gaps leave 27 settings, the count the mapping
    // test expects as well.
    if (i != 11 && i != 12 && i != 13 && i != 14 && i != 21 && i != 26) want.insert(i);
  }
  EXPECT_EQ(defined, want);
  // Index 11 is one of the gaps: its control exists but is hidden and has no caption.
  EXPECT_FALSE(carvelle_test::CurrentControls().settings().controls[11]->visible);
  EXPECT_TRUE(carvelle_test::CurrentControls().settings().controls[11]->caption_text.isEmpty());
}

// A setting sent under another setting's NRPN changes the wrong thing on
// the instrument.
TEST_F(GlobalTable, EverySettingHasItsOwnNrpnAboveTheProgramParameters) {
  std::set<int> seen;
  for (const auto& control : carvelle_test::CurrentControls().settings().controls) {
    if (control->group_index != 77) continue;
    SCOPED_TRACE(control->caption_text.toStdString());
    EXPECT_GE(control->nrpn_number, 4102);
    EXPECT_LE(control->nrpn_number, 4145);
    // insert reports false in second when the number is already present, so a duplicate fails at
    // the later of the two rows, named by the trace.
    EXPECT_TRUE(seen.insert(control->nrpn_number).second);
  }
}

// The instrument's numbers, received, must land on the setting they name
// and on no other: the map is the table read backwards.
TEST_F(GlobalTable, ReceivedNumbersMapOneToOneOntoTheTable) {
  std::set<int> indices;
  for (const auto& control : carvelle_test::CurrentControls().settings().controls) {
    if (control->group_index != 77) continue;
    SCOPED_TRACE(control->caption_text.toStdString());
    // This covers the way from the table to the map; the count below covers the way back.
    EXPECT_EQ(GlobalSettingsTable::ReceivedIndex(control->nrpn_number), control->param_index);
    indices.insert(control->param_index);
  }
  EXPECT_EQ(indices.size(), 27u);
  // Each of the 27 settings was just found under its own number, so a count above 27 would mean
  // that a number outside the table also maps to some index.
  int mapped = 0;
  for (int nrpn = 4096; nrpn < 4200; ++nrpn) {
    if (GlobalSettingsTable::ReceivedIndex(nrpn) >= 0) ++mapped;
  }
  EXPECT_EQ(mapped, 27);
  EXPECT_EQ(GlobalSettingsTable::ReceivedIndex(4123), 23);  // Sustain Polarity
  EXPECT_EQ(GlobalSettingsTable::ReceivedIndex(4124), 22);  // Seq Pedal Mode only
  EXPECT_EQ(GlobalSettingsTable::ReceivedIndex(4150), -1);
  EXPECT_EQ(GlobalSettingsTable::ReceivedIndex(4096), -1);
}

// A value outside its kind's list gives an empty text, as does an unlisted kind such as 99. Kind
// 17 differs: it falls back to the number itself, so 65 gives "65". Kinds 1 and 2 shift the stored
// value, by 12 and by 50, so that 0 reads "-12" and "-50".
TEST(GlobalValueTexts, NameEveryValueOfEveryKindAndNothingElse) {
  struct Case {
    int kind, value;
    const char* text;
  } const cases[] = {
      {1, 0, "-12"},           {1, 12, "0"},          {1, 24, "12"},           {2, 0, "-50"},
      {2, 100, "50"},          {3, 0, "All Channels"}, {3, 16, "Channel 16"},  {3, 17, ""},
      {3, -1, ""},             {4, 0, "OFF"},         {4, 4, "Slave No S/S"},  {4, 5, ""},
      {5, 0, "MIDI port"},     {6, 2, "NRPN"},        {7, 1, "CC"},            {8, 0, "OFF"},
      {8, 1, "ON"},            {8, 2, ""},            {9, 1, "USB"},           {10, 2, "MIDI/USB"},
      {11, 1, "PassThru"},     {12, 3, "Gate+Trigger"}, {13, 1, "Reverse"},    {16, 0, "Stereo"},
      {17, 0, "Equal Temperam."}, {17, 41, "Erlangen Jl"}, {17, 65, "65"},    {17, -1, "-1"},
      {50, 7, "Curve 8"},      {50, 8, ""},           {51, 3, "Curve 4"},      {51, 4, ""},
      {52, 0, "Arp Hold"},     {53, 0, "Off"},        {70, 2, "ON"},           {71, 3, "LPF Full"},
      {71, 4, "LPF Half"},     {71, 5, ""},           {14, 0, ""},             {99, 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " value " << c.value);
    EXPECT_EQ(GlobalSettings::SettingValueText(c.kind, c.value), c.text);
  }
}

TEST(GlobalValueTexts, EveryTuningHasANameOfDisplayLength) {
  std::set<QString> names;
  for (int v = 0; v <= 64; ++v) {
    const QString name = GlobalSettings::MasterScale(v);
    SCOPED_TRACE(v);
    EXPECT_FALSE(name.isEmpty());
    EXPECT_LE(name.size(), 20);
    // A name equal to the number would mean the lookup had fallen back to its numeric form for a
    // value that should have a name.
    EXPECT_NE(name, QString::number(v));
    names.insert(name);
  }
  EXPECT_EQ(names.size(), 65u);
  // These tunings must meet a tighter limit, 16 characters instead of the 20 that hold for the
  // whole list.
  const int chosen[] = {15, 19, 20, 21, 23, 24, 25, 26, 27, 28, 29, 30, 33, 34,
                        35, 38, 42, 43, 46, 48, 49, 57, 59, 61, 62, 63, 64};
  for (int v : chosen) EXPECT_LE(GlobalSettings::MasterScale(v).size(), 16) << v;
}

// The menu offers the setting's own values and returns the chosen tag; a
// tuning menu stops at the last tuning instead of running on to 101.
TEST(GlobalValueMenus, ListTheValuesOfTheRangeWithTheirTexts) {
  carvelle_test::ScriptedMenus menus;
  struct Case {
    int kind, min, max;
    int items;
    const char* first;
    const char* last;
  } const cases[] = {
      {3, 0, 16, 17, "All Channels", "Channel 16"},
      {17, 0, 64, 65, "Equal Temperam.", "User Tuning"},
      {4, 0, 4, 5, "OFF", "Slave No S/S"},
      {50, 0, 7, 8, "Curve 1", "Curve 8"},
      {71, 0, 4, 5, "Breath CC#2", "LPF Half"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // With -1 scripted the call returns -1, while menus.last still keeps the offered items for
    // inspection.
    menus.tag = -1;
    EXPECT_EQ(GlobalSettings::MainMenuParameter(carvelle_test::CurrentSession().questions(), c.kind,
                                                0, 0, c.min, c.max),
              -1);
    const QStringList captions = menus.Captions();
    // The size is asserted first because front() and back() need a list that is not empty.
    ASSERT_EQ(captions.size(), c.items);
    EXPECT_EQ(captions.front(), c.first);
    EXPECT_EQ(captions.back(), c.last);
    const auto items = menus.last.Items();
    ASSERT_EQ(static_cast<int>(items.size()), c.items);
    // Tags carry the value and not the position, so they start at min and rise by one.
    for (int i = 0; i < c.items; ++i) EXPECT_EQ(items[static_cast<size_t>(i)]->tag(), c.min + i);
  }
  // Here the scripted answer is picked by caption prefix: "LPF Full" is value 3 of kind 71, so tag
  // 3 comes back.
  menus.tag = -2;
  menus.prefix = "LPF Full";
  EXPECT_EQ(GlobalSettings::MainMenuParameter(carvelle_test::CurrentSession().questions(), 71, 0, 0,
                                              0, 4),
            3);
}

// The 60 steps of the film are spread over the range and the fraction is cut off. Coarse runs to
// 24, so value 1 gives 2.5 and frame 2, and 23 gives 57.5 and frame 57; fine runs to 100, so 99
// gives 59.4 and frame 59.
TEST_F(GlobalTable, KnobFramesAndAnglesFollowTheSinglePrecisionExamples) {
  const SettingControl& coarse = *carvelle_test::CurrentControls().settings().controls[0];
  const SettingControl& fine = *carvelle_test::CurrentControls().settings().controls[1];
  struct Frame {
    const SettingControl* knob;
    int value, frame;
  } const frames[] = {{&coarse, 0, 0},  {&coarse, 1, 2},  {&coarse, 12, 30}, {&coarse, 23, 57},
                      {&coarse, 24, 60}, {&fine, 1, 0},    {&fine, 50, 30},   {&fine, 99, 59},
                      {&fine, 100, 60}};
  for (const Frame& f : frames) {
    SCOPED_TRACE(testing::Message() << f.knob->caption_text.toStdString() << " " << f.value);
    EXPECT_EQ(f.knob->GetValueK(f.value), f.frame);
  }
  // Pointer positions on a knob with its centre at (32, 32). Straight up gives half the range, 12
  // and 50. At the bottom one pixel decides: x 31 gives the lowest value and x 33 the highest,
  // while straight down and the centre itself give 0.
  struct Turn {
    int x, y, coarse, fine;
  } const turns[] = {{32, 60, 0, 0},  {0, 32, 4, 18},  {32, 0, 12, 50}, {64, 32, 19, 81},
                     {31, 64, 0, 0},  {33, 64, 24, 100}, {32, 32, 0, 0}};
  for (const Turn& t : turns) {
    SCOPED_TRACE(testing::Message() << t.x << "," << t.y);
    EXPECT_EQ(coarse.KnobAngle(t.x, t.y, 32), t.coarse);
    EXPECT_EQ(fine.KnobAngle(t.x, t.y, 32), t.fine);
  }
}

TEST_F(GlobalTable, SpotRows) {
  // Here kind is compared with control_type and text with text_kind; they are separate numbers,
  // and the value text depends on the latter.
  struct Case {
    int index;
    const char* caption;
    int left, top, width, height, max, kind, text, nrpn;
  };
  const Case cases[] = {
      {0, "Coarse", 30, 60, 64, 65, 24, 3, 1, 4140},
      {2, "MIDI Channel:", 330, 50, 100, 24, 16, 0, 3, 4142},
      {18, "Mono / Stereo", 560, 78, 100, 24, 1, 0, 16, 4108},
      {19, "Pot Mode:", 560, 216, 100, 32, 2, 0, 11, 4109},
      {22, "Seq Pedal Mode", 820, 182, 100, 32, 3, 0, 12, 4124},
      {32, "MIDI Arp+Seq Send", 380, 250, 40, 32, 1, 1, 8, 4128},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    const SettingControl& g = *carvelle_test::CurrentControls().settings().controls[c.index];
    EXPECT_EQ(g.param_index, c.index);
    EXPECT_EQ(g.caption_text, c.caption);
    EXPECT_EQ(g.left_px, c.left);
    EXPECT_EQ(g.top_px, c.top);
    EXPECT_EQ(g.width_px, c.width);
    EXPECT_EQ(g.height_px, c.height);
    EXPECT_EQ(g.min_value, 0);
    EXPECT_EQ(g.max_value, c.max);
    EXPECT_EQ(g.control_type, c.kind);
    EXPECT_EQ(g.text_kind, c.text);
    EXPECT_EQ(g.nrpn_number, c.nrpn);
    EXPECT_TRUE(g.visible);
  }
  // The range is the distance from min to max, here 24 - 0.
  EXPECT_EQ(carvelle_test::CurrentControls().settings().controls[0]->value_range, 24);
}

}  // namespace
