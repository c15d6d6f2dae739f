#pragma once

#include <QImage>
#include <array>

#include "model/PolySequencer.h"
#include "model/Question.h"
#include "model/SequencerEditorState.h"
#include "ui/widgets/CanvasControl.h"

namespace carvelle {
class EditBuffer;
}

class PolySequencer;

// The piano roll of the sequencer editor: 64 steps of 30 pixels by 128
// notes of 10 pixels (note 127 on the top row), shown from the first
// visible step scroll_left and the first visible row scroll_top. The six tracks of the
// layer are composed into surface_picture_ from the edit buffer over the grid note_grid_
// (built once), the step range of the sequencer functions tinted while
// has_selected_steps; painting only copies surface_picture_.
//
// The mouse: a press on a note's right end and a drag set the note's end
// (ties of the following steps); a press on a note and a drag move it to
// the row under the pointer (sounding it while "Play Notes" is on); a
// contextual click offers to delete a note or to create one on an empty
// cell; the wheel scrolls the rows. Rows 121..127 are shown, not edited.
// Every edit records its undo step before it changes a byte and goes
// through the sequencer model, which stores and sends it.
class NoteSurface : public carvelle::CanvasControl {
  Q_OBJECT

 public:
  static constexpr int kStepWidth = 30;
  static constexpr int kRowHeight = 10;
  static constexpr int kHighestEditableRow = 120;
  static constexpr int kMenuTag = 100;

  // `sequencer` (the model edits go through), `selection` (the editor's
  // current track) and `questions` (its menus open through them) must
  // outlive this.
  NoteSurface(EditorMemory::SequencerModel& sequencer, carvelle::EditBuffer& edit,
              SequencerEditorState::EditorSelection& selection,
              const carvelle::Questions& questions, QWidget* parent = nullptr);

  // Scrolls to the first step `left` and the first row `top` (each clamped
  // to its maximum), raises PositionChanged with the values asked for and
  // SetMaxArea, and rebuilds when `redraw`.
  void SetPosition(int track, int left, int top, bool redraw);
  // New size; nothing when either is below 1. Rebuilds.
  void ResizeSurf(int width, int height);
  // Full rebuild of surface_picture_ from the edit buffer, then a repaint request.
  void SetSurface();
  // The grid strip of a step's column into surface_picture_.
  void PaintSurfaceCol(int step);
  // The six tracks' notes of a step into surface_picture_; repaints when `redraw`.
  void PaintNote(int step, bool redraw);
  // Repaints the step and the steps tied after it on the current track.
  void DrawStep(int step, bool redraw);
  void VisibleTracks(const std::array<bool, 6>& flags) { tracks_shown = flags; }
  void Redraw();

  // The step under x (at most 63, no lower limit) and the note under y (at
  // least 0, no upper limit).
  int ColumnAt(int x) const;
  int RowAt(int y) const;
  int MaxHor() const { return 64 - width() / kStepWidth; }
  int MaxVer() const { return 128 - height() / kRowHeight; }
  // A note's colour: the current track from violet (quiet) to red (loud),
  // the others from dark to bright blue.
  QColor TrackColor(int track, int velocity) const;

  // Hit tests, in surface pixels. The note of `track` whose bar covers the
  // point, or -1.
  int FindNoteOnTrack(int track, int x, int y) const;
  // Whether the point lies on the right end of a note of `track` (the last
  // 10 pixels of its last column, within its row); the note and its root
  // step go to *note and *root (-1 when none).
  bool EdgeOfNote(int track, int x, int y, int* note, int* root) const;
  // EdgeOfNote, keeping the result in edge_note and edge_step.
  bool FindEdgeOfNote(int track, int x, int y);
  // The first track 0..5 with a note under the point becomes current.
  bool ActionLocateNoteAndSwitchTrack(int x, int y);

  // Editing (each records its undo step first).
  // Stores a note's pitch; with `send` only on a change, and sent.
  void SetNoteValue(int track, int step, int note, bool send, bool redraw);
  void DragSurface(int track, int x, int y);
  void PopNoteCreate(int track, int step, int note);
  // Creates a note at `step` (0..63) on `track`, or on the first free track;
  // a step past the end of the sequence first extends it to that step, in
  // the same undo step "Create a Note".
  void NoteCreate(int track, int step, int note);
  void PopNoteDelete(int track, int step, int note);
  void NoteDelete(int track, int step);
  // The grabbed note ends at the step under x: the steps after its root up
  // to there are tied, those after it up to the furthest end this gesture
  // reached are untied; later notes keep their ties.
  void SetTies(int track, int x);
  void MakeChangeTie(int track, int step, int tie);
  // A one-item menu asking `text`; true when the item was chosen.
  bool WarningMenu(const QString& text);

  const QImage& Picture() const { return surface_picture_; }

  int view_layer = 0;
  int scroll_left = 0;
  int scroll_top = 0;
  int sequence_length = 0;
  int drag_kind = 0;
  int draw_mode = 1;
  int current_row = 0;
  int current_step = 0;
  int edge_note = 0;
  int edge_step = 0;
  int note_length = 0;
  bool tie_changed = false;
  bool has_selected_steps = false;
  bool initialized = false;
  std::array<bool, 6> tracks_shown{};

 signals:
  void ValueChanged(int note, int step);
  void PositionChanged(int track, int left, int top);
  void SetMaxArea(int max_left, int max_top);
  void DrawModeChange(int mode);
  void WheelScroll(int delta);
  void ChangeCurrentTrack(int track);
  void Update(int layer, int track);
  void TextOutput(const QString& text);
  void TieHasChanged(int track, int step, int tie);

 protected:
  bool EventMouseDown(int x, int y) override;
  void EventMouseDrag(int x, int y) override;
  void EventMouseUp(int x, int y) override;
  void EventMouseMove(int x, int y) override;
  bool EventMouseWheel(int x, int y, int delta_x, int delta_y) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  PolySequencer* Seq() const;
  void MakeSurface();
  void PaintANote(int track, int step);
  void PaintSelected();
  // Walks back from the step under x to the root of the note there,
  // moving x along; false when no note of `track` starts there.
  bool RootUnder(int track, int* x, int* root) const;

  EditorMemory::SequencerModel& sequencer_;
  carvelle::EditBuffer& edit_;
  SequencerEditorState::EditorSelection& selection_;
  const carvelle::Questions& questions_;
  std::array<bool, 151> sharp_rows_{};
  QImage note_grid_;
  QImage surface_picture_;
  int mouse_column = 0;
  int mouse_row = 0;
  // The furthest end step an end drag has tied through.
  int tie_reach_ = 0;
  // The track's ties when the end drag began.
  std::array<bool, 64> ties_at_press_{};
};
