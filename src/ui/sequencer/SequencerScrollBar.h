#pragma once

#include <QImage>
#include <QPointer>
#include <QString>
#include <QTimer>

#include "ui/widgets/CanvasControl.h"

namespace carvelle {
class PictureBook;
}

// The drawn scroll bar of the sequencer editor: an 18 x 18 arrow at each
// end, a track between them and a 60-pixel thumb. orientation_kind 1 is horizontal,
// 0 vertical. Every user action ends in a change of Value (0..Max) through
// SetPosition with the notify flag, which raises Changed; the host learns
// of presses, wheel turns and held arrows through the other signals.
//
// The thumb's scale is (length - 96) / Max rounded to single precision, so
// the thumb positions follow that rounding (at Max 63 on 453 pixels the
// thumb of value 63 starts at 374). With Max 0 the value stays 0.
class SequencerScrollBar : public carvelle::CanvasControl {
  Q_OBJECT

 public:
  static constexpr int kThick = 18;
  static constexpr int kArrow = 18;
  static constexpr int kThumb = 60;

  // The bar paints its arrows and thumbs from `pictures`, which must
  // outlive it.
  SequencerScrollBar(carvelle::PictureBook& pictures, int orient, QWidget* parent = nullptr);

  // Clamps to 0..Max; on a real change stores it, raises Changed when
  // `notify` (before the repaint) and repaints.
  void SetPosition(int value, bool notify);
  // SetPosition(Value + step, true), clamped.
  void Increase(int step);
  // The bar's length along its orientation; repaints when it changed.
  void SetSize(int length);
  // Start of the thumb in bar pixels.
  int CalculateTop() const;
  // The bar's length: its width when horizontal, its height when vertical.
  int Length() const { return orientation_kind != 0 ? width() : height(); }

  // The picture the bar shows, rebuilt after every change.
  const QImage& Picture() const { return picture_; }

  int current_value = 0;
  int max_value = 100;
  int orientation_kind = 0;
  int large_change = 10;
  int min_value = 0;  // the host's lower bound; the bar itself clamps at 0
  bool dragging = false;

  // Text drawn on a horizontal bar's thumb, set by the host whenever it
  // changes (repaints when it did); empty for none.
  void SetCaption(const QString& caption);
  const QString& Caption() const { return caption_; }

 signals:
  void Changed();
  void ArrowStart(int step);
  void ArrowStop();
  void OnMouseDown();
  void OnMouseUp();
  void OnMouseWheel();
  void PopUp(int x, int y);

 protected:
  bool EventMouseDown(int x, int y) override;
  void EventMouseDrag(int x, int y) override;
  void EventMouseUp(int x, int y) override;
  bool EventMouseWheel(int x, int y, int delta_x, int delta_y) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The thumb's scale in single precision; 0 when Max is not above 0.
  float Scale() const;
  void PaintMe();
  QImage HorizontalPicture();
  QImage VerticalPicture() const;

  carvelle::PictureBook& pictures_;
  int increase_pressed_ = 0;
  int decrease_pressed_ = 0;
  QImage picture_;
  QString caption_;
};

// Repeats an arrow step of one scroll bar while the arrow is held: each
// tick (Action) steps the bar it was last started for.
class ScrollRepeatTimer : public QObject {
 public:
  explicit ScrollRepeatTimer(QObject* parent = nullptr);

  // Binds the bar and the step, sets the period and starts repeating; the
  // first tick comes one period later.
  void Start(SequencerScrollBar* bar, int period_ms, int step);
  void Stop();
  // One tick.
  void Action();

  bool IsRunning() const { return timer_.isActive(); }
  int Period() const { return timer_.interval(); }

  int repeat_command = 0;
  QPointer<SequencerScrollBar> scroll;

 private:
  QTimer timer_;
};
