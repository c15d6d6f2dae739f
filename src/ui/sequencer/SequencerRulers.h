#pragma once

#include <QImage>

#include "model/PolySequencer.h"
#include "ui/widgets/CanvasControl.h"

namespace carvelle {
class PictureBook;
}

// The step ruler above the note surface: the numbers 1..64 from the first
// visible step on, a 25 % shade over the steps after the sequence's last
// step, and the play-position marker that follows the instrument's MIDI
// clock. The numbers are drawn once into step_panel_; a paint copies the
// visible part into BUFF, shades it, adds the marker and shows BUFF.
class StepRuler : public carvelle::CanvasControl {
  Q_OBJECT

 public:
  static constexpr int kStepWidth = 30;
  static constexpr int kHeight = 19;

  // `sequencer` (whose sequence length the ruler shades after) must outlive
  // this.
  explicit StepRuler(EditorMemory::SequencerModel& sequencer, QWidget* parent = nullptr);

  // Scrolls to the first step `position` (clamped) and repaints when
  // `redraw`.
  void SetPosition(int position, bool redraw);
  // Width in whole columns; back to the first step; nothing repainted.
  void ResizeMe(int width);
  // A new last step repaints; the same one nothing.
  void UpdateLength(int last_step);
  // The marker on the left edge of a step's column, fixed in ruler pixels
  // until the next pulse; only the old and new 2 x 20 rectangles repaint.
  void RunnerPulse(int step);
  // Takes the marker away.
  void StopRunner();
  void ShowRunnerAt(int x);
  void RunnerOff(int x);
  int MaxHor() const { return 64 - width() / kStepWidth; }
  // Renders the ruler into BUFF (also done by every paint).
  void PaintBUFF();

  const QImage& Picture() const { return panel_picture; }
  bool RunnerOn() const { return runner_on_; }

  int scroll_left = 0;
  int step_count = 0;
  int view_layer = 0;
  int cursor_x = 0;

 signals:
  void PositionChanged(int position);
  void SetMaxArea(int max_left);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void MakeHeader();
  void SetLeft(int position);

  EditorMemory::SequencerModel& sequencer_;
  QImage step_panel_;
  QImage shade_;
  QImage panel_picture;
  bool runner_on_ = false;
};

// The note column left of the note surface: a key strip and the C labels
// (C0..C10) of the 128 note rows, note 127 on the top row, scrolled by
// whole rows. Its picture is built once, for the 60-pixel column the
// editor gives it.
class NoteColumn : public carvelle::CanvasControl {
  Q_OBJECT

 public:
  static constexpr int kWidth = 60;
  static constexpr int kRowHeight = 10;

  // The key strip is drawn from `pictures`, which must outlive the column.
  explicit NoteColumn(carvelle::PictureBook& pictures, QWidget* parent = nullptr);

  void SetPosition(int track, int top, bool redraw);
  // Size in whole columns and rows; back to the top row; nothing repainted.
  void ResizeVerCnt(int width, int height);
  int MaxVer() const { return 128 - height() / kRowHeight; }

  const QImage& Picture() const { return note_panel_; }

  int scroll_top = 0;

 signals:
  void PositionChanged(int top);
  void SetMaxArea(int max_top);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void MakeList();
  void SetTop(int top);

  carvelle::PictureBook& pictures_;
  QImage note_panel_;
};

// The block in the corner above the note column; a press changes nothing.
class RulerCorner : public carvelle::CanvasControl {
  Q_OBJECT

 public:
  explicit RulerCorner(QWidget* parent = nullptr);

  void SeqSelectPenMode(int mode);

  int draw_mode = 1;

 signals:
  void DrawModeChange(int mode);

 protected:
  void paintEvent(QPaintEvent* event) override;
};
