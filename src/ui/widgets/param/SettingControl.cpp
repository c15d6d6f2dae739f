#include "ui/widgets/param/SettingControl.h"

#include <QPainter>
#include <limits>

#include "io/EditorPreferences.h"
#include "pictures/Pictures.h"
#include "services/GlobalSettings.h"
#include "services/LayerState.h"

namespace {

// A value field takes a press, and opens its menu on a release, in its top
// 18 rows; a switch toggles when pressed left of x 25.
constexpr int kFieldRows = 18;
constexpr int kSwitchHitWidth = 25;
constexpr int kLedSize = 22;
// Mode 99 of GlobalSettings::SendGlobalChange: the value comes from the menu.
constexpr int kMenuMode = 99;
// A circular knob drag never crosses between the ends of the range, at any
// row.
constexpr int kCrossingAnyRow = std::numeric_limits<int>::min();

constexpr QRgb kCaptionColour = 0xFFFFFF;

// The painter's font at a pixel size, not bold.
QFont TextFont(const QPainter& p, int pixels) {
  QFont font = p.font();
  font.setPixelSize(pixels);
  font.setBold(false);
  return font;
}

void SetFont(QPainter& p, int pixels, QRgb colour) {
  p.setFont(TextFont(p, pixels));
  p.setPen(QColor(colour));
}

}  // namespace

void SettingControl::setValue(int value, bool send) {
  xValue = Held(value, Min, Max);
  xCaption = GlobalSettings::MainValDes(Param, value);
  if (CntType == kKindKnob) KnobIndex = GetValueK(xValue);
  if (CntType == kKindSlider) MoveSlider(xValue);
  if (ImageX.isNull() && Visible && Width > 0 && Height > 0) {
    ImageX = QImage(Width, Height, QImage::Format_ARGB32_Premultiplied);
    ImageX.fill(Qt::transparent);
  }
  Paint();
  if (send) GlobalSettings::SendGlobalChange(1, xIndex, Param, NRPN, value, true);
}

void SettingControl::SendChange() {
  if (!TakeCandidate()) return;
  // The panel stores the value back through setValue before it is sent.
  GlobalSettings::SendGlobalChange(1, xIndex, Param, NRPN, chValue, true);
}

// Rendering.

void SettingControl::CopyBackground(QPainter& p) const {
  // The panel repeats the ground tile from its origin; the tile is one
  // colour, so the region under the control is that colour.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.fillRect(0, 0, Width, Height, ParGBackColour());
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void SettingControl::Paint() {
  if (!Visible) return;
  PaintCnt();
  PaintCap();
}

void SettingControl::PaintCnt() {
  if (PaintCommonKinds(*this)) return;
  switch (CntType) {
    case kKindLedToggle:
    case kKindSwitch: {
      QPainter p(&ImageX);
      CopyBackground(p);
      const QRectF led = CntType == kKindLedToggle ? QRectF(0, 3, kLedSize, kLedSize)
                                                   : QRectF((Width - kLedSize) / 2.0, 0, kLedSize, kLedSize);
      if (xValue == 0) {
        p.drawImage(led, LedPxSqr0(), QRectF(0, 0, CntType == kKindLedToggle ? 20 : 22, 22));
      } else if (xValue == 1 || xValue == 2) {
        const int source_width = CntType == kKindLedToggle && xValue == 1 ? 20 : 22;
        p.drawImage(led, LedPxSqr1(), QRectF(0, 0, source_width, 22));
      }
      return;
    }
    default:
      return;  // the other kinds have no look
  }
}

void SettingControl::DrawLabel() {
  QPainter p(&ImageX);
  CopyBackground(p);
  DrawFieldOver(p, TextFont(p, 10));
}

void SettingControl::DrawKnob() {
  QPainter p(&ImageX);
  // Every knob shows the background's top-left corner, wherever it stands.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.fillRect(0, 0, Width, Height, ParGBackColour());
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  DrawKnobOver(p, TextFont(p, 11));
}

void SettingControl::PaintCap() {
  if (ImageX.isNull() || NoCap || CntType != kKindKnob) return;
  QPainter p(&ImageX);
  SetFont(p, 11, kCaptionColour);
  p.drawText(CentredX(p, mWidth, Caption), 61, Caption);
}

void SettingControl::SetCaption(const QString& caption) {
  Caption = caption;
  GlobalSettings::SendGlobalChange(1, xIndex, Param, NRPN, xValue, false);
}

void SettingControl::GetImage(QPainter& g) const {
  if (Visible) CopyPictureTo(g, Left, Top);
}

void SettingControl::GetImageLT(QPainter& g, int left, int top) {
  PaintAt(g, left, top, [this] { setValue(xValue, false); });
}

void SettingControl::PunchCap(QPainter& g, int x, int y, bool centred) const {
  SetFont(g, 11, kCaptionColour);
  if (centred) x = CentredX(g, mWidth, Caption);
  g.drawText(x, y, Caption);
}

// Input.

void SettingControl::Toggle() {
  chValue = xValue == 0 ? 1 : 0;
  SendChange();
}

bool SettingControl::MouseDown(int x, int y) {
  bool tracked = false;
  if (PressCommonKinds(x, y, kFieldRows, &tracked)) return tracked;
  switch (CntType) {
    case kKindLedToggle:
      if (x < kSwitchHitWidth) Toggle();
      return false;
    case kKindToggle:
      Toggle();
      return false;
    case kKindSwitch: {
      const double left = (Width - 20) / 2.0;
      if (x > left && x < left + 20) Toggle();
      return false;
    }
    default:
      return false;
  }
}

void SettingControl::MouseDrag(int x, int y) {
  const int mode = static_cast<int>(carvelle::CurrentIo().preferences.preference_values[1]);
  if (DragCandidate(mode, x, y, PixelsPerStep(), kCrossingAnyRow)) SendChange();
}

void SettingControl::MouseUp(int x, int y) {
  (void)x;
  if (OpensFieldMenu(y, kFieldRows)) {
    CallType = kMenuMode;
    GlobalSettings::SendGlobalChange(kMenuMode, xIndex, Param, NRPN, Max, true);
  }
  EndGesture();
}

bool SettingControl::MouseWheel(int delta) {
  if (WheelCandidate(delta, carvelle::CurrentIo().preferences.preference_values[0])) SendChange();
  return false;
}
