/*
 * Keeps one setting's value and picture in step and turns mouse input into change requests. Drags,
 * wheel steps and toggles put a candidate in chValue; Send_Change holds it to the range, drops it
 * when it equals xValue and otherwise passes it to Global_Module::SendGlobalChange, through which
 * it is to reach setValue. setValue stores value, text and knob frame before it paints into
 * ImageX, which GetImage copies out. InitializeMe must run before a control is used, because range
 * checks, knob frames and drawing read the definition it stores.
 */
#include "globals/VirMainCont.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>

#include "controls/param/ControlDefinition.h"
#include "controls/param/KnobArithmetic.h"
#include "files/Preferences_Module.h"
#include "globals/Global_Module.h"
#include "model/Additions_Module.h"
#include "resources/Pictures.h"

namespace {

constexpr int kValueField = 0;
constexpr int kLedSwitch = 1;
constexpr int kKnob = 3;
constexpr int kSlider = 4;
constexpr int kToggleArea = 5;
constexpr int kInert = 9;
constexpr int kCentredSwitch = 101;

// A value field takes a press, and opens its menu on a release, in its top
// 18 rows; a switch toggles when pressed left of x 25.
constexpr int kFieldRows = 18;
constexpr int kSwitchHitWidth = 25;
// The value field's frame picture is 21 rows high whatever the control's.
constexpr int kFrameRows = 21;
constexpr int kLedSize = 22;
// Mode 99 of Global_Module::SendGlobalChange: the value comes from the menu.
constexpr int kMenuMode = 99;

constexpr QRgb kCaptionColour = 0xFFFFFF;
constexpr QRgb kFieldTextColour = 0xFBC071;

int Held(int value, int min, int max) {
  // First down to max, then up to min: with min > max, min wins.
  if (value > max) value = max;
  if (value < min) value = min;
  return value;
}

// Must run before CentredX, which measures with the painter's current font.
void SetFont(QPainter& p, int pixels, QRgb colour) {
  QFont font = p.font();
  font.setPixelSize(pixels);
  font.setBold(false);
  p.setFont(font);
  p.setPen(QColor(colour));
}

// Text wider than the field gives a negative x and overhangs both sides; width 50 and text 31 give
// trunc(9.5) = 9.
int CentredX(const QPainter& p, float width, const QString& text) {
  return static_cast<int>((width - QFontMetrics(p.font()).horizontalAdvance(text)) / 2.0f);
}

}  // namespace

void VirMainCont::InitializeMe(int index, int group, const QString& caption, int left, int top,
                              int width, int height, int min, int max, int kind,
                              int value_text_kind, int nrpn) {
  carvelle::ControlDefinition::Define(*this, index, group, caption, left, top, width, height, min, max, kind,
                            value_text_kind, nrpn);
  LedRdImageON = IledR11();
  LedRdImageOFF = IledR01();
  LedRdImageDN = IledR21();
}

void VirMainCont::Reserved(int index, int group, const QString& caption, int min, int max) {
  carvelle::ControlDefinition::Reserve(*this, index, group, caption, min, max);
}

void VirMainCont::setValue(int value, bool send) {
  xValue = Held(value, Min, Max);
  xCaption = Global_Module::MainValDes(Param, value);
  // The frame must be set before Paint, since Draw_Knob reads KnobIndex and not the value.
  if (CntType == kKnob) KnobIndex = GetValueK(xValue);
  if (CntType == kSlider) MoveSlider(xValue);
  // Makes the picture on first use; it is cleared because a new QImage has undefined pixels.
  if (ImageX.isNull() && Visible && Width > 0 && Height > 0) {
    ImageX = QImage(Width, Height, QImage::Format_ARGB32_Premultiplied);
    ImageX.fill(Qt::transparent);
  }
  Paint();
  if (send) Global_Module::SendGlobalChange(1, xIndex, Param, NRPN, value, true);
}

void VirMainCont::Send_Change() {
  chValue = Held(chValue, Min, Max);
  if (chValue == xValue) return;
  CallType = 1;
  // The panel stores the value back through setValue before it is sent.
  Global_Module::SendGlobalChange(1, xIndex, Param, NRPN, chValue, true);
}

int VirMainCont::GetValueK(int value) const {
  return carvelle::KnobArithmetic::Frame(value, Min, Range);
}

// Counts whole pixels from half a thumb below the top, Range units each: THUMBSize 31, Range 2 and
// y 20 give trunc(4.5) = 4, so Max - 8. The result can leave the range; Send_Change holds it.
int VirMainCont::GetValueV(int y) const {
  return Max - static_cast<int>(std::trunc(y - THUMBSize / 2.0)) * Range;
}

// Gives an offset from the lower end, so the caller adds Min.
int VirMainCont::KnobImg_Turn(int x, int y, int c) const {
  return carvelle::KnobArithmetic::Turn(x, y, c, Min, Max);
}

void VirMainCont::MoveSlider(int value) {
  ThumbPosition = carvelle::ControlDefinition::SliderThumb(Max, value, Range);
}

