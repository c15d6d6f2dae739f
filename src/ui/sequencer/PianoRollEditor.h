#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <array>

#include "midi/MidiState.h"
#include "model/Command.h"
#include "model/PolySequencer.h"
#include "model/Question.h"
#include "model/SequencerEditorState.h"

namespace carvelle {
class EditBuffer;
class PictureBook;
}

class CommandButton;
class LabelledLedCheck;
class QLabel;
class NoteVelCntr;
class SequencerScrollBar;
class ScrollRepeatTimer;
class TieCaptions;
class VelocityCaptions;
class StepRuler;
class RulerCorner;
class NoteSurface;
class VelocityLane;
class NoteColumn;

// The piano-roll editor of one layer, hosted by the poly sequencer window:
// the note surface with its step ruler and note column, the velocity lane
// with its captions and scale, the tie row, the sequence-length bar, the
// two scroll bars, the track buttons, the "Play Notes" switch and the
// FUNCTIONS button, over the sequencer windows' tiled background.
//
// The children report through their signals; the handlers here pass each
// report on to the other children and to the sequencer model. The editor
// itself changes no sequencer byte: the children's edits record their undo
// steps and go through the model, which stores and sends them.
class PianoRollEditor : public QWidget {
 public:
  // The editor and its controls paint from `pictures`, which must outlive
  // this; `midi` carries the edit-buffer request of the sequencer debug
  // button; `sequencer`, the sequencer model the editor and its views edit
  // through, and `selection`, the current track and velocity-lane selection
  // they share, must outlive this, as must `questions`, which the note menus
  // open through, and `commands`, on which DEBUG asks for the byte list.
  PianoRollEditor(carvelle::PictureBook& pictures, carvelle::MidiState& midi,
                  EditorMemory::SequencerModel& sequencer, carvelle::EditBuffer& edit,
                  SequencerEditorState::EditorSelection& selection,
                  const carvelle::Questions& questions, carvelle::Commands& commands,
                  QWidget* parent = nullptr);
  ~PianoRollEditor() override;

  // Places the corner controls, lays out, makes track 0 current (which
  // reaches this editor through its window) and shows all six tracks.
  void Open();
  // Takes the layer (for every part of the editor) and reloads the
  // current track from the edit buffer, then shows the editor.
  void SequencerSetValuePs(int layer);
  // Scrolls so that the layer's highest note has an octave of rows above
  // it (the argument is not used: view_layer is).
  void CenterThis(int layer);
  // Lays the editor out over its whole area.
  void ResizeMe();
  // Reloads the view of a track from the edit buffer.
  void UpdatePoly(int layer, int track);
  // The length bar's caption: the length as the model holds it, as the
  // voice page shows it ("0" while step 0 lies outside the sequence; the
  // bar cannot go below 1), or the bar's own position without a model.
  void ShowLength();
  void UpdateSeqLength(int layer);
  // Redraws one step and the steps tied after it (nothing for a tied step).
  void UpdateSeqStep(int layer, int track, int step);
  // Reloads the view for the current track.
  void SetTracks();
  // Lights the current track's button.
  void SetCurTrackButtons();
  // Scrolls the note surface and the note column to a first row.
  void ScrollSurf(int row);
  // The FUNCTIONS button: the functions dialog for this layer.
  void SeqFunctionsChanged();
  // The "Play Notes" switch sets the note preview.
  void PlayNotesClicked();
  // The hidden buttons: the sequencer bytes window, the edit-buffer request.
  void OpenSequencerBytes();
  void RequestClicked();
  // The timers' ticks: nothing at start-up, and clearing the info line.
  void StartupTimerAction() {}
  void InfoClearTimerAction();

  // The children's reports.
  void SqSSurfPositionChanged(int track, int left, int top);
  void SqSSurfSetMaxArea(int max_left, int max_top);
  void SqSSurfWheelScroll(int delta);
  void SqSVelValueChanged(int track, int step);
  void SqSCapVValueChanged(int track, int step);
  void SqSCapTHasChanged(int track, int step);
  void ScrLenChanged();

  NoteSurface* SqSSurf() const { return surface_; }
  StepRuler* StepRulerView() const { return ruler_; }
  NoteColumn* NoteColumnView() const { return column_; }
  RulerCorner* RulerCornerView() const { return mode_; }
  VelocityLane* SqSVel() const { return velocity_; }
  VelocityCaptions* SqSCapV() const { return velocity_captions_; }
  TieCaptions* SqSCapT() const { return ties_; }
  NoteVelCntr* VelocityScale() const { return scale_; }
  SequencerScrollBar* ScrLen() const { return length_; }
  SequencerScrollBar* SliderT() const { return slider_t_; }
  SequencerScrollBar* SliderL() const { return slider_l_; }
  ScrollRepeatTimer& ScrollTimer() const { return *scroll_timer_; }
  CommandButton* SeqFunctions() const { return functions_; }
  CommandButton* TrackButton(int track) const { return tracks_[static_cast<size_t>(track)]; }
  CommandButton* DebugButton() const { return debug_; }
  CommandButton* RequestButton() const { return request_; }
  LabelledLedCheck* AutoNOTE() const { return auto_note_; }
  QLabel* InfoText() const { return info_; }
  QTimer& StartupTimer() { return startup_timer_; }
  QTimer& InfoClearTimer() { return info_clear_timer_; }

  int view_layer = 0;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void InitBuff();
  QLabel* MakeLabel(const QString& text, QRgb colour, int pixel_size, QRect bounds);

  NoteSurface* surface_;
  VelocityLane* velocity_;
  VelocityCaptions* velocity_captions_;
  NoteVelCntr* scale_;
  QLabel* vel_label_;
  SequencerScrollBar* length_;
  NoteColumn* column_;
  StepRuler* ruler_;
  RulerCorner* mode_;
  QLabel* tie_label_;
  TieCaptions* ties_;
  CommandButton* functions_;
  std::array<CommandButton*, 6> tracks_{};
  QLabel* track_label_;
  QLabel* info_;
  SequencerScrollBar* slider_t_;
  SequencerScrollBar* slider_l_;
  ScrollRepeatTimer* scroll_timer_;
  LabelledLedCheck* auto_note_;
  CommandButton* debug_;
  CommandButton* request_;
  QTimer startup_timer_;
  QTimer info_clear_timer_;
  QImage picture;
  int gwidth = 0;
  int grid_height = 0;
  carvelle::PictureBook& pictures_;
  carvelle::MidiState& midi_;
  EditorMemory::SequencerModel& sequencer_;
  carvelle::EditBuffer& edit_;
  SequencerEditorState::EditorSelection& selection_;
  carvelle::Commands& commands_;  // DEBUG asks for the byte list
};
