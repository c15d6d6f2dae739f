// The template list control: scrolling, selection by press and keys, Auto
// Dump, the contextual click and the refresh.

#include "ui/templates/TemplateGrid.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWheelEvent>

#include "support/EditBufferRig.h"
#include "support/ProgramBytes.h"
#include "support/ui/SessionWithControls.h"

namespace {

using carvelle::TemplateStore;

class TemplateList : public ::testing::Test {
 protected:
  // A shown list of `records` filter templates, 321 x 244.
  TemplateGrid& Grid(int records) {
    host.resize(400, 300);
    grid = new TemplateGrid(carvelle_test::CurrentPictures(),
                            carvelle_test::CurrentSession().library().category_names,
                            carvelle_test::CurrentSession().edit_buffer().program(), &host);
    grid->setGeometry(6, 32, 321, 244);
    grid->InitializeMe(TemplateStore::kFilter);
    for (int i = 0; i < records; ++i)
      grid->store().SeqTempAdd(carvelle_test::PatternProgram(50 + i).left(2048));
    grid->setVisible();
    host.show();
    grid->grab();  // a paint: scroll range from the row count
    rig.SentSysex();
    return *grid;
  }
  void Wheel(int x, int dy) {
    QTest::mouseMove(grid, QPoint(x, 100));
    QWheelEvent wheel(QPointF(x, 100), grid->mapToGlobal(QPointF(x, 100)), QPoint(), QPoint(0, dy), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid, &wheel);
  }
  void Key(Qt::Key key) { QTest::keyClick(grid, key); }
  size_t Dumps() { return rig.SentSysex().size(); }

