#pragma once

#include <array>

#include "model/SequencerEditorState.h"
#include "ui/sequencer/StepStrip.h"

namespace carvelle {
class EditBuffer;
}

// The tie row under the note surface: for each step of the current track
// "ON" (tied to the step before), "." (a note), "--" (an empty step inside
// the sequence) or a plain column after the sequence's last step. A click
// records the undo step "Note Tie" and flips the tie of the step under it
// (never step 0, nothing after the last step), storing and sending the
// note byte.
class TieCaptions : public StepStrip {
  Q_OBJECT

 public:
  static constexpr int kHeight = 20;

  // `selection` (the editor's current track) must outlive this.
  TieCaptions(EditorMemory::SequencerModel& sequencer, carvelle::EditBuffer& edit,
              SequencerEditorState::EditorSelection& selection, QWidget* parent = nullptr);

  // Scrolls to the first step `first` and repaints all columns.
  void SetPosition(int position, int first);
  // Renders the 64 columns of the current track.
  void PaintMe(int ignored);
  void SetTieCaption(int track, int step, bool redraw);
  // Stores a tie (tie 0 or 1, step 0..63): stored and sent with `send`,
  // stored only without; then redraws the column.
  void SetTieValue(int track, int step, int tie, bool send);
  void SetAllTieValues(int track, bool send);
  // The click's action: flips the tie and raises HasChanged.
  void ChangeTie(int track, int step);
  // Sets a tie for the note surface; raises HasChanged.
  void MakeChangeTie(int track, int step, int tie);

 signals:
  void HasChanged(int track, int step);

 protected:
  bool EventMouseDown(int x, int y) override;
  void RenderAll() override { PaintMe(0); }

 private:
  carvelle::EditBuffer& edit_;
  SequencerEditorState::EditorSelection& selection_;
};
