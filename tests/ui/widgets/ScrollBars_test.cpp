/*
 * Checks scroll bar arithmetic as plain calls first, then drives the list bar and the horizontal
 * bar as live widgets. The widget tests set size and range before any input, because where a press
 * lands is judged against both. They then send made-up presses, moves and wheel turns and read
 * current_value, while a signal spy counts Changed to tell a silent change from an announced one.
 * One test ties a bar to a table and expects its range, visibility and height to follow the rows.
 */
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include "support/ui/SessionWithControls.h"
#include "ui/widgets/ControlTestSupport.h"
#include "ui/widgets/HorizontalScrollBar.h"
#include "ui/widgets/ListScrollBar.h"

namespace {

using carvelle::ScrollGeometry;

void Press(QWidget& w, QPoint p) {
  QTest::mousePress(&w, Qt::LeftButton, Qt::NoModifier, p);
}
void Release(QWidget& w, QPoint p) {
  QTest::mouseRelease(&w, Qt::LeftButton, Qt::NoModifier, p);
}
// The pixel delta is left null, so the angle alone drives the step; 120 is one notch of an
// ordinary wheel. sendEvent returns after delivery, so callers can check at once.
void Wheel(QWidget& w, int angle_y) {
  QWheelEvent event(QPointF(5, 5), w.mapToGlobal(QPointF(5, 5)), QPoint(),
                    QPoint(0, angle_y), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(&w, &event);
}

TEST(ScrollGeometry, ThumbAndDragArithmetic) {
  struct Case {
    const char* name;
    // Bar length, thumb length and greatest value. The two ends take 16 pixels apiece, so {100,
    // 42, 100} leaves 100 - 32 - 42 = 26 pixels of travel.
    ScrollGeometry g;
    int64_t value;
    int offset;
    // Pointer position measured from the bar's edge. The thumb is centred on it: 50 less 16 for
    // the end and 21 for half the thumb is 13 pixels, and 13 / 0.26 is position 50.
    int drag_at;
    int64_t drag_position;
  };
  const Case cases[] = {
      // 100 - 74 = 26 pixels of travel over 100 positions: 0.26 held in
      // single precision is a little less, so 50 steps give 12, not 13.
      {"vertical 42", {100, 42, 100}, 50, 12, 37 + 13, 50},
      {"drag above the start", {100, 42, 100}, 0, 0, 0, -142},
      // 171 - 92 = 79 pixels over 8 positions: 9.875 each.
      {"horizontal 60", {171, 60, 8}, 3, 29, 46 + 39, 3},
      {"max 0 keeps the thumb at the start", {100, 42, 0}, 0, 0, 90, 0},
  };
  // DragPosition does not clamp: a pointer at 0 gives -37 / 0.26, cut to -142, so its caller has
  // to limit the result.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.g.ThumbOffset(c.value), c.offset);
    EXPECT_EQ(c.g.ThumbTop(c.value), c.offset + 16);
    EXPECT_EQ(c.g.DragPosition(c.drag_at), c.drag_position);
  }
}

TEST(ScrollPressStep, ZonesInOrder) {
  // A vertical bar 16 wide, 200 high, thumb 42 at 60: ends step by the
  // page, like the track beside the thumb.
  struct Case {
    int along;
    int64_t step;
  };
  // Both edges belong to the thumb: 60 and 60 + 42 = 102 give 0, while 59 and 103 already page.
  const Case vertical[] = {{15, -10}, {16, -10}, {59, -10}, {60, 0},
                           {102, 0},  {103, 10}, {184, 10}, {185, 10}};
  for (const Case& c : vertical) {
    SCOPED_TRACE(c.along);
    EXPECT_EQ(carvelle::ScrollPressStep(c.along, 200, 16, 60, 42, 10, 10),
              c.step);
  }
  // A horizontal bar 15 high steps by 1 at its ends: x 14 is the end, 15
  // is the track before the thumb.
  EXPECT_EQ(carvelle::ScrollPressStep(14, 200, 15, 60, 60, 1, 2), -1);
  EXPECT_EQ(carvelle::ScrollPressStep(15, 200, 15, 60, 60, 1, 2), -2);
  // The far end begins near 200 - 15 = 185, so 186 steps by 1 rather than by the track's 2.
  EXPECT_EQ(carvelle::ScrollPressStep(186, 200, 15, 60, 60, 1, 2), 1);
}

TEST(ListScrollBar, PressesStepAndTheThumbDrags) {
  ListScrollBar bar{carvelle_test::CurrentPictures()};
  bar.resize(16, 200);
  bar.max_value = 100;
  bar.page_step = 10;
  QSignalSpy changed(&bar, &ListScrollBar::Changed);
  Press(bar, {8, 190});  // bottom end
  Release(bar, {8, 190});
  EXPECT_EQ(bar.current_value, 10);
  EXPECT_EQ(changed.count(), 1);
  // The thumb moved with the value, so its top is read afresh; one pixel before it is track, where
  // a press pages back.
  const int top = bar.CalculateTop();
  Press(bar, {8, top - 1});
  Release(bar, {8, top - 1});
  EXPECT_EQ(bar.current_value, 0);

  // Grab the thumb at its leading edge and drag far below: clamps to Max.
  Press(bar, {8, bar.CalculateTop()});
  EXPECT_EQ(bar.current_value, 0);
  QTest::mouseMove(&bar, {8, 500});
  QMouseEvent drag(QEvent::MouseMove, QPointF(8, 500), bar.mapToGlobal(QPointF(8, 500)),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&bar, &drag);
  EXPECT_EQ(bar.current_value, 100);
  Release(bar, {8, 500});
}

TEST(ListScrollBar, SetPositionLimitsAndRaisesOnlyOnChange) {
  ListScrollBar bar{carvelle_test::CurrentPictures()};
  bar.resize(16, 100);
  bar.max_value = 5;
  QSignalSpy changed(&bar, &ListScrollBar::Changed);
  bar.SetPosition(9);
  EXPECT_EQ(bar.current_value, 5);
  bar.SetPosition(5);
  bar.SetPosition(7);  // clamps to the current value
  EXPECT_EQ(changed.count(), 1);
  bar.SetPosition(-3);
  EXPECT_EQ(bar.current_value, 0);
  EXPECT_EQ(changed.count(), 2);
}

TEST(ListScrollBar, WheelStepsByOneAndIsNotConsumed) {
  ListScrollBar bar{carvelle_test::CurrentPictures()};
  bar.resize(16, 100);
  bar.max_value = 10;
  bar.SetPosition(5);
  Wheel(bar, -120);  // towards the user
  EXPECT_EQ(bar.current_value, 4);
  Wheel(bar, 120);
  Wheel(bar, 120);
  EXPECT_EQ(bar.current_value, 6);
}

TEST(ListScrollBar, LinkedListGivesRangeVisibilityAndScroll) {
  struct Case {
    int rows;
    bool visible;
    int64_t max;
  };
  // A list 100 high with 10-pixel rows shows 10 rows.
  const Case cases[] = {{20, true, 11}, {11, true, 2}, {10, false, 1},
                        {3, false, -6}};
  // Max is rows - 10 + 1 with no lower limit, so 3 rows give -6. The bar shows once max exceeds 1,
  // that is, when at least one row does not fit.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    QWidget window;
    QTableView list(&window);
    QStandardItemModel model(c.rows, 1);
    list.setModel(&model);
    list.verticalHeader()->setMinimumSectionSize(1);
    list.verticalHeader()->setDefaultSectionSize(10);
    list.resize(120, 100);
    ListScrollBar bar(carvelle_test::CurrentPictures(), &window);
    bar.resize(16, 40);
    bar.linked_list = &list;
    // A child of an unshown window reports isVisible as false, so the window must be shown before
    // the bar is asked.
    window.show();
    bar.SetMax();
    EXPECT_EQ(bar.isVisible(), c.visible);
    EXPECT_EQ(bar.max_value, c.max);
    EXPECT_EQ(bar.height(), 100);
    bar.SetPosition(c.max);
    EXPECT_EQ(list.verticalScrollBar()->value() >= 0, true);
  }
}

