/*
 * Turns presses, drags and wheel turns into changes of one integer value and shows it as a thumb
 * on a track. A change goes through SetPosition, which stores the clamped value, signals it if
 * asked and rebuilds the whole bar into a picture that paintEvent merely copies. Drawing and hit
 * testing use the same scale, so the thumb is grabbed where it is seen. A pressed arrow is
 * announced by signal, and a separate timer object can repeat its step until stopped.
 */
#include "ui/sequencer/SequencerScrollBar.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "pictures/PictureBook.h"

namespace {

constexpr QRgb kTrack = 0xFF808080;
constexpr QRgb kTrackFrame = 0xFF383838;
constexpr QRgb kCaptionBox = 0xFF575757;

}  // namespace

SequencerScrollBar::SequencerScrollBar(carvelle::PictureBook& pictures, int orient, QWidget* parent)
    : CanvasControl(parent), orientation_kind(orient), pictures_(pictures) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  if (orientation_kind != 0) {
    resize(100, kThick);
  } else {
    resize(kThick, 100);
  }
  PaintMe();
}

// The 96 pixels are two arrows of 18 and the thumb of 60, which leaves the distance the thumb can
// travel. A shorter bar gives a negative scale, which EventMouseDrag answers with value 0.
float SequencerScrollBar::Scale() const {
  if (max_value <= 0) return 0.0f;
  return static_cast<float>(static_cast<double>(Length() - 96) / max_value);
}

// At length 396 and max_value 100 the scale is 3, so value 50 puts the thumb at 168.
int SequencerScrollBar::CalculateTop() const {
  if (max_value <= 0) return 0;
  return static_cast<int>(current_value * static_cast<double>(Scale()) + 18);
}

void SequencerScrollBar::SetPosition(int value, bool notify) {
  if (value == current_value) return;
  const int clamped = std::clamp(value, 0, std::max(0, max_value));
  // Compared again because a request past the end clamps to the value already held: at 63 of 63,
  // asking for 64 must not signal a change.
  if (clamped == current_value) return;
  current_value = clamped;
  if (notify) emit Changed();
  PaintMe();
}

void SequencerScrollBar::SetCaption(const QString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  PaintMe();
}

void SequencerScrollBar::Increase(int step) {
  SetPosition(std::clamp(current_value + step, 0, std::max(0, max_value)), true);
}

void SequencerScrollBar::SetSize(int length) {
  if (length == Length()) return;
  if (orientation_kind != 0) {
    resize(length, height());
  } else {
    resize(width(), length);
  }
}

void SequencerScrollBar::resizeEvent(QResizeEvent*) { PaintMe(); }

QImage SequencerScrollBar::HorizontalPicture() {
  const int t = std::max(1, width() - 36);
  QImage track(t, kThick, QImage::Format_ARGB32_Premultiplied);
  track.fill(QColor::fromRgb(kTrack));
  QPainter g(&track);
  g.setPen(QColor::fromRgb(kTrackFrame));
  g.drawRect(0, 0, t - 1, kThick - 1);
  // Matches the rounding of Scale(), as t - 60 equals the width less 96. The arrow's 18 pixels are
  // not added here because PaintMe places the whole track after the arrow.
  const int d =
      max_value > 0
          ? static_cast<int>(current_value * static_cast<double>(static_cast<float>(
                                                 static_cast<double>(t - 60) / max_value)))
          : 0;
  g.drawImage(d, 0, pictures_.ScrollSlvH());
  const QString& caption = caption_;
  if (!caption.isEmpty()) {
    g.fillRect(d + 15, 2, 30, 11, QColor::fromRgb(kCaptionBox));
    QFont font = g.font();
    font.setPixelSize(11);
    font.setBold(true);
    g.setFont(font);
    g.setPen(Qt::white);
    const int text_width = QFontMetrics(font).horizontalAdvance(caption);
    g.drawText(d + (60 - text_width) / 2, 12, caption);
  }
  return track;
}

QImage SequencerScrollBar::VerticalPicture() const {
  const int t = std::max(1, height() - 36);
  QImage track(kThick, t, QImage::Format_ARGB32_Premultiplied);
  track.fill(QColor::fromRgb(kTrack));
  QPainter g(&track);
  const int d = max_value > 0 ? static_cast<int>(current_value * static_cast<double>(Scale())) : 0;
  g.drawImage(0, d, pictures_.ScrollSlvV());
  return track;
}

