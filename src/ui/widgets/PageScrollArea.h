#pragma once

#include <QScrollArea>
#include <QSize>

class QResizeEvent;

// A scrolling area around one page of fixed layout, a window's body: the
// page takes the whole viewport where that is larger than the page's
// smallest size and scrolls where it is smaller, so nothing of the page is
// out of reach in a small window.
//
// A viewport short of the page by at most kRoundingSlack pixels on a side
// shows the page that much narrower or lower instead of a scroll bar: a
// window sized for its page loses a pixel or two to rounding at a
// fractional scale, and a scroll bar for them would take far more of the
// page than it gives back. Owned by its window, like any child widget.
class PageScrollArea : public QScrollArea {
 public:
  static constexpr int kRoundingSlack = 2;

  explicit PageScrollArea(QWidget* parent = nullptr);

  // Makes `page` the area's content (the area takes it over) with
  // `smallest` its smallest size.
  void SetPage(QWidget* page, QSize smallest);
  // A new smallest size of the page; the scroll bars follow at once.
  void SetSmallestPageSize(QSize smallest);
  QSize SmallestPageSize() const { return smallest_; }

  // The page's smallest size in a viewport of `room` (both without scroll
  // bars): `smallest`, less on each side where `room` falls short of it by
  // no more than kRoundingSlack.
  static QSize PageSizeIn(QSize room, QSize smallest);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FitPage();

  QSize smallest_;
};
