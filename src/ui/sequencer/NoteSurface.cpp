/*
 * Draws the notes of one sequencer layer into an off-screen picture and turns mouse gestures into
 * edits. The constructor builds the grid once; SetSurface lays it under the notes column by
 * column, and DrawStep does the same for one step and its tied tail. A press sets drag_kind (3
 * moves a note, 5 drags its end, 0 does nothing), the drag and release events act on it, and the
 * results go to PolySequencer or out as signals. Painting and hit tests share scroll_left,
 * scroll_top and view_layer, so a change to these needs a rebuild.
 */
#include "ui/sequencer/NoteSurface.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "model/EditBuffer.h"
#include "model/MenuItem.h"
#include "model/NoteNames.h"
#include "model/PianoRollModel.h"
#include "model/PolySequencer.h"
#include "model/ProgramRecord.h"
#include "model/Question.h"
#include "model/SequencerEditorState.h"

namespace {

constexpr int kSteps = 64;
constexpr int kNotes = 128;
constexpr int kTracks = 6;
constexpr QRgb kSharpRow = 0xFF504C46;
constexpr QRgb kRow = 0xFF68645B;
constexpr QRgb kGrid = 0xFF2D2B26;
// The range tint: 0x0080C0 through a mask of 0xE4, about 11 % opaque.
constexpr int kTintAlpha = 255 - 0xE4;

}  // namespace

NoteSurface::NoteSurface(EditorMemory::SequencerModel& sequencer, carvelle::EditBuffer& edit,
                         SequencerEditorState::EditorSelection& selection,
                         const carvelle::Questions& questions, QWidget* parent)
    : CanvasControl(parent),
      sequencer_(sequencer),
      edit_(edit),
      selection_(selection),
      questions_(questions) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Without tracking, Qt sends move events only while a button is held, and EventMouseMove could
  // not switch the cursor over a note's end.
  setMouseTracking(true);
  tracks_shown[0] = true;
  surface_picture_ = QImage(20, 20, QImage::Format_ARGB32_Premultiplied);
  surface_picture_.fill(Qt::black);
  MakeSurface();
  initialized = true;
}

PolySequencer* NoteSurface::Seq() const { return sequencer_.poly_sequencer.get(); }

void NoteSurface::MakeSurface() {
  for (int k = 0; k <= 10; ++k) {
    // The last octave reaches index 12 * 10 + 10 = 130, past note 127, so sharp_rows_ must be
    // larger than 128.
    for (int i : {1, 3, 6, 8, 10}) sharp_rows_[static_cast<size_t>(12 * k + i)] = true;
  }
  note_grid_ =
      QImage(kSteps * kStepWidth, kNotes * kRowHeight, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&note_grid_);
  for (int n = 0; n < kNotes; ++n) {
    p.fillRect(0, (127 - n) * kRowHeight, note_grid_.width(), kRowHeight,
               QColor::fromRgb(sharp_rows_[n] ? kSharpRow : kRow));
  }
  p.setPen(QColor::fromRgb(kGrid));
  for (int j = 0; j < kSteps; ++j)
    p.drawLine(j * kStepWidth, 0, j * kStepWidth, note_grid_.height());
  for (int k = 0; k <= kNotes; ++k)
    p.drawLine(0, k * kRowHeight, note_grid_.width(), k * kRowHeight);
}

// Integer division: with scroll_left 10, x 95 is column 95 / 30 + 10 = 13.
int NoteSurface::ColumnAt(int x) const { return std::min(63, x / kStepWidth + scroll_left); }

int NoteSurface::RowAt(int y) const { return std::max(0, 127 - y / kRowHeight - scroll_top); }

QColor NoteSurface::TrackColor(int track, int velocity) const {
  // Half the velocity is taken before truncating: velocity 1 gives 63.
  const int t = static_cast<int>(64 - velocity / 2.0);
  // Velocity 127 gives (255, 0, 1) and velocity 1 gives (129, 63, 253). A velocity above 127 would
  // leave QColor's range of 0 to 255.
  if (track == selection_.current_track) return QColor(velocity + 128, t, 255 - 2 * velocity);
  return QColor(t, t, velocity + 128);
}

