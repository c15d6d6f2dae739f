#include "ui/editor/PanelSwitch.h"

#include <QPainter>

#include "midi/MidiConnection.h"
#include "pictures/Pictures.h"
#include "services/LayerState.h"
#include "ui/widgets/ControlDrawing.h"

namespace {

constexpr int kLedWidth = 35;
constexpr int kLedHeight = 22;
constexpr int kCaptionX = 42;
constexpr int kCaptionBaseline = 14;

}  // namespace

PanelSwitch::PanelSwitch(int left, int top, int width, int height, int kind, int param,
                                       const QString& caption, int min_value, int max_value, int nrpn_number,
                                       bool visible)
    : Width(width),
      Height(height),
      Top(top),
      Left(left),
      Visible(visible),
      ImageX(carvelle::BlankPicture(width, height)),
      min(min_value),
      max(max_value),
      CntType(kind),
      nrpn(nrpn_number),
      Param(param) {
  SetCaption(caption);
}

void PanelSwitch::SetCaption(const QString& text) {
  QPainter p(&ImageX);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  DrawParGBack(p, QPoint(0, 0), QRect(0, 0, Width, Height));
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p.setFont(carvelle::SystemFont(11));
  p.setPen(carvelle::Rgb(0xFFFFFF));
  Caption = text;
  if (CntType == kLedSwitch) carvelle::DrawTextAt(p, kCaptionX, kCaptionBaseline, Caption);
  p.end();
  // The LED is part of the picture; a new ground would have covered it.
  if (CntType == kLedSwitch) DrawLed();
}

void PanelSwitch::DrawLed() {
  const QImage* led = Value == 0 ? &LedPxRect0() : Value == 1 ? &LedPxRect1() : nullptr;
  if (led == nullptr) return;  // keeps the LED last drawn
  QPainter p(&ImageX);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(QRect(0, 0, kLedWidth, kLedHeight), *led, QRect(0, 0, kLedWidth, kLedHeight));
}

void PanelSwitch::Paint(QPainter& g) const {
  if (!Visible) return;
  g.drawImage(Left, Top, ImageX);
}

bool PanelSwitch::IsMe(int x, int y) const {
  return Visible && Left < x && x < Left + Width && Top < y && y < Top + Height;
}

void PanelSwitch::SetValue(int value, bool send) {
  Value = value;
  if (send && nrpn >= 0) MidiConnection::SendNrpn(carvelle::CurrentMidi(), nrpn, value);
  if (CntType == kLedSwitch) DrawLed();
}

void PanelSwitch::setValue(QPainter& g, int value, bool send) {
  SetValue(value, send);
  Paint(g);
}
