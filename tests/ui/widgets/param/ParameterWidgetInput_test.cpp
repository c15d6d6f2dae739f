// Mouse and wheel input of the parameter controls, through the real edit
// path: what reaches the edit buffer, the instrument and the undo history.
#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

#include "io/EditorPreferences.h"
#include "model/EditBuffer.h"
#include "model/MenuItem.h"
#include "model/ProgramParameters.h"
#include "support/EditBufferRig.h"
#include "support/SessionForTest.h"
#include "support/ui/SessionWithControls.h"
#include "ui/widgets/param/ParameterControls.h"
#include "ui/widgets/param/ParameterWidget.h"

namespace {

using Nrpns = std::vector<std::pair<int, int>>;

ParameterWidget& Par(int n) {
  return *carvelle_test::CurrentControls().drawn().controls[static_cast<size_t>(n)];
}
int Stored(int n) {
  return carvelle_test::CurrentSession().edit_buffer().program().data_bytes[static_cast<size_t>(n)];
}
const UndoHistory& Undo() { return carvelle_test::CurrentSession().edit_buffer().undo_history(); }

// Answers every value menu with a fixed choice (-1: dismissed) and counts
// how often one was opened.
class FixedMenuAnswer : public carvelle::MenuPresenter {
 public:
  explicit FixedMenuAnswer(int answer) : answer_(answer) {
    carvelle_test::CurrentSession().questions().SetMenuPresenter(this);
  }
  ~FixedMenuAnswer() override {
    carvelle_test::CurrentSession().questions().SetMenuPresenter(nullptr);
  }
  QPoint PointerPosition() const override { return QPoint(); }
  int PopUp(const carvelle::MenuItem&, QPoint) override {
    ++opened;
    return answer_;
  }
  int opened = 0;

 private:
  int answer_;
};

class ParameterWidgetInput : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fresh table: tests below redefine or move controls.
    ProgramParameters::BuildParameterTable(carvelle_test::CurrentSession().edit_buffer());
    carvelle_test::SessionIo().preferences.preference_values[0] = 1;
    carvelle_test::SessionIo().preferences.preference_values[1] = 1;
  }
  void TearDown() override {
    ProgramParameters::Reset(carvelle_test::CurrentSession().edit_buffer());
  }
  // Puts a value into the edit buffer the way a received program does.
  void Show(int n, int v) {
    if (n < 2048) {
      carvelle_test::CurrentSession().edit_buffer().program().SetParamChangeA(n, v);
    } else {
      carvelle_test::CurrentSession().edit_buffer().program().SetParamChangeB(n, v);
    }
    rig_.SentNrpns();
  }
  // A press, drags through `path` and a release on control n.
  void Drag(int n, QPoint press, std::initializer_list<QPoint> path) {
    ParameterWidget& c = Par(n);
    c.MouseDown(press.x(), press.y());
    for (QPoint p : path) c.MouseDrag(p.x(), p.y(), carvelle_test::SessionIo().preferences);
    c.MouseUp(path.size() ? std::data(path)[path.size() - 1].x() : press.x(),
              path.size() ? std::data(path)[path.size() - 1].y() : press.y());
  }

  carvelle_test::EditBufferRig rig_;
};

TEST_F(ParameterWidgetInput, VerticalKnobDragStoresSendsAndRecordsOneUndoStep) {
  Show(140, 64);  // "OSC 1 RATE", 0..127: 2 pixels per step
  ParameterWidget& knob = Par(140);
  EXPECT_TRUE(knob.MouseDown(42, 30));
  knob.MouseDrag(42, 21, carvelle_test::SessionIo().preferences);  // 9 up: trunc(-9 / 2) = -4
  EXPECT_EQ(Stored(140), 68);
  EXPECT_EQ(knob.current_value, 68);
  knob.MouseDrag(42, 20, carvelle_test::SessionIo().preferences);  // 10 up: 69
  knob.MouseDrag(42, 20, carvelle_test::SessionIo().preferences);  // no movement, nothing more
  knob.MouseUp(42, 20);
  EXPECT_EQ(rig_.SentNrpns(), (Nrpns{{140, 68}, {140, 69}}));
  ASSERT_EQ(Undo().UndoCount(), 1) << "a run of changes to one knob is one step";
  carvelle_test::SessionIo().preferences.preference_values[1] = 2;  // vertical and horizontal
  Drag(140, {42, 30}, {{52, 26}});           // 4 up, 10 right: +2 +5
  EXPECT_EQ(Stored(140), 76);
  EXPECT_EQ(Undo().UndoCount(), 1);
}