void NoteSurface::SetPosition(int track, int left, int top, bool redraw) {
  // MaxHor is negative on a surface wide enough for more than 64 steps; the inner max keeps the
  // upper bound from falling below the lower, which std::clamp does not allow.
  scroll_left = std::clamp(left, 0, std::max(0, MaxHor()));
  scroll_top = std::clamp(top, 0, std::max(0, MaxVer()));
  emit PositionChanged(track, left, top);
  emit SetMaxArea(MaxHor(), MaxVer());
  if (redraw) SetSurface();
}

void NoteSurface::ResizeSurf(int width, int height) {
  if (width < 1 || height < 1) return;
  resize(width, height);
  surface_picture_ = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
  surface_picture_.fill(Qt::black);
  // A larger surface may show more rows and steps than the old position
  // leaves below the grid's end.
  scroll_left = std::clamp(scroll_left, 0, std::max(0, MaxHor()));
  scroll_top = std::clamp(scroll_top, 0, std::max(0, MaxVer()));
  SetSurface();
}

void NoteSurface::PaintSurfaceCol(int step) {
  const int x = (step - scroll_left) * kStepWidth;
  if (x < 0) return;
  QPainter p(&surface_picture_);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  // The grid's columns all look alike, so the strip at scroll_left serves any step; only the rows
  // must match scroll_top.
  p.drawImage(QPoint(x, 0), note_grid_,
              QRect(scroll_left * kStepWidth, scroll_top * kRowHeight, kStepWidth,
                    surface_picture_.height()));
}

// A tied step is drawn with the pitch and velocity of its root. Steps past the sequence's last
// step and notes of velocity 0 are left out.
void NoteSurface::PaintANote(int track, int step) {
  const PolySequencer* seq = Seq();
  if (!initialized || seq == nullptr || step > seq->SequencerLen(view_layer, 0)) return;
  const bool tie = seq->IsTie(view_layer, track, step);
  const int root = tie ? seq->FindTieRoot(view_layer, track, step) : step;
  const int note = seq->GetValueNote(view_layer, track, root);
  const int velocity = seq->GetValueVel(view_layer, track, root);
  const int x = (step - scroll_left) * kStepWidth + 1;
  const int y = (127 - note - scroll_top) * kRowHeight + 1;
  if (x < -kStepWidth || x >= surface_picture_.width() + kStepWidth || y < 0 || velocity == 0)
    return;
  QPainter p(&surface_picture_);
  const QColor colour = TrackColor(track, velocity);
  if (tie) {
    // Starting further left closes the gap to the bar before. Unscrolled, a note on step 4 covers
    // x 122 to 148; a tie on step 5 has x 151 and fills 149 to 178, so the two read as one bar.
    p.fillRect(x - 2, y + 1, 30, 7, colour);
  } else {
    p.fillRect(x + 1, y + 1, 27, 7, colour);
  }
}

void NoteSurface::PaintNote(int step, bool redraw) {
  // Tracks are painted in order, so where two share a pitch on a step the higher track covers the
  // lower.
  for (int track = 0; track < kTracks; ++track) PaintANote(track, step);
  if (redraw) Redraw();
}

void NoteSurface::DrawStep(int step, bool redraw) {
  const PolySequencer* seq = Seq();
  if (seq == nullptr || step < 0 || step > 63) return;
  const int track = selection_.current_track;
  PaintSurfaceCol(step);
  PaintNote(step, false);
  // The tail is redrawn too because its bars take their pitch and colour from the root.
  for (int s = step + 1; s <= 63 && seq->IsTie(view_layer, track, s); ++s) {
    PaintSurfaceCol(s);
    PaintNote(s, false);
  }
  if (redraw) Redraw();
}

void NoteSurface::PaintSelected() {
  const PolySequencer* seq = Seq();
  if (seq == nullptr) return;
  QPainter p(&surface_picture_);
  const QColor tint(0x00, 0x80, 0xC0, kTintAlpha);
  for (int s = 0; s < kSteps; ++s) {
    if (seq->function_start <= s && s <= seq->function_end)
      p.fillRect((s - scroll_left) * kStepWidth, 0, kStepWidth, surface_picture_.height(), tint);
  }
}

void NoteSurface::SetSurface() {
  if (const PolySequencer* seq = Seq()) sequence_length = seq->SequencerLen(view_layer, 0);
  for (int s = 0; s < kSteps; ++s) PaintSurfaceCol(s);
  for (int s = 0; s < kSteps; ++s) PaintNote(s, false);
  // Tinted last, so the translucent colour lies over the notes as well as the grid.
  if (has_selected_steps) PaintSelected();
  Redraw();
}

