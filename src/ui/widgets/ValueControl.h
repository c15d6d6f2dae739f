#pragma once

#include <cstdint>

#include <QString>

#include "ui/widgets/CanvasControl.h"

class QPainter;

// A control holding one integer between Min and Max. Kind 30 (modulation
// wheel) and kind 31 (pitch wheel, resting at 64) are drawn as a vertical
// track with a thumb and dragged; kinds 1-4, 10-13 and 20-23 step with the
// arrow keys and every kind but 30 and 31 with the mouse wheel. A user step
// raises ValueChanged; SetValue positions the control silently.
class ValueControl : public carvelle::CanvasControl {
  Q_OBJECT

 public:
  explicit ValueControl(QWidget* parent = nullptr, int index = -1);

  // Stores the range; kinds 30 and 31 compute Range, kind 31 then rests
  // at 64.
  void SetMinMax(int64_t min, int64_t max);
  void PaintSlider() {}
  // Steps the value by `step` when the result stays in Min..Max and differs
  // from the value last shown; raises ValueChanged.
  void Increment(int64_t step);
  // Sets Value without clamping; repaints kinds 4, 30 and 31 when a value
  // of 0 or more differs from the one last shown. Raises nothing.
  void SetValue(int64_t value);
  void PaintKnob() {}
  void PaintVertic(QPainter& painter) const;

  // The value a drag to `y` gives (kinds 30 and 31), limited to Min..Max.
  int64_t DragValue(int y) const;
  // The top of the thumb for the current value.
  double ThumbTop() const;

  QSize sizeHint() const override;

  int64_t Value = 0;
  int64_t Min = 0;
  int64_t Max = 0;
  QString Caption;
  int64_t mValue = -99;
  float Range = 0.0f;
  int64_t ValueLabWidth = 0;
  QString ValueLabel;
  int64_t Param = 0;
  int64_t CntType = 0;
  int64_t ValueLabIndex = 0;
  int64_t Offset = 0;

 signals:
  void ValueChanged();
  // The mouse was released after a tracked press (kinds 30 and 31).
  void MouseUp(int x, int y);

 protected:
  void EventOpen() override;
  bool EventMouseDown(int x, int y) override;
  void EventMouseDrag(int x, int y) override;
  void EventMouseUp(int x, int y) override;
  bool EventMouseWheel(int x, int y, int delta_x, int delta_y) override;
  bool EventKeyDown(int key) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool IsWheel() const { return CntType == 30 || CntType == 31; }
  bool StepsWithKeys() const;
};
