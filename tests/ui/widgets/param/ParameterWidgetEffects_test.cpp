// The effect knobs follow their effect's type and clock-sync switch.
#include <gtest/gtest.h>

#include "model/EditBuffer.h"
#include "model/ProgramParameters.h"
#include "support/EditBufferRig.h"
#include "support/SessionForTest.h"
#include "support/ui/SessionWithControls.h"
#include "ui/widgets/param/ParameterControls.h"
#include "ui/widgets/param/ParameterWidget.h"

namespace {

// Dereferences the drawn control without a null check, so the table must be built first; SetUp
// does that, and TearDown's Reset ends the use of such references.
ParameterWidget& Par(int n) {
  return *carvelle_test::CurrentControls().drawn().controls[static_cast<size_t>(n)];
}

// Parameters from 2048 up belong to layer B. Both setters take the full number, so effect 1's type
// is 183 in layer A and 2231 in layer B.
void Set(int n, int v) {
  if (n < 2048) {
    carvelle_test::CurrentSession().edit_buffer().program().SetParamChangeA(n, v);
  } else {
    carvelle_test::CurrentSession().edit_buffer().program().SetParamChangeB(n, v);
  }
}

QStringList Captions(int first) {
  return {Par(first).caption_text, Par(first + 1).caption_text, Par(first + 2).caption_text};
}

class ParameterWidgetEffects : public ::testing::Test {
 protected:
  void SetUp() override {
    ProgramParameters::BuildParameterTable(carvelle_test::CurrentSession().edit_buffer());
    // Both effects' types and clock-sync switches start at 0 in both layers, so each test states
    // only the settings it changes.
    for (int n : {188, 198, 188 + 2048, 198 + 2048, 183, 193, 183 + 2048, 193 + 2048}) Set(n, 0);
  }
  void TearDown() override {
    ProgramParameters::Reset(carvelle_test::CurrentSession().edit_buffer());
  }
  carvelle_test::EditBufferRig rig_;
};

TEST_F(ParameterWidgetEffects, EffectTypeNamesTheKnobsOfItsOwnEffectAndLayer) {
  struct Case {
    int type_parameter, first_knob, type;
    QStringList captions;
  };
  const Case cases[] = {
      {183, 185, 12, {"Time", "Tone", "eRAmt"}},
      {183, 185, 4, {"Depth", "Rate", "PARAM3"}},
      {183, 185, 0, {"PARAM 1", "PARAM 2", "PARAM 3"}},
      {193, 195, 7, {"Gain", "Tone", "Level"}},
      {193 + 2048, 195 + 2048, 8, {"Track", "Frequency", "Shape"}},
      {183 + 2048, 185 + 2048, 13, {"Time", "Tone", "Predelay"}},
  };
  for (const Case& c : cases) {
    // Read before the type changes, to be compared afterwards. First knob 185 is checked against
    // 195; each other row, the layer B ones included, is checked against layer A's 185.
    const QStringList others = Captions(c.first_knob == 185 ? 195 : 185);
    Set(c.type_parameter, c.type);
    EXPECT_EQ(Captions(c.first_knob), c.captions) << c.type_parameter << " = " << c.type;
    EXPECT_EQ(Captions(c.first_knob == 185 ? 195 : 185), others) << "the other effect keeps its";
    EXPECT_TRUE(Par(c.first_knob).visible);
    // Four past the first knob is SYNC RATE, as 189 for 185. Clock sync is still off from SetUp,
    // so it has to stay hidden whatever the type.
    EXPECT_FALSE(Par(c.first_knob + 4).visible) << "SYNC RATE hidden";
  }
  // A type beyond the list gives the generic captions.
  ParameterWidget& type = Par(183);
  // 14 is one past the type control's maximum of 13, so it is handed straight to the widget and
  // not through the edit buffer.
  type.SetEffect1Type(0, 14);
  EXPECT_EQ(Captions(185), (QStringList{"PARAM 1", "PARAM 2", "PARAM 3"}));
  // Nothing of this reaches the instrument.
  EXPECT_TRUE(rig_.SentNrpns().empty());
}

// The delays' time can follow the clock: then SYNC RATE stands in PARAM 1's
// place. The type change and the clock-sync change decide by the same rule,
// in either order.
TEST_F(ParameterWidgetEffects, SyncRateReplacesTheDelayTimeWhateverWasSetLast) {
  struct Case {
    int type, sync;
    bool rate_shown;
  };
  const Case cases[] = {
      {1, 1, true}, {2, 1, true}, {1, 0, false}, {2, 0, false},
      {4, 1, false}, {3, 1, false}, {12, 1, false},
  };
  for (const Case& c : cases) {
    // Settings carry over from pass to pass, so the first Set of a pass meets the previous pass's
    // other value; only the state after both is checked.
    for (bool sync_last : {false, true}) {
      if (sync_last) {
        Set(183, c.type);
        Set(188, c.sync);
      } else {
        Set(188, c.sync);
        Set(183, c.type);
      }
      EXPECT_EQ(Par(189).visible, c.rate_shown)
          << "type " << c.type << " sync " << c.sync << (sync_last ? ", sync set last" : "");
      // PARAM 1 and SYNC RATE share one place, so exactly one of 185 and 189 may be visible.
      EXPECT_EQ(Par(185).visible, !c.rate_shown);
    }
  }
}

TEST_F(ParameterWidgetEffects, EachLayerAndEffectFollowsItsOwnClockSync) {
  Set(188, 0);
  Set(188 + 2048, 1);
  Set(183 + 2048, 1);
  EXPECT_TRUE(Par(189 + 2048).visible);
  EXPECT_FALSE(Par(185 + 2048).visible);
  // Type 1 follows the clock, but only layer B's switch (2236) is on; reading that one by mistake
  // would show 189 here.
  Set(183, 1);
  EXPECT_FALSE(Par(189).visible) << "layer A's own switch is off";

  Set(198, 1);
  Set(193, 2);
  EXPECT_TRUE(Par(199).visible);
  EXPECT_FALSE(Par(195).visible);
  // Effect 1 still has type 1 with its switch 188 off, so its PARAM 1 must survive effect 2's
  // change.
  EXPECT_TRUE(Par(185).visible) << "effect 1 is untouched";
}

TEST_F(ParameterWidgetEffects, UserEditOfTheTypeRelabelsThroughTheEditPath) {
  Set(188, 1);
  ParameterWidget& type = Par(183);
  // SendChange takes the new value from candidate_value, so that is set first, as a user's edit
  // would leave it.
  type.candidate_value = 2;  // BBD DELAY
  type.SendChange();
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().program().data_bytes[183], 2);
  EXPECT_EQ(Captions(185), (QStringList{"Time", "Feedback", "LPF"}));
  EXPECT_TRUE(Par(189).visible);
  // Only the edit through the widget is sent; the Set of 188 above changed the program without
  // producing an NRPN.
  EXPECT_EQ(rig_.SentNrpns(), (std::vector<std::pair<int, int>>{{183, 2}}));
}

}  // namespace