TEST_F(ParameterWidgetInput, LinearDragStepDependsOnTheHighestValue) {
  struct Case {
    int min, max, up, moved;
  };
  const Case cases[] = {
      {0, 12, 14, 0}, {0, 12, 15, 1}, {0, 14, 30, 2}, {0, 15, 4, 2}, {0, 256, 4, 2}, {0, 200, 3, 1},
  };
  for (const Case& c : cases) {
    ParameterWidget& knob = Par(140);
    knob.SetMinMAx(c.min, c.max);
    Show(140, 5);
    Drag(140, {40, 40}, {{40, 40 - c.up}});
    EXPECT_EQ(Stored(140), 5 + c.moved) << "max " << c.max << ", " << c.up << " up";
  }
}

TEST_F(ParameterWidgetInput, SixteenBitKnobSendsItsWholeValueAsOneNrpn) {
  ParameterWidget& start = Par(7);  // instrument "START", 0..999: 1 pixel per step
  ASSERT_TRUE(start.is_msb);
  Show(7, 990);
  rig_.SentNrpns();
  Drag(7, {39, 40}, {{39, 25}});
  EXPECT_EQ(start.current_value, 999);
  const Nrpns sent = rig_.SentNrpns();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back(), std::make_pair(7, 999));  // data bytes 7 and 103
  EXPECT_EQ(999 / 128, 7);
  EXPECT_EQ(999 % 128, 103);
}

TEST_F(ParameterWidgetInput, CircularDragCrossesBetweenTheEndsOnlyOverTheTop) {
  carvelle_test::SessionIo().preferences.preference_values[1] = 0;
  ParameterWidget& knob = Par(140);  // 85 wide: centre (42, 42)
  Show(140, 127);
  knob.candidate_value = 127;
  knob.MouseDown(62, 62);
  knob.MouseDrag(
      42, 80,
      carvelle_test::SessionIo().preferences);  // straight down, through the gap: would be 0
  knob.MouseDrag(10, 42, carvelle_test::SessionIo().preferences);  // left: 24, below row 23
  EXPECT_EQ(Stored(140), 127);
  knob.MouseDrag(10, 20,
                 carvelle_test::SessionIo().preferences);  // upper left, in the top rows: taken
  EXPECT_EQ(Stored(140), knob.KnobAngle(10, 20, 42));
  knob.MouseDrag(42, 10, carvelle_test::SessionIo().preferences);  // straight up: the middle
  EXPECT_EQ(Stored(140), 63);
  knob.MouseUp(42, 10);
  EXPECT_EQ(Undo().UndoCount(), 1);
}

TEST_F(ParameterWidgetInput, APressWithoutMovementKeepsTheValueInEveryMode) {
  for (int mode : {0, 1, 2}) {
    SCOPED_TRACE(mode);
    carvelle_test::SessionIo().preferences.preference_values[1] = mode;
    Show(140, 0);
    // Upper right of the knob: far from 0 on the circle.
    Drag(140, {70, 12}, {{70, 12}, {71, 14}, {68, 11}});
    EXPECT_EQ(Stored(140), 0);
    EXPECT_TRUE(rig_.SentNrpns().empty());
    EXPECT_EQ(Undo().UndoCount(), 0);
  }
  // A real move then acts from the press point.
  carvelle_test::SessionIo().preferences.preference_values[1] = 1;
  Drag(140, {70, 12}, {{70, 13}, {70, 2}});
  EXPECT_EQ(Stored(140), 5);
}

