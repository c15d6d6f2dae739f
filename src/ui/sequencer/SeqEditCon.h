#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <array>

class KvoBut;
class LedCheckClassLb;
class QLabel;
class NoteVelCntr;
class SQ_ScrollClass;
class Scroll_Timer;
class SqS_CapTie_control;
class SqS_CapVel_Control;
class SqS_Hor_Control;
class SqS_Mode_Control;
class SqS_Surface_Control;
class SqS_Velocity_Control;
class SqS_Ver_Control;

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
class SeqEditCon : public QWidget {
 public:
  explicit SeqEditCon(QWidget* parent = nullptr);
  ~SeqEditCon() override;

  // Places the corner controls, lays out, makes track 0 current (which
  // reaches this editor through its window) and shows all six tracks.
  void Open();
  // Takes the layer (for every part of the editor) and reloads the
  // current track from the edit buffer, then shows the editor.
  void SequencerSetValuePs(int layer);
  // Scrolls so that the layer's highest note has an octave of rows above
  // it (the argument is not used: Layer_ID is).
  void CenterThis(int layer);
  // Lays the editor out over its whole area.
  void ResizeMe();
  // Reloads the view of a track from the edit buffer.
  void UpdatePoly(int layer, int track);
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
  void AutoNOTEClicked();
  // The hidden buttons: the sequencer bytes window, the edit-buffer request.
  void SeqDebChanged();
  void SeqDebRChanged();
  // The timers' ticks: nothing, and clearing the info line.
  void TimerCntAction() {}
  void Timer2Action();

  // The children's reports.
  void SqSSurfPositionChanged(int track, int left, int top);
  void SqSSurfSetMaxArea(int max_left, int max_top);
  void SqSSurfWheelScroll(int delta);
  void SqSVelValueChanged(int track, int step);
  void SqSCapVValueChanged(int track, int step);
  void SqSCapTHasChanged(int track, int step);
  void ScrLenChanged();

  SqS_Surface_Control* SqSSurf() const { return surface_; }
  SqS_Hor_Control* SHC() const { return ruler_; }
  SqS_Ver_Control* SVC() const { return column_; }
  SqS_Mode_Control* SMC() const { return mode_; }
  SqS_Velocity_Control* SqSVel() const { return velocity_; }
  SqS_CapVel_Control* SqSCapV() const { return velocity_captions_; }
  SqS_CapTie_control* SqSCapT() const { return ties_; }
  NoteVelCntr* NVC() const { return scale_; }
  SQ_ScrollClass* ScrLen() const { return length_; }
  SQ_ScrollClass* SliderT() const { return slider_t_; }
  SQ_ScrollClass* SliderL() const { return slider_l_; }
  Scroll_Timer& ScrollTm() const { return *scroll_timer_; }
  KvoBut* SeqFunctions() const { return functions_; }
  KvoBut* TrackButton(int track) const { return tracks_[static_cast<size_t>(track)]; }
  KvoBut* SeqDeb() const { return debug_; }
  KvoBut* SeqDebR() const { return request_; }
  LedCheckClassLb* AutoNOTE() const { return auto_note_; }
  QLabel* InfoText() const { return info_; }
  QTimer& TimerCnt() { return timer_cnt_; }
  QTimer& Timer2() { return timer2_; }

  int Layer_ID = 0;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void InitBuff();
  QLabel* MakeLabel(const QString& text, QRgb colour, int pixel_size, QRect bounds);

  SqS_Surface_Control* surface_;
  SqS_Velocity_Control* velocity_;
  SqS_CapVel_Control* velocity_captions_;
  NoteVelCntr* scale_;
  QLabel* vel_label_;
  SQ_ScrollClass* length_;
  SqS_Ver_Control* column_;
  SqS_Hor_Control* ruler_;
  SqS_Mode_Control* mode_;
  QLabel* tie_label_;
  SqS_CapTie_control* ties_;
  KvoBut* functions_;
  std::array<KvoBut*, 6> tracks_{};
  QLabel* track_label_;
  QLabel* info_;
  SQ_ScrollClass* slider_t_;
  SQ_ScrollClass* slider_l_;
  Scroll_Timer* scroll_timer_;
  LedCheckClassLb* auto_note_;
  KvoBut* debug_;
  KvoBut* request_;
  QTimer timer_cnt_;
  QTimer timer2_;
  QImage BUFF;
  int gwidth = 0;
  int gHeight = 0;
};
