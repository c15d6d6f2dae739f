// The sequencer panel: its on/off switch (one state for the whole
// program), the "EDIT" button that shows the sequence length, the
// miniature of the layer's sequence and the play-step cursor.

#include "model/PolySequencer.h"
#include "model/ProgramParameters.h"
#include "ui/editor/GroupPanel.h"
#include "ui/editor/PanelButton.h"
#include "ui/editor/PanelSwitch.h"

namespace {

// The miniature's top-left corner; one step is 6 pixels wide.
constexpr int kMiniatureLeft = 30;
constexpr int kMiniatureTop = 60;
constexpr int kStepWidth = 6;
constexpr int kCursorSize = 2;
constexpr unsigned kCursorOn = 0xE2B11D;
constexpr unsigned kCursorOff = 0x2A2A2A;
// The switch's own NRPN number; the panel never sends it (the sequencer's
// message is 4188, sent by ProgramParameters::SetSequencerOnOff).
constexpr int kSwitchNrpn = 5000;

}  // namespace

void GroupPanel::MakeSeqControls() {
  poly_switch = std::make_shared<PanelSwitch>(pictures_, 40, 14, 28, 20, PanelSwitch::kLedSwitch, 0,
                                              QString(), 0, 1, kSwitchNrpn, true);
  if (bgh) poly_switch->Paint(*bgh);
  sequencer_button_a = std::make_shared<PanelButton>(
      pictures_, 96, 16, 80, 18, QStringLiteral("EDIT"),
      group_layer == 0 ? carvelle::Command::kShowSequencerA : carvelle::Command::kShowSequencerB);
  // Drawn only on a shown panel; the first refresh draws it with the length.
  if (bgh) sequencer_button_a->DrawButton(*bgh, panel_shown);
}

QString GroupPanel::StepsCaption(int len) {
  if (len == 0) return QStringLiteral("1 STEP");
  return QString::number(len + 1) + QStringLiteral(" STEPS");
}

void GroupPanel::ShowSequencerValues() {
  PianoRollModel* model = sequencer_.piano_roll.get();
  if (model != nullptr && sequencer_button_a) {
    sequencer_button_a->caption_text = StepsCaption(model->SequencerLen(group_layer, 0));
  }
  if (bgh) {
    if (sequencer_button_a) sequencer_button_a->DrawButton(*bgh, true);
    // Paints over any cursor dot as well.
    if (model != nullptr)
      model->Surface(group_layer).PaintSequencer(*bgh, kMiniatureLeft, kMiniatureTop, 0, 0);
  }
  Redraw(false);
}

void GroupPanel::TogglePolySequencer() {
  if (!poly_switch) return;
  ProgramParameters::SetSequencerOnOff(edit_, group_layer, poly_switch->current_value == 0 ? 1 : 0,
                                       true);
}

void GroupPanel::SetPolySequencerButton(int state) {
  NeedPicture();
  if (!poly_switch) return;
  if (!bgh) {  // the picture, when made, shows the state
    poly_switch->SetValue(state != 0 ? 1 : 0, nullptr);
    return;
  }
  poly_switch->setValue(*bgh, state != 0 ? 1 : 0, nullptr);
  RedrawRect(poly_switch->left_px, poly_switch->top_px, poly_switch->width_px,
             poly_switch->height_px, false);
}

void GroupPanel::PaintSeqPlay() {}

int GroupPanel::CursorX(int step) { return kStepWidth * step + kMiniatureLeft; }

void GroupPanel::RunnerPulse(int step) {
  NeedPicture();
  // Before the first step no dot has been drawn: there is nothing to take
  // away (x 0 would paint over the panel's frame).
  if (cursor_x != 0) RunnerOff(cursor_x);
  cursor_x = CursorX(step);
  ShowRunnerAt(cursor_x);
}

void GroupPanel::StopRunner() {
  NeedPicture();
  if (cursor_x != 0) RunnerOff(cursor_x);
}

void GroupPanel::ShowRunnerAt(int x) { PaintCursor(x, kCursorOn); }
void GroupPanel::RunnerOff(int x) { PaintCursor(x, kCursorOff); }

// The dot is painted into the panel's picture; a removed one is painted
// in the off colour, not restored from the miniature.
void GroupPanel::PaintCursor(int x, unsigned rgb) {
  NeedPicture();
  if (!bgh) return;
  bgh->fillRect(x, kMiniatureTop, kCursorSize, kCursorSize, QColor::fromRgb(rgb));
  RedrawRect(x, kMiniatureTop, kCursorSize, kCursorSize, false);
}
