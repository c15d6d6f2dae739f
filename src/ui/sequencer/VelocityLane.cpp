/*
 * Shows velocities as bars and as numbers, with a tick scale, and turns the pointer's height into
 * a velocity. In the lane a press or drag passes through ValueAt and RootOf to SetVelValue, which
 * sends the value, raises ValueChanged and repaints the note's columns. Drawing and editing both
 * use the root of a tied step, so a held note has one velocity. The captions change nothing
 * themselves and only report the clicked note.
 */
#include "ui/sequencer/VelocityLane.h"

#include <QPainter>

#include "model/EditBuffer.h"
#include "model/PolySequencer.h"
#include "model/SequencerEditorState.h"

namespace {

constexpr QRgb kBar = 0xFF9A9A9A;
constexpr QRgb kScale = 0xFF423E44;
// The selection overlay: 0x3EBAE3 through a mask of 0xD7, mostly clear.
constexpr int kSelectionAlpha = 255 - 0xD7;

}  // namespace

VelocityLane::VelocityLane(EditorMemory::SequencerModel& sequencer, carvelle::EditBuffer& edit,
                           SequencerEditorState::EditorSelection& selection, QWidget* parent)
    : StepStrip(sequencer, parent, kHeight), edit_(edit), selection_(selection) {}

// Inside the lane one pixel is one velocity step, which fits kHeight: y = 27 gives 100, and y =
// 127 gives 0.
int VelocityLane::ValueAt(int y) const {
  if (y > height()) return 0;
  if (y < 0) return 127;
  return 127 - y;
}

void VelocityLane::SetPosition(int first) {
  ScrollAndRender(first);
}

void VelocityLane::PaintMe(int track) {
  for (int step = 0; step < kSteps; ++step) PaintStep(track, step, false);
  RedrawAll(false);
}

void VelocityLane::RenderAll() { PaintMe(selection_.current_track); }

void VelocityLane::PaintStep(int track, int step, bool redraw) {
  const int h = height();
  QImage cell = BlankCell();
  const PolySequencer* seq = Seq();
  if (seq != nullptr && step <= seq->SequencerLen(view_layer, 0)) {
    const bool tied = seq->IsTie(view_layer, track, step);
    const int root = tied ? seq->FindTieRoot(view_layer, track, step) : step;
    const int v = seq->GetValueVel(view_layer, track, root);
    if (v > 0) {
      // Step 63 is the last column, so the step after it is not asked for.
      const bool next_tied = step <= 62 && seq->IsTie(view_layer, track, step + 1);
      const float k = static_cast<float>(static_cast<double>(h) / 127);
      const int bar = static_cast<int>(v * static_cast<double>(k));
      if (!next_tied) DrawBorder(cell);
      // Bars of a held note meet at the column edges. If step 5 is tied to step 4, column 4 is
      // filled from 8 to its right edge and column 5 from 0 to 22.
      const int left = tied ? 0 : 8;
      const int right = next_tied ? kStepWidth : 22;
      QPainter g(&cell);
      g.fillRect(left, h - bar, right - left, bar, QColor::fromRgb(kBar));
    }
  }
  // This stands outside the length test, so selected steps after the sequence's end are tinted
  // too.
  if (step >= 0 && step < 65 && selection_.selected_steps[static_cast<size_t>(step)]) {
    QPainter g(&cell);
    g.fillRect(cell.rect(), QColor(0x3E, 0xBA, 0xE3, kSelectionAlpha));
  }
  StoreCell(step, cell, redraw);
}

void VelocityLane::SetVelValue(int track, int step, int velocity, bool send) {
  if (velocity < 0 || velocity > 127 || step < 0 || step > 63) return;
  PolySequencer* seq = Seq();
  if (seq == nullptr) return;
  if (send) {
    // An unchanged velocity returns before the signal and the repaint, so a drag held at one
    // height sends nothing more.
    if (velocity == seq->GetValueVel(view_layer, track, step)) return;
    seq->SendSequencerVelocity(view_layer, track, step, velocity);
  }
  // PaintStep reads the velocity back from the model, so the send above has to come first.
  emit ValueChanged(track, step, velocity);
  PaintStep(track, step, false);
  // Tied columns show the root's velocity and must follow it, up to the first step that is not
  // tied.
  for (int s = step + 1; s <= 63 && seq->IsTie(view_layer, track, s); ++s)
    PaintStep(track, s, false);
  RedrawAll(false);
}

