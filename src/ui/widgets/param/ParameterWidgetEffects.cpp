// Effect-dependent controls. Each layer has two effects with three generic
// knobs whose meaning depends on the effect type, and a clock-sync switch
// that, for the delays, puts a sync-rate knob in the first knob's place.
#include <array>

#include "model/ProgramParameters.h"
#include "ui/widgets/param/ParameterControls.h"
#include "ui/widgets/param/ParameterWidget.h"

namespace {

// Parameter numbers of layer A; layer B adds 2048.
struct EffectParams {
  int type;       // "EFFECT TYPE"
  int param1;     // "PARAM 1"; PARAM 2 and 3 follow it
  int clk_sync;   // "CLK SYNC"
  int sync_rate;  // "SYNC RATE", in PARAM 1's place
};
constexpr EffectParams kEffect1 = {183, 185, 188, 189};
constexpr EffectParams kEffect2 = {193, 195, 198, 199};
constexpr int kLayerOffset = 2048;

// The knob captions of effect types 0..13.
constexpr std::array<std::array<const char*, 3>, 14> kCaptions = {{
    {"PARAM 1", "PARAM 2", "PARAM 3"},     // OFF
    {"Time", "Feedback", "LPF"},           // DELAY STEREO
    {"Time", "Feedback", "LPF"},           // BBD DELAY
    {"Depth", "Rate", "LPF"},              // CHORUS
    {"Depth", "Rate", "PARAM3"},           // FLANGER
    {"Depth", "Rate", "Feedback"},         // PHASER
    {"Frequency", "Q", "PARAM 3"},         // HP FILTER
    {"Gain", "Tone", "Level"},             // DISTORTION
    {"Track", "Frequency", "Shape"},       // RING MODULATION
    {"Drive", "Speed", "Mdis"},            // ROTATING SPKR
    {"Tone", "Decay", "Disp"},             // SPRING REVERB
    {"Time", "Tone", "eRAmt"},             // ROOM REVERB
    {"Time", "Tone", "eRAmt"},             // HALL REVERB
    {"Time", "Tone", "Predelay"},          // SUPER PLATE
}};

// The effect types whose time can follow the clock: the two delays. Both
// the type change and the clock-sync change decide by this one rule, so the
// knob shown never depends on which of the two was set last.
bool SyncsToClock(int type) { return type == 1 || type == 2; }

int Offset(int layer) { return layer < 1 ? 0 : kLayerOffset; }

// Parameter n's control among `controls`; none without them.
ParameterWidget* Control(ProgramParameters::DrawnControls* controls, int n) {
  return controls != nullptr ? controls->controls[static_cast<size_t>(n)].get() : nullptr;
}

// Shows SYNC RATE in PARAM 1's place when synced, else PARAM 1. The control
// made visible is repainted through the edit path; the other is hidden
// without repainting, since the shown one covers it.
void ShowRateOrParam1(ProgramParameters::DrawnControls* controls, const EffectParams& e, int offset,
                      bool synced) {
  ParameterWidget* param1 = Control(controls, e.param1 + offset);
  ParameterWidget* rate = Control(controls, e.sync_rate + offset);
  if (param1 == nullptr || rate == nullptr) return;
  if (synced) {
    rate->SetVisible(true);
    param1->visible = false;
  } else {
    param1->SetVisible(true);
    rate->visible = false;
  }
}

void SetEffectType(ProgramParameters::DrawnControls* controls, const EffectParams& e, int layer,
                   int type) {
  const int offset = Offset(layer);
  const ParameterWidget* sync = Control(controls, e.clk_sync + offset);
  ShowRateOrParam1(controls, e, offset,
                   SyncsToClock(type) && sync != nullptr && sync->current_value >= 1);
  const auto& captions = (type >= 0 && type < static_cast<int>(kCaptions.size()))
                             ? kCaptions[static_cast<size_t>(type)]
                             : kCaptions[0];
  for (int k = 0; k < 3; ++k) {
    if (ParameterWidget* knob = Control(controls, e.param1 + offset + k)) {
      knob->SetCaption(QString::fromLatin1(captions[static_cast<size_t>(k)]));
    }
  }
}

void SetEffectSync(ProgramParameters::DrawnControls* controls, const EffectParams& e, int layer,
                   int sync) {
  const int offset = Offset(layer);
  const ParameterWidget* type = Control(controls, e.type + offset);
  ShowRateOrParam1(controls, e, offset,
                   sync > 0 && type != nullptr && SyncsToClock(type->current_value));
}

}  // namespace

void ParameterWidget::SetEffect1Type(int layer, int type) {
  SetEffectType(siblings, kEffect1, layer, type);
}
void ParameterWidget::SetEffect2Type(int layer, int type) {
  SetEffectType(siblings, kEffect2, layer, type);
}
void ParameterWidget::SetEffect1Sync(int layer, int sync) {
  SetEffectSync(siblings, kEffect1, layer, sync);
}
void ParameterWidget::SetEffect2Sync(int layer, int sync) {
  SetEffectSync(siblings, kEffect2, layer, sync);
}

void ParameterWidget::DynamicCaptions(int value) {
  // Layer B's switches stand kLayerOffset after layer A's.
  const int layer = param_index >= kLayerOffset ? 1 : 0;
  switch (param_index - layer * kLayerOffset) {
    case 183:
      SetEffect1Type(layer, value);
      break;
    case 188:
      SetEffect1Sync(layer, value);
      break;
    case 193:
      SetEffect2Type(layer, value);
      break;
    case 198:
      SetEffect2Sync(layer, value);
      break;
    default:
      break;
  }
}
