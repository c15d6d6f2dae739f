#include "ui/widgets/param/VirtualControl.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "format/SaturatingMath.h"
#include "model/DrawnText.h"
#include "pictures/PictureBook.h"
#include "pictures/Pictures.h"
#include "ui/widgets/param/KnobArithmetic.h"

namespace carvelle {

namespace {

constexpr QRgb kCaptionColour = 0xFFFFFF;
constexpr QRgb kFieldTextColour = 0xFBC071;
// The value field's frame picture is 21 rows high whatever the control's.
constexpr int kFieldFrameRows = 21;
// Baselines of the value texts.
constexpr int kFieldTextBaseline = 14;
// The knob's value text stands in the gap at the bottom of its ring: below
// the pointer's reach (its tip at the two ends of the turn, with its round
// cap) and inside the ring's outer circle, centred on the knob. The film's
// frames are 56 pixels with the knob's centre at (28, 28); a knob control
// draws its frame (Width - 50) / 2 from its left edge.
constexpr double kKnobTextBaseline = 51;
constexpr double kKnobCentre = 28;
constexpr double kKnobFrameInset = 50;
constexpr double kKnobRadius = 26;
constexpr double kPointerReach = 43.5;
constexpr int kSmallestKnobText = 7;
// A press whose pointer stays this close to the press point has not moved.
constexpr int kStillPixels = 2;

// Thumb place of a slider showing `value`; a range narrower than 61 values
// has no finite step and keeps the thumb at 1.
int SliderThumb(int max, int value, int range) {
  if (range == 0) return 1;
  return static_cast<int>(std::trunc(static_cast<double>(max - value) / range + 1.0));
}

// The value text `text` of a knob control `width` pixels wide as it is
// drawn: in `font` or smaller (down to 7 pixels), or shortened to its first
// word, so that it stands whole inside the knob's circle below the
// pointer's reach; its box is the room there.
DrawnText KnobValueText(int width, const QString& text, const QFont& font) {
  const double centre = (width - static_cast<int>(kKnobFrameInset)) / 2 + kKnobCentre;
  // The forms tried: the whole text, then its first word ("120 bpm" is
  // "120"); each from the font's size down to the smallest.
  QStringList forms{text};
  const QString first_word = text.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
  if (!first_word.isEmpty() && first_word != text) forms << first_word;
  const int largest = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
  DrawnText fitted;
  for (const QString& form : forms) {
    for (int pixels = largest; pixels >= kSmallestKnobText; --pixels) {
      QFont sized = font;
      sized.setPixelSize(pixels);
      const QFontMetricsF metrics(sized);
      const QRectF ink = metrics.tightBoundingRect(form);
      // The lowest row of ink is the narrowest; the circle's chord there
      // is the room the text has.
      const double below = std::max(0.0, kKnobTextBaseline + ink.bottom() - kKnobCentre);
      const double room = below < kKnobRadius ? 2 * std::sqrt(kKnobRadius * kKnobRadius - below * below) : 0;
      const double advance = metrics.horizontalAdvance(form);
      const QRectF box(centre - room / 2, kPointerReach, room, kKnobCentre + kKnobRadius - kPointerReach);
      fitted = {form, sized, QColor(kCaptionColour), QPointF(centre - advance / 2, kKnobTextBaseline), box};
      if (advance <= room && kKnobTextBaseline + ink.top() >= kPointerReach) return fitted;
    }
  }
  return fitted;
}

}  // namespace

void VirtualControl::InitializeMe(int index, int group, const QString& caption, int left, int top,
                                  int width, int height, int min, int max, int kind,
                                  int value_text_kind, int nrpn) {
  Reserved(index, group, caption, min, max);
  visible = true;
  nrpn_number = nrpn;
  width_px = width;
  height_px = height;
  left_px = left;
  top_px = top;
  control_type = kind;
  text_kind = value_text_kind;
  led_type = 1;
  given_left = static_cast<float>(left);
  given_top = static_cast<float>(top);
  given_width = static_cast<float>(width);
  given_height = static_cast<float>(height);
  switch (kind) {
    case kKindKnob:
      knob_index = 0;
      value_range = max - min;
      break;
    case kKindDragOnly:
      knob_index = 2;
      break;
    case kKindSlider:
      thumb_size = kThumbSize;
      slider_zone = height;
      // Truncating division by 61.0, as the slider's step arithmetic expects.
      value_range = static_cast<int>(std::trunc((max - min) / 61.0));
      thumb_position = SliderThumb(max, min, value_range);
      break;
    default:
      break;
  }
}

void VirtualControl::Reserved(int index, int group, const QString& caption, int min, int max) {
  param_index = index;
  group_index = group;
  caption_text = caption;
  min_value = min;
  max_value = max;
  current_value = 0;
  visible = false;
}

int VirtualControl::Held(int value, int min, int max) {
  if (value > max) value = max;
  if (value < min) value = min;
  return value;
}

void VirtualControl::ValueChanging(int value, const QString& text) {
  const int v = Held(value, min_value, max_value);
  current_value = v;
  if (control_type == kKindKnob) knob_index = GetValueK(v);
  if (control_type == kKindSlider) MoveSlider(v);
  value_text = text;
}

int VirtualControl::GetValueK(int value) const {
  // 0..127 gives frame 1 from value 3 on, 30 at 64, 60 only at 127.
  return KnobArithmetic::Frame(value, min_value, value_range);
}

int VirtualControl::GetValueV(int y) const {
  return max_value - static_cast<int>(std::trunc(y - thumb_size / 2.0)) * value_range;
}

int VirtualControl::KnobAngle(int x, int y, int c) const {
  return KnobArithmetic::Turn(x, y, c, min_value, max_value);
}

void VirtualControl::MoveSlider(int value) {
  thumb_position = SliderThumb(max_value, value, value_range);
}

// Gestures.

bool VirtualControl::TakeCandidate() {
  candidate_value = Held(candidate_value, min_value, max_value);
  if (candidate_value == current_value) return false;
  call_type = 1;
  return true;
}

bool VirtualControl::PressCommonKinds(int x, int y, int field_rows, bool* tracked) {
  press_x = x;
  press_y = y;
  switch (control_type) {
    case kKindValueBox:
      *tracked = y < field_rows;
      if (*tracked) down_on = true;
      return true;
    case kKindKnob:
    case kKindSlider:
    case kKindDragOnly:
      drag_on = true;
      drag_moved = false;
      press_value = current_value;
      candidate_value = current_value;
      // Only a knob follows the drag.
      *tracked = control_type == kKindKnob;
      return true;
    default:
      return false;
  }
}

bool VirtualControl::DragCandidate(int64_t mode, int x, int y, int pixels, int crossing_rows) {
  if (!drag_on) return false;
  // Until the pointer leaves the press point the press changes nothing, in
  // every mode: a plain click, even with a hand's tremor, keeps the value.
  if (!drag_moved) {
    if (std::abs(x - press_x) <= kStillPixels && std::abs(y - press_y) <= kStillPixels)
      return false;
    drag_moved = true;
  }
  if (control_type == kKindSlider) {
    candidate_value = GetValueV(y);
    return true;
  }
  if (control_type != kKindKnob) return false;
  switch (mode) {
    case 1:  // linear, vertical: up raises
    case 2:  // linear, vertical and horizontal: up or right raises
      candidate_value = KnobArithmetic::LinearDrag(static_cast<int>(mode), press_value, press_x,
                                                   press_y, x, y, pixels);
      return true;
    case 0: {  // circular: the value follows the pointer's angle
      const int f = Held(KnobAngle(x, y, width_px / 2) + min_value, min_value, max_value);
      if (f == candidate_value) return false;
      // The two ends of the range meet in the gap at the bottom of the
      // knob: a knob at one end does not jump to the other across it.
      const double middle = (max_value + min_value) / 2.0;
      if (y >= crossing_rows) {
        if (candidate_value == max_value && f < middle) return false;
        if (candidate_value == min_value && f > middle) return false;
      }
      candidate_value = f;
      return true;
    }
    default:
      return false;
  }
}

bool VirtualControl::WheelCandidate(int delta, int64_t step) {
  // Any step lands inside int; the commit then limits it to Min..Max.
  if (delta < 0) {
    candidate_value = SaturatingToInt(SaturatingAdd(current_value, SaturatingNegate(step)));
    return true;
  }
  if (delta > 0) {
    candidate_value = SaturatingToInt(SaturatingAdd(current_value, step));
    return true;
  }
  return false;
}

bool VirtualControl::OpensFieldMenu(int y, int rows) const {
  return control_type == kKindValueBox && down_on && y < rows;
}

void VirtualControl::EndGesture() {
  drag_on = false;
  down_on = false;
}

// Drawing.

void VirtualControl::ScaleGeometry() {
  left_px = static_cast<int>(given_left);
  top_px = static_cast<int>(given_top);
  width_px = static_cast<int>(given_width);
  height_px = static_cast<int>(given_height);
  if (width_px > 0 && height_px > 0) {
    image = QImage(width_px, height_px, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
  } else {
    image = QImage();
  }
}

void VirtualControl::CopyPictureTo(QPainter& g, int left, int top) const {
  if (!image.isNull()) g.drawImage(left, top, image);
}

int VirtualControl::CentredX(const QPainter& p, float width, const QString& text) {
  return static_cast<int>((width - QFontMetrics(p.font()).horizontalAdvance(text)) / 2.0f);
}

void VirtualControl::DrawFieldOver(QPainter& p, const QFont& font) const {
  const int field_width = static_cast<int>(given_width);
  p.drawImage(QPoint(0, 0), pictures->PxLabelCnt(), QRect(0, 0, field_width, kFieldFrameRows));
  // The right end repeats the frame picture's left edge.
  p.drawImage(QPoint(field_width - 2, 0), pictures->PxLabelCnt(), QRect(0, 0, 2, kFieldFrameRows));
  p.setFont(font);
  p.setPen(QColor(kFieldTextColour));
  const QString text = value_text.toUpper();
  p.drawText(CentredX(p, given_width, text), kFieldTextBaseline, text);
}

void VirtualControl::DrawKnobOver(QPainter& p, const QFont& font) const {
  const int k = knob_index < 0 ? 0 : (knob_index > 60 ? 60 : knob_index);
  // The film is built at start-up; until then knobs show no frame.
  p.drawImage(
      QPoint((width_px - 50) / 2, 0), pictures->KnobFilm(),
      QRect(Pictures::KnobFrameX(k), 0, Pictures::kKnobFrameSize, Pictures::kKnobFrameSize));
  if (value_text.isEmpty()) return;
  const DrawnText text = KnobValueText(width_px, value_text, font);
  p.setFont(text.font);
  p.setPen(text.colour);
  p.drawText(text.baseline, text.text);
}

}  // namespace carvelle
