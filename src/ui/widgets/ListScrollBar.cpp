/*
 * Converts between list positions and pixels for a drawn scroll bar, paints it and keeps a linked
 * list in step. Presses beside the thumb, drags and wheel turns end in MoveTo, which leads to
 * SetPosition; StorePosition limits the value, and a real change then repaints, raises Changed and
 * scrolls the list. With a linked list, max_value is worked out again from its rows and height
 * before a press and after a change of position.
 */
#include "ui/widgets/ListScrollBar.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>
#include <algorithm>
#include <cmath>

#include "ui/widgets/ControlDrawing.h"

namespace carvelle {

namespace {

constexpr int kEnd = 16;  // end caps, and the track's thickness

}  // namespace

// With length 232, thumb 42 and max 100 the travel is 232 - 32 - 42 = 158 pixels, or 1.58 per
// position; ThumbTop(41) is then trunc(64.78 + 16) = 80.
float ScrollGeometry::PixelsPerStep() const {
  if (max <= 0) return 0.0f;
  // Single precision is intended: thumb and drag arithmetic use it.
  return static_cast<float>(static_cast<double>(length - 2 * kEnd - thumb) /
                            static_cast<double>(max));
}

int ScrollGeometry::ThumbOffset(int64_t value) const {
  return static_cast<int>(static_cast<double>(value) *
                          static_cast<double>(PixelsPerStep()));
}

int ScrollGeometry::ThumbTop(int64_t value) const {
  return static_cast<int>(static_cast<double>(value) *
                              static_cast<double>(PixelsPerStep()) +
                          kEnd);
}

// With r = 1.58 and a 42-pixel thumb, c = 120 gives (120 - 16 - 21) / 1.58 = 52.5, so 52. A
// pointer near the start gives a negative position, which StorePosition raises to 0.
int64_t ScrollGeometry::DragPosition(int c) const {
  const float r = PixelsPerStep();
  if (r == 0.0f) return 0;
  const float p = static_cast<float>(c - kEnd - thumb / 2.0);
  return static_cast<int64_t>(std::trunc(p / r));
}

// The ends are tested first and are as long as the bar is thick. For length 232, across 16,
// thumb_top 80 and thumb 42, presses at 10, 50, 100, 130 and 220 give -end_step, -large_change, 0,
// large_change and end_step.
int64_t ScrollPressStep(int along, int length, int across, int thumb_top,
                        int thumb, int64_t end_step, int64_t large_change) {
  if (along < across) return -end_step;
  if (along > length - across) return end_step;
  if (along < thumb_top) return -large_change;
  if (along > thumb_top + thumb) return large_change;
  return 0;
}

void DrawPictureAt(QPainter& painter, const QImage& picture, int x, int y) {
  painter.drawImage(QPoint(x, y), picture, picture.rect());
}

DrawnScrollBar::DrawnScrollBar(carvelle::PictureBook& pictures, QWidget* parent, int index)
    : CanvasControl(parent, index), pictures_(pictures) {}

ScrollGeometry DrawnScrollBar::Geometry() const {
  // The track is at least 1 pixel long; the travel follows from it.
  const int track = std::max(Length() - 2 * kEnd, 1);
  return ScrollGeometry{track + 2 * kEnd, ThumbLength(), max_value};
}

int DrawnScrollBar::CalculateTop() const {
  return Geometry().ThumbTop(current_value);
}

bool DrawnScrollBar::StorePosition(int64_t v) {
  if (v == current_value) return false;
  if (v < 0) v = 0;
  if (v > max_value) v = max_value;  // after the 0 limit: a negative Max wins
  // Limiting can lead back to the current value: at max 50 and position 50, a request for 60 ends
  // here, so SetPosition raises no Changed.
  if (v == current_value) return false;
  current_value = v;
  return true;
}

void DrawnScrollBar::RangeFromList() {
  const int row_count = linked_list->model() ? linked_list->model()->rowCount() : 0;
  // A table's default row height; a list's rows are as high as its first.
  const auto* table = qobject_cast<const QTableView*>(linked_list.data());
  const int row_height = table != nullptr ? table->verticalHeader()->defaultSectionSize()
                         : row_count > 0  ? linked_list->sizeHintForRow(0)
                                          : 0;
  // For 128 rows of 22 pixels in a list 220 high, fit is 10 and max_value goes from 127 to 127 -
  // 10 + 2 = 119. Visibility has to be decided before that, while max_value is still the last
  // row's index: 10 rows hide the bar, 11 show it. Five rows would leave max_value at -4.
  max_value = row_count - 1;
  const int64_t fit =
      row_height > 0 ? static_cast<int64_t>(static_cast<double>(linked_list->height()) / row_height)
                     : 0;
  setVisible(max_value >= fit);
  max_value = max_value - fit + 2;
  resize(width(), linked_list->height());
  RedrawAll(false);
}

void DrawnScrollBar::ScrollList() const {
  // A hidden bar of a short list can hold a negative position; the list
  // never scrolls above its first row.
  linked_list->verticalScrollBar()->setValue(static_cast<int>(std::max<int64_t>(current_value, 0)));
}

void DrawnScrollBar::Increase(int64_t step) {
  int64_t n = current_value + step;
  if (n < 0) {
    n = 0;
  } else if (n > max_value) {
    n = max_value;
  }
  MoveTo(n);
}

bool DrawnScrollBar::MouseDown(int x, int y) {
  // The range is refreshed before the thumb's place is computed, as the list's rows or height may
  // have changed and both feed CalculateTop.
  if (linked_list) RefreshRange();
  const int top = CalculateTop();
  const int t = ThumbLength();
  // A vertical bar's ends move by a page, like its track; a horizontal bar's ends move by 1.
  const int64_t step =
      IsVertical()
          ? ScrollPressStep(y, height(), width(), top, t, page_step,
                            page_step)
          : ScrollPressStep(x, width(), height(), top, t, 1, page_step);
  if (step == 0) return true;  // the thumb is grabbed
  Increase(step);
  return false;
}

// The thumb's middle jumps to the pointer, so grabbing it off centre shifts it by up to half its
// length at the first drag.
void DrawnScrollBar::MouseDrag(int x, int y) {
  MoveTo(Geometry().DragPosition(IsVertical() ? y : x));
}

bool DrawnScrollBar::MouseWheel(int, int delta_y) {
  // Turning the wheel away from the user moves the bar forward.
  if (delta_y < 0) Increase(1);
  if (delta_y > 0) Increase(-1);
  return false;
}

QImage DrawnScrollBar::VerticalPicture() const {
  QImage track = BlankPicture(kEnd, height() - 2 * kEnd);
  track.fill(Rgb(0x808080));
  QPainter painter(&track);
  // Drawn in track coordinates, hence ThumbOffset; PaintMe adds the 16 pixels of the end cap when
  // it places the picture.
  DrawPictureAt(painter, carvelle::ControlPicture(pictures_, "Thumb_Ver"), 0,
                Geometry().ThumbOffset(current_value));
  return track;
}

void DrawnScrollBar::SetCaption(const QString& caption) {
  caption_ = caption;
  caption_follows_position_ = false;
  update();
}

void DrawnScrollBar::SetPositionCaption(const QString& unit) {
  caption_ = unit;
  caption_follows_position_ = true;
  update();
}

QString DrawnScrollBar::Caption() const {
  return caption_follows_position_ ? QString::number(current_value) + caption_ : caption_;
}

QImage DrawnScrollBar::HorizontalPicture() const {
  QImage track = BlankPicture(width() - 2 * kEnd, kEnd);
  track.fill(Rgb(0x808080));
  QPainter painter(&track);
  painter.setPen(Rgb(0x616161));
  painter.drawRect(0, 0, track.width() - 1, kEnd - 1);
  const int offset = Geometry().ThumbOffset(current_value);
  DrawPictureAt(painter, HorizontalThumb(), offset, 0);
  const QString caption = Caption();
  if (!caption.isEmpty()) {
    const QFont font = SystemFont(11);
    painter.setFont(font);
    painter.setPen(Rgb(0xFFFFFF));
    DrawTextAt(painter,
               offset + CentredTextX(ThumbLength(), TextWidth(font, caption)),
               12, caption);
  }
  return track;
}

void DrawnScrollBar::PaintMe(QPainter& painter) const {
  if (IsVertical()) {
    DrawPictureAt(painter, VerticalPicture(), 0, kEnd);
  } else {
    DrawPictureAt(painter, HorizontalPicture(), kEnd, 0);
  }
}

void DrawnScrollBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (IsVertical()) {
    DrawPictureAt(painter, carvelle::ControlPicture(pictures_, "Top_Ver"), 0, 0);
    DrawPictureAt(painter, carvelle::ControlPicture(pictures_, "Bottom_Ver"), 0, height() - kEnd);
  } else {
    PaintHorizontalBackground(painter);
  }
  PaintMe(painter);
}

}  // namespace carvelle

ListScrollBar::ListScrollBar(carvelle::PictureBook& pictures, QWidget* parent, int index)
    : DrawnScrollBar(pictures, parent, index) {}

void ListScrollBar::SetPosition(int64_t v) {
  if (!StorePosition(v)) return;
  RedrawAll(false);
  // Handlers see the new current_value before the linked list has been scrolled to it; the link is
  // tested after they have run.
  emit Changed();
  if (linked_list) {
    SetMax();
    ScrollList();
  }
}

void ListScrollBar::SetMax() {
  if (linked_list) {
    RangeFromList();
    return;
  }
  RedrawAll(false);
}

void ListScrollBar::RefreshRange() { SetMax(); }

void ListScrollBar::PaintHorizontalBackground(QPainter& painter) const {
  carvelle::DrawPictureAt(painter, carvelle::ControlPicture(pictures_, "Left_Hor"), 0, 0);
  carvelle::DrawPictureAt(painter, carvelle::ControlPicture(pictures_, "right_Hor"), width() - 16,
                          0);
}

QImage ListScrollBar::HorizontalThumb() const {
  return carvelle::ControlPicture(pictures_, "Thumb_Hor");
}
