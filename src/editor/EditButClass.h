#pragma once

#include <QImage>
#include <QString>

class QPainter;

// A drawn push button of a group panel with a caption and a command code:
// the "EDIT" button of the sequencer panel and "SEQUENCER A" / "SEQUENCER B"
// of the layer-B display panel. Command 100 opens the sequencer editor of
// layer A, 200 that of layer B. The host marks it down on a press, draws
// it, and runs Action on a release inside it.
class EditButClass {
 public:
  static constexpr int kShowSequencerA = 100;
  static constexpr int kShowSequencerB = 200;

  EditButClass(int left, int top, int width, int height, const QString& caption, int command);

  // The button's picture in its state: the skin, darker while ButDown, and
  // the caption centred.
  QImage Picture() const;
  // Draws the picture at (Left, Top) when `show`; returns `show`.
  bool draw_button(QPainter& g, bool show) const;
  // Bounds included: Left <= x <= Left + Width, Top <= y <= Top + Height.
  bool Contains(int x, int y) const;
  // Contains; a hit also marks the button down.
  bool isMe(int x, int y);
  // Carries out the command (100, 200); other codes do nothing.
  void Action() const;

  int Left = 0, Top = 0, Height = 0, Width = 0;
  bool ButDown = false;
  int CommandX = 0;
  QString Caption;
};
