/*
 * Checks how a single parameter control takes on its definition, without a session or a built
 * table. InitializeMe stores the given fields and derives the drawing state from kind and range,
 * while marks set beforehand stay as they are. Reserved then redefines a control as hidden data,
 * replacing caption, group and range but leaving number, kind and place from the earlier
 * InitializeMe.
 */
#include "ui/widgets/param/ParameterWidget.h"

#include <gtest/gtest.h>

TEST(ParameterWidget, InitializeMeStoresTheDefinitionAndStartsAtZero) {
  ParameterWidget c;
  c.no_caption = true;
  c.seq_mode = 1;
  c.is_envelope = true;
  c.InitializeMe(386, 15, "BPM", 16, 54, 60, 65, 30, 250, ParameterWidget::kKindKnob, 6, 386);
  EXPECT_EQ(c.param_index, 386);
  EXPECT_EQ(c.group_index, 15);
  EXPECT_EQ(c.caption_text, "BPM");
  EXPECT_EQ(c.left_px, 16);
  EXPECT_EQ(c.top_px, 54);
  EXPECT_EQ(c.width_px, 60);
  EXPECT_EQ(c.height_px, 65);
  EXPECT_EQ(c.given_width, 60.0f);
  EXPECT_EQ(c.given_height, 65.0f);
  EXPECT_EQ(c.min_value, 30);
  EXPECT_EQ(c.max_value, 250);
  EXPECT_EQ(c.text_kind, 6);
  EXPECT_EQ(c.nrpn_number, 386);
  EXPECT_TRUE(c.visible);
  // The shown value starts at 0, below Min, until a value is set.
  EXPECT_EQ(c.current_value, 0);
  EXPECT_EQ(c.knob_index, 0);
  // For a knob the range is the span between the limits, 250 - 30 = 220, and does not depend on
  // the current value.
  EXPECT_EQ(c.value_range, 220);
  EXPECT_EQ(c.led_type, 1);
  // Marks set by the table builders survive a redefinition.
  EXPECT_TRUE(c.no_caption);
  EXPECT_EQ(c.seq_mode, 1);
  EXPECT_TRUE(c.is_envelope);
}

TEST(ParameterWidget, KindSpecificDrawingStateFromInitializeMe) {
  struct Case {
    const char* name;
    int kind, min, max;
    int knob_index, range, thumb_size, slider_zone, thumb_position;
  };
  // In the slider row 255 / 4 + 1 is 64.75, cut to 64. In the narrow row 12 / 61 cuts to 0, which
  // cannot serve as a divisor, and the thumb stands at 1.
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
    EXPECT_EQ(control.knob_index, c.knob_index);
    EXPECT_EQ(control.value_range, c.range);
    EXPECT_EQ(control.thumb_size, c.thumb_size);
    EXPECT_EQ(control.slider_zone, c.slider_zone);
    EXPECT_EQ(control.thumb_position, c.thumb_position);
  }
}

TEST(ParameterWidget, ReservedHidesAndKeepsNrpnKindAndGeometry) {
  ParameterWidget c;
  c.InitializeMe(413, 20, "OLD", 10, 20, 30, 40, 0, 5, ParameterWidget::kKindKnob, 32, 413);
  // A value other than 0, so the check below shows that Reserved clears it.
  c.current_value = 3;
  c.Reserved(413, 101, "Category", 0, 127);
  EXPECT_FALSE(c.visible);
  EXPECT_EQ(c.caption_text, "Category");
  EXPECT_EQ(c.group_index, 101);
  EXPECT_EQ(c.max_value, 127);
  EXPECT_EQ(c.current_value, 0);
  EXPECT_EQ(c.nrpn_number, 413);
  EXPECT_EQ(c.control_type, ParameterWidget::kKindKnob);
  EXPECT_EQ(c.text_kind, 32);
  EXPECT_EQ(c.left_px, 10);

  // Without an earlier InitializeMe the 413 passed in is not taken as the NRPN, which stays 0. The
  // category row in the parameter table ends up with NRPN 0 in the same way.
  ParameterWidget fresh;
  fresh.Reserved(413, 101, "Category", 0, 127);
  EXPECT_EQ(fresh.nrpn_number, 0);
  EXPECT_EQ(fresh.control_type, 0);
}
