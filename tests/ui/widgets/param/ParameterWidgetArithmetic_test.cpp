// The pure arithmetic of the parameter controls: knob frames, the angle of
// a circular knob drag and the LED places of the strips.
#include <gtest/gtest.h>

#include <memory>

#include "support/ui/SessionWithControls.h"
#include "ui/widgets/param/ParameterWidget.h"

namespace {

std::unique_ptr<ParameterWidget> Knob(int min, int max, int width = 85) {
  auto c = std::make_unique<ParameterWidget>();
  c->pictures = &carvelle_test::CurrentPictures();
  c->InitializeMe(140, 14, "OSC 1 RATE", 130, 24, width, 65, min, max, ParameterWidget::kKindKnob,
                  0, 140);
  return c;
}

TEST(ParameterWidgetArithmetic, KnobFrameFollowsTheValueInSinglePrecision) {
  struct Case {
    int min, max, value, frame;
  };
  const Case cases[] = {
      {0, 127, 0, 0},   {0, 127, 2, 0},    {0, 127, 3, 1},   {0, 127, 64, 30},
      {0, 127, 126, 59}, {0, 127, 127, 60}, {0, 12, 1, 5},    {0, 12, 6, 30},
      {0, 12, 12, 60},  {30, 250, 30, 0},  {30, 250, 250, 60}, {30, 250, 0, 0},
      {0, 999, 999, 60}, {0, 127, 500, 60},
  };
  for (const Case& c : cases) {
    const auto knob = Knob(c.min, c.max);
    EXPECT_EQ(knob->GetValueK(c.value), c.frame) << c.min << ".." << c.max << " value " << c.value;
  }
}

TEST(ParameterWidgetArithmetic, KnobWithoutRangeShowsFrameZero) {
  const auto knob = Knob(5, 5);
  EXPECT_EQ(knob->GetValueK(5), 0);
  EXPECT_EQ(knob->GetValueK(9), 0);
}

TEST(ParameterWidgetArithmetic, KnobAngleMapsThePointerOntoTheRange) {
  struct Case {
    int max, x, y, offset;
  };
  // A knob 85 wide has its centre at (42, 42).
  const Case cases[] = {
      {127, 62, 62, 122},  // lower right, 315 degrees
      {127, 10, 42, 24},   // left
      {127, 80, 42, 102},  // right
      {127, 42, 10, 63},   // straight up
      {127, 42, 80, 0},    // straight down: inside the dead zone
      {127, 42, 42, 0},    // the centre itself
      {127, 30, 80, 0},    // lower left, still in the dead zone
      {127, 52, 80, 127},  // lower right, past the end of the sweep
      {12, 42, 10, 6},     // straight up on a 0..12 knob
  };
  for (const Case& c : cases) {
    const auto knob = Knob(0, c.max);
    EXPECT_EQ(knob->KnobAngle(c.x, c.y, 42), c.offset) << "(" << c.x << ", " << c.y << ")";
  }
}

TEST(ParameterWidgetArithmetic, StripLedPlaces) {
  struct Case {
    int kind, value, x, y;
  };
  const Case cases[] = {
      {ParameterWidget::kKindStrip5, 0, 3, 1},
      {ParameterWidget::kKindStrip5, 3, 3, 49},
      {ParameterWidget::kKindStrip3, 2, 3, 37},
      {ParameterWidget::kKindStrip4, 3, 4, 54},
      {ParameterWidget::kKindStripShape, 2, 4, 34},
      {ParameterWidget::kKindStripDivide, 6, 47, 98},
      {ParameterWidget::kKindStripDivide, 7, 66, 2},
      {ParameterWidget::kKindStripDivide, 9, 66, 34},
      {ParameterWidget::kKindStripDivide, 12, 66, 82},
      {ParameterWidget::kKindStripOscShape, 1, 1, 0},
      {ParameterWidget::kKindStripOscShape, 4, 1, 54},
      {ParameterWidget::kKindTwoStates, 0, 6, 3},
      {ParameterWidget::kKindTwoStates, 5, 6, 20},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParameterWidget::StripLedPlace(c.kind, c.value), QPoint(c.x, c.y))
        << "kind " << c.kind << " value " << c.value;
  }
}

}  // namespace
