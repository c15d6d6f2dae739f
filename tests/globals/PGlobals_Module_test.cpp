/*
 * Checks the table of global settings that ConstructMain builds in Global_Module::MprV. Slots 0 to
 * 100 must each hold an object of their own, and Group 77 marks those that are real settings. The
 * tests then check that no two settings share an NRPN and compare a few rows field by field. The
 * table is static, so the fixture resets it before building and again afterwards.
 */
#include "globals/PGlobals_Module.h"

#include <gtest/gtest.h>

#include <set>

#include "globals/Global_Module.h"

namespace {

class GlobalTable : public ::testing::Test {
 protected:
  void SetUp() override {
    Global_Module::Reset();
    PGlobals_Module::ConstructMain();
  }
  void TearDown() override { Global_Module::Reset(); }
};

TEST_F(GlobalTable, DefinesTheInstrumentsSettingsAndLeavesTheRestEmpty) {
  std::set<int> defined;
  std::set<const VirMainCont*> objects;
  for (int i = 0; i <= 100; ++i) {
    // An assertion, since the next lines dereference the entry.
    ASSERT_NE(Global_Module::MprV[i], nullptr) << i;
    objects.insert(Global_Module::MprV[i].get());
    if (Global_Module::MprV[i]->Group == 77) defined.insert(i);
  }
  // A set of addresses: an object placed in two slots would make it smaller than 101.
  EXPECT_EQ(objects.size(), 101u);
  std::set<int> want;
  for (int i = 0; i <= 32; ++i) {
    // Six numbers below 33 are gaps, which leaves 27 settings.
    if (i != 11 && i != 12 && i != 13 && i != 14 && i != 21 && i != 26) want.insert(i);
  }
  EXPECT_EQ(defined, want);
  // Slot 11 stands for the gaps: the object exists but is hidden and has no caption.
  EXPECT_FALSE(Global_Module::MprV[11]->Visible);
  EXPECT_TRUE(Global_Module::MprV[11]->Caption.isEmpty());
}

// A setting sent under another setting's NRPN changes the wrong thing on
// the instrument.
TEST_F(GlobalTable, EverySettingHasItsOwnNrpnAboveTheProgramParameters) {
  std::set<int> seen;
  for (const auto& control : Global_Module::MprV) {
    if (control->Group != 77) continue;
    SCOPED_TRACE(control->Caption.toStdString());
    EXPECT_GE(control->NRPN, 4102);
    EXPECT_LE(control->NRPN, 4145);
    // insert() reports false in second when the number is already there, so a duplicate fails at
    // the later setting, named by the trace.
    EXPECT_TRUE(seen.insert(control->NRPN).second);
  }
}

TEST_F(GlobalTable, SpotRows) {
  struct Case {
    int index;
    const char* caption;
    int left, top, width, height, max, kind, text, nrpn;
  };
  // The field named kind is compared with CntType and text with Param; Min is 0 in all six rows.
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
    const VirMainCont& g = *Global_Module::MprV[c.index];
    EXPECT_EQ(g.xIndex, c.index);
    EXPECT_EQ(g.Caption, c.caption);
    EXPECT_EQ(g.Left, c.left);
    EXPECT_EQ(g.Top, c.top);
    EXPECT_EQ(g.Width, c.width);
    EXPECT_EQ(g.Height, c.height);
    EXPECT_EQ(g.Min, 0);
    EXPECT_EQ(g.Max, c.max);
    EXPECT_EQ(g.CntType, c.kind);
    EXPECT_EQ(g.Param, c.text);
    EXPECT_EQ(g.NRPN, c.nrpn);
    EXPECT_TRUE(g.Visible);
  }
  EXPECT_EQ(Global_Module::MprV[0]->Range, 24);
}

}  // namespace
