#pragma once

#include <QImage>
#include <array>

#include "model/SequencerEditorState.h"
#include "ui/sequencer/StepStrip.h"
#include "ui/widgets/CanvasControl.h"

namespace carvelle {
class EditBuffer;
}

// The velocity lane of the current track: one bar per step, as high as the
// velocity of the note the step belongs to (a tied step shows its root's),
// drawn so that a held note reads as one bar. A press records the undo step
// "Note Velocity" and sets the pressed note's velocity from the pointer's
// height; the drag goes on editing that note in pen mode 0 (the editor's
// mode), or paints the columns under the pointer in any other mode. Each
// change is stored and sent at once.
class VelocityLane : public StepStrip {
  Q_OBJECT

 public:
  static constexpr int kHeight = 127;

  // `edit` (the edit buffer, whose undo history records a drag) and
  // `selection` (the editor's current track and the lane's selected steps)
  // must outlive this.
  VelocityLane(EditorMemory::SequencerModel& sequencer, carvelle::EditBuffer& edit,
               SequencerEditorState::EditorSelection& selection, QWidget* parent = nullptr);

  // The velocity for a pointer at y: 127 above the lane, 0 below it,
  // 127 - y inside.
  int ValueAt(int y) const;
  void SetPosition(int first);
  // Renders the 64 columns of a track.
  void PaintMe(int track);
  void PaintStep(int track, int step, bool redraw);
  // Shows (send false) or stores and sends (send true, only on a change) a
  // velocity, raises ValueChanged and repaints the note's columns. Nothing
  // for a velocity outside 0..127 or a step outside 0..63.
  void SetVelValue(int track, int step, int velocity, bool send);
  void SeqSelectPenMode(int mode) { draw_mode = mode; }
  // Marks steps from..to in the selection's selected_steps (nothing when
  // from == to) and repaints; UnselectRange clears all marks.
  void SelectRange(int from, int to);
  void UnselectRange();

  int draw_mode = 0;
  int current_step = 0;

 signals:
  void ValueChanged(int track, int step, int velocity);

 protected:
  bool EventMouseDown(int x, int y) override;
  void EventMouseDrag(int x, int y) override;
  void RenderAll() override;

 private:
  int RootOf(int track, int step) const;

  carvelle::EditBuffer& edit_;
  SequencerEditorState::EditorSelection& selection_;
  int mouse_column = 0;
  int mouse_row = 0;
};

// The velocity captions of the current track: a note's velocity in its
// first column. A click inside the sequence raises ValueChanged with the
// clicked note's root step; the host mutes or unmutes it and keeps the
// velocity a mute took away per track and step in muted_velocities.
class VelocityCaptions : public StepStrip {
  Q_OBJECT

 public:
  static constexpr int kHeight = 20;

  // `selection` (the editor's current track) must outlive this.
  VelocityCaptions(EditorMemory::SequencerModel& sequencer,
                   SequencerEditorState::EditorSelection& selection, QWidget* parent = nullptr);

  void SetPosition(int position, int first);
  // Renders the 64 captions of the current track.
  void PaintMe();
  void SetVelCaption(int track, int step, bool redraw);

  // The velocity each track's step had when a caption click muted it; 0 for
  // none.
  std::array<std::array<int, 65>, 6> muted_velocities{};

 signals:
  void ValueChanged(int track, int step);

 protected:
  bool EventMouseDown(int x, int y) override;
  void RenderAll() override { PaintMe(); }

 private:
  SequencerEditorState::EditorSelection& selection_;
};

// The tick scale beside the velocity lane: long ticks every 64 velocity
// steps, medium every 32, short every 16.
class NoteVelCntr : public carvelle::CanvasControl {
 public:
  explicit NoteVelCntr(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};
