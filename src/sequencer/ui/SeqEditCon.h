#pragma once

#include <QImage>
#include <QWidget>
#include <array>

class KvoBut;
class LedCheckClassLb;
class QLabel;
class SqS_Hor_Control;
class SqS_Surface_Control;

// The piano-roll editor of one layer, hosted by the poly sequencer window:
// the track buttons, the "Play Notes" switch, the FUNCTIONS button, the
// step ruler and the note surface, over the sequencer windows' tiled
// background. It reads the sequence from the edit buffer whenever it is
// reloaded; every edit goes through the sequencer model.
class SeqEditCon : public QWidget {
 public:
  explicit SeqEditCon(QWidget* parent = nullptr);

  // Takes the layer (for every part of the editor) and reloads the
  // current track from the edit buffer, then shows the editor.
  void Sequencer_SetValue_PS(int layer);
  // Scrolls the note surface so that the layer's highest sounding note has
  // a few rows above it (the argument is not used: Layer_ID is).
  void Center_this(int layer);
  // Lays the editor out over its whole area.
  void ResizeMe();
  // Reloads the view of a track from the edit buffer.
  void Update_Poly(int layer, int track);
  void Update_SeqLength(int layer);
  // Reloads the view for the current track.
  void SetTracks();
  // Lights the current track's button.
  void SetCurTrackButtons();
  // Scrolls the note surface to a first row.
  void ScrollSurf(int row);
  // The FUNCTIONS button: the functions dialog for this layer.
  void SeqFunctions_Changed();
  // The "Play Notes" switch sets the note preview.
  void AutoNOTE_Clicked();

  SqS_Surface_Control* SqS_Surf() const { return surface_; }
  SqS_Hor_Control* SHC() const { return ruler_; }
  KvoBut* SeqFunctions() const { return functions_; }
  KvoBut* TrackButton(int track) const { return tracks_[static_cast<size_t>(track)]; }
  LedCheckClassLb* AutoNOTE() const { return auto_note_; }

  int Layer_ID = 0;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  SqS_Surface_Control* surface_;
  SqS_Hor_Control* ruler_;
  KvoBut* functions_;
  std::array<KvoBut*, 6> tracks_{};
  LedCheckClassLb* auto_note_;
  QLabel* info_;
  QImage background_;
};
