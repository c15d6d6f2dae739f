#pragma once

#include <QString>
#include <cstdint>

#include "io/EditorPreferences.h"
#include "ui/widgets/CanvasControl.h"

namespace carvelle {
class PictureBook;
}

class QPainter;

// A control holding one integer between Min and Max. Kind 30 (modulation
// wheel) and kind 31 (pitch wheel, resting at 64) are drawn as a vertical
// track with a thumb and dragged; kinds 1-4, 10-13 and 20-23 step with the
// arrow keys and every kind but 30 and 31 with the mouse wheel. A user step
// raises ValueChanged; SetValue positions the control silently.
class ValueControl : public carvelle::CanvasControl {
  Q_OBJECT

 public:
  // The wheel steps by the wheel option of `preferences`, read at every
  // notch.
  ValueControl(carvelle::PictureBook& pictures, const EditorPreferences::Preferences& preferences,
               QWidget* parent = nullptr, int index = -1);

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

  int64_t current_value = 0;
  int64_t min_value = 0;
  int64_t max_value = 0;
  QString caption_text;
  int64_t shown_value = -99;
  float range = 0.0f;
  int64_t value_label_width = 0;
  QString value_label;
  int64_t value_text_kind = 0;
  int64_t control_type = 0;
  int64_t value_label_index = 0;
  int64_t value_offset = 0;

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
  bool IsWheel() const { return control_type == 30 || control_type == 31; }
  bool StepsWithKeys() const;

  const EditorPreferences::Preferences& preferences_;

 private:
  carvelle::PictureBook& pictures_;
};
