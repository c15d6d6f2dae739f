#pragma once

#include <QWidget>

// The step ruler above the note surface: the step numbers from the first
// visible step on, the steps after the end of the sequence shaded, and the
// play-position marker that follows the instrument's MIDI clock.
class SqS_Hor_Control : public QWidget {
 public:
  static constexpr int kStepWidth = 30;
  static constexpr int kHeight = 19;

  explicit SqS_Hor_Control(QWidget* parent = nullptr);

  void SetPosition(int left);
  void upDateLen(int last_step);
  // Moves the marker to a step; runner_Stop switches it off.
  void runner_Pulse(int step);
  void runner_Stop();

  int Marker() const { return marker_; }
  int pLeft = 0;
  int SeqLen = 63;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int marker_ = -1;
};