  carvelle_test::EditBufferRig rig;
  QWidget host;
  TemplateGrid* grid = nullptr;
};

TEST_F(TemplateList, TheScrollRangeFollowsTheRowCount) {
  const struct {
    int records;
    bool bar;
    int64_t max;
  } cases[] = {{5, false, 4}, {6, true, 2}, {20, true, 16}};
  for (const auto& c : cases) {
    TemplateGrid& g = Grid(c.records);
    EXPECT_EQ(g.scroll_visible, c.bar) << c.records;
    EXPECT_EQ(g.max_value, c.max) << c.records;
    delete grid;
  }
}

// As in Qt's lists: the system's rows a notch, the same way over the bar.
TEST_F(TemplateList, TheWheelMovesTheSystemsRowsANotchTheSameWayOverTheBar) {
  const int notch = QApplication::wheelScrollLines();
  TemplateGrid& g = Grid(20);
  Wheel(100, -120);  // towards the user, over the rows
  EXPECT_EQ(g.top_index, notch);
  EXPECT_EQ(g.current_value, notch);
  Wheel(315, -120);  // the same turn over the bar
  EXPECT_EQ(g.current_value, 2 * notch);
  Wheel(315, 120);
  Wheel(100, 120);
  EXPECT_EQ(g.current_value, 0);

  delete grid;
  TemplateGrid& few = Grid(5);
  Wheel(100, -120);
  EXPECT_EQ(few.top_index, 0);
}

TEST_F(TemplateList, PressesSelectAndAutoDumpSendsEachSelection) {
  TemplateGrid& g = Grid(3);
  g.store().auto_send = true;
  QTest::mouseClick(&g, Qt::LeftButton, {}, QPoint(100, 4 * 46 + 10));  // the fifth slot
  EXPECT_EQ(g.selected_row, 2);
  EXPECT_EQ(Dumps(), 1u);
  QTest::mouseClick(&g, Qt::LeftButton, {}, QPoint(100, 2 * 46 + 10));  // the same row again
  EXPECT_EQ(Dumps(), 1u);
  // A contextual click leaves the selection and sends nothing.
  QTest::mouseClick(&g, Qt::RightButton, {}, QPoint(100, 10));
  EXPECT_EQ(g.selected_row, 2);
  EXPECT_EQ(Dumps(), 0u);
  // Without Auto Dump nothing goes out.
  g.store().auto_send = false;
  QTest::mouseClick(&g, Qt::LeftButton, {}, QPoint(100, 10));
  EXPECT_EQ(g.selected_row, 0);
  EXPECT_EQ(Dumps(), 0u);
}

TEST_F(TemplateList, ArrowKeysStepTheSelectionAndScrollByOneRow) {
  TemplateGrid& g = Grid(20);
  g.store().auto_send = true;
  g.setFocus();
  Key(Qt::Key_Down);  // no selection: the first row
  EXPECT_EQ(g.selected_row, 0);
  Key(Qt::Key_Up);  // first row: nothing
  EXPECT_EQ(g.selected_row, 0);
  EXPECT_EQ(Dumps(), 1u);
  for (int i = 0; i < 4; ++i) Key(Qt::Key_Down);
  EXPECT_EQ(g.selected_row, 4);
  EXPECT_EQ(g.top_index, 0);
  Key(Qt::Key_Down);
  EXPECT_EQ(g.selected_row, 5);
  EXPECT_EQ(g.top_index, 1);
  Key(Qt::Key_Down);
  EXPECT_EQ(g.selected_row, 6);
  EXPECT_EQ(g.top_index, 2);
  EXPECT_EQ(Dumps(), 6u);

  // Scrolled to row 3 (a part of a notch worth one row) with row 4
  // selected: the next row is in view.
  Wheel(100, -120 / QApplication::wheelScrollLines());
  QTest::mouseClick(&g, Qt::LeftButton, {}, QPoint(100, 10));
  ASSERT_EQ(g.top_index, 3);
  ASSERT_EQ(g.selected_row, 3);
  Key(Qt::Key_Down);
  Key(Qt::Key_Down);
  EXPECT_EQ(g.selected_row, 5);
  EXPECT_EQ(g.top_index, 3);
}

TEST_F(TemplateList, AfterTheLastRecordIsDeletedDownDoesNothingAndUpSelectsTheNewLast) {
  TemplateGrid& g = Grid(3);
  QTest::mouseClick(&g, Qt::LeftButton, {}, QPoint(100, 2 * 46 + 10));
  g.PopMenuEdit(TemplateStore::kEditDelete);
  ASSERT_EQ(g.row_count, 2);
  EXPECT_EQ(g.selected_row, 2);
  Key(Qt::Key_Down);
  EXPECT_EQ(g.selected_row, 2);
  Key(Qt::Key_Up);
  EXPECT_EQ(g.selected_row, 1);
}

TEST_F(TemplateList, TheScrollBarPagesByTenAndTheThumbFollowsThePointer) {
  TemplateGrid& g = Grid(40);  // Max 36
  const int x = 321 - 8;
  QTest::mouseClick(&g, Qt::LeftButton, {}, QPoint(x, 240));  // bottom cap
  EXPECT_EQ(g.current_value, 10);
  QTest::mouseClick(&g, Qt::LeftButton, {}, QPoint(x, 5));  // top cap
  EXPECT_EQ(g.current_value, 0);
  QTest::mouseClick(&g, Qt::LeftButton, {}, QPoint(x, 200));  // track below the thumb
  EXPECT_EQ(g.current_value, 10);
  // Grab the thumb and drag it past the end of the track.
  const int thumb = 16 + static_cast<int>(g.CalculateTop()) + 20;
  QTest::mousePress(&g, Qt::LeftButton, {}, QPoint(x, thumb));
  EXPECT_EQ(g.current_value, 10);
  QMouseEvent drag(QEvent::MouseMove, QPointF(x, 400), g.mapToGlobal(QPointF(x, 400)), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(&g, &drag);
  EXPECT_EQ(g.current_value, 36);
  QTest::mouseRelease(&g, Qt::LeftButton, {}, QPoint(x, 400));
}

TEST_F(TemplateList, ADragAfterAContextualClickOnAShortListStaysAtTheTop) {
  TemplateGrid& g = Grid(1);  // Max 0: no scroll bar
  QTest::mousePress(&g, Qt::RightButton, {}, QPoint(100, 10));
  QMouseEvent drag(QEvent::MouseMove, QPointF(100, 200), g.mapToGlobal(QPointF(100, 200)), Qt::NoButton,
                   Qt::RightButton, Qt::NoModifier);
  QApplication::sendEvent(&g, &drag);
  QTest::mouseRelease(&g, Qt::RightButton, {}, QPoint(100, 200));
  EXPECT_EQ(g.current_value, 0);
  EXPECT_EQ(g.top_index, 0);
}

TEST_F(TemplateList, ClearAllHidesTheListAndForgetsSelectionAndScroll) {
  TemplateGrid& g = Grid(20);
  Wheel(100, -120);
  QTest::mouseClick(&g, Qt::LeftButton, {}, QPoint(100, 10));
  g.PopMenuEdit(TemplateStore::kEditClearAll);
  EXPECT_FALSE(g.isVisible());
  EXPECT_EQ(g.selected_row, -1);
  EXPECT_EQ(g.current_value, 0);
  EXPECT_EQ(g.top_index, 0);
  g.AddCurrent();
  EXPECT_TRUE(g.isVisible());
  EXPECT_EQ(g.row_count, 2);
}

TEST_F(TemplateList, RowsShowNumberNameAndCategoryAndTheScrollColumnIsDark) {
  TemplateGrid& g = Grid(10);
  EXPECT_EQ(g.CellText(0, 0), "1");
  EXPECT_EQ(g.CellText(9, 0), "10");
  EXPECT_EQ(g.CellText(9, 1), g.store().template_list[9].Name());
  EXPECT_EQ(g.CellText(9, 3), "");
  delete grid;
  TemplateGrid& few = Grid(5);
  const QImage shot = few.grab().toImage();
  EXPECT_EQ(shot.pixel(321 - 8, 120) & 0xFFFFFF, 0x121212u);
}

}  // namespace
