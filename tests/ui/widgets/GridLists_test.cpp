#include <gtest/gtest.h>

#include <QDrag>
#include <QHelpEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <set>

#include "io/ResourceFiles.h"
#include "model/ProgramBanks.h"
#include "services/DoubleClick.h"
#include "services/ProgramExchange.h"
#include "support/FreshState.h"
#include "support/SessionForTest.h"
#include "support/ui/SessionWithControls.h"
#include "ui/widgets/ControlTestSupport.h"
#include "ui/widgets/LayerGrid.h"
#include "ui/widgets/ProgramGridCanvas.h"

namespace {

// The test session's slot exchange.
ProgramExchange::SlotExchange& Exchange() { return carvelle_test::CurrentSession().exchange(); }

using controls_test::Grab;

// Reaches the scroll position directly, as a host's scrolling would.
class TestGrid : public ProgramGridCanvas {
 public:
  explicit TestGrid(QWidget* parent = nullptr, int index = -1)
      : ProgramGridCanvas(carvelle_test::CurrentPictures(), Exchange(), parent, index) {}
  using GridList::SetPosition;
  int drags = 0;

 protected:
  void RunDrag(QDrag* drag) override {
    ++drags;
    delete drag;
  }
};

// A style-1 grid of 210 x 222 with 128 rows: 10 rows fit, Max 119.
void OpenStyle1(ProgramGridCanvas& grid, int64_t rows = 128, int height = 222) {
  grid.style_index = 1;
  grid.resize(210, height);
  grid.show();
  grid.row_count = rows;
  grid.ResetTopIndex();
}

// A key pressed on a list of 128 rows scrolled to `top` with `row` selected:
// the row selected and the scroll position after it, and whether the list
// announced the new row.
struct KeyCase {
  const char* name;
  int64_t row, top;
  Qt::Key key;
  int64_t new_row, new_top;
  bool raised;
};

template <size_t N>
void ExpectKeyCases(const KeyCase (&cases)[N]) {
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    TestGrid grid;
    OpenStyle1(grid);
    grid.SetPosition(c.top);
    grid.ListIndex(c.row);
    QSignalSpy changed(&grid, &ProgramGridCanvas::ValueChanged);
    QTest::keyClick(&grid, c.key);
    EXPECT_EQ(grid.selected_row, c.new_row);
    EXPECT_EQ(grid.top_index, c.new_top);
    EXPECT_EQ(grid.current_value, c.new_top);
    ASSERT_EQ(changed.count(), c.raised ? 1 : 0);
    if (c.raised) {
      EXPECT_EQ(changed.at(0).at(0).toInt(), c.new_row);
    }
  }
}

