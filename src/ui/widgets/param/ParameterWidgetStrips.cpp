// LED strips: a column (or two) of small LEDs over a strip picture that
// carries the row labels. The strip picture is drawn once, when the
// control's picture is made; each paint then redraws only the LEDs.
#include <QPainter>

#include "pictures/PictureBook.h"
#include "ui/widgets/param/ParameterWidget.h"

namespace {

constexpr int kLedSize = 12;

// Draws the top-left 12 x 12 of an LED picture with its corner at `at`.
void DrawLed(QImage& picture, QPoint at, const QImage& led) {
  QPainter p(&picture);
  p.drawImage(at, led, QRect(0, 0, kLedSize, kLedSize));
}

}  // namespace

QPoint ParameterWidget::StripLedPlace(int kind, int value) {
  switch (kind) {
    case kKindStrip5:
      return QPoint(3, 16 * value + 1);
    case kKindStrip3:
      return QPoint(3, 17 * value + 3);
    case kKindStrip4:
      return QPoint(4, 18 * value);
    case kKindStripShape:
      return QPoint(4, 16 * value + 2);
    case kKindStripDivide:
      // Two columns of seven: 0..6 on the left, 7 and up on the right.
      return value < 7 ? QPoint(47, 16 * value + 2) : QPoint(66, 16 * (value - 7) + 2);
    case kKindStripOscShape:
      return value == 0 ? QPoint(-1, -1) : QPoint(1, 18 * (value - 1));
    case kKindTwoStates:
      return value == 0 ? QPoint(6, 3) : QPoint(6, 20);
    default:
      return QPoint(-1, -1);
  }
}

void ParameterWidget::DrawStripLED() {
  const QImage* strip = nullptr;
  switch (control_type) {
    case kKindStrip5:
      strip = &pictures->StripLedArpM();
      break;
    case kKindStrip3:
      strip = &pictures->StripLedArpO();
      break;
    case kKindStrip4:
      strip = &pictures->StripLedGlideM();
      break;
    case kKindStripShape:
      strip = &pictures->StripLedLFOSh();
      break;
    case kKindStripDivide:
      strip = &pictures->StripLedTmSig();
      break;
    case kKindStripOscShape:
      strip = &pictures->StripLedOShape();
      break;
    default:
      return;  // kind 313 and the other kinds have no strip picture
  }
  if (image.isNull()) return;
  QPainter p(&image);
  p.drawImage(0, 0, *strip);
}

namespace {

// The moving light: the LED lit before goes dark, the value's LED lights,
// and the strip remembers which one it lit. Nothing else is redrawn.
void MoveLight(ParameterWidget& c, int kind, QImage& picture) {
  DrawLed(picture, ParameterWidget::StripLedPlace(kind, c.press_value), c.pictures->FiltLED0());
  DrawLed(picture, ParameterWidget::StripLedPlace(kind, c.current_value), c.pictures->FiltLED1());
  c.press_value = c.current_value;
}

}  // namespace

void ParameterWidget::LightArpMode() { MoveLight(*this, kKindStrip5, image); }
void ParameterWidget::LightArpOctave() { MoveLight(*this, kKindStrip3, image); }
void ParameterWidget::LightGlideMode() { MoveLight(*this, kKindStrip4, image); }
void ParameterWidget::LightLfoShape() { MoveLight(*this, kKindStripShape, image); }
void ParameterWidget::LightClockDivide() { MoveLight(*this, kKindStripDivide, image); }

void ParameterWidget::LightClockDivideShifted() {
  // The clock-divide layout with its left column one pixel further right.
  auto place = [](int value) {
    return value < 7 ? QPoint(48, 16 * value + 2) : StripLedPlace(kKindStripDivide, value);
  };
  DrawLed(image, place(press_value), pictures->FiltLED0());
  DrawLed(image, place(current_value), pictures->FiltLED1());
  press_value = current_value;
}

void ParameterWidget::LightOscShape() {
  for (int v = 1; v <= 4; ++v)
    DrawLed(image, StripLedPlace(kKindStripOscShape, v), pictures->FiltLED0());
  if (current_value != 0)
    DrawLed(image, StripLedPlace(kKindStripOscShape, current_value), pictures->FiltLED1());
}

void ParameterWidget::LightSegmentMode() {
  if (current_value == 0) {
    DrawLed(image, QPoint(6, 3), pictures->FiltLED1());
    DrawLed(image, QPoint(6, 20), pictures->FiltLED0());
  } else {
    DrawLed(image, QPoint(6, 3), pictures->FiltLED0());
    DrawLed(image, QPoint(6, 20), pictures->FiltLED1());
  }
}