TEST_F(ParameterWidgetInput, SwitchesAndStripsCommitOnThePress) {
  struct Click {
    int n, shown, x, y, stored;
  };
  const Click clicks[] = {
      {408, 0, 17, 10, 1},  // "16 VOICES" (35 wide): centre 20 pixels cycle its states
      {408, 1, 17, 10, 2},
      {408, 2, 17, 10, 0},
      {408, 0, 6, 10, 0},   // outside the centre: nothing
      {182, 0, 28, 10, 1},  // effect on/off switch toggles
      {182, 1, 28, 10, 0},
      {407, 0, 50, 10, 1},  // A-B mode: "Split A|B"
      {407, 1, 50, 10, 0},
      {407, 1, 150, 10, 2},  // "Stack A+B"
      {407, 2, 150, 10, 0},
      {138, 2, 10, 20, 0},   // oscillator shape, 70 high: the lit row switches it off
      {138, 2, 10, 40, 3},
      {138, 0, 10, 69, 4},
      {389, 0, 10, 70, 4},   // arpeggiator mode, 5 rows of 16 pixels
      {254, 4, 10, 0, 0},    // LFO shape
      {387, 0, 100, 113, 12},  // clock divide: right column, last row: 13 limited to 12
      {387, 0, 20, 50, 3},     // left column
  };
  for (const Click& c : clicks) {
    Show(c.n, c.shown);
    EXPECT_FALSE(Par(c.n).MouseDown(c.x, c.y)) << c.n;
    EXPECT_EQ(Stored(c.n), c.stored) << c.n << " showing " << c.shown << " at " << c.x << "," << c.y;
  }
}

TEST_F(ParameterWidgetInput, PressTableOfTheKindsNoParameterUses) {
  struct Case {
    int kind, width, height, shown, x, y, stored;
    bool tracked;
  };
  const Case cases[] = {
      {ParameterWidget::kKindLedToggle, 80, 24, 0, 24, 5, 1, false},
      {ParameterWidget::kKindLedToggle, 80, 24, 0, 25, 5, 0, false},
      {ParameterWidget::kKindToggle, 40, 40, 1, 30, 30, 0, false},
      {ParameterWidget::kKindSmallLed, 40, 40, 0, 1, 1, 1, false},
      {ParameterWidget::kKindSideButtons, 80, 40, 0, 30, 5, 1, false},  // centre 40: left button
      {ParameterWidget::kKindSideButtons, 80, 40, 1, 30, 5, 0, false},
      {ParameterWidget::kKindSideButtons, 80, 40, 0, 50, 5, 2, false},
      {ParameterWidget::kKindSideButtons, 80, 40, 0, 40, 5, 0, false},  // the centre itself
      {ParameterWidget::kKindTwoButtons, 100, 32, 0, 20, 14, 1, false},
      {ParameterWidget::kKindTwoButtons, 100, 32, 1, 40, 5, 0, false},
      {ParameterWidget::kKindTwoButtons, 100, 32, 0, 20, 15, 0, false},  // below the first button
      {ParameterWidget::kKindTwoButtons, 100, 32, 1, 84, 14, 2, false},
      {ParameterWidget::kKindTwoButtons, 100, 32, 2, 64, 0, 0, false},
      {ParameterWidget::kKindTwoStates, 40, 40, 0, 5, 20, 1, false},
      {ParameterWidget::kKindTwoStates, 40, 40, 1, 5, 19, 0, false},
      {ParameterWidget::kKindStrip3, 60, 60, 0, 5, 45, 2, false},
      {ParameterWidget::kKindStrip4, 60, 72, 0, 5, 54, 3, false},
      {ParameterWidget::kKindSlider, 20, 100, 0, 5, 5, 0, false},
      {ParameterWidget::kKindDragOnly, 20, 100, 0, 5, 5, 0, false},
      {ParameterWidget::kKindValueBox, 100, 38, 0, 5, 20, 0, true},
      {ParameterWidget::kKindValueBox, 100, 38, 0, 5, 21, 0, false},
      {ParameterWidget::kKindKnob, 85, 65, 0, 5, 60, 0, true},
  };
  // Parameter 170 ("MODE", 0..3) lends its place in the edit buffer.
  for (const Case& c : cases) {
    ParameterWidget& control = Par(170);
    control.InitializeMe(170, 14, "TEST", 0, 0, c.width, c.height, 0, 3, c.kind, 0, 170);
    Show(170, c.shown);
    EXPECT_EQ(control.MouseDown(c.x, c.y), c.tracked) << "kind " << c.kind;
    EXPECT_EQ(Stored(170), c.stored) << "kind " << c.kind << " at " << c.x << "," << c.y;
    control.MouseUp(c.x, 30);
  }
}

