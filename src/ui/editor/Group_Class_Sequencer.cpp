// The sequencer panel: its on/off switch (one state for the whole
// program), the "EDIT" button that shows the sequence length, the
// miniature of the layer's sequence and the play-step cursor.

#include "model/PolySeqClass.h"
#include "model/VerU_Module.h"
#include "ui/editor/EditButClass.h"
#include "ui/editor/Group_Class.h"
#include "ui/editor/SimpleControlClass.h"

namespace {

// The miniature's top-left corner; one step is 6 pixels wide.
constexpr int kMiniatureLeft = 30;
constexpr int kMiniatureTop = 60;
constexpr int kStepWidth = 6;
constexpr int kCursorSize = 2;
constexpr unsigned kCursorOn = 0xE2B11D;
constexpr unsigned kCursorOff = 0x2A2A2A;
// The switch's own NRPN number; the panel never sends it (the sequencer's
// message is 4188, sent by VerU_Module::SetSequencerOnOff).
constexpr int kSwitchNrpn = 5000;

}  // namespace

void Group_Class::MakeSeqControls() {
  SeqPolyBut = std::make_shared<SimpleControlClass>(40, 14, 28, 20, SimpleControlClass::kLedSwitch, 0, QString(), 0,
                                                    1, kSwitchNrpn, true);
  if (bgh) SeqPolyBut->Paint(*bgh);
  ButtonSeq_A = std::make_shared<EditButClass>(96, 16, 80, 18, QStringLiteral("EDIT"),
                                               GrpLayerInx == 0 ? carvelle::Command::kShowSequencerA
                                                                : carvelle::Command::kShowSequencerB);
  // Drawn only on a shown panel; the first refresh draws it with the length.
  if (bgh) ButtonSeq_A->draw_button(*bgh, isVisible);
}

QString Group_Class::StepsCaption(int len) {
  if (len == 0) return QStringLiteral("1 STEP");
  return QString::number(len + 1) + QStringLiteral(" STEPS");
}

void Group_Class::ParamSSetGroupSeq() {
  PolySeqClass* model = SeqX_Module::State().SEQ_EDIT.get();
  if (model != nullptr && ButtonSeq_A) {
    ButtonSeq_A->Caption = StepsCaption(model->SequencerLen(GrpLayerInx, 0));
  }
  if (bgh) {
    if (ButtonSeq_A) ButtonSeq_A->draw_button(*bgh, true);
    // Paints over any cursor dot as well.
    if (model != nullptr) model->Surface(GrpLayerInx).PaintSequencer(*bgh, kMiniatureLeft, kMiniatureTop, 0, 0);
  }
  reDraw(false);
}

void Group_Class::SeqPolyButClick() {
  if (!SeqPolyBut) return;
  VerU_Module::SetSequencerOnOff(GrpLayerInx, SeqPolyBut->Value == 0 ? 1 : 0, true);
}

void Group_Class::SeqPolyButSet(int state) {
  NeedPicture();
  if (!SeqPolyBut) return;
  if (!bgh) {  // the picture, when made, shows the state
    SeqPolyBut->set_Value(state != 0 ? 1 : 0, false);
    return;
  }
  SeqPolyBut->setValue(*bgh, state != 0 ? 1 : 0, false);
  reDrawRect(SeqPolyBut->Left, SeqPolyBut->Top, SeqPolyBut->Width, SeqPolyBut->Height, false);
}

void Group_Class::PaintSeqPlay() {}

int Group_Class::CursorX(int step) { return kStepWidth * step + kMiniatureLeft; }

void Group_Class::RunnerPulse(int step) {
  NeedPicture();
  // Before the first step no dot has been drawn: there is nothing to take
  // away (x 0 would paint over the panel's frame).
  if (run_mLeft != 0) RunnerOff(run_mLeft);
  run_mLeft = CursorX(step);
  runner_ON(run_mLeft);
}

void Group_Class::runner_Stop() {
  NeedPicture();
  if (run_mLeft != 0) RunnerOff(run_mLeft);
}

void Group_Class::runner_ON(int x) { PaintCursor(x, kCursorOn); }
void Group_Class::RunnerOff(int x) { PaintCursor(x, kCursorOff); }

// The dot is painted into the panel's picture; a removed one is painted
// in the off colour, not restored from the miniature.
void Group_Class::PaintCursor(int x, unsigned rgb) {
  NeedPicture();
  if (!bgh) return;
  bgh->fillRect(x, kMiniatureTop, kCursorSize, kCursorSize, QColor::fromRgb(rgb));
  reDrawRect(x, kMiniatureTop, kCursorSize, kCursorSize, false);
}