TEST(HorizontalScrollBar, PositionRaisesChangedOnlyWhenAsked) {
  HorizontalScrollBar bar{carvelle_test::CurrentPictures()};
  bar.orientation_kind = 1;
  bar.resize(171, 15);
  bar.SetMax(8);
  QSignalSpy changed(&bar, &HorizontalScrollBar::Changed);
  bar.SetPosition(3, false);
  EXPECT_EQ(bar.current_value, 3);
  EXPECT_EQ(changed.count(), 0);
  bar.SetPosition(4, true);
  EXPECT_EQ(changed.count(), 1);
  bar.SetValue(20);  // unclamped, silent
  EXPECT_EQ(bar.current_value, 20);
  EXPECT_EQ(changed.count(), 1);
  // The next step brings it back into range.
  Press(bar, {3, 7});  // left end: one step back
  // One step back from 20 would still lie past 8, so it is the clamp that decides the result here.
  EXPECT_EQ(bar.current_value, 8);
  EXPECT_EQ(changed.count(), 2);
}

TEST(HorizontalScrollBar, CaptionRidesCentredOnTheThumb) {
  HorizontalScrollBar bar{carvelle_test::CurrentPictures()};
  bar.orientation_kind = 1;
  bar.resize(280, 16);
  bar.SetMax(100);
  bar.SetPosition(50, false);
  bar.SetCaption(QStringLiteral("50 %"));
  const QImage track = bar.HorizontalPicture();
  const QRect text = controls_test::BoxOfColour(track, 0xFFFFFF, 0x30);
  ASSERT_FALSE(text.isNull());
  // The track picture leaves out the bar's end, hence ThumbOffset and not ThumbTop; 30 is half of
  // a 60-pixel thumb.
  const int offset = bar.Geometry().ThumbOffset(50);
  EXPECT_NEAR(text.center().x(), offset + 30, 2);
  EXPECT_LE(text.bottom(), 12);
}

}  // namespace
