// The exclusion filter panel with real mouse events: the list's lines and
// marks, a click on an E mark and on a name, the group and layer boxes, and
// the panel's fit to a height.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include "model/ProgramParameters.h"
#include "support/SessionForTest.h"
#include "support/ui/SessionWithControls.h"
#include "ui/generators/GeneratorFilterPanel.h"
#include "ui/widgets/CommandButton.h"
#include "ui/widgets/ControlTestSupport.h"
#include "ui/widgets/LedCheck.h"
#include "ui/widgets/ListScrollBar.h"
#include "ui/widgets/param/ParameterControls.h"

namespace {

// Opens a fresh panel for each test on the session's parameters and edit buffer. In the list,
// column 0 is the row number, column 1 the E mark and column 2 the name.
class FilterPanel : public ::testing::Test {
 protected:
  // The panel member is already constructed when this body runs, so the table is built between
  // construction and Open. EXPECT is used because a constructor cannot return early through
  // ASSERT.
  FilterPanel() {
    // The group names the box captions come from.
    if (carvelle_test::CurrentSession().parameters().param_defs[0].caption_text.isEmpty())
      ProgramParameters::BuildParameterTable(carvelle_test::CurrentSession().edit_buffer());
    panel.Open();
    panel.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&panel));
  }
  // Scrolls the cell into view before asking for its rectangle; a row further down would otherwise
  // give a point outside the viewport. The scroll position therefore changes as a side effect.
  QPoint CellAt(int row, int column) {
    carvelle::FilterListView* grid = panel.FilterList();
    grid->scrollTo(panel.Rows()->index(row, column));
    return grid->visualRect(panel.Rows()->index(row, column)).center();
  }
  void ClickCell(int row, int column) {
    // The click goes to the viewport because the cell's rectangle is in viewport coordinates.
    QTest::mouseClick(panel.FilterList()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      CellAt(row, column));
  }
  // Reads the mark from the row model, so it works for rows that are scrolled out of sight too.
  bool Shown(int row) {
    return panel.Rows()->data(panel.Rows()->index(row, 1), Qt::CheckStateRole).toInt() ==
           Qt::Checked;
  }
  GeneratorFilterPanel panel{carvelle_test::CurrentPictures(),
                             carvelle_test::CurrentSession().parameters(),
                             carvelle_test::CurrentSession().edit_buffer()};
};

TEST_F(FilterPanel, ListShowsEveryRowNumberedWithItsMark) {
  carvelle::GenFilterRows& rows = *panel.Rows();
  ASSERT_EQ(rows.rowCount(), 274);
  EXPECT_EQ(rows.data(rows.index(0, 0), Qt::DisplayRole).toString(), QStringLiteral("000"));
  EXPECT_EQ(rows.data(rows.index(1, 0), Qt::DisplayRole).toString(), QStringLiteral("001"));
  EXPECT_EQ(rows.data(rows.index(273, 0), Qt::DisplayRole).toString(), QStringLiteral("273"));
  EXPECT_EQ(rows.data(rows.index(273, 2), Qt::DisplayRole).toString(),
            panel.Engine().row_names[273]);
  int marked = 0;
  // Each true counts as 1, so the sum is the number of marked rows in an untouched panel.
  for (int r = 0; r < 274; ++r) marked += Shown(r);
  EXPECT_EQ(marked, 16);
  EXPECT_TRUE(panel.IncludeLayerCheck(0)->current_value);
  EXPECT_TRUE(panel.IncludeLayerCheck(1)->current_value);
  EXPECT_EQ(panel.ExcludeCheck(0)->y(), 165);
  EXPECT_EQ(panel.ExcludeCheck(18)->y(), 525);
  EXPECT_EQ(panel.ExcludeCheck(0)->height(), 12);
  EXPECT_EQ(panel.IncludeLayerCheck(0)->height(), 13);
  EXPECT_EQ(panel.ResetAllButton()->caption_text, QStringLiteral("Reset All"));
  controls_test::SaveShot(controls_test::Grab(panel), QStringLiteral("filter_panel"));
}

