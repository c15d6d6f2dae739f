/*
 * Handles the position, range and drawing of a horizontal bar on top of DrawnScrollBar. MoveTo and
 * SetPosition can notify listeners and scroll a linked list, while SetValue only stores and
 * repaints.
 */
#include "ui/widgets/HorizontalScrollBar.h"

#include <QPainter>

#include "ui/widgets/ControlDrawing.h"

namespace {

// The 2 x 15 strip of the button skin that the bar stretches.
const QRect kSkinStrip(5, 0, 2, 15);

}  // namespace

HorizontalScrollBar::HorizontalScrollBar(carvelle::PictureBook& pictures, QWidget* parent,
                                         int index)
    : DrawnScrollBar(pictures, parent, index) {}

void HorizontalScrollBar::SetPosition(int64_t v, bool raise_changed) {
  if (!StorePosition(v)) return;
  // Listeners run before the linked list scrolls, so they see the new position but the old list
  // view.
  if (raise_changed) emit Changed();
  if (linked_list) {
    // With a linked list the argument is ignored; the call refreshes the range from the list
    // before it scrolls.
    SetMax(max_value);
    ScrollList();
  }
  RedrawAll(false);
}

void HorizontalScrollBar::SetMax(int64_t v) {
  if (linked_list) {
    RangeFromList();
    return;
  }
  max_value = v;
  RedrawAll(false);
}

void HorizontalScrollBar::SetValue(int64_t v) {
  if (v == current_value) return;
  current_value = v;
  RedrawAll(false);
}

void HorizontalScrollBar::RefreshRange() { SetMax(max_value); }

QImage HorizontalScrollBar::ThumbPicture() const {
  QImage thumb = carvelle::BlankPicture(60, 15);
  QPainter painter(&thumb);
  // Stretches the 2-pixel strip to 60 pixels, the width ThumbLength reports; the two must stay
  // equal.
  painter.drawImage(QRect(0, 0, 60, 15), carvelle::ControlPicture(pictures_, "ButtSlvL"),
                    kSkinStrip);
  painter.setPen(carvelle::Rgb(0x808080));
  painter.drawLine(0, 0, 0, 15);
  return thumb;
}

void HorizontalScrollBar::PaintHorizontalBackground(QPainter& painter) const {
  painter.drawImage(QRect(0, 0, width(), 15), carvelle::ControlPicture(pictures_, "ButtSlvL"),
                    kSkinStrip);
}