void NoteSurface::Redraw() { update(); }

void NoteSurface::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, surface_picture_);
}

// Callers must check Seq for null first. With a note on step 4 tied through 5 and 6, unscrolled, x
// 190 is column 6 and comes out as root 4 with x 130, so the callers can test x against the root's
// column alone. A chain of ties that runs back past step 0 gives false.
bool NoteSurface::RootUnder(int track, int* x, int* root) const {
  const PolySequencer* seq = Seq();
  int d = ColumnAt(*x);
  while (d >= 0 && d <= 63 && seq->IsTie(view_layer, track, d)) {
    --d;
    *x -= kStepWidth;
  }
  *root = d;
  return d >= 0 && d <= 63 && seq->IsNote(view_layer, track, d);
}

int NoteSurface::FindNoteOnTrack(int track, int x, int y) const {
  const PolySequencer* seq = Seq();
  int root = 0;
  if (seq == nullptr || !RootUnder(track, &x, &root)) return -1;
  const int n = seq->GetValueNote(view_layer, track, root);
  const int left = (root - scroll_left) * kStepWidth + 1;
  const int top = (127 - n - scroll_top) * kRowHeight + 1;
  if (left < 0 || left >= width() - 20 || top < 0) return -1;
  // The height accepted is larger than the row: with top 271, y 269 to 284 counts.
  if (x < left || x > left + 30 || y <= top - 3 || y > top + 13) return -1;
  return n;
}

bool NoteSurface::EdgeOfNote(int track, int x, int y, int* note, int* root) const {
  *note = -1;
  *root = -1;
  const PolySequencer* seq = Seq();
  if (seq == nullptr) return false;
  const int f = ColumnAt(x);
  // Only the last step of a note has an end to grab, so a tie on the next step rules this column
  // out.
  if (f >= 0 && f <= 62 && seq->IsTie(view_layer, track, f + 1)) return false;
  int r = 0;
  if (!RootUnder(track, &x, &r)) return false;
  const int e = seq->GetValueNote(view_layer, track, r);
  const int left = (r - scroll_left) * kStepWidth + 1;
  const int top = (127 - e - scroll_top) * kRowHeight + 1;
  if (left < 0 || left >= width() - 20 || top < 0) return false;
  // x has been moved to the root's column by now. Unscrolled with left 121, the end spans x 141 to
  // 149, as 150 already belongs to the next column.
  if (x < left + 19.8 || x > left + 30 || y < top || y > top + 10) return false;
  *note = e;
  *root = r;
  return true;
}

bool NoteSurface::FindEdgeOfNote(int track, int x, int y) {
  return EdgeOfNote(track, x, y, &edge_note, &edge_step);
}

bool NoteSurface::ActionLocateNoteAndSwitchTrack(int x, int y) {
  for (int track = 0; track < kTracks; ++track) {
    if (FindNoteOnTrack(track, x, y) >= 0) {
      if (track != selection_.current_track)
        SequencerEditorState::SetCurTrack(edit_.display(), selection_, track);
      return true;
    }
  }
  return false;
}

void NoteSurface::SetNoteValue(int track, int step, int note, bool send, bool redraw) {
  PolySequencer* seq = Seq();
  if (seq == nullptr || note < 0 || step < 0 || step > 63 || note > 127) return;
  if (send && note == seq->GetValueNote(view_layer, track, step)) return;
  seq->SetValueNote(view_layer, track, step, note);
  if (redraw) DrawStep(step, true);
  if (send) seq->SendSequencerNote(view_layer, track, step, note);
  emit ValueChanged(note, step);
}

// Only the pointer's row sets the pitch; the note keeps its step. The cell last handled stays in
// mouse_column and mouse_row, so movement within one cell neither sounds nor sends again.
void NoteSurface::DragSurface(int track, int x, int y) {
  PolySequencer* seq = Seq();
  const int col = ColumnAt(x);
  const int row = RowAt(y);
  if (col == mouse_column && row == mouse_row) return;
  mouse_column = col;
  mouse_row = row;
  if (seq == nullptr || row < 0 || row > kHighestEditableRow || current_step < 0 ||
      current_step > 63)
    return;
  int s = current_step;
  // The press may have been on a tied step; the pitch to change is the root's.
  if (seq->IsTie(view_layer, track, s)) s = seq->FindTieRoot(view_layer, track, s);
  if (sequencer_.piano_roll) {
    sequencer_.piano_roll->PlayNoteOn(seq->GetValueNote(view_layer, track, s),
                                      seq->GetValueVel(view_layer, track, s));
  }
  SetNoteValue(track, s, row, true, true);
}

