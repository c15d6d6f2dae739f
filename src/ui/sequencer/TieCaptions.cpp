/*
 * Draws the tie row column by column and turns a click into a changed tie. A click records the
 * undo entry, then ChangeTie picks the new value, SetTieValue writes it to the model and redraws
 * the cell, and HasChanged goes out last, when listeners can read the new state. Seq() may give
 * null, so model access is preceded by a test.
 */
#include "ui/sequencer/TieCaptions.h"

#include "model/EditBuffer.h"
#include "model/PolySequencer.h"
#include "model/SequencerEditorState.h"

TieCaptions::TieCaptions(EditorMemory::SequencerModel& sequencer, carvelle::EditBuffer& edit,
                         SequencerEditorState::EditorSelection& selection, QWidget* parent)
    : StepStrip(sequencer, parent, kHeight), edit_(edit), selection_(selection) {}

void TieCaptions::SetPosition(int /*position*/, int first) {
  ScrollAndRender(first);
}

void TieCaptions::PaintMe(int) {
  for (int step = 0; step < kSteps; ++step) SetTieCaption(selection_.current_track, step, false);
  RedrawAll(false);
}

void TieCaptions::SetTieCaption(int track, int step, bool redraw) {
  QImage cell = BlankCell();
  const PolySequencer* seq = Seq();
  // The length is the index of the last step, not a count: with 15, steps 0 to 15 get a caption
  // and step 16 keeps its blank cell.
  if (seq != nullptr && step <= seq->SequencerLen(view_layer, 0)) {
    QString caption = QStringLiteral("--");
    if (seq->IsTie(view_layer, track, step)) {
      caption = QStringLiteral("ON");
    } else if (seq->IsNote(view_layer, track, step)) {
      caption = QStringLiteral(".");
    }
    DrawCaption(cell, caption);
    DrawBorder(cell);
  }
  StoreCell(step, cell, redraw);
}

void TieCaptions::SetTieValue(int track, int step, int tie, bool send) {
  if ((tie != 0 && tie != 1) || step < 0 || step > 63) return;
  PolySequencer* seq = Seq();
  if (seq == nullptr) return;
  if (send) {
    seq->SendSequencerTie(view_layer, track, step, tie);
  } else {
    seq->SetValueTie(view_layer, track, step, tie);
  }
  SetTieCaption(track, step, true);
}

void TieCaptions::SetAllTieValues(int track, bool send) {
  const PolySequencer* seq = Seq();
  if (seq == nullptr) return;
  // Writes each stored tie back unchanged, so with `send` the track's ties go out again.
  for (int step = 0; step < kSteps; ++step)
    SetTieValue(track, step, seq->GetValueTie(view_layer, track, step), send);
}

void TieCaptions::ChangeTie(int track, int step) {
  const PolySequencer* seq = Seq();
  // Step 0 has no earlier step to be tied to.
  if (seq == nullptr || step <= 0 || step > seq->SequencerLen(view_layer, 0)) return;
  SetTieValue(track, step, seq->IsTie(view_layer, track, step) ? 0 : 1, true);
  emit HasChanged(track, step);
}

void TieCaptions::MakeChangeTie(int track, int step, int tie) {
  const PolySequencer* seq = Seq();
  if (seq == nullptr || step <= 0 || step > seq->SequencerLen(view_layer, 0)) return;
  SetTieValue(track, step, tie, true);
  emit HasChanged(track, step);
}

bool TieCaptions::EventMouseDown(int x, int) {
  edit_.undo_history().AddMParams(carvelle::EditCommand::kNoteTie);
  ChangeTie(selection_.current_track, ColumnAt(x));
  return true;
}
