#pragma once

#include <QAbstractItemView>
#include <QImage>
#include <QPointer>
#include <QString>
#include <cstdint>

#include "ui/widgets/CanvasControl.h"

namespace carvelle {
class PictureBook;
}

class QPainter;

namespace carvelle {

// Thumb arithmetic of the drawn scroll bars. `length` is the bar's length
// along its axis, `thumb` the thumb's length; the ends take 16 pixels each,
// so the thumb's leading edge travels length - 32 - thumb pixels.
struct ScrollGeometry {
  int length;
  int thumb;
  int64_t max;

  // Pixels per position: travel / max, divided in double precision and
  // kept in single precision. 0 when max is 0 or less (the thumb then
  // stands at the start).
  float PixelsPerStep() const;
  // The thumb's offset inside the track: trunc(value x PixelsPerStep).
  int ThumbOffset(int64_t value) const;
  // The thumb's leading edge in control coordinates: trunc(value x r + 16).
  int ThumbTop(int64_t value) const;
  // The position a drag to `c` (x or y) asks for: the pointer holds the
  // middle of the thumb; single precision, truncated toward zero. Not yet
  // limited to 0..max.
  int64_t DragPosition(int c) const;
};

// The bar's answer to a press at `along` (x or y) with `across` its
// thickness: the step to move by, or 0 when the thumb is grabbed. Ends
// step by `end_step`, the track beside the thumb by `large_change`.
int64_t ScrollPressStep(int along, int length, int across, int thumb_top,
                        int thumb, int64_t end_step, int64_t large_change);

// The drawn scroll bars' common part: position, range, orientation, a link
// to a list box, mouse rules and painting. The two bars differ in their
// thumb's length, in the look of a horizontal bar, and in how SetPosition
// raises Changed.
class DrawnScrollBar : public CanvasControl {
  Q_OBJECT

 public:
  int64_t current_value = 0;
  int64_t max_value = 100;
  int64_t orientation_kind = 0;  // 0 vertical, other values horizontal
  int64_t page_step = 10;
  // The linked list box, or null. The bar then takes its range from the
  // rows that do not fit and scrolls the list with its position.
  QPointer<QAbstractItemView> linked_list;

  // The text drawn on a horizontal bar's thumb, none at first: a fixed
  // caption, or the bar's position followed by `unit` ("41 %") at every
  // draw. Each replaces the other.
  void SetCaption(const QString& caption);
  void SetPositionCaption(const QString& unit);
  QString Caption() const;

  // Thumb length along the bar.
  virtual int ThumbLength() const = 0;
  bool IsVertical() const { return orientation_kind == 0; }
  int Length() const { return IsVertical() ? height() : width(); }
  ScrollGeometry Geometry() const;
  // The thumb's leading edge in control coordinates.
  int CalculateTop() const;

  QImage VerticalPicture() const;
  QImage HorizontalPicture() const;

 signals:
  void Changed();

 protected:
  DrawnScrollBar(carvelle::PictureBook& pictures, QWidget* parent, int index);

  // Moves to v limited to 0..Max; nothing when v or its limited value is
  // the current one. Returns whether Value changed.
  bool StorePosition(int64_t v);
  // Recomputes Max and visibility from the linked list; REQUIRES: linked_list.
  void RangeFromList();
  // Scrolls the linked list to Value (never above its first row).
  void ScrollList() const;
  // Moves by `step` within 0..Max.
  void Increase(int64_t step);
  // Refreshes the range from the linked list before a press.
  virtual void RefreshRange() = 0;
  virtual void MoveTo(int64_t v) = 0;
  // The horizontal bar's look behind the track and its thumb picture.
  virtual void PaintHorizontalBackground(QPainter& painter) const = 0;
  virtual QImage HorizontalThumb() const = 0;

  bool MouseDown(int x, int y);
  void MouseDrag(int x, int y);
  bool MouseWheel(int delta_x, int delta_y);
  void PaintMe(QPainter& painter) const;

  bool EventMouseDown(int x, int y) override { return MouseDown(x, y); }
  void EventMouseDrag(int x, int y) override { MouseDrag(x, y); }
  bool EventMouseWheel(int, int, int delta_x, int delta_y) override {
    return MouseWheel(delta_x, delta_y);
  }
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
  // The caption is the position followed by caption_ (SetPositionCaption).
  bool caption_follows_position_ = false;

 protected:
  carvelle::PictureBook& pictures_;
};

// Draws the whole picture at its own size with its top-left corner at
// (x, y).
void DrawPictureAt(QPainter& painter, const QImage& picture, int x, int y);

}  // namespace carvelle

// The drawn scroll bar with a 42-pixel thumb, standing alone or linked to
// a list box. Every change of position raises Changed.
class ListScrollBar : public carvelle::DrawnScrollBar {
  Q_OBJECT

 public:
  ListScrollBar(carvelle::PictureBook& pictures, QWidget* parent = nullptr, int index = -1);

  // Moves to v limited to 0..Max; repaints, raises Changed and scrolls the
  // linked list. Nothing when the limited value is the current one.
  void SetPosition(int64_t v);
  // Takes the range from the linked list; without one only repaints.
  void SetMax();

  int ThumbLength() const override { return 42; }
  QSize sizeHint() const override { return QSize(16, 100); }

 protected:
  void RefreshRange() override;
  void MoveTo(int64_t v) override { SetPosition(v); }
  void PaintHorizontalBackground(QPainter& painter) const override;
  QImage HorizontalThumb() const override;
};
