#pragma once

#include <QImage>
#include <QWidget>
#include <array>

// The piano roll of the sequencer editor: 64 steps of 30 pixels by 128
// notes of 10 pixels (note 127 on the top row), shown from the first
// visible step pLeft and the first visible row pTop. The six tracks of the
// layer are composed into BSURF from the edit buffer, the step range of the
// sequencer functions tinted while HasStepsSelected; painting only copies
// BSURF. Mouse editing is added with the rest of the editor.
class SqS_Surface_Control : public QWidget {
 public:
  static constexpr int kStepWidth = 30;
  static constexpr int kRowHeight = 10;

  explicit SqS_Surface_Control(QWidget* parent = nullptr);

  // Scrolls to the first step `left` and the first row `top` (each clamped
  // to its maximum) and rebuilds when `redraw`.
  void SetPosition(int track, int left, int top, bool redraw);
  // New size; nothing when either is below 1. Rebuilds.
  void ResizeSurf(int width, int height);
  // Full rebuild of BSURF from the edit buffer, then a repaint request.
  void SET_SURFACE();
  // The grid strip of a step's column into BSURF.
  void PaintSurface_Col(int step);
  // The six tracks' notes of a step into BSURF; repaints when `redraw`.
  void PAINT_NOTE(int step, bool redraw);
  void D_R_A_W();

  // The step under x (at most 63) and the note under y (at least 0).
  int getCol(int x) const;
  int getRow(int y) const;
  int Max_HOR() const { return 64 - width() / kStepWidth; }
  int Max_VER() const { return 128 - height() / kRowHeight; }
  // A note's colour: the current track from violet (quiet) to red (loud),
  // the others from dark to bright blue.
  static QColor Track_Color(int track, int velocity);

  const QImage& Picture() const { return BSURF; }

  int Layer_ID = 0;
  int pLeft = 0;
  int pTop = 0;
  int SeqLen = 0;
  bool HasStepsSelected = false;
  bool Initialized = false;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Make_Surface();
  void PAINT_A_NOTE(int track, int step);
  void Paint_Selected();

  std::array<bool, 128> Sharp{};
  QImage PAP;
  QImage BSURF;
};
