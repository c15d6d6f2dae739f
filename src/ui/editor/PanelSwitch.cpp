/*
 * Keeps the switch as a ready picture: ground, caption and LED are composed into `image` when the
 * caption or value changes, and painting just copies it to the panel. A value change stores the
 * value first, because the LED is chosen from it.
 */
#include "ui/editor/PanelSwitch.h"

#include <QPainter>

#include "midi/MidiConnection.h"
#include "pictures/PictureBook.h"
#include "pictures/Pictures.h"
#include "ui/widgets/ControlDrawing.h"

namespace {

constexpr int kLedWidth = 35;
constexpr int kLedHeight = 22;
constexpr int kCaptionX = 42;
constexpr int kCaptionBaseline = 14;

}  // namespace

PanelSwitch::PanelSwitch(carvelle::PictureBook& pictures, int left, int top, int width, int height,
                         int kind, int param, const QString& caption, int min_value, int max_value,
                         int nrpn_number, bool visible)
    : width_px(width),
      height_px(height),
      top_px(top),
      left_px(left),
      shown(visible),
      image(carvelle::BlankPicture(width, height)),
      min(min_value),
      max(max_value),
      control_type(kind),
      nrpn(nrpn_number),
      value_text_kind(param),
      pictures_(pictures) {
  SetCaption(caption);
}

void PanelSwitch::SetCaption(const QString& text) {
  QPainter p(&image);
  // Source mode replaces the old pixels instead of blending with them; the text needs SourceOver
  // again for its smoothed edges.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  DrawParGBack(p, QPoint(0, 0), QRect(0, 0, width_px, height_px));
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p.setFont(carvelle::SystemFont(11));
  p.setPen(carvelle::Rgb(0xFFFFFF));
  caption_text = text;
  if (control_type == kLedSwitch)
    carvelle::DrawTextAt(p, kCaptionX, kCaptionBaseline, caption_text);
  // Ended here because DrawLed opens its own painter on the same image, and an image takes one at
  // a time.
  p.end();
  // The LED is part of the picture; a new ground would have covered it.
  if (control_type == kLedSwitch) DrawLed();
}

void PanelSwitch::DrawLed() {
  const QImage* led = current_value == 0   ? &pictures_.LedPxRect0()
                      : current_value == 1 ? &pictures_.LedPxRect1()
                                           : nullptr;
  if (led == nullptr) return;  // keeps the LED last drawn
  QPainter p(&image);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  // The image clips the LED: a 28 x 20 switch shows only its top-left part.
  p.drawImage(QRect(0, 0, kLedWidth, kLedHeight), *led, QRect(0, 0, kLedWidth, kLedHeight));
}

void PanelSwitch::Paint(QPainter& g) const {
  if (!shown) return;
  g.drawImage(left_px, top_px, image);
}

// The edges don't count: with left 40 and width 28, x hits from 41 to 67.
bool PanelSwitch::IsMe(int x, int y) const {
  return shown && left_px < x && x < left_px + width_px && top_px < y && y < top_px + height_px;
}

void PanelSwitch::SetValue(int value, carvelle::MidiState* midi) {
  current_value = value;
  // A null `midi` or a negative number changes the switch without sending.
  if (midi != nullptr && nrpn >= 0) MidiConnection::SendNrpn(*midi, nrpn, value);
  if (control_type == kLedSwitch) DrawLed();
}

void PanelSwitch::setValue(QPainter& g, int value, carvelle::MidiState* midi) {
  SetValue(value, midi);
  Paint(g);
}
