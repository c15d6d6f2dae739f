#include "ui/sequencer/SqS_CapTie_control.h"

#include "model/SeqPolyClass.h"
#include "model/Sequen_Module.h"
#include "model/newUpdateModule.h"

SqS_CapTie_control::SqS_CapTie_control(QWidget* parent) : SqS_StepStrip(parent, kHeight) {}

void SqS_CapTie_control::SetPosition(int position, int first) {
  ScrollAndRender(first);
}

void SqS_CapTie_control::PaintMe(int) {
  for (int step = 0; step < kSteps; ++step) Set_TieCaption(Sequen_Module::State().Cur_Track, step, false);
  reDraw(false);
}

void SqS_CapTie_control::Set_TieCaption(int track, int step, bool redraw) {
  QImage cell = BlankCell();
  const SeqPolyClass* seq = Seq();
  if (seq != nullptr && step <= seq->SequencerLen(Layer_ID, 0)) {
    QString caption = QStringLiteral("--");
    if (seq->is_Tie(Layer_ID, track, step)) {
      caption = QStringLiteral("ON");
    } else if (seq->is_Note(Layer_ID, track, step)) {
      caption = QStringLiteral(".");
    }
    DrawCaption(cell, caption);
    DrawBorder(cell);
  }
  StoreCell(step, cell, redraw);
}

void SqS_CapTie_control::Set_TieValue(int track, int step, int tie, bool send) {
  if ((tie != 0 && tie != 1) || step < 0 || step > 63) return;
  SeqPolyClass* seq = Seq();
  if (seq == nullptr) return;
  if (send) {
    seq->Send_Sequencer_Tie(Layer_ID, track, step, tie);
  } else {
    seq->set_Value_TIE(Layer_ID, track, step, tie);
  }
  Set_TieCaption(track, step, true);
}

void SqS_CapTie_control::Set_AllTieValues(int track, bool send) {
  const SeqPolyClass* seq = Seq();
  if (seq == nullptr) return;
  for (int step = 0; step < kSteps; ++step) Set_TieValue(track, step, seq->get_Value_Tie(Layer_ID, track, step), send);
}

void SqS_CapTie_control::Change_Tie(int track, int step) {
  const SeqPolyClass* seq = Seq();
  if (seq == nullptr || step <= 0 || step > seq->SequencerLen(Layer_ID, 0)) return;
  Set_TieValue(track, step, seq->is_Tie(Layer_ID, track, step) ? 0 : 1, true);
  emit hasChanged(track, step);
}

void SqS_CapTie_control::Make_Change_Tie(int track, int step, int tie) {
  const SeqPolyClass* seq = Seq();
  if (seq == nullptr || step <= 0 || step > seq->SequencerLen(Layer_ID, 0)) return;
  Set_TieValue(track, step, tie, true);
  emit hasChanged(track, step);
}

bool SqS_CapTie_control::Event_MouseDown(int x, int) {
  newUpdateModule::State().UNDO_PARAM.Add_mParams(carvelle::EditCommand::kNoteTie);
  Change_Tie(Sequen_Module::State().Cur_Track, getCol(x));
  return true;
}
