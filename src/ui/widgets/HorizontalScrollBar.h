#pragma once

#include <cstdint>

#include "ui/widgets/ListScrollBar.h"

// The drawn scroll bar with a 60-pixel thumb made from the button skin.
// A horizontal bar has no end caps. SetPosition raises Changed only when
// asked, and SetValue places the thumb without any side effect.
namespace carvelle {
class PictureBook;
}

class HorizontalScrollBar : public carvelle::DrawnScrollBar {
  Q_OBJECT

 public:
  HorizontalScrollBar(carvelle::PictureBook& pictures, QWidget* parent = nullptr, int index = -1);

  // Moves to v limited to 0..Max; raises Changed when `raise_changed`,
  // scrolls the linked list, then repaints.
  void SetPosition(int64_t v, bool raise_changed);
  // Takes the range from the linked list (ignoring v); without one sets
  // Max = v. Never changes Value.
  void SetMax(int64_t v);
  // Sets Value unclamped and repaints; no Changed, the list is not touched.
  void SetValue(int64_t v);
  // The 60 x 15 thumb of a horizontal bar.
  QImage ThumbPicture() const;

  int ThumbLength() const override { return 60; }
  QSize sizeHint() const override { return QSize(171, 15); }

 protected:
  void RefreshRange() override;
  void MoveTo(int64_t v) override { SetPosition(v, true); }
  void PaintHorizontalBackground(QPainter& painter) const override;
  QImage HorizontalThumb() const override { return ThumbPicture(); }
};