void SequencerScrollBar::PaintMe() {
  picture_ =
      QImage(std::max(1, width()), std::max(1, height()), QImage::Format_ARGB32_Premultiplied);
  picture_.fill(Qt::black);
  QPainter g(&picture_);
  if (orientation_kind != 0) {
    // The pressed flag, 0 or 1, selects which 18-pixel part of the arrow picture is copied.
    g.drawImage(QPoint(0, 0), pictures_.ScrollSlvHl(),
                QRect(decrease_pressed_ * kArrow, 0, kArrow, kArrow));
    g.drawImage(QPoint(width() - kArrow, 0), pictures_.ScrollSlvHr(),
                QRect(increase_pressed_ * kArrow, 0, kArrow, kArrow));
    g.drawImage(kArrow, 0, HorizontalPicture());
  } else {
    g.drawImage(QPoint(0, 0), pictures_.ScrollSlvVt(),
                QRect(decrease_pressed_ * kArrow, 0, kArrow, kArrow));
    g.drawImage(QPoint(0, height() - kArrow), pictures_.ScrollSlvVb(),
                QRect(increase_pressed_ * kArrow, 0, kArrow, kArrow));
    g.drawImage(0, kArrow, VerticalPicture());
  }
  RedrawAll(false);
}

void SequencerScrollBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, picture_);
}

bool SequencerScrollBar::EventMouseDown(int x, int y) {
  dragging = false;
  decrease_pressed_ = 0;
  increase_pressed_ = 0;
  if (IsContextualClick()) {
    emit PopUp(x, y);
    return false;
  }
  emit OnMouseDown();
  const int c = CalculateTop();
  const int p = orientation_kind != 0 ? x : y;
  if (p < kArrow) {
    decrease_pressed_ = 1;
    emit ArrowStart(-1);
    // Painted before the step, because Increase draws nothing when the value is already at its end
    // and the pressed arrow would not show.
    PaintMe();
    Increase(-1);
    return true;
  }
  if (p > Length() - kArrow) {
    increase_pressed_ = 1;
    emit ArrowStart(+1);
    PaintMe();
    Increase(+1);
    return true;
  }
  if (p < c) {
    Increase(-large_change);
    return false;
  }
  if (p <= c + kThumb) {
    dragging = true;
    return true;
  }
  Increase(+large_change);
  return false;
}

void SequencerScrollBar::EventMouseDrag(int x, int y) {
  if (!dragging) return;
  const float scale = Scale();
  if (scale <= 0.0f) {
    SetPosition(0, true);
    return;
  }
  const int p = orientation_kind != 0 ? x : y;
  // Subtracting half the thumb and the arrow centres the thumb under the pointer. With scale 3, a
  // pointer at 198 gives (198 - 48) / 3 = 50; SetPosition clamps results outside the range.
  const float quotient = static_cast<float>(p - 30 - 18) / scale;
  SetPosition(static_cast<int>(quotient), true);
}

void SequencerScrollBar::EventMouseUp(int, int) {
  if (dragging) return;
  emit OnMouseUp();
  decrease_pressed_ = 0;
  increase_pressed_ = 0;
  // Sent without checking that an arrow was down, so a listener must accept it when nothing
  // repeats, as ScrollRepeatTimer::Stop does.
  emit ArrowStop();
  PaintMe();
}

bool SequencerScrollBar::EventMouseWheel(int, int, int, int delta_y) {
  emit OnMouseWheel();
  // One step per event, however large the turn.
  if (delta_y < 0) {
    Increase(+1);
  } else if (delta_y > 0) {
    Increase(-1);
  }
  return false;
}

ScrollRepeatTimer::ScrollRepeatTimer(QObject* parent) : QObject(parent) {
  timer_.setInterval(1000);
  connect(&timer_, &QTimer::timeout, this, [this] { Action(); });
}

void ScrollRepeatTimer::Start(SequencerScrollBar* bar, int period_ms, int step) {
  scroll = bar;
  timer_.setInterval(period_ms);
  repeat_command = step;
  timer_.setSingleShot(false);
  timer_.start();
}

void ScrollRepeatTimer::Stop() {
  if (timer_.isActive()) timer_.stop();
}

void ScrollRepeatTimer::Action() {
  // The guarded pointer turns null when the bar is destroyed, so a late tick does nothing. At the
  // end of the range the ticks go on without effect until Stop.
  if (scroll) scroll->Increase(repeat_command);
}
