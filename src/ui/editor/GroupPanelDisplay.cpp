// The display panels (kind 24). Layer A: the program display, the A/B mode,
// voices and split-point controls, the key-zone picture, the "Edit Layer B"
// switch, the logo and the layer-sync lamp. Layer B: layer B's name and the
// two buttons that open the sequencer editor of a layer. Also the presses
// and releases of the drawn controls of the sequencer and display panels.

#include <QFont>

#include "format/ProgramFormat.h"
#include "model/ProgramParameters.h"
#include "pictures/PictureBook.h"
#include "ui/editor/GroupPanel.h"
#include "ui/editor/KeyZonePicture.h"
#include "ui/editor/PanelButton.h"
#include "ui/editor/PanelSwitch.h"
#include "ui/widgets/ControlDrawing.h"
#include "ui/widgets/param/ParameterWidget.h"

namespace {

constexpr int kDisplayKind = 24;
constexpr int kSequencerKind = 17;
constexpr int kABMode = 407;
constexpr int kVoices = 408;
constexpr int kSplitPoint = 409;
constexpr int kEditedLayerNrpn = carvelle::kNrpnEditedLayer;
// The panel's height is fixed by its ground; the tiles are 50 x 172.
constexpr int kHeight = 344;
constexpr int kTileWidth = 50;
constexpr int kTileHeight = 172;
constexpr unsigned kBandColour = 0x373739;
// Where the split-point window opens, from the main window's top-left.
constexpr int kSplitWindowDx = 350;
constexpr int kSplitWindowDy = 200;

QFont TextFont(int size) {
  QFont font = carvelle::SystemFont(size);
  font.setBold(false);
  return font;
}

}  // namespace

void GroupPanel::InitDisplay() {
  oled = std::make_unique<OledDisplay>(pictures_);
  oled->visible = true;
  oled->render_type = true;
  if (group_layer != 0) {
    oled->SetTypeB(parameters_.display_origin);
    sequencer_button_a =
        std::make_shared<PanelButton>(pictures_, 100, 160, 100, 18, QStringLiteral("SEQUENCER A"),
                                      carvelle::Command::kShowSequencerA);
    sequencer_button_b =
        std::make_shared<PanelButton>(pictures_, 100, 200, 100, 18, QStringLiteral("SEQUENCER B"),
                                      carvelle::Command::kShowSequencerB);
    return;
  }
  oled->SetTypeA(parameters_.display_origin);
  key_zones = std::make_shared<KeyZonePicture>(pictures_, 16, 244, 253, 28, true);
  sample_control =
      std::make_shared<PanelSwitch>(pictures_, 34, 210, 110, 22, PanelSwitch::kLedSwitch, 0,
                                    QStringLiteral("Edit Layer B"), 0, 1, kEditedLayerNrpn, true);
  AppendList({kABMode, kSplitPoint, kVoices});
}

void GroupPanel::DrawLcdGround() {
  const QSize size = KindSize();
  DrawDisplayTiles(*bgh, 0, 0, size.width(), size.height());
  if (group_layer != 0) {
    if (sequencer_button_a) sequencer_button_a->DrawButton(*bgh, true);
    if (sequencer_button_b) sequencer_button_b->DrawButton(*bgh, true);
    if (oled) oled->Render(*bgh);
    return;
  }
  bgh->setPen(carvelle::Rgb(0xFFFFFF));
  const ParameterWidget* split = ParameterControl(kSplitPoint);
  const ParameterWidget* voices = ParameterControl(kVoices);
  const ParameterWidget* mode = ParameterControl(kABMode);
  if (split != nullptr) {
    bgh->setFont(TextFont(10));
    carvelle::DrawTextAt(*bgh, split->left_px - 66, split->top_px + 12, split->caption_text);
  }
  if (voices != nullptr && mode != nullptr) {
    bgh->setFont(TextFont(11));
    carvelle::DrawTextAt(*bgh, voices->left_px + 40, mode->top_px + 40,
                         QStringLiteral("16 Voices"));
  }
  bgh->drawImage(16, 94, pictures_.LcdLogo());
  if (sample_control) sample_control->Paint(*bgh);
  bgh->setFont(TextFont(11));
  bgh->setPen(carvelle::Rgb(0xFFFFFF));
  carvelle::DrawTextAt(*bgh, 60, 314, QStringLiteral("Layer A-B Sync "));
  SyncSetValue(false);
  // What the display and the key zones were last given.
  if (oled) oled->Render(*bgh);
  if (key_zones) key_zones->Paint(*bgh, zone_scale);
}

// Two rows of ground tiles and dark bands along the top, the bottom and the
// left edge. Only `top` and `width` are used: the height is always 344.
void GroupPanel::DrawDisplayTiles(QPainter& g, int /*left*/, int top, int width, int /*height*/) {
  for (int x = 0; x < width; x += kTileWidth) {
    g.drawImage(x, 0, pictures_.ImgGroupPx(), 0, 0, kTileWidth, kTileHeight);
    g.drawImage(x, kTileHeight, pictures_.ImgGroupPx(), 0, 0, kTileWidth, kTileHeight);
  }
  const QColor band = carvelle::Rgb(kBandColour);
  g.fillRect(0, top, width, 6, band);
  g.fillRect(0, top + 341, width, 3, band);
  g.fillRect(0, top, 10, kHeight, band);
}

