#include "ui/widgets/ValueControl.h"

#include <QPainter>
#include <cmath>

#include "format/SaturatingMath.h"
#include "io/EditorPreferences.h"
#include "services/LayerState.h"
#include "ui/widgets/ControlDrawing.h"

ValueControl::ValueControl(QWidget* parent, int index)
    : carvelle::CanvasControl(parent, index) {
  setFocusPolicy(Qt::ClickFocus);  // the arrow keys step it once clicked
}

QSize ValueControl::sizeHint() const {
  const QImage& track = carvelle::ControlPicture("SliderVBlue");
  return track.isNull() ? QSize(24, 130) : track.size();
}

bool ValueControl::StepsWithKeys() const {
  return (CntType >= 1 && CntType <= 4) || (CntType >= 10 && CntType <= 13) ||
         (CntType >= 20 && CntType <= 23);
}

void ValueControl::EventOpen() {
  mValue = -99;
  Value = Min;
  if (IsWheel()) {
    const QImage& track = carvelle::ControlPicture("SliderVBlue");
    if (!track.isNull()) resize(track.size());
  }
  SetMinMax(Min, Max);
}

void ValueControl::SetMinMax(int64_t min, int64_t max) {
  Min = min;
  Max = max;
  if (!IsWheel()) return;
  // Value units per pixel of thumb travel, kept in single precision.
  const double travel =
      height() - carvelle::ControlPicture("ThumbBlue").height();
  Range = travel > 0
              ? static_cast<float>(static_cast<double>(Max - Min) / travel)
              : 0.0f;
  if (CntType == 31) SetValue(64);
}

void ValueControl::SetValue(int64_t value) {
  Value = value;
  if (value >= 0 && value != mValue &&
      (CntType == 4 || CntType == 30 || CntType == 31)) {
    mValue = value;
    reDraw(false);
  }
}

int64_t ValueControl::DragValue(int y) const {
  const int64_t d = std::max(y - 10, 0);
  int64_t candidate = Max + Min - static_cast<int64_t>(std::floor(
                                      static_cast<double>(d) * Range));
  if (candidate > Max) candidate = Max;
  if (candidate < Min) candidate = Min;
  return candidate;
}

double ValueControl::ThumbTop() const {
  if (Range == 0.0f) return 0.0;
  return static_cast<double>(Max - Value) / Range;
}

void ValueControl::Increment(int64_t step) {
  const int64_t v = carvelle::SaturatingAdd(Value, step);
  if (v < Min || v > Max || v == mValue) return;
  Value = v;
  emit ValueChanged();
  if (StepsWithKeys()) SetValue(Value);
}

void ValueControl::PaintVertic(QPainter& painter) const {
  if (!IsWheel()) return;
  painter.drawImage(0, 0, carvelle::ControlPicture("SliderVBlue"));
  painter.drawImage(QPointF(4, ThumbTop()),
                    carvelle::ControlPicture("ThumbBlue"));
}

void ValueControl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintVertic(painter);
}

bool ValueControl::EventMouseDown(int, int) { return IsWheel(); }

void ValueControl::EventMouseDrag(int, int y) {
  if (!IsWheel()) return;
  const int64_t candidate = DragValue(y);
  if (candidate == mValue) return;
  SetValue(candidate);
  emit ValueChanged();
}

void ValueControl::EventMouseUp(int x, int y) { emit MouseUp(x, y); }

bool ValueControl::EventMouseWheel(int, int, int, int delta_y) {
  if (IsWheel() || delta_y == 0) return false;
  // The user's wheel direction: 1, -1, or 0 until the user chose.
  const int64_t step = carvelle::CurrentIo().preferences.preference_values[0];
  if (step == 0) return false;
  Increment(delta_y < 0 ? carvelle::SaturatingNegate(step) : step);
  return false;
}

bool ValueControl::EventKeyDown(int key) {
  if (!StepsWithKeys()) return false;
  if (const int step = ArrowStep(key)) Increment(step);
  return false;
}