TEST_F(ParameterWidgetInput, ValueFieldOpensItsMenuOnAReleaseInItsTopRows) {
  ParameterWidget& type = Par(183);  // "EFFECT TYPE", 0..13
  Show(183, 0);
  {
    FixedMenuAnswer menu(12);
    EXPECT_TRUE(type.MouseDown(10, 20));
    type.MouseUp(10, 18);
    EXPECT_EQ(menu.opened, 0);
    EXPECT_TRUE(type.MouseDown(10, 20));
    type.MouseUp(10, 17);
    EXPECT_EQ(menu.opened, 1);
  }
  EXPECT_EQ(Stored(183), 12);
  EXPECT_EQ(rig_.SentNrpns(), (Nrpns{{183, 12}}));
  EXPECT_EQ(Undo().UndoCount(), 1);
  EXPECT_EQ(type.value_text, "HALL REVERB");
}

TEST_F(ParameterWidgetInput, DismissedValueMenuLeavesNoUndoStep) {
  Show(183, 3);
  FixedMenuAnswer menu(-1);
  ParameterWidget& type = Par(183);
  type.MouseDown(10, 5);
  type.MouseUp(10, 5);
  EXPECT_EQ(menu.opened, 1);
  EXPECT_EQ(Stored(183), 3);
  EXPECT_TRUE(rig_.SentNrpns().empty());
  EXPECT_EQ(Undo().UndoCount(), 0);
}

TEST_F(ParameterWidgetInput, WheelStepsByThePreferenceWithinTheRange) {
  struct Case {
    int pref, shown, delta, stored;
  };
  const Case cases[] = {
      {1, 10, 120, 11}, {1, 10, -120, 9}, {-1, 10, 120, 9}, {1, 10, 0, 10},
      {0, 10, 120, 10}, {1, 127, 120, 127}, {1, 0, -5, 0},
  };
  for (const Case& c : cases) {
    carvelle_test::SessionIo().preferences.preference_values[0] = c.pref;
    Show(140, c.shown);
    EXPECT_FALSE(Par(140).MouseWheel(c.delta, carvelle_test::SessionIo().preferences));
    EXPECT_EQ(Stored(140), c.stored) << "pref " << c.pref << " delta " << c.delta;
  }
  carvelle_test::SessionIo().preferences.preference_values[0] = 1;
  Show(408, 0);
  Par(408).MouseWheel(1, carvelle_test::SessionIo().preferences);  // switches step too
  EXPECT_EQ(Stored(408), 1);
}

// A wheel step from a hand-edited preferences file can be any 64-bit
// number: the control lands on the end of its range, never past it.
TEST_F(ParameterWidgetInput, WheelStepOfAnySizeStopsAtTheEndOfTheRange) {
  constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();
  constexpr int64_t kMin64 = std::numeric_limits<int64_t>::min();
  struct Case {
    int64_t pref;
    int delta, stored;
  };
  const Case cases[] = {
      {2147483648LL, 120, 127}, {2147483648LL, -120, 0}, {-2147483649LL, 120, 0},
      {kMax64, 120, 127},       {kMax64, -120, 0},       {kMin64, 120, 0},
      {kMin64, -120, 127},      {-127, -120, 127},       {128, 120, 127},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "pref " << c.pref << " delta " << c.delta);
    carvelle_test::SessionIo().preferences.preference_values[0] = c.pref;
    Show(140, 64);  // "OSC 1 RATE", 0..127
    Par(140).MouseWheel(c.delta, carvelle_test::SessionIo().preferences);
    EXPECT_EQ(Stored(140), c.stored);
  }
}

TEST_F(ParameterWidgetInput, UnchangedValueSendsNothing) {
  Show(140, 50);
  ParameterWidget& knob = Par(140);
  knob.candidate_value = 50;
  knob.SendChange();
  knob.candidate_value = 400;  // limited to 127
  knob.SendChange();
  knob.candidate_value = 127;
  knob.SendChange();
  EXPECT_EQ(rig_.SentNrpns(), (Nrpns{{140, 127}}));
  EXPECT_EQ(Undo().UndoCount(), 1);
}

}  // namespace
