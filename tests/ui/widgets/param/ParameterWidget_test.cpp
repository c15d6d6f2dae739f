#include "ui/widgets/param/ParameterWidget.h"

#include <gtest/gtest.h>

TEST(ParameterWidget, InitializeMeStoresTheDefinitionAndStartsAtZero) {
  ParameterWidget c;
  c.NoCap = true;
  c.seq_mode = 1;
  c.is_envelope = true;
  c.InitializeMe(386, 15, "BPM", 16, 54, 60, 65, 30, 250, ParameterWidget::kKindKnob, 6, 386);
  EXPECT_EQ(c.xIndex, 386);
  EXPECT_EQ(c.Group, 15);
  EXPECT_EQ(c.Caption, "BPM");
  EXPECT_EQ(c.Left, 16);
  EXPECT_EQ(c.Top, 54);
  EXPECT_EQ(c.Width, 60);
  EXPECT_EQ(c.Height, 65);
  EXPECT_EQ(c.mWidth, 60.0f);
  EXPECT_EQ(c.mHeight, 65.0f);
  EXPECT_EQ(c.Min, 30);
  EXPECT_EQ(c.Max, 250);
  EXPECT_EQ(c.Param, 6);
  EXPECT_EQ(c.NRPN, 386);
  EXPECT_TRUE(c.Visible);
  // The shown value starts at 0, below Min, until a value is set.
  EXPECT_EQ(c.xValue, 0);
  EXPECT_EQ(c.KnobIndex, 0);
  EXPECT_EQ(c.Range, 220);
  EXPECT_EQ(c.LedType, 1);
  // Marks set by the table builders survive a redefinition.
  EXPECT_TRUE(c.NoCap);
  EXPECT_EQ(c.seq_mode, 1);
  EXPECT_TRUE(c.is_envelope);
}

TEST(ParameterWidget, KindSpecificDrawingStateFromInitializeMe) {
  struct Case {
    const char* name;
    int kind, min, max;
    int knob_index, range, thumb_size, slider_zone, thumb_position;
  };
  const Case cases[] = {
      {"knob", ParameterWidget::kKindKnob, 0, 127, 0, 127, 0, 0, 0},
      {"drag only", ParameterWidget::kKindDragOnly, 0, 127, 2, 0, 0, 0, 0},
      // Slider: Range = trunc(255 / 61.0) = 4, thumb for min = trunc(255 / 4 + 1) = 64.
      {"slider", ParameterWidget::kKindSlider, 0, 255, 0, 4, 31, 50, 64},
      // A slider narrower than 61 values has Range 0; the thumb must stay finite.
      {"narrow slider", ParameterWidget::kKindSlider, 0, 12, 0, 0, 31, 50, 1},
      {"switch", ParameterWidget::kKindSwitch, 0, 1, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ParameterWidget control;
    control.InitializeMe(5, 1, "X", 0, 0, 40, 50, c.min, c.max, c.kind, 0, 5);
    EXPECT_EQ(control.KnobIndex, c.knob_index);
    EXPECT_EQ(control.Range, c.range);
    EXPECT_EQ(control.THUMBSize, c.thumb_size);
    EXPECT_EQ(control.SliderZone, c.slider_zone);
    EXPECT_EQ(control.ThumbPosition, c.thumb_position);
  }
}

TEST(ParameterWidget, ReservedHidesAndKeepsNrpnKindAndGeometry) {
  ParameterWidget c;
  c.InitializeMe(413, 20, "OLD", 10, 20, 30, 40, 0, 5, ParameterWidget::kKindKnob, 32, 413);
  c.xValue = 3;
  c.Reserved(413, 101, "Category", 0, 127);
  EXPECT_FALSE(c.Visible);
  EXPECT_EQ(c.Caption, "Category");
  EXPECT_EQ(c.Group, 101);
  EXPECT_EQ(c.Max, 127);
  EXPECT_EQ(c.xValue, 0);
  EXPECT_EQ(c.NRPN, 413);
  EXPECT_EQ(c.CntType, ParameterWidget::kKindKnob);
  EXPECT_EQ(c.Param, 32);
  EXPECT_EQ(c.Left, 10);

  ParameterWidget fresh;
  fresh.Reserved(413, 101, "Category", 0, 127);
  EXPECT_EQ(fresh.NRPN, 0);
  EXPECT_EQ(fresh.CntType, 0);
}