void NoteSurface::PopNoteCreate(int track, int step, int note) {
  if (Seq() == nullptr || step < 0 || step > 63) return;
  carvelle::MenuItem menu;
  menu.AddItem(QStringLiteral("Create note ") + NoteNames::KeyListCol(note) +
                   QStringLiteral(" on Step ") + QString::number(step + 1),
               kMenuTag);
  if (questions_.PopUpMenu(menu, 0) == kMenuTag) NoteCreate(track, step, note);
}

// If the track asked for is taken at this step, tracks 0 to 5 are tried in order, and nothing is
// created when all are full. The unison question is asked only when this search ends above track
// 0.
void NoteSurface::NoteCreate(int track, int step, int note) {
  PolySequencer* seq = Seq();
  if (seq == nullptr || step < 0 || step > 63) return;
  // A step past the end of the sequence holds nothing that plays: the note
  // goes on the track asked for, and the sequence grows to include it.
  const int last = seq->SequencerLen(view_layer, 0);
  const bool extends = step > last;
  auto free = [&](int t) {
    return extends || (!seq->IsNote(view_layer, t, step) && !seq->IsTie(view_layer, t, step));
  };
  int target = track;
  if (!free(track)) {
    target = -1;
    for (int t = 0; t < kTracks && target < 0; ++t) {
      if (free(t)) target = t;
    }
    if (target < 0) return;
    if (target > 0 && edit_.program().IsUnison(view_layer) &&
        !WarningMenu(QStringLiteral("Unison Mode ON - Create anyway?"))) {
      return;
    }
  }
  // Recorded after the last early return and before the length changes, so one undo step covers
  // both the extension and the note.
  edit_.undo_history().AddMParams(carvelle::EditCommand::kCreateNote);
  if (extends) seq->SendSequencerLength(view_layer, step, sequencer_.piano_roll.get());
  seq->NoteXCreate(view_layer, target, step, note);
  SequencerEditorState::SetCurTrack(edit_.display(), selection_, target);
  if (extends) emit Update(view_layer, target);
}

bool NoteSurface::WarningMenu(const QString& text) {
  carvelle::MenuItem menu;
  menu.AddItem(text, 0);
  return questions_.PopUpMenu(menu, 0) == 0;
}

void NoteSurface::PopNoteDelete(int track, int step, int note) {
  if (note < 0 || step < 0 || step > 63) return;
  carvelle::MenuItem menu;
  menu.AddItem(QStringLiteral("Delete note ") + NoteNames::KeyListCol(note) +
                   QStringLiteral(" on Step ") + QString::number(step + 1),
               kMenuTag);
  if (questions_.PopUpMenu(menu, 0) == kMenuTag) NoteDelete(track, step);
}

// The step may be a tied one, so the walk back finds the root, and NoteXDelete is given the step
// where the note starts.
void NoteSurface::NoteDelete(int track, int step) {
  PolySequencer* seq = Seq();
  if (seq == nullptr || step < 0 || step > 63) return;
  while (step > 0 && seq->IsTie(view_layer, track, step)) --step;
  edit_.undo_history().AddMParams(carvelle::EditCommand::kDeleteNote);
  seq->NoteXDelete(view_layer, track, step);
  emit Update(view_layer, track);
}

