/*
 * Shows and edits the ties of a track as a row of text cells, one per step. Reading and writing
 * both go through the model that Seq() returns; when it is null, edits do nothing and cells are
 * drawn blank. A click runs through ChangeTie to SetTieValue, which writes the model and then
 * redraws the cell from what the model now holds.
 */
#include "ui/sequencer/SqS_CapTie_control.h"

#include "model/SeqPolyClass.h"
#include "model/Sequen_Module.h"
#include "model/newUpdateModule.h"

SqS_CapTie_control::SqS_CapTie_control(QWidget* parent) : SqS_StepStrip(parent, kHeight) {}

void SqS_CapTie_control::SetPosition(int position, int first) {
  ScrollAndRender(first);
}

void SqS_CapTie_control::PaintMe(int) {
  for (int step = 0; step < kSteps; ++step) SetTieCaption(Sequen_Module::State().Cur_Track, step, false);
  reDraw(false);
}

void SqS_CapTie_control::SetTieCaption(int track, int step, bool redraw) {
  QImage cell = BlankCell();
  const SeqPolyClass* seq = Seq();
  // SequencerLen gives the index of the last step. Later cells are stored blank, which also wipes
  // captions left from a longer sequence.
  if (seq != nullptr && step <= seq->SequencerLen(Layer_ID, 0)) {
    QString caption = QStringLiteral("--");
    // The tie is tested first, so a step with both a tie and a note shows ON.
    if (seq->IsTie(Layer_ID, track, step)) {
      caption = QStringLiteral("ON");
    } else if (seq->IsNote(Layer_ID, track, step)) {
      caption = QStringLiteral(".");
    }
    DrawCaption(cell, caption);
    DrawBorder(cell);
  }
  StoreCell(step, cell, redraw);
}

void SqS_CapTie_control::SetTieValue(int track, int step, int tie, bool send) {
  if ((tie != 0 && tie != 1) || step < 0 || step > 63) return;
  SeqPolyClass* seq = Seq();
  if (seq == nullptr) return;
  if (send) {
    seq->SendSequencerTie(Layer_ID, track, step, tie);
  } else {
    seq->SetValueTie(Layer_ID, track, step, tie);
  }
  SetTieCaption(track, step, true);
}

// Writes each step's stored value back through SetTieValue, for all 64 steps and not just those
// within the sequence length.
void SqS_CapTie_control::SetAllTieValues(int track, bool send) {
  const SeqPolyClass* seq = Seq();
  if (seq == nullptr) return;
  for (int step = 0; step < kSteps; ++step) SetTieValue(track, step, seq->GetValueTie(Layer_ID, track, step), send);
}

void SqS_CapTie_control::ChangeTie(int track, int step) {
  const SeqPolyClass* seq = Seq();
  // Step 0 is refused: with last step 15, only steps 1 to 15 can be toggled.
  if (seq == nullptr || step <= 0 || step > seq->SequencerLen(Layer_ID, 0)) return;
  SetTieValue(track, step, seq->IsTie(Layer_ID, track, step) ? 0 : 1, true);
  emit hasChanged(track, step);
}

void SqS_CapTie_control::MakeChangeTie(int track, int step, int tie) {
  const SeqPolyClass* seq = Seq();
  if (seq == nullptr || step <= 0 || step > seq->SequencerLen(Layer_ID, 0)) return;
  SetTieValue(track, step, tie, true);
  emit hasChanged(track, step);
}

bool SqS_CapTie_control::EventMouseDown(int x, int) {
  // Runs before the edit, even for a click that ChangeTie then refuses.
  newUpdateModule::State().UNDO_PARAM.AddMParams(carvelle::EditCommand::kNoteTie);
  ChangeTie(Sequen_Module::State().Cur_Track, getCol(x));
  return true;
}