void GroupPanel::SetLcd(const QString& name, const QString& category, const QString& number) {
  NeedPicture();
  if (!oled) return;
  oled->SetDisplay(name, category, number);
  RenderLCD();
}

void GroupPanel::SetProgramText(const QString& text) {
  NeedPicture();
  if (!oled) return;
  oled->SetProgram(text);
  RenderLCD();
}

// The program display and the key zones are drawn from what was last
// given, not from the edit buffer: a panel without a picture keeps them in
// the display and the key zones, and its picture, when made, draws them.
void GroupPanel::RenderLCD() {
  NeedPicture();
  if (!oled || !bgh) return;
  oled->Render(*bgh);
  if (panel_shown) RedrawRect(oled->left, oled->top, oled->width_px, oled->height_px, false);
}

void GroupPanel::SampleDisplayClick() {
  if (!oled) return;
  emit RenameRequested(oled->RenameCode());
}

void GroupPanel::ZoneSSetValue(int left_key, int right_key) {
  NeedPicture();
  if (group_layer != 0 || !key_zones) return;
  if (!bgh) {
    key_zones->SetKeys(left_key, right_key);
    return;
  }
  key_zones->SetKeyZone(left_key, right_key, *bgh, zone_scale);
  if (panel_shown)
    RedrawRect(key_zones->left_px, key_zones->top_px, key_zones->width_px, key_zones->height_px,
               false);
}

void GroupPanel::ZoneSClick() {
  if (group_layer != 0) return;
  const QRect main = window()->geometry();
  emit SplitWindowRequested(main.left() + kSplitWindowDx, main.top() + kSplitWindowDy);
}

void GroupPanel::SampleControlSetValue(int layer) {
  NeedPicture();
  if (group_layer != 0 || !sample_control) return;
  if (!bgh) {  // the picture, when made, shows the value
    sample_control->SetValue(layer, nullptr);
    return;
  }
  sample_control->setValue(*bgh, layer, nullptr);
  if (panel_shown)
    RedrawRect(sample_control->left_px, sample_control->top_px, sample_control->width_px,
               sample_control->height_px, false);
}

void GroupPanel::SampleControlClick() {
  if (group_layer != 0 || !sample_control) return;
  ProgramParameters::SetCurrentLayer(edit_, sample_control->current_value != 0 ? 0 : 1, true);
}

// A pressed button looks pressed and keeps the mouse, so that its release
// comes back here.
bool GroupPanel::PressButton(PanelButton& button, int x, int y) {
  if (!button.isMe(x, y)) return false;
  if (bgh && button.DrawButton(*bgh, panel_shown)) {
    RedrawRect(button.left_px, button.top_px, button.width_px, button.height_px, false);
  }
  return true;
}

// A release on a button runs its command; a pressed button looks up again
// wherever the release is.
void GroupPanel::ReleaseButton(PanelButton& button, int x, int y) {
  if (button.isMe(x, y)) emit CommandRequested(button.command);
  if (!button.button_down) return;
  button.button_down = false;
  if (bgh && button.DrawButton(*bgh, panel_shown)) {
    RedrawRect(button.left_px, button.top_px, button.width_px, button.height_px, false);
  }
}

std::optional<bool> GroupPanel::PressDrawnControls(int x, int y) {
  if (group_type == kSequencerKind) {
    if (sequencer_button_a && PressButton(*sequencer_button_a, x, y)) return true;
    if (poly_switch && poly_switch->IsMe(x, y)) {
      TogglePolySequencer();
      return false;
    }
    return std::nullopt;
  }
  if (group_type != kDisplayKind) return std::nullopt;
  if (group_layer == 0) {
    if (key_zones && key_zones->IsMe(x, y)) {
      ZoneSClick();
      return false;
    }
    if (sample_control && sample_control->IsMe(x, y)) {
      SampleControlClick();
      return false;
    }
    if (oled && oled->IsMe(x, y)) {
      SampleDisplayClick();
      return false;
    }
    if (LayerSyncIsMe(x, y)) {
      ToggleLayerSync();
      return false;
    }
    return std::nullopt;
  }
  if (oled && oled->IsMe(x, y)) {
    SampleDisplayClick();
    return false;
  }
  if (sequencer_button_a && PressButton(*sequencer_button_a, x, y)) return true;
  if (sequencer_button_b && PressButton(*sequencer_button_b, x, y)) return true;
  return std::nullopt;
}

void GroupPanel::ReleaseDrawnControls(int x, int y) {
  if (group_type == kSequencerKind) {
    if (sequencer_button_a) ReleaseButton(*sequencer_button_a, x, y);
    return;
  }
  if (group_type != kDisplayKind || group_layer == 0) return;
  if (sequencer_button_a) ReleaseButton(*sequencer_button_a, x, y);
  if (sequencer_button_b) ReleaseButton(*sequencer_button_b, x, y);
}