// Rendering.

void VirMainCont::CopyBackground(QPainter& p) const {
  // The panel repeats the 100 x 100 tile from its origin; the region under
  // the control continues that pattern.
  const QImage& tile = ParGBack();
  // Source mode replaces the old pixels, alpha included, so no earlier value shows through.
  // SourceOver must be back before pictures with transparent parts are drawn, or they would punch
  // holes in the background.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  if (tile.isNull()) {
    p.fillRect(0, 0, Width, Height, Qt::transparent);
  } else {
    // Shifts the pattern back to the panel's origin: with Left 130 and ParentLeft 0, the picture's
    // first column is column 30 of the 100-wide tile.
    p.setBrushOrigin(-(Left + ParentLeft), -(Top + ParentTop));
    p.fillRect(0, 0, Width, Height, QBrush(tile));
    p.setBrushOrigin(0, 0);
  }
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void VirMainCont::Paint() {
  if (!Visible) return;
  // The body comes first because it refills the whole background and would wipe out the caption.
  PaintCnt();
  PaintCap();
}

void VirMainCont::PaintCnt() {
  if (ImageX.isNull()) return;
  switch (CntType) {
    case kValueField:
      Draw_Label();
      return;
    case kKnob:
      Draw_Knob();
      return;
    case kLedSwitch:
    case kCentredSwitch: {
      QPainter p(&ImageX);
      CopyBackground(p);
      // The centred kind splits the spare width evenly: Width 40 puts the LED at x 9.
      const QRectF led = CntType == kLedSwitch ? QRectF(0, 3, kLedSize, kLedSize)
                                               : QRectF((Width - kLedSize) / 2.0, 0, kLedSize, kLedSize);
      if (xValue == 0) {
        p.drawImage(led, LED_px_sqr_0(), QRectF(0, 0, CntType == kLedSwitch ? 20 : 22, 22));
      } else if (xValue == 1 || xValue == 2) {
        // Only the left-hand kind at 1 takes 20 source columns, stretched over the 22-pixel
        // target. Values outside 0..2 leave the bare background.
        const int source_width = CntType == kLedSwitch && xValue == 1 ? 20 : 22;
        p.drawImage(led, LED_px_sqr_1(), QRectF(0, 0, source_width, 22));
      }
      return;
    }
    default:
      return;  // the other kinds have no look
  }
}

void VirMainCont::Draw_Label() {
  QPainter p(&ImageX);
  CopyBackground(p);
  const int field_width = static_cast<int>(mWidth);
  p.drawImage(QPoint(0, 0), Px_Label_Cnt(), QRect(0, 0, field_width, kFrameRows));
  // The frame's left edge closes its right end.
  p.drawImage(QPoint(field_width - 2, 0), Px_Label_Cnt(), QRect(0, 0, 2, kFrameRows));
  SetFont(p, 10, kFieldTextColour);
  // Upper case is made before centring, since it changes the measured width.
  const QString text = xCaption.toUpper();
  p.drawText(CentredX(p, mWidth, text), 14, text);
}

void VirMainCont::Draw_Knob() {
  QPainter p(&ImageX);
  // Every knob shows the background's top-left corner, wherever it stands.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.fillRect(0, 0, Width, Height, ParGBack().isNull() ? QBrush(Qt::transparent) : QBrush(ParGBack()));
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  // Holds the index to the film's frames 0..60.
  const int k = KnobIndex < 0 ? 0 : (KnobIndex > 60 ? 60 : KnobIndex);
  p.drawImage(QPoint(static_cast<int>((Width - 50) * 0.5), 0), Additions_Module::KnobFilmImage,
              QRect(carvelle::Pictures::KnobFrameX(k), 0, carvelle::Pictures::kKnobFrameSize,
                    carvelle::Pictures::kKnobFrameSize));
  SetFont(p, 11, kCaptionColour);
  p.drawText(CentredX(p, mWidth, xCaption), 48, xCaption);
}

void VirMainCont::PaintCap() {
  if (ImageX.isNull() || NoCap || CntType != kKnob) return;
  QPainter p(&ImageX);
  SetFont(p, 11, kCaptionColour);
  p.drawText(CentredX(p, mWidth, Caption), 61, Caption);
}

void VirMainCont::ScaleMe() {
  Left = static_cast<int>(mLeft);
  Top = static_cast<int>(mTop);
  Width = static_cast<int>(mWidth);
  Height = static_cast<int>(mHeight);
  // A size of zero or less leaves a null picture, which the paint methods skip.
  ImageX = Width > 0 && Height > 0 ? QImage(Width, Height, QImage::Format_ARGB32_Premultiplied) : QImage();
  if (!ImageX.isNull()) ImageX.fill(Qt::transparent);
  Paint();
}

void VirMainCont::ValueChanged(int value, const QString& text) {
  // Compares the held value: with Max 24 already shown, a passed 30 becomes 24 and returns,
  // leaving the old text in place.
  const int v = Held(value, Min, Max);
  if (v == xValue) return;
  ValueChanging(v, text);
  PaintCnt();
}