TEST_F(FilterPanel, ClicksOnMarksNamesAndBoxesChangeTheFilter) {
  // The count is cumulative over the test: three list clicks, one group box, one layer box and one
  // reset make 6.
  QSignalSpy changed(&panel, &GeneratorFilterPanel::Changed);
  ClickCell(32, 1);  // clear an exempt row's mark: excluded again at once
  EXPECT_TRUE(Shown(32));
  EXPECT_EQ(panel.Engine().filter_bytes.at(32), 1);
  EXPECT_EQ(changed.count(), 1);
  ClickCell(100, 1);
  EXPECT_TRUE(Shown(100));
  EXPECT_EQ(panel.Engine().filter_bytes.at(100), 1);
  // A click on the name sets the mark just as a click on the mark does.
  ClickCell(101, 2);  // the name
  EXPECT_TRUE(Shown(101));
  EXPECT_EQ(changed.count(), 3);
  // Box 18 stands for rows 178 to 183. Marking all six raises a single change, as the count of 5
  // after the next click shows.
  QTest::mouseClick(panel.ExcludeCheck(18), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  for (int r = 178; r <= 183; ++r) EXPECT_TRUE(Shown(r)) << r;
  QTest::mouseClick(panel.IncludeLayerCheck(1), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  EXPECT_FALSE(panel.Engine().layers_included[1]);
  EXPECT_EQ(changed.count(), 5);
  QTest::mouseClick(panel.ResetAllButton(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 5));
  EXPECT_EQ(changed.count(), 6);
  // Reset clears the group box and the mark on row 100, but exempt row 32 stays marked and the
  // layer switched off above stays off.
  EXPECT_FALSE(panel.ExcludeCheck(18)->current_value);
  EXPECT_FALSE(Shown(100));
  EXPECT_TRUE(Shown(32));
  EXPECT_FALSE(panel.IncludeLayerCheck(1)->current_value);
}

// Setting the engine's filters directly does not touch the view; LoadPref brings it up to date. It
// must stay silent, since loading is not an edit by the user.
TEST_F(FilterPanel, LoadedBytesAreShownWithoutAChange) {
  QSignalSpy changed(&panel, &GeneratorFilterPanel::Changed);
  panel.Engine().SetParFilter(7, true);
  panel.Engine().SetButFilter(121, true);
  panel.LoadPref();
  EXPECT_TRUE(Shown(7));
  EXPECT_TRUE(panel.ExcludeCheck(121)->current_value);
  EXPECT_EQ(changed.count(), 0);
}

// From 113 on, the list is 103 lower than the panel: 113 gives 10 and 695 gives 592. At 112 the
// panel still takes the height but the list keeps its 288, and 9 changes neither.
TEST_F(FilterPanel, ResizeMeFitsTheListFromOneHundredThirteen) {
  struct Case {
    int height, panel_height, list_height;
  } const cases[] = {{9, 695, 288}, {112, 112, 288}, {113, 113, 10}, {695, 695, 592}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    // Every case starts from the same sizes, so a height that is ignored shows up as 695 and 288.
    panel.resize(465, 695);
    panel.FilterList()->resize(194, 288);
    panel.ResizeMe(c.height);
    EXPECT_EQ(panel.height(), c.panel_height);
    EXPECT_EQ(panel.FilterList()->height(), c.list_height);
  }
  // All 274 rows fit in no height here: the bar shows with the list's height.
  EXPECT_TRUE(panel.LS()->isVisibleTo(&panel));
  // This relies on 695 being the last case in the table, which leaves the list at 592.
  EXPECT_EQ(panel.LS()->height(), 592);
}

// The bar trails the list by one turn: after the first turn it still holds 0, and after the second
// it holds the line the first turn reached.
TEST_F(FilterPanel, WheelHandsTheBarTheTopLineBeforeTheListScrolls) {
  panel.ResizeMe(400);
  QWidget* port = panel.FilterList()->viewport();
  const auto turn = [port] {
    // An angle of -120 is one notch of an ordinary wheel, turned to scroll down.
    QWheelEvent wheel(QPointF(20, 20), port->mapToGlobal(QPointF(20, 20)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(port, &wheel);
  };
  turn();
  const int after_first = panel.FilterList()->verticalScrollBar()->value();
  // If the list had not moved, both bar checks below would compare 0 with 0 and prove nothing.
  ASSERT_GT(after_first, 0);
  EXPECT_EQ(panel.LS()->current_value, 0);
  turn();
  EXPECT_EQ(panel.LS()->current_value, after_first);
}

}  // namespace