void Press(QWidget& w, QPoint p, Qt::MouseButton b = Qt::LeftButton,
           Qt::KeyboardModifiers m = Qt::NoModifier) {
  QTest::mousePress(&w, b, m, p);
}
void Release(QWidget& w, QPoint p) {
  QTest::mouseRelease(&w, Qt::LeftButton, Qt::NoModifier, p);
}
void DragTo(QWidget& w, QPoint p) {
  QMouseEvent move(QEvent::MouseMove, QPointF(p), w.mapToGlobal(QPointF(p)),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&w, &move);
}
// The pointer comes to `at` by an event of its own before the wheel turns
// there: a move through the cursor sends nothing when the pointer already
// stands at that place of the screen.
void Wheel(QWidget& w, QPoint at, int angle_y) {
  QMouseEvent move(QEvent::MouseMove, QPointF(at), w.mapToGlobal(QPointF(at)),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&w, &move);
  QWheelEvent event(QPointF(at), w.mapToGlobal(QPointF(at)), QPoint(),
                    QPoint(0, angle_y), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(&w, &event);
}

class GridTest : public ::testing::Test {};

TEST_F(GridTest, ScrollRangeFollowsRowsAndHeight) {
  TestGrid grid;
  OpenStyle1(grid);
  EXPECT_EQ(grid.VisibleRows(), 10);
  EXPECT_EQ(grid.max_value, 119);
  EXPECT_TRUE(grid.scroll_visible);
  grid.SetPosition(500);
  EXPECT_EQ(grid.top_index, 119);

  TestGrid short_list;
  OpenStyle1(short_list, 10);  // Rows - 1 < vis: no bar
  EXPECT_FALSE(short_list.scroll_visible);
}

TEST_F(GridTest, ResetTopIndexClearsSelectionSilently) {
  TestGrid grid;
  OpenStyle1(grid);
  grid.SetPosition(50);
  grid.ListIndex(60);
  QSignalSpy changed(&grid, &ProgramGridCanvas::ValueChanged);
  grid.ResetTopIndex();
  EXPECT_EQ(grid.selected_row, -1);
  EXPECT_EQ(grid.top_index, 0);
  EXPECT_EQ(grid.current_value, 0);
  EXPECT_EQ(changed.count(), 0);
}

TEST_F(GridTest, ArrowKeysMoveTheSelectionAndScrollAtMostOneRow) {
  const KeyCase cases[] = {
      {"down without selection", -1, 0, Qt::Key_Down, 0, 0, true},
      {"up on the first row", 0, 0, Qt::Key_Up, 0, 0, false},
      {"down on the last row", 127, 119, Qt::Key_Down, 127, 119, false},
      {"down inside the view", 3, 0, Qt::Key_Down, 4, 0, true},
      {"down past the view", 9, 0, Qt::Key_Right, 10, 1, true},
      // The sum of row and top decides: row 7 is in view, yet it scrolls.
      {"down while scrolled", 6, 5, Qt::Key_Down, 7, 6, true},
      {"up above the view", 5, 5, Qt::Key_Left, 4, 4, true},
  };
  ExpectKeyCases(cases);
}

TEST_F(GridTest, PressesInTheScrollStrip) {
  TestGrid grid;
  OpenStyle1(grid);
  grid.large_change = 3;
  grid.SetPosition(5);
  const int T = 16 + static_cast<int>(grid.CalculateTop());
  struct Case {
    const char* name;
    int y;
    int64_t value;
  };
  const Case cases[] = {
      {"top cap pages by LargeChange", 5, 2},
      {"bottom cap", 215, 8},
      {"track above the thumb", T - 1, 0},
      {"track below the thumb adds 10", T + 43, 15},
      {"thumb top grabs", T, 5},
      {"thumb bottom grabs", T + 42, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    grid.SetPosition(5);
    Press(grid, {200, c.y});
    Release(grid, {200, c.y});
    EXPECT_EQ(grid.current_value, c.value);
  }
}

TEST_F(GridTest, ThumbDragUsesSinglePrecision) {
  const std::pair<int, int64_t> cases[] = {
      {37, 0}, {20, 0}, {185, 118}, {186, 119}, {300, 119}};
  for (const auto& [y, position] : cases) {
    SCOPED_TRACE(y);
    TestGrid g;
    OpenStyle1(g);
    EXPECT_EQ(std::clamp<int64_t>(g.ThumbDragPosition(y), 0, 119), position);
  }
  // And through real events: grab the thumb at the top, drag to 185.
  TestGrid grid;
  OpenStyle1(grid);
  Press(grid, {200, 20});
  DragTo(grid, {200, 185});
  EXPECT_EQ(grid.current_value, 118);
  Release(grid, {200, 185});
}

// As Qt's own lists: the system's rows per notch (three unless set
// otherwise), towards the end for a turn towards the user, the same over
// the bar; half notches add up.
TEST_F(GridTest, WheelScrollsTheSystemsRowsANotchOverRowsAndBarAlike) {
  const int notch = QApplication::wheelScrollLines();
  TestGrid grid;
  OpenStyle1(grid);
  grid.SetPosition(50);
  Wheel(grid, {50, 50}, -120);  // towards the user, over the rows
  EXPECT_EQ(grid.top_index, 50 + notch);
  EXPECT_EQ(grid.current_value, 50 + notch);
  Wheel(grid, {200, 50}, -120);  // the same over the bar
  EXPECT_EQ(grid.top_index, 50 + 2 * notch);
  Wheel(grid, {200, 50}, 120);
  Wheel(grid, {50, 50}, 120);
  EXPECT_EQ(grid.top_index, 50);
  Wheel(grid, {50, 50}, -60);
  Wheel(grid, {50, 50}, -60);
  EXPECT_EQ(grid.top_index, 50 + notch);
  Wheel(grid, {50, 50}, 120 * 100);  // never above the first row
  EXPECT_EQ(grid.top_index, 0);

  TestGrid short_list;
  OpenStyle1(short_list, 5);
  QWheelEvent event(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&short_list, &event);
  EXPECT_TRUE(event.isAccepted());  // consumed though nothing moves
  EXPECT_EQ(short_list.top_index, 0);
}

// Home, End, Page Up and Page Down select a row a page (ten rows here) or
// the whole list away and scroll the least that shows it.
TEST_F(GridTest, PagingKeysSelectAndShowTheRow) {
  const KeyCase cases[] = {
      {"End without selection", -1, 0, Qt::Key_End, 127, 118, true},
      {"Home from the end", 127, 118, Qt::Key_Home, 0, 0, true},
      {"Page Down inside the view", 3, 0, Qt::Key_PageDown, 13, 4, true},
      {"Page Up back", 13, 4, Qt::Key_PageUp, 3, 3, true},
      {"Page Up stops at the first row", 4, 0, Qt::Key_PageUp, 0, 0, true},
      {"Page Down stops at the last row", 125, 118, Qt::Key_PageDown, 127, 118, true},
      {"Home on the first row", 0, 0, Qt::Key_Home, 0, 0, false},
      {"Page Down from a row out of view", 60, 0, Qt::Key_PageDown, 70, 61, true},
  };
  ExpectKeyCases(cases);
}

TEST_F(GridTest, SecondQuickPressIsADoubleClickOnly) {
  TestGrid grid;
  OpenStyle1(grid);
  QSignalSpy changed(&grid, &ProgramGridCanvas::ValueChanged);
  QSignalSpy twice(&grid, &ProgramGridCanvas::MouseDoubleClick);
  Press(grid, {50, 30});
  Release(grid, {50, 30});
  Press(grid, {51, 31});
  Release(grid, {51, 31});
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(twice.count(), 1);
  EXPECT_EQ(grid.selected_row, 1);

  // In the strip left of the bar pictures the first press pages down; the
  // second completes a double click and does not scroll.
  Press(grid, {192, 100});
  EXPECT_EQ(grid.current_value, 10);
  Press(grid, {192, 100});
  EXPECT_EQ(twice.count(), 2);
  EXPECT_EQ(grid.current_value, 10);
}

TEST_F(GridTest, RowPresses) {
  TestGrid grid;
  OpenStyle1(grid, 5);
  QSignalSpy changed(&grid, &ProgramGridCanvas::ValueChanged);
  Press(grid, {50, 200});  // below the last row of a short list
  EXPECT_EQ(grid.selected_row, 4);
  grid.last_press = DoubleClick::LastPress{};
  Press(grid, {50, 30}, Qt::RightButton);  // contextual, style 1: selects
  EXPECT_EQ(grid.selected_row, 1);
  EXPECT_EQ(changed.count(), 2);
}

TEST_F(GridTest, Style0PopZonesAndContextMenu) {
  struct Case {
    const char* name;
    QPoint at;
    Qt::MouseButton button;
    int pops, menus;
    int64_t row;
  };
  const Case cases[] = {
      {"lower right part of a row pops", {100, 46 + 31}, Qt::LeftButton, 1, 0, -1},
      {"30 px down selects", {100, 46 + 30}, Qt::LeftButton, 0, 0, 1},
      {"left of the zone selects", {80, 46 + 40}, Qt::LeftButton, 0, 0, 1},
      {"contextual press opens the menu", {100, 46 + 5}, Qt::RightButton, 0, 1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestGrid grid;  // remembers no press
    grid.style_index = 0;
    grid.resize(300, 230);
    grid.show();
    grid.ResetTopIndex();
    QSignalSpy pop(&grid, &ProgramGridCanvas::Pop);
    QSignalSpy menu(&grid, &ProgramGridCanvas::PopMenu);
    Press(grid, c.at, c.button);
    EXPECT_EQ(pop.count(), c.pops);
    EXPECT_EQ(menu.count(), c.menus);
    EXPECT_EQ(grid.selected_row, c.row);
    if (c.pops) {
      EXPECT_EQ(pop.at(0).at(1).toInt(), 2);
    }
    if (c.menus) {
      EXPECT_EQ(menu.at(0).at(1).toInt(), 1);  // column 1
    }
  }
}

TEST_F(GridTest, OpeningAppliesTheStyleUnlessTheHostTakesOver) {
  TestGrid plain;
  plain.style_index = 0;
  plain.resize(300, 230);
  plain.show();
  EXPECT_EQ(plain.row_height, 46);
  EXPECT_TRUE(plain.acceptDrops());

  TestGrid own(nullptr, 0);
  own.style_index = 0;
  own.row_height = 30;
  own.keeps_layout = true;
  own.resize(300, 230);
  own.show();
  EXPECT_EQ(own.row_height, 30);
  EXPECT_EQ(own.back_colour.rgb() & 0xFFFFFF, 0x202124u);
  EXPECT_TRUE(own.acceptDrops());

  TestGrid list1;
  OpenStyle1(list1);
  EXPECT_FALSE(list1.acceptDrops());
}

TEST_F(GridTest, ReleaseAfterAModifierPressMarksTheExchangeSource) {
  TestGrid grid(nullptr, 3);
  grid.style_index = 0;
  grid.resize(300, 230);
  grid.show();
  grid.ResetTopIndex();
  Press(grid, {50, 50}, Qt::LeftButton, Qt::ShiftModifier);
  Release(grid, {50, 50});
  EXPECT_EQ(grid.drags, 0);
  EXPECT_EQ(Exchange().pair().exchange_bank_a, 3);
  EXPECT_EQ(Exchange().pair().exchange_slot_a, 1);
}

TEST_F(GridTest, ModifierPressThenMoveStartsOneProgramDrag) {
  TestGrid grid(nullptr, 2);
  grid.style_index = 0;
  grid.resize(300, 230);
  grid.show();
  grid.ResetTopIndex();
  Press(grid, {50, 100}, Qt::LeftButton, Qt::AltModifier);
  DragTo(grid, {60, 110});
  DragTo(grid, {70, 120});
  EXPECT_EQ(grid.drags, 1);
  EXPECT_TRUE(Exchange().drag().program_drag_armed);
  ASSERT_TRUE(Exchange().drag().drag_item.has_value());
  EXPECT_EQ(Exchange().drag().drag_item->text, "Obj_Bank");
  EXPECT_EQ(Exchange().drag().drag_item->image.size(), QSize(280, 46));
  EXPECT_EQ(Exchange().pair().exchange_bank_a, 2);
  EXPECT_EQ(Exchange().pair().exchange_slot_a, 2);
  Release(grid, {70, 120});
  EXPECT_EQ(Exchange().pair().exchange_bank_a, 2);  // a drag does not re-mark on release
}

TEST_F(GridTest, DropOfAProgramNamesTheTargetAndClearsTheDrag) {
  TestGrid target(nullptr, 5);
  target.style_index = 0;
  target.resize(300, 230);
  target.show();
  target.ResetTopIndex();
  // A drag from a grid outside any control array names no bank: the drop
  // changes nothing but the drag is cleared.
  Exchange().SetSourceA(-1, 4);
  Exchange().drag().drag_item = ProgramExchange::DragItem{"Obj_Bank", QImage(), QRect()};
  QMimeData mime;
  mime.setText("Obj_Bank");
  QDragEnterEvent enter(QPoint(40, 100), Qt::MoveAction, &mime, Qt::LeftButton,
                        Qt::NoModifier);
  QApplication::sendEvent(&target, &enter);
  QDragMoveEvent move(QPoint(40, 100), Qt::MoveAction, &mime, Qt::LeftButton,
                      Qt::NoModifier);
  QApplication::sendEvent(&target, &move);
  EXPECT_TRUE(move.isAccepted());
  EXPECT_EQ(Exchange().pair().exchange_bank_b, 5);
  EXPECT_EQ(Exchange().pair().exchange_slot_b, 2);
  QDropEvent drop(QPointF(40, 100), Qt::MoveAction, &mime, Qt::LeftButton,
                  Qt::NoModifier);
  QApplication::sendEvent(&target, &drop);
  EXPECT_FALSE(Exchange().drag().drag_item.has_value());
  EXPECT_EQ(Exchange().pair().exchange_bank_a, -1);  // not exchanged: A kept as it was

  // From a bank grid (index 0, row 1) onto row 2 of bank grid 5: the two
  // programs swap.
  carvelle_test::CurrentSession().banks()[0][1].InitializeFrom(
      BasicProgramA(carvelle_test::SessionIo().resource_files));
  carvelle_test::CurrentSession().banks()[0][1].SetNameA("From");
  carvelle_test::CurrentSession().banks()[5][2].InitializeFrom(
      BasicProgramA(carvelle_test::SessionIo().resource_files));
  carvelle_test::CurrentSession().banks()[5][2].SetNameA("To");
  TestGrid source(nullptr, 0);
  source.style_index = 0;
  source.resize(300, 230);
  source.show();
  source.ResetTopIndex();
  Press(source, {50, 60}, Qt::LeftButton, Qt::ShiftModifier);
  DragTo(source, {60, 70});
  QDragEnterEvent enter_two(QPoint(40, 100), Qt::MoveAction, &mime,
                            Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&target, &enter_two);
  QApplication::sendEvent(&target, &move);
  QDropEvent drop_two(QPointF(40, 100), Qt::MoveAction, &mime, Qt::LeftButton,
                      Qt::NoModifier);
  QApplication::sendEvent(&target, &drop_two);
  EXPECT_EQ(carvelle_test::CurrentSession().banks()[0][1].TrimName(), "To");
  EXPECT_EQ(carvelle_test::CurrentSession().banks()[5][2].TrimName(), "From");
  EXPECT_FALSE(Exchange().drag().drag_item.has_value());
  carvelle_test::Renew(carvelle_test::CurrentSession().banks());

  // Other texts are ignored.
  QMimeData other;
  other.setText("something else");
  QDragMoveEvent foreign(QPoint(40, 150), Qt::MoveAction, &other,
                         Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&target, &foreign);
  EXPECT_EQ(Exchange().pair().exchange_slot_b, -1);  // still as the exchange left it
}

// A grid that numbers its rows and records which rows it was asked for.
class NumberedGrid : public TestGrid {
 public:
  QString CellCaption(int row, int) const override {
    asked.insert(row);
    return QString::number(row);
  }
  mutable std::set<int> asked;
};

// A caption its row cuts short, by the next caption on its line or by the
// scroll strip, shows whole in the tool tip of its row; whole captions add
// nothing.
TEST_F(GridTest, CaptionsCutShortShowWholeInTheToolTip) {
  class NamedGrid : public TestGrid {
   public:
    QString CellCaption(int row, int column) const override {
      if (column != 1) return QString();
      return row == 1 ? QStringLiteral("A Name Of Twenty Char") : QStringLiteral("Short");
    }
  };
  NamedGrid grid;
  OpenStyle1(grid, 5);  // the name column starts at 64 of 190
  EXPECT_EQ(grid.CutTexts(100, 22 + 5), "A Name Of Twenty Char");
  EXPECT_EQ(grid.CutTexts(100, 5), "");
  EXPECT_EQ(grid.CutTexts(100, 22 * 6), "");  // below the rows
  grid.resize(400, 222);
  EXPECT_EQ(grid.CutTexts(100, 22 + 5), "");  // room enough now

  grid.resize(210, 222);
  QHelpEvent help(QEvent::ToolTip, QPoint(100, 27), grid.mapToGlobal(QPoint(100, 27)));
  QApplication::sendEvent(&grid, &help);
  EXPECT_EQ(QToolTip::text(), "A Name Of Twenty Char");
  QToolTip::hideText();
}

// Drawing: which rows are asked for, and what shows below the last row.
TEST_F(GridTest, PaintsTheVisibleRowsPlusOneCutOff) {
  NumberedGrid grid;
  OpenStyle1(grid);
  std::set<int>& asked = grid.asked;
  Grab(grid);
  EXPECT_EQ(asked, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

  grid.SetPosition(119);
  asked.clear();
  const QImage image = Grab(grid);
  EXPECT_EQ(*asked.begin(), 119);
  EXPECT_EQ(*asked.rbegin(), 127);
  // From y = 198 down the list is black, its outline covered.
  EXPECT_EQ(controls_test::CountColour(image, 0x000000, QRect(0, 198, 190, 24)),
            190 * 24);
}

// A short list: style 0 frames the whole list; styles 1 and 2 fill the
// empty area after the frame, so it shows only along the top and the rows.
TEST_F(GridTest, FrameOfAShortListByStyle) {
  for (int64_t style : {0, 1}) {
    SCOPED_TRACE(style);
    TestGrid grid;
    grid.style_index = style;
    grid.resize(300, 300);
    grid.show();
    grid.row_count = 2;
    grid.ResetTopIndex();
    const QImage image = Grab(grid);
    EXPECT_EQ(image.pixel(0, 5) & 0xFFFFFF, 0x7C7C7Cu);  // beside the rows
    EXPECT_EQ(image.pixel(0, 290) & 0xFFFFFF, style == 0 ? 0x7C7C7Cu : 0u);
    EXPECT_EQ(image.pixel(150, 299) & 0xFFFFFF, style == 0 ? 0x7C7C7Cu : 0u);
  }
}

TEST_F(GridTest, SelectionLooks) {
  TestGrid grid;
  OpenStyle1(grid, 5);
  grid.ListIndex(2);
  const QImage image = Grab(grid);
  // The selected row is a flat band without the row picture.
  EXPECT_GT(controls_test::CountColour(image, 0x4E4E4E, QRect(0, 44, 190, 22)),
            150 * 15);

  LayerGrid layers{carvelle_test::CurrentPictures()};
  layers.resize(234, 200);
  layers.show();
  for (int i = 0; i < 3; ++i) layers.LayerTempAdd(0, i);
  layers.setVisible();
  Press(layers, {100, 46 + 30});  // lower half of row 1
  const QImage lower = Grab(layers);
  EXPECT_GT(controls_test::CountColour(lower, 0x4E4E4E, QRect(1, 46 + 23, 212, 22)),
            150 * 15);
  EXPECT_EQ(controls_test::CountColour(lower, 0x4E4E4E, QRect(1, 46, 212, 22)), 0);
}

TEST_F(GridTest, LayerGridPicksTheHalfUnderThePress) {
  LayerGrid grid{carvelle_test::CurrentPictures()};
  grid.resize(234, 394);
  grid.show();
  for (int i = 0; i < 3; ++i) grid.LayerTempAdd(0, i);
  EXPECT_EQ(grid.row_count, 2);
  EXPECT_EQ(grid.column_count, 3);
  grid.setVisible();
  EXPECT_TRUE(grid.isVisible());
  EXPECT_EQ(grid.row_count, 3);

  QSignalSpy changed(&grid, &LayerGrid::ValueChanged);
  const std::pair<int, int> cases[] = {{10, 0}, {30, 1}, {23, 0}};
  for (const auto& [into, layer] : cases) {
    SCOPED_TRACE(into);
    changed.clear();
    Press(grid, {50, 46 + into});
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 1);
    EXPECT_EQ(changed.at(0).at(1).toInt(), layer);
  }
  grid.LayerTempReset();
  EXPECT_FALSE(grid.isVisible());
  EXPECT_EQ(grid.row_count, 0);
  EXPECT_EQ(grid.selected_row, 1);
}

}  // namespace