// For edge_step 4 and note_length 2 the old end is 6. Dragging to 9 ties steps 5 to 9 and sets
// tie_reach_ to 9; going back to 5 leaves 5 tied, unties 6, and gives 7 to 9 the ties they had at
// the press. An x left of the note unties the old tail, so the root step remains.
void NoteSurface::SetTies(int, int x) {
  const PolySequencer* seq = Seq();
  if (seq == nullptr || edge_step < 0) return;
  const int end = ColumnAt(x);
  const int last = seq->SequencerLen(view_layer, 0);
  const int old_end = edge_step + note_length;
  tie_reach_ = std::max(tie_reach_, end);
  const int track = selection_.current_track;
  for (int s = edge_step + 1; s <= std::min(last, tie_reach_); ++s) {
    // Inside the new end: tied. The old tail beyond it: untied. Steps that
    // only this gesture reached get back the tie they had at the press.
    const int tie = s <= end ? 1 : (s <= old_end ? 0 : (ties_at_press_[static_cast<size_t>(s)] ? 1 : 0));
    if (s > 0 && (seq->IsTie(view_layer, track, s) ? 1 : 0) != tie && !tie_changed) {
      // One undo step for the gesture, taken just before its first real change; the press clears
      // tie_changed.
      edit_.undo_history().AddMParams(carvelle::EditCommand::kChangeNoteTie);
      tie_changed = true;
    }
    MakeChangeTie(track, s, tie);
  }
}

void NoteSurface::MakeChangeTie(int track, int step, int tie) {
  const PolySequencer* seq = Seq();
  if (seq == nullptr || step <= 0 || step > seq->SequencerLen(view_layer, 0)) return;
  if ((seq->IsTie(view_layer, track, step) ? 1 : 0) != tie) emit TieHasChanged(track, step, tie);
}

bool NoteSurface::EventMouseDown(int x, int y) {
  drag_kind = 0;
  current_step = ColumnAt(x);
  current_row = RowAt(y);
  const PolySequencer* seq = Seq();
  if (seq == nullptr || current_row < 0 || current_row > kHighestEditableRow || current_step < 0 ||
      current_step > 63)
    return false;
  for (int track = 0; track < kTracks; ++track) {
    // Ends are tested before bodies, because the end area lies inside the bar that FindNoteOnTrack
    // also accepts.
    if (!FindEdgeOfNote(track, x, y)) continue;
    setCursor(Qt::SizeHorCursor);
    if (track != selection_.current_track)
      SequencerEditorState::SetCurTrack(edit_.display(), selection_, track);
    tie_changed = false;
    note_length = sequencer_.piano_roll
                      ? sequencer_.piano_roll->GetNoteLength(view_layer, track, edge_step)
                      : 0;
    tie_reach_ = edge_step + note_length;
    // SetTies needs the ties as they were before the gesture, so they are copied before any drag
    // event.
    for (int s = 0; s < kSteps; ++s)
      ties_at_press_[static_cast<size_t>(s)] = seq->IsTie(view_layer, track, s);
    drag_kind = 5;
    return true;
  }
  if (ActionLocateNoteAndSwitchTrack(x, y)) {
    if (IsContextualClick()) {
      const int track = selection_.current_track;
      PopNoteDelete(track, current_step, FindNoteOnTrack(track, x, y));
      return false;
    }
    // Recorded at the press, not per row, so a drag over several rows is one undo step.
    edit_.undo_history().AddMParams(carvelle::EditCommand::kTransposeNote);
    drag_kind = 3;
    return true;
  }
  if (IsContextualClick()) PopNoteCreate(selection_.current_track, current_step, current_row);
  return false;
}

void NoteSurface::EventMouseDrag(int x, int y) {
  if (drag_kind == 3) {
    DragSurface(selection_.current_track, x, y);
  } else if (drag_kind == 5) {
    SetTies(selection_.current_track, x);
  }
}

void NoteSurface::EventMouseUp(int x, int) {
  if (sequencer_.piano_roll) sequencer_.piano_roll->PlayNoteOff();
  if (drag_kind == 5) SetTies(selection_.current_track, x);
  mouse_column = -1;
  mouse_row = -1;
}

void NoteSurface::EventMouseMove(int x, int y) {
  for (int track = 0; track < kTracks; ++track) {
    int note = 0;
    int root = 0;
    // Uses locals rather than FindEdgeOfNote, so hovering leaves edge_note and edge_step alone.
    if (EdgeOfNote(track, x, y, &note, &root)) {
      setCursor(Qt::SizeHorCursor);
      return;
    }
  }
  emit TextOutput(QString());
  setCursor(Qt::ArrowCursor);
}

bool NoteSurface::EventMouseWheel(int, int, int, int delta_y) {
  emit WheelScroll(delta_y > 0 ? 1 : (delta_y < 0 ? -1 : 0));
  return false;
}
