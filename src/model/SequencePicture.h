#pragma once

#include <QImage>
#include <array>

class PianoRollModel;
class QPainter;

// One cell of a drawing surface: one step of one track of one layer, as
// last read from the edit buffer.
class StepCell {
 public:
  void Initialize(int layer, int track, int step);
  // Reads the cell: a note starts here when the step lies inside the
  // sequence, is no tie and has a velocity; tied_width counts the tied steps
  // after it.
  void SetNote(PianoRollModel& model);
  // The note's bar, 6 pixels a step and 5 a note, when ON.
  void DrawBar(QPainter& g, const PianoRollModel& model);

  int velocity = 0;
  int note_value = 0;
  bool on = false;
  int tied_width = 0;

 private:
  int layer_ = 0;
  int track_ = 0;
  int step_ = 0;
};

// The picture of one layer's whole poly sequence, 64 steps by 128 notes at
// 6 x 5 pixels a cell (384 x 640; note 127 on the top row), rebuilt from
// the edit buffer each time it is painted. The sequencer panels paint a
// 378 x 250 window of it as their miniature.
class SequencePicture {
 public:
  static constexpr int kStepWidth = 6;
  static constexpr int kNoteHeight = 5;
  static constexpr int kWidth = 64 * kStepWidth;
  static constexpr int kHeight = 128 * kNoteHeight;
  static constexpr int kViewHeight = 250;
  static_assert(kWidth == 384 && kHeight == 640);

  SequencePicture(PianoRollModel& model, int layer);
  SequencePicture(const SequencePicture&) = delete;
  SequencePicture& operator=(const SequencePicture&) = delete;

  // Reads the cells of steps 0..last and answers the highest sounding
  // note among them, at least 1.
  int CenterIt(int last);
  void SetNotes(int last);
  // Redraws surface_ from the edit buffer (made here the first time).
  void Render();
  // RENDER, then draws a max_width x 250 window of the surface at
  // (left, top), its first row chosen so that the highest note has six
  // empty rows above it (at most row 78, notes 49..0), and a black frame
  // around it. The last two arguments are not used.
  void PaintSequencer(QPainter& g, int left, int top, int unused1, int unused2);

  const QImage& Picture() const { return surface_; }  // null until the first RENDER

  int max_width = 378;  // 63 steps: step 63 stays outside the view
  int top_note = 1;

 private:
  StepCell& Cell(int track, int step) { return cells_[track][step]; }

  PianoRollModel& model_;
  int layer_ = 0;
  QImage surface_;
  // What surface_ is drawn over (the rows and bars) and what covers the steps
  // past the sequence's end: drawn by the first RENDER.
  QImage ground_;
  QImage shade_;
  std::array<std::array<StepCell, 64>, 6> cells_;
};
