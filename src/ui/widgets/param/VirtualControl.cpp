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
#include "pictures/Pictures.h"
#include "services/KnobFilm.h"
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
  Visible = true;
  NRPN = nrpn;
  Width = width;
  Height = height;
  Left = left;
  Top = top;
  CntType = kind;
  Param = value_text_kind;
  LedType = 1;
  mLeft = static_cast<float>(left);
  mTop = static_cast<float>(top);
  mWidth = static_cast<float>(width);
  mHeight = static_cast<float>(height);
  switch (kind) {
    case kKindKnob:
      KnobIndex = 0;
      Range = max - min;
      break;
    case kKindDragOnly:
      KnobIndex = 2;
      break;
    case kKindSlider:
      THUMBSize = kThumbSize;
      SliderZone = height;
      // Truncating division by 61.0, as the slider's step arithmetic expects.
      Range = static_cast<int>(std::trunc((max - min) / 61.0));
      ThumbPosition = SliderThumb(max, min, Range);
      break;
    default:
      break;
  }
}

void VirtualControl::Reserved(int index, int group, const QString& caption, int min, int max) {
  xIndex = index;
  Group = group;
  Caption = caption;
  Min = min;
  Max = max;
  xValue = 0;
  Visible = false;
}

int VirtualControl::Held(int value, int min, int max) {
  if (value > max) value = max;
  if (value < min) value = min;
  return value;
}

void VirtualControl::ValueChanging(int value, const QString& text) {
  const int v = Held(value, Min, Max);
  xValue = v;
  if (CntType == kKindKnob) KnobIndex = GetValueK(v);
  if (CntType == kKindSlider) MoveSlider(v);
  xCaption = text;
}

int VirtualControl::GetValueK(int value) const {
  // 0..127 gives frame 1 from value 3 on, 30 at 64, 60 only at 127.
  return KnobArithmetic::Frame(value, Min, Range);
}

int VirtualControl::GetValueV(int y) const {
  return Max - static_cast<int>(std::trunc(y - THUMBSize / 2.0)) * Range;
}

int VirtualControl::KnobImgTurn(int x, int y, int c) const {
  return KnobArithmetic::Turn(x, y, c, Min, Max);
}

void VirtualControl::MoveSlider(int value) { ThumbPosition = SliderThumb(Max, value, Range); }

// Gestures.

bool VirtualControl::TakeCandidate() {
  chValue = Held(chValue, Min, Max);
  if (chValue == xValue) return false;
  CallType = 1;
  return true;
}

bool VirtualControl::PressCommonKinds(int x, int y, int field_rows, bool* tracked) {
  press_x = x;
  press_y = y;
  switch (CntType) {
    case kKindValueBox:
      *tracked = y < field_rows;
      if (*tracked) DownOn = true;
      return true;
    case kKindKnob:
    case kKindSlider:
    case kKindDragOnly:
      DragOn = true;
      drag_moved = false;
      bValue = xValue;
      chValue = xValue;
      // Only a knob follows the drag.
      *tracked = CntType == kKindKnob;
      return true;
    default:
      return false;
  }
}

bool VirtualControl::DragCandidate(int64_t mode, int x, int y, int pixels, int crossing_rows) {
  if (!DragOn) return false;
  // Until the pointer leaves the press point the press changes nothing, in
  // every mode: a plain click, even with a hand's tremor, keeps the value.
  if (!drag_moved) {
    if (std::abs(x - press_x) <= kStillPixels && std::abs(y - press_y) <= kStillPixels)
      return false;
    drag_moved = true;
  }
  if (CntType == kKindSlider) {
    chValue = GetValueV(y);
    return true;
  }
  if (CntType != kKindKnob) return false;
  switch (mode) {
    case 1:  // linear, vertical: up raises
    case 2:  // linear, vertical and horizontal: up or right raises
      chValue = KnobArithmetic::LinearDrag(static_cast<int>(mode), bValue, press_x, press_y, x, y,
                                           pixels);
      return true;
    case 0: {  // circular: the value follows the pointer's angle
      const int f = Held(KnobImgTurn(x, y, Width / 2) + Min, Min, Max);
      if (f == chValue) return false;
      // The two ends of the range meet in the gap at the bottom of the
      // knob: a knob at one end does not jump to the other across it.
      const double middle = (Max + Min) / 2.0;
      if (y >= crossing_rows) {
        if (chValue == Max && f < middle) return false;
        if (chValue == Min && f > middle) return false;
      }
      chValue = f;
      return true;
    }
    default:
      return false;
  }
}

bool VirtualControl::WheelCandidate(int delta, int64_t step) {
  // Any step lands inside int; the commit then limits it to Min..Max.
  if (delta < 0) {
    chValue = SaturatingToInt(SaturatingAdd(xValue, SaturatingNegate(step)));
    return true;
  }
  if (delta > 0) {
    chValue = SaturatingToInt(SaturatingAdd(xValue, step));
    return true;
  }
  return false;
}

bool VirtualControl::OpensFieldMenu(int y, int rows) const {
  return CntType == kKindValueBox && DownOn && y < rows;
}

void VirtualControl::EndGesture() {
  DragOn = false;
  DownOn = false;
}

// Drawing.

void VirtualControl::ScaleGeometry() {
  Left = static_cast<int>(mLeft);
  Top = static_cast<int>(mTop);
  Width = static_cast<int>(mWidth);
  Height = static_cast<int>(mHeight);
  if (Width > 0 && Height > 0) {
    ImageX = QImage(Width, Height, QImage::Format_ARGB32_Premultiplied);
    ImageX.fill(Qt::transparent);
  } else {
    ImageX = QImage();
  }
}

void VirtualControl::CopyPictureTo(QPainter& g, int left, int top) const {
  if (!ImageX.isNull()) g.drawImage(left, top, ImageX);
}

int VirtualControl::CentredX(const QPainter& p, float width, const QString& text) {
  return static_cast<int>((width - QFontMetrics(p.font()).horizontalAdvance(text)) / 2.0f);
}

void VirtualControl::DrawFieldOver(QPainter& p, const QFont& font) const {
  const int field_width = static_cast<int>(mWidth);
  p.drawImage(QPoint(0, 0), PxLabelCnt(), QRect(0, 0, field_width, kFieldFrameRows));
  // The right end repeats the frame picture's left edge.
  p.drawImage(QPoint(field_width - 2, 0), PxLabelCnt(), QRect(0, 0, 2, kFieldFrameRows));
  p.setFont(font);
  p.setPen(QColor(kFieldTextColour));
  const QString text = xCaption.toUpper();
  p.drawText(CentredX(p, mWidth, text), kFieldTextBaseline, text);
}

void VirtualControl::DrawKnobOver(QPainter& p, const QFont& font) const {
  const int k = KnobIndex < 0 ? 0 : (KnobIndex > 60 ? 60 : KnobIndex);
  // The film is built at start-up; until then knobs show no frame.
  p.drawImage(QPoint((Width - 50) / 2, 0), KnobFilm::State().KnobFilmImage,
              QRect(Pictures::KnobFrameX(k), 0, Pictures::kKnobFrameSize,
                    Pictures::kKnobFrameSize));
  if (xCaption.isEmpty()) return;
  const DrawnText text = KnobValueText(Width, xCaption, font);
  p.setFont(text.font);
  p.setPen(text.colour);
  p.drawText(text.baseline, text.text);
}

}  // namespace carvelle
