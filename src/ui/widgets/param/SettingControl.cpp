/*
 * Shows one global setting as a control and turns mouse input into changes of it. Toggles, drags
 * and wheel turns first leave a candidate value, and SendChange hands that to GlobalSettings; the
 * current value changes only when SetValue is called back, which holds it to the range and
 * repaints. Painting goes into the control's own picture, which SetValue makes on first need, so a
 * value has to be set before GetImage has anything to copy. The announcer, edit buffer and MIDI
 * output come in with each call that may send.
 */
#include "ui/widgets/param/SettingControl.h"

#include <QPainter>
#include <limits>

#include "io/EditorPreferences.h"
#include "model/Question.h"
#include "pictures/PictureBook.h"
#include "pictures/Pictures.h"
#include "services/GlobalSettings.h"
#include "ui/widgets/param/GlobalSettingsEdit.h"

namespace {

// A value field takes a press, and opens its menu on a release, in its top
// 18 rows; a switch toggles when pressed left of x 25.
constexpr int kFieldRows = 18;
// Columns up to 24 count as a hit, slightly more than the 22 the LED covers from x 0.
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
  // Starting from the painter's own font keeps its family; only size and weight are replaced.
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

// The picture is created once, on the first call made while the control is visible and has a size;
// later calls reuse it, even if the size has changed since. A hidden control still takes the value
// and text, but its picture stays as it was until the next paint.
void SettingControl::SetValue(int value) {
  current_value = Held(value, min_value, max_value);
  value_text = GlobalSettings::SettingValueText(text_kind, value);
  if (control_type == kKindKnob) knob_index = GetValueK(current_value);
  if (control_type == kKindSlider) MoveSlider(current_value);
  if (image.isNull() && visible && width_px > 0 && height_px > 0) {
    image = QImage(width_px, height_px, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared before anything is blended onto it.
    image.fill(Qt::transparent);
  }
  Paint();
}

void SettingControl::SendChange(carvelle::GlobalSettingsSignals& announcer,
                                const carvelle::EditBuffer& edit, carvelle::MidiOutput& output) {
  // Without a candidate to take, nothing is sent.
  if (!TakeCandidate()) return;
  // The panel stores the value back through setValue before it is sent.
  GlobalSettings::SendGlobalChange(this, announcer, edit, output, param_index, nrpn_number,
                                   candidate_value, true);
}

// Rendering.

void SettingControl::CopyBackground(QPainter& p) const {
  // The panel repeats the ground tile from its origin; the tile is one
  // colour, so the region under the control is that colour.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  // Source mode replaces the old pixels instead of blending, so the LED or text of the previous
  // paint is gone before the new one is drawn.
  p.fillRect(0, 0, width_px, height_px, ParGBackColour());
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void SettingControl::Paint() {
  if (!visible) return;
  PaintCnt();
  PaintCaption();
}

void SettingControl::PaintCnt() {
  // Kinds handled by the shared painting are finished here; only the two LED switches remain
  // below.
  if (PaintCommonKinds(*this)) return;
  switch (control_type) {
    case kKindLedToggle:
    case kKindSwitch: {
      QPainter p(&image);
      CopyBackground(p);
      const QRectF led = control_type == kKindLedToggle
                             ? QRectF(0, 3, kLedSize, kLedSize)
                             : QRectF((width_px - kLedSize) / 2.0, 0, kLedSize, kLedSize);
      // The LED toggle takes 20 source columns for values 0 and 1 and stretches them to 22; value
      // 2 and the centred switch use all 22 unscaled. Any other value leaves just the background.
      if (current_value == 0) {
        p.drawImage(led, pictures->LedPxSqr0(),
                    QRectF(0, 0, control_type == kKindLedToggle ? 20 : 22, 22));
      } else if (current_value == 1 || current_value == 2) {
        const int source_width = control_type == kKindLedToggle && current_value == 1 ? 20 : 22;
        p.drawImage(led, pictures->LedPxSqr1(), QRectF(0, 0, source_width, 22));
      }
      return;
    }
    default:
      return;  // the other kinds have no look
  }
}

void SettingControl::DrawLabel() {
  QPainter p(&image);
  CopyBackground(p);
  DrawFieldOver(p, TextFont(p, 10));
}

void SettingControl::DrawKnob() {
  QPainter p(&image);
  // Every knob shows the background's top-left corner, wherever it stands.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.fillRect(0, 0, width_px, height_px, ParGBackColour());
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  DrawKnobOver(p, TextFont(p, 11));
}

void SettingControl::PaintCaption() {
  // Only knobs carry their caption inside the picture; for other kinds it can be drawn with
  // DrawCaptionAt.
  if (image.isNull() || no_caption || control_type != kKindKnob) return;
  QPainter p(&image);
  SetFont(p, 11, kCaptionColour);
  p.drawText(CentredX(p, given_width, caption_text), 61, caption_text);
}

void SettingControl::SetCaption(const QString& caption, carvelle::GlobalSettingsSignals& announcer,
                                const carvelle::EditBuffer& edit, carvelle::MidiOutput& output) {
  caption_text = caption;
  // Passes the unchanged value with the last argument false, where SendChange passes true.
  GlobalSettings::SendGlobalChange(this, announcer, edit, output, param_index, nrpn_number,
                                   current_value, false);
}

void SettingControl::GetImage(QPainter& g) const {
  if (visible) CopyPictureTo(g, left_px, top_px);
}

void SettingControl::GetImageLT(QPainter& g, int left, int top) {
  PaintAt(g, left, top, [this] { SetValue(current_value); });
}

// With `centred` set, the given x is ignored and worked out from the caption's width, so the font
// must be set first. The caller's painter keeps this font and pen afterwards.
void SettingControl::DrawCaptionAt(QPainter& g, int x, int y, bool centred) const {
  SetFont(g, 11, kCaptionColour);
  if (centred) x = CentredX(g, given_width, caption_text);
  g.drawText(x, y, caption_text);
}

// Input.

void SettingControl::Toggle(carvelle::GlobalSettingsSignals& announcer,
                            const carvelle::EditBuffer& edit, carvelle::MidiOutput& output) {
  // Any non-zero value, 2 included, goes to 0.
  candidate_value = current_value == 0 ? 1 : 0;
  SendChange(announcer, edit, output);
}

bool SettingControl::MouseDown(int x, int y, carvelle::GlobalSettingsSignals& announcer,
                               const carvelle::EditBuffer& edit, carvelle::MidiOutput& output) {
  bool tracked = false;
  // A press taken by the shared kinds returns their `tracked` result; the switches below act at
  // once and return false.
  if (PressCommonKinds(x, y, kFieldRows, &tracked)) return tracked;
  switch (control_type) {
    case kKindLedToggle:
      if (x < kSwitchHitWidth) Toggle(announcer, edit, output);
      return false;
    case kKindToggle:
      Toggle(announcer, edit, output);
      return false;
    case kKindSwitch: {
      const double left = (width_px - 20) / 2.0;
      // Both bounds are exclusive: at width 65 `left` is 22.5, so columns 23 to 42 hit, just
      // inside the LED drawn from 21.5 to 43.5.
      if (x > left && x < left + 20) Toggle(announcer, edit, output);
      return false;
    }
    default:
      return false;
  }
}

void SettingControl::MouseDrag(int x, int y, const EditorPreferences::Preferences& preferences,
                               carvelle::GlobalSettingsSignals& announcer,
                               const carvelle::EditBuffer& edit, carvelle::MidiOutput& output) {
  const int mode = static_cast<int>(preferences.preference_values[1]);
  // Sends only when the drag yields a candidate, so a move that yields none has no effect.
  if (DragCandidate(mode, x, y, PixelsPerStep(), kCrossingAnyRow))
    SendChange(announcer, edit, output);
}

void SettingControl::MouseUp(int x, int y, carvelle::GlobalSettingsSignals& announcer,
                             const carvelle::EditBuffer& edit, carvelle::MidiOutput& output,
                             const carvelle::Questions& questions) {
  (void)x;
  if (OpensFieldMenu(y, kFieldRows)) {
    // Set before the menu call so that the mode is already in place while the choice is handled.
    call_type = kMenuMode;
    GlobalSettings::ChooseGlobalChange(this, questions, announcer, edit, output, param_index,
                                       text_kind, nrpn_number);
  }
  // Runs on every release, whether or not a menu was opened.
  EndGesture();
}

bool SettingControl::MouseWheel(int delta, const EditorPreferences::Preferences& preferences,
                                carvelle::GlobalSettingsSignals& announcer,
                                const carvelle::EditBuffer& edit, carvelle::MidiOutput& output) {
  if (WheelCandidate(delta, preferences.preference_values[0])) SendChange(announcer, edit, output);
  // The result is false even when the wheel changed the value.
  return false;
}
