#pragma once

// Where the parts of the parameter controls lie, in pixels from a control's
// top-left corner. Painting (ParameterWidgetPaint.cpp) and the mouse
// (ParameterWidgetInput.cpp) both read these, so a part is hit where it is
// drawn. Some hit areas are a little larger or smaller than the picture;
// each is written here beside the picture it belongs to.
namespace ParameterWidgetLayout {

// LED toggle: the LED is drawn at (kLedToggleX, kLedToggleY); a press in
// columns 0..kLedToggleLastHitColumn toggles. The caption follows at x 30.
inline constexpr int kLedToggleX = 0;
inline constexpr int kLedToggleY = 3;
inline constexpr int kLedToggleLastHitColumn = 24;

// Two buttons: flat LEDs of 20 x 11 at x 20 ("A + B") and 64 ("A | B"). A
// press hits an LED in its columns, both edges included, above row 15.
inline constexpr int kTwoButtonsLeftX = 20;
inline constexpr int kTwoButtonsRightX = 64;
inline constexpr int kTwoButtonsLedWidth = 20;
inline constexpr int kTwoButtonsLedHeight = 11;
inline constexpr int kTwoButtonsHitRows = 15;

// Which of the two buttons a press at (x, y) hits: 0 the left, 1 the
// right, -1 neither.
constexpr int TwoButtonsHit(int x, int y) {
  if (y >= kTwoButtonsHitRows) return -1;
  if (x >= kTwoButtonsLeftX && x <= kTwoButtonsLeftX + kTwoButtonsLedWidth) return 0;
  if (x >= kTwoButtonsRightX && x <= kTwoButtonsRightX + kTwoButtonsLedWidth) return 1;
  return -1;
}

// A-B mode: the "Split A|B" LED at x 0, the "Stack A+B" LED at x 112, each
// text 40 pixels right of its LED. A press at x 112 or left of it is Split.
inline constexpr int kABModeStackX = 112;
inline constexpr int kABModeTextGap = 40;

// Switch: the 22-pixel LED centred without rounding; a press hits it
// strictly between its outer columns.
inline constexpr int kSwitchLedWidth = 22;
constexpr double SwitchLedX(int width) { return (width - kSwitchLedWidth) / 2.0; }
constexpr bool SwitchHit(int x, int width) {
  const double first = SwitchLedX(width) + 1;
  return first < x && x < first + (kSwitchLedWidth - 2);
}

// Side buttons: two 10-pixel LEDs at x0 and x0 + 20, x0 = (W - 30) / 2
// truncated. A press strictly within 24 pixels left of the centre hits the
// left button, strictly within 24 right of it the right one.
inline constexpr int kSideButtonsSpan = 30;
inline constexpr int kSideButtonsGap = 20;
inline constexpr int kSideButtonsHitWidth = 24;
constexpr int SideButtonsLedX(int width) { return (width - kSideButtonsSpan) / 2; }

// Which side button a press at x hits: 0 the left, 1 the right, -1 neither.
constexpr int SideButtonHit(int x, int width) {
  const double centre = width / 2.0;
  if (centre - kSideButtonsHitWidth < x && x < centre) return 0;
  if (centre < x && x < centre + kSideButtonsHitWidth) return 1;
  return -1;
}

}  // namespace ParameterWidgetLayout