void VirMainCont::ValueChanging(int value, const QString& text) {
  xValue = Held(value, Min, Max);
  if (CntType == kKnob) KnobIndex = GetValueK(xValue);
  if (CntType == kSlider) MoveSlider(xValue);
  xCaption = text;
}

void VirMainCont::SetCaption(const QString& caption) {
  Caption = caption;
  Global_Module::SendGlobalChange(1, xIndex, Param, NRPN, xValue, false);
}

void VirMainCont::GetImage(QPainter& g) const {
  if (Visible && !ImageX.isNull()) g.drawImage(QPoint(Left, Top), ImageX);
}

void VirMainCont::GetImageLT(QPainter& g, int left, int top) {
  const int saved_left = Left;
  const int saved_top = Top;
  // CopyBackground reads Left and Top to choose its part of the tile, so they are moved for the
  // repaint and put back afterwards.
  Left = left;
  Top = top;
  setValue(xValue, false);
  if (!ImageX.isNull()) g.drawImage(QPoint(left, top), ImageX);
  Left = saved_left;
  Top = saved_top;
}

void VirMainCont::PunchCap(QPainter& g, int x, int y, bool centred) const {
  SetFont(g, 11, kCaptionColour);
  if (centred) x = CentredX(g, mWidth, Caption);
  g.drawText(x, y, Caption);
}

// Input.

void VirMainCont::Toggle() {
  // Every non-zero value goes to 0, so a switch at 2 turns to 0, not 1.
  chValue = xValue == 0 ? 1 : 0;
  Send_Change();
}

bool VirMainCont::MouseDown(int x, int y) {
  X_onMouseDown = x;
  Y_onMouseDown = y;
  switch (CntType) {
    case kValueField:
      if (y >= kFieldRows) return false;
      DownOn = true;
      return true;
    case kLedSwitch:
      if (x < kSwitchHitWidth) Toggle();
      return false;
    case kKnob:
      DragOn = true;
      // Linear drags count from this starting value and the press point, not from the previous
      // move.
      bValue = xValue;
      return true;
    case kSlider:
    case kInert:
      DragOn = true;
      bValue = xValue;
      return false;
    case kToggleArea:
      Toggle();
      return false;
    case kCentredSwitch: {
      const double left = (Width - 20) / 2.0;
      // Both edges are excluded: Width 40 gives left 10, so x 11..29 toggles.
      if (x > left && x < left + 20) Toggle();
      return false;
    }
    default:
      return false;
  }
}

void VirMainCont::MouseDrag(int x, int y) {
  if (!DragOn) return;
  if (CntType == kSlider) {
    chValue = GetValueV(y);
    Send_Change();
    return;
  }
  if (CntType != kKnob) return;
  const int mode = static_cast<int>(Preferences_Module::Pref_Control[1]);
  switch (mode) {
    case 0: {
      // The value follows the pointer's angle; a knob at one end does not
      // jump to the other across the gap at the bottom.
      const int v = Held(KnobImg_Turn(x, y, Width / 2) + Min, Min, Max);
      if (v == chValue) return;
      // With Min 0 and Max 24 the middle is 12: a candidate at 24 ignores a turn to 2 but follows
      // one to 13, and a candidate at 0 ignores a turn to 20.
      const double middle = (Max + Min) / 2.0;
      if (chValue == Max && v < middle) return;
      if (chValue == Min && v > middle) return;
      chValue = v;
      Send_Change();
      return;
    }
    case 1:
    case 2:
      // The limits are not passed here; Send_Change holds the result to them.
      chValue = carvelle::KnobArithmetic::LinearDrag(mode, bValue, X_onMouseDown, Y_onMouseDown, x,
                                                     y, PixelsPerStep());
      Send_Change();
      return;
    default:
      return;
  }
}

void VirMainCont::MouseUp(int x, int y) {
  (void)x;
  // The release must also fall in the top rows, so sliding down off the field before letting go
  // opens no menu.
  if (CntType == kValueField && DownOn && y < kFieldRows) {
    CallType = kMenuMode;
    Global_Module::SendGlobalChange(kMenuMode, xIndex, Param, NRPN, Max, true);
  }
  DragOn = false;
  DownOn = false;
}

bool VirMainCont::MouseWheel(int delta) {
  // Only the sign of delta counts, so each event moves one step. With step -1, a negative delta
  // takes 5 to 6; step 0 leaves the value equal and Send_Change sends nothing.
  const int64_t step = Preferences_Module::Pref_Control[0];
  if (delta == 0) return false;
  const int64_t wanted = delta < 0 ? int64_t{xValue} - step : int64_t{xValue} + step;
  // The 64-bit sum is held to the range before the cast, so a huge step ends at Min or Max instead
  // of being cut to int.
  chValue = static_cast<int>(wanted < Min ? Min : (wanted > Max ? Max : wanted));
  Send_Change();
  return false;
}