void VelocityLane::SelectRange(int from, int to) {
  selection_.selected_steps.fill(false);
  if (from == to) return;
  // Both ends are included and cut to 0..63: -2 to 3 marks steps 0 to 3. With `from` above `to`
  // nothing is marked.
  for (int s = std::max(0, from); s <= std::min(63, to); ++s)
    selection_.selected_steps[static_cast<size_t>(s)] = true;
  PaintMe(selection_.current_track);
}

void VelocityLane::UnselectRange() {
  selection_.selected_steps.fill(false);
  PaintMe(selection_.current_track);
}

int VelocityLane::RootOf(int track, int step) const {
  const PolySequencer* seq = Seq();
  return seq->IsTie(view_layer, track, step) ? seq->FindTieRoot(view_layer, track, step) : step;
}

bool VelocityLane::EventMouseDown(int x, int y) {
  const PolySequencer* seq = Seq();
  int s = ColumnAt(x);
  if (seq == nullptr || s < 0 || s > seq->SequencerLen(view_layer, 0)) return false;
  const int track = selection_.current_track;
  s = RootOf(track, s);
  const int v = ValueAt(y);
  // Kept for the drag, which in mode 0 stays on this note however far the pointer moves sideways.
  // The drag adds no undo entry of its own; the one made here stands for the whole gesture.
  current_step = s;
  edit_.undo_history().AddMParams(carvelle::EditCommand::kNoteVelocity);
  SetVelValue(track, s, v, true);
  return true;
}

void VelocityLane::EventMouseDrag(int x, int y) {
  int s = draw_mode == 0 ? current_step : ColumnAt(x);
  if (s < 0 || s > 63) return;
  const int track = selection_.current_track;
  s = RootOf(track, s);
  const int v = ValueAt(y);
  // Pointer moves that change neither step nor velocity end here.
  if (s == mouse_column && v == mouse_row) return;
  mouse_column = s;
  mouse_row = v;
  SetVelValue(track, s, v, true);
}

VelocityCaptions::VelocityCaptions(EditorMemory::SequencerModel& sequencer,
                                   SequencerEditorState::EditorSelection& selection,
                                   QWidget* parent)
    : StepStrip(sequencer, parent, kHeight), selection_(selection) {}

void VelocityCaptions::SetPosition(int, int first) {
  ScrollAndRender(first);
}

void VelocityCaptions::PaintMe() {
  for (int step = 0; step < kSteps; ++step) SetVelCaption(selection_.current_track, step, false);
  RedrawAll(false);
}

void VelocityCaptions::SetVelCaption(int track, int step, bool redraw) {
  QImage cell = BlankCell();
  const PolySequencer* seq = Seq();
  if (seq != nullptr && step >= 0 && step <= seq->SequencerLen(view_layer, 0) &&
      !seq->IsTie(view_layer, track, step)) {
    const int v = seq->GetValueVel(view_layer, track, step);
    if (v > 0) {
      // The border is left out when the next step is tied, since the note goes on there. The test
      // for 63 comes first so that step 64 is never asked for.
      if (step == 63 || !seq->IsTie(view_layer, track, step + 1)) DrawBorder(cell);
      DrawCaption(cell, QString::number(v));
    }
  }
  StoreCell(step, cell, redraw);
}

bool VelocityCaptions::EventMouseDown(int x, int) {
  const PolySequencer* seq = Seq();
  const int s = ColumnAt(x);
  if (seq == nullptr || s < 0 || s > seq->SequencerLen(view_layer, 0)) return false;
  const int track = selection_.current_track;
  emit ValueChanged(track,
                    seq->IsTie(view_layer, track, s) ? seq->FindTieRoot(view_layer, track, s) : s);
  return false;
}

NoteVelCntr::NoteVelCntr(QWidget* parent) : CanvasControl(parent) {
  // Qt then skips clearing the background, which obliges paintEvent to cover the whole widget, as
  // its first fill does.
  setAttribute(Qt::WA_OpaquePaintEvent);
  resize(100, 121);
}

void NoteVelCntr::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int w = width();
  const int h = height();
  p.fillRect(rect(), QColor::fromRgb(kScale));
  p.setPen(Qt::white);
  // Ticks sit at fixed distances from the top, where velocity 127 is; only the bottom line follows
  // the widget's height.
  for (int y : {0, 64}) p.drawLine(w - 10, y, w - 2, y);
  for (int y : {32, 96}) p.drawLine(w - 5, y, w - 2, y);
  for (int y : {16, 48, 80, 112}) p.drawLine(w - 3, y, w - 2, y);
  p.drawLine(w - 10, h - 1, w, h - 1);
}
