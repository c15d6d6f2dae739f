/*
 * Keeps an integer that the user changes by dragging a thumb, by the mouse wheel or by the arrow
 * keys. Drags go through DragValue and SetValue, wheel and keys through Increment, and both paths
 * raise ValueChanged. shown_value remembers what was last displayed and filters out repeats;
 * range, set by SetMinMax, converts between pixels and values.
 */
#include "ui/widgets/ValueControl.h"

#include <QPainter>
#include <cmath>

#include "format/SaturatingMath.h"
#include "io/EditorPreferences.h"
#include "ui/widgets/ControlDrawing.h"

ValueControl::ValueControl(carvelle::PictureBook& pictures,
                           const EditorPreferences::Preferences& preferences, QWidget* parent,
                           int index)
    : carvelle::CanvasControl(parent, index), preferences_(preferences), pictures_(pictures) {
  setFocusPolicy(Qt::ClickFocus);  // the arrow keys step it once clicked
}

QSize ValueControl::sizeHint() const {
  const QImage& track = carvelle::ControlPicture(pictures_, "SliderVBlue");
  return track.isNull() ? QSize(24, 130) : track.size();
}

bool ValueControl::StepsWithKeys() const {
  return (control_type >= 1 && control_type <= 4) || (control_type >= 10 && control_type <= 13) ||
         (control_type >= 20 && control_type <= 23);
}

void ValueControl::EventOpen() {
  // No value of 0 or more equals -99, so the first such value given to a painted kind is drawn.
  shown_value = -99;
  current_value = min_value;
  if (IsWheel()) {
    const QImage& track = carvelle::ControlPicture(pictures_, "SliderVBlue");
    // Must precede SetMinMax, which derives range from the height.
    if (!track.isNull()) resize(track.size());
  }
  SetMinMax(min_value, max_value);
}

void ValueControl::SetMinMax(int64_t min, int64_t max) {
  min_value = min;
  max_value = max;
  if (!IsWheel()) return;
  // Value units per pixel of thumb travel, kept in single precision.
  const double travel = height() - carvelle::ControlPicture(pictures_, "ThumbBlue").height();
  // With limits 0 and 127 and 100 pixels of travel, this is 1.27 per pixel. Zero marks a track
  // without travel.
  range = travel > 0
              ? static_cast<float>(static_cast<double>(max_value - min_value) / travel)
              : 0.0f;
  if (control_type == 31) SetValue(64);
}

void ValueControl::SetValue(int64_t value) {
  current_value = value;
  if (value >= 0 && value != shown_value &&
      (control_type == 4 || control_type == 30 || control_type == 31)) {
    shown_value = value;
    RedrawAll(false);
  }
}

// The top of the track is the maximum. With limits 0 and 127 and range 1.27, y = 60 gives d = 50,
// floor(63.5) = 63 and so 64.
int64_t ValueControl::DragValue(int y) const {
  const int64_t d = std::max(y - 10, 0);
  int64_t candidate = max_value + min_value - static_cast<int64_t>(std::floor(
                                      static_cast<double>(d) * range));
  if (candidate > max_value) candidate = max_value;
  if (candidate < min_value) candidate = min_value;
  return candidate;
}

double ValueControl::ThumbTop() const {
  // Range is also 0 when both limits are equal; this avoids dividing by it.
  if (range == 0.0f) return 0.0;
  return static_cast<double>(max_value - current_value) / range;
}

void ValueControl::Increment(int64_t step) {
  const int64_t v = carvelle::SaturatingAdd(current_value, step);
  // A step past a limit is dropped, not shortened: at 126 with a maximum of 127, a step of 5
  // leaves 126.
  if (v < min_value || v > max_value || v == shown_value) return;
  current_value = v;
  emit ValueChanged();
  // Reads current_value again, so a change made by a ValueChanged slot is kept.
  if (StepsWithKeys()) SetValue(current_value);
}

void ValueControl::PaintVertic(QPainter& painter) const {
  if (!IsWheel()) return;
  painter.drawImage(0, 0, carvelle::ControlPicture(pictures_, "SliderVBlue"));
  painter.drawImage(QPointF(4, ThumbTop()), carvelle::ControlPicture(pictures_, "ThumbBlue"));
}

void ValueControl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintVertic(painter);
}

bool ValueControl::EventMouseDown(int, int) { return IsWheel(); }

void ValueControl::EventMouseDrag(int, int y) {
  if (!IsWheel()) return;
  const int64_t candidate = DragValue(y);
  if (candidate == shown_value) return;
  // Set before the signal, so that slots already read the new value.
  SetValue(candidate);
  emit ValueChanged();
}

void ValueControl::EventMouseUp(int x, int y) { emit MouseUp(x, y); }

bool ValueControl::EventMouseWheel(int, int, int, int delta_y) {
  if (IsWheel() || delta_y == 0) return false;
  // The user's wheel direction: 1, -1, or 0 until the user chose.
  const int64_t step = preferences_.preference_values[0];
  if (step == 0) return false;
  // Only the sign of delta_y counts, not its size: with a preference of -1, a negative delta steps
  // by +1.
  Increment(delta_y < 0 ? carvelle::SaturatingNegate(step) : step);
  return false;
}

bool ValueControl::EventKeyDown(int key) {
  if (!StepsWithKeys()) return false;
  if (const int step = ArrowStep(key)) Increment(step);
  return false;
}
