#include "ui/widgets/PageScrollArea.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QScrollBar>
#include <QWidget>

namespace {

// A page short of its room by a rounding's pixel or two takes the room;
// one really too large keeps its size, so that the area scrolls it.
TEST(PageScrollArea, APageThatAlmostFitsTakesTheRoomAndALargerOneScrolls) {
  struct Case {
    const char* name;
    QSize room;
    QSize expected;
  };
  const QSize page(1100, 714);
  const Case cases[] = {
      {"room to spare", QSize(1200, 800), page},
      {"exactly the page", page, page},
      {"one pixel short in height", QSize(1100, 713), QSize(1100, 713)},
      {"two pixels short on both sides", QSize(1098, 712), QSize(1098, 712)},
      {"three pixels short: a real shortfall", QSize(1097, 711), page},
      {"far too low, wide enough", QSize(1200, 500), page},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PageScrollArea::PageSizeIn(c.room, page), c.expected);
  }
}

// As a window shows it: no scroll bar for a page a pixel taller than the
// viewport, both for one that needs them, and none again with room.
TEST(PageScrollArea, ShowsScrollBarsOnlyForAPageThatDoesNotAlmostFit) {
  PageScrollArea area;
  auto* page = new QWidget;
  area.SetPage(page, QSize(600, 400));
  struct Case {
    const char* name;
    QSize size;
    bool bars;
  };
  const Case cases[] = {
      {"a pixel short", QSize(600, 399), false},
      {"two pixels short on both sides", QSize(598, 398), false},
      {"fifty pixels short", QSize(600, 350), true},
      {"room to spare", QSize(700, 500), false},
  };
  area.show();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    area.resize(c.size);
    QCoreApplication::processEvents();
    EXPECT_EQ(area.verticalScrollBar()->isVisible(), c.bars);
    EXPECT_EQ(area.horizontalScrollBar()->isVisible(), c.bars);
    if (!c.bars) {
      EXPECT_EQ(page->size(), area.viewport()->size());
    }
  }
}

}  // namespace
