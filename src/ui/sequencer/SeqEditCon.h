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
  void Sequencer_SetValue_PS(int layer);
  // Scrolls so that the layer's highest note has an octave of rows above
  // it (the argument is not used: Layer_ID is).
  void Center_this(int layer);
  // Lays the editor out over its whole area.
  void ResizeMe();
  // Reloads the view of a track from the edit buffer.
  void Update_Poly(int layer, int track);
  void Update_SeqLength(int layer);
  // Redraws one step and the steps tied after it (nothing for a tied step).
  void Update_Seq_Step(int layer, int track, int step);
  // Reloads the view for the current track.
  void SetTracks();
  // Lights the current track's button.
  void SetCurTrackButtons();
  // Scrolls the note surface and the note column to a first row.
  void ScrollSurf(int row);
  // The FUNCTIONS button: the functions dialog for this layer.
  void SeqFunctions_Changed();
  // The "Play Notes" switch sets the note preview.
  void AutoNOTE_Clicked();
  // The hidden buttons: the sequencer bytes window, the edit-buffer request.
  void SeqDeb_Changed();
  void SeqDeb_R_Changed();
  // The timers' ticks: nothing, and clearing the info line.
  void TimerCnt_Action() {}
  void Timer2_Action();

  // The children's reports.
  void SqS_Surf_PositionChanged(int track, int left, int top);
  void SqS_Surf_SetMaxArea(int max_left, int max_top);
  void SqS_Surf_WheelScroll(int delta);
  void SqS_Vel_ValueChanged(int track, int step);
  void SqS_CapV_ValueChanged(int track, int step);
  void SqS_CapT_hasChanged(int track, int step);
  void Scr_Len_Changed();

  SqS_Surface_Control* SqS_Surf() const { return surface_; }
  SqS_Hor_Control* SHC() const { return ruler_; }
  SqS_Ver_Control* SVC() const { return column_; }
  SqS_Mode_Control* SMC() const { return mode_; }
  SqS_Velocity_Control* SqS_Vel() const { return velocity_; }
  SqS_CapVel_Control* SqS_CapV() const { return velocity_captions_; }
  SqS_CapTie_control* SqS_CapT() const { return ties_; }
  NoteVelCntr* NVC() const { return scale_; }
  SQ_ScrollClass* Scr_Len() const { return length_; }
  SQ_ScrollClass* Slider_T() const { return slider_t_; }
  SQ_ScrollClass* Slider_L() const { return slider_l_; }
  Scroll_Timer& Scroll_Tm() const { return *scroll_timer_; }
  KvoBut* SeqFunctions() const { return functions_; }
  KvoBut* TrackButton(int track) const { return tracks_[static_cast<size_t>(track)]; }
  KvoBut* SeqDeb() const { return debug_; }
  KvoBut* SeqDeb_R() const { return request_; }
  LedCheckClassLb* AutoNOTE() const { return auto_note_; }
  QLabel* InfoText() const { return info_; }
  QTimer& TimerCnt() { return timer_cnt_; }
  QTimer& Timer2() { return timer2_; }

  int Layer_ID = 0;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void init_BUFF();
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
