#include "ui/widgets/PageScrollArea.h"

#include <QResizeEvent>

namespace {

// One side of PageSizeIn.
int SideIn(int room, int smallest) {
  const bool almost_fits = room < smallest && room >= smallest - PageScrollArea::kRoundingSlack;
  return almost_fits ? room : smallest;
}

}  // namespace

PageScrollArea::PageScrollArea(QWidget* parent) : QScrollArea(parent) {
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(true);
}

QSize PageScrollArea::PageSizeIn(QSize room, QSize smallest) {
  return QSize(SideIn(room.width(), smallest.width()), SideIn(room.height(), smallest.height()));
}

void PageScrollArea::SetPage(QWidget* page, QSize smallest) {
  setWidget(page);
  SetSmallestPageSize(smallest);
}

void PageScrollArea::SetSmallestPageSize(QSize smallest) {
  smallest_ = smallest;
  FitPage();
}

void PageScrollArea::resizeEvent(QResizeEvent* event) {
  // Before the area lays out its bars for the new size.
  FitPage();
  QScrollArea::resizeEvent(event);
}

void PageScrollArea::FitPage() {
  if (widget() == nullptr) return;
  // maximumViewportSize() is the viewport without scroll bars.
  widget()->setMinimumSize(PageSizeIn(maximumViewportSize(), smallest_));
}
