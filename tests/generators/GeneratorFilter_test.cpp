// The exclusion filter's rules on the generator object's bytes: what a new
// filter excludes, what rows each group box switches, how hand marks,
// exempt rows, "Reset All" and the layers interact, and that a host never
// sees an exempt row taking part when it is told of a change.
#include "services/GeneratorFilter.h"

#include <gtest/gtest.h>

#include <set>

#include "model/EditBuffer.h"
#include "services/GeneratorEngine.h"
#include "support/SessionForTest.h"

namespace {

// The rows the filter keeps excluded: 32 to 41, 48 to 51, 56 and 57, sixteen in all. Tests compare
// the complete excluded set with it, so a stray mark on another row fails them as well as a
// missing one.
const std::set<int> kExempt = {32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 48, 49, 50, 51, 56, 57};

// Both ends belong to the set: Range(176, 177) holds two rows. A last below first gives an empty
// set.
std::set<int> Range(int first, int last) {
  std::set<int> rows;
  for (int r = first; r <= last; ++r) rows.insert(r);
  return rows;
}

// A filter after its open sequence, counting Changed and recording the
// excluded rows the host would see at each one.
struct OpenFilter {
  OpenFilter() : filter(gen, carvelle_test::CurrentSession().edit_buffer()) {
    // Connected before the open sequence, so a Changed sent by SetParGrid or SetExemptions would
    // be counted too; a new filter is expected to have sent none. The lambda runs while the signal
    // is being sent, so Excluded() captures the marks a host would read at that moment, not those
    // left once the call has returned.
    QObject::connect(&filter, &GeneratorFilter::Changed, [this] {
      ++changes;
      seen.push_back(Excluded());
    });
    filter.SetParGrid();
    filter.SetExemptions();
  }
  std::set<int> Excluded() const {
    std::set<int> rows;
    for (int r = 0; r < filter.RowCount(); ++r) {
      if (filter.Mark(r)) rows.insert(r);
    }
    return rows;
  }
  // Must stay above filter: members are initialised in declaration order, and the filter is
  // constructed from this object.
  GeneratorEngine gen{carvelle_test::CurrentSession().parameters()};
  GeneratorFilter filter;
  int changes = 0;
  std::vector<std::set<int>> seen;
};

// Takes a by value, so the caller's set is left as it was.
std::set<int> Union(std::set<int> a, const std::set<int>& b) {
  a.insert(b.begin(), b.end());
  return a;
}

TEST(GeneratorFilter, NewFilterExcludesOnlyTheExemptRowsWithBothLayersAndNoBox) {
  OpenFilter f;
  EXPECT_EQ(f.filter.RowCount(), 274);
  EXPECT_EQ(f.Excluded(), kExempt);
  EXPECT_TRUE(f.filter.LayerIncluded(0));
  EXPECT_TRUE(f.filter.LayerIncluded(1));
  for (const GeneratorFilter::Box& box : GeneratorFilter::Boxes())
    EXPECT_FALSE(f.filter.BoxValue(box.index)) << box.index;
  EXPECT_EQ(f.changes, 0);
}

TEST(GeneratorFilter, EachGroupBoxSwitchesItsRowsAndOnlyThose) {
  struct Case {
    int box;
    std::set<int> rows;  // the rows the box switches, exempt rows aside
  };
  // Together these cases reach rows 0 to 11 and 68 to 273. Rows 12 to 67, which hold the whole
  // exempt set, are missing here, so c.rows and kExempt never overlap. Box 121 is the one case
  // inside another: its six rows lie within the 68 to 81 of box 120.
  const Case cases[] = {
      {120, Range(68, 81)},  {121, {69, 71, 74, 75, 77, 79}},
      {0, Range(0, 11)},     {1, Range(82, 95)},
      {2, Range(104, 112)},  {3, Range(113, 121)},
      {4, Range(96, 103)},   {5, Range(122, 129)},
      {6, Range(130, 137)},  {7, Range(138, 145)},
      {8, Range(146, 153)},  {9, Range(154, 161)},
      {10, Range(162, 169)}, {11, Range(170, 175)},
      {12, Range(176, 177)}, {13, Range(252, 253)},
      {14, Range(184, 190)}, {15, Range(191, 193)},
      {16, Range(194, 203)}, {17, Range(204, 251)},
      {18, Range(178, 183)}, {100, Range(254, 273)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    // A new filter for each box, so that marks and the change count of one case can't leak into
    // the next.
    OpenFilter f;
    f.filter.BoxClicked(c.box, true);
    EXPECT_TRUE(f.filter.BoxValue(c.box));
    EXPECT_EQ(f.Excluded(), Union(c.rows, kExempt));
    f.filter.BoxClicked(c.box, false);
    EXPECT_FALSE(f.filter.BoxValue(c.box));
    EXPECT_EQ(f.Excluded(), kExempt);
    // One Changed for each click, however many rows it switched: box 17 moves 48 rows and still
    // counts 2 for on and off.
    EXPECT_EQ(f.changes, 2);
  }
}

TEST(GeneratorFilter, InstrumentBoxesCoverTheirGroupAndLeaveTheExemptRowsExcludedWhenCleared) {
  for (int box : {110, 111}) {
    SCOPED_TRACE(box);
    OpenFilter f;
    f.filter.BoxClicked(box, true);
    // Box 110 answers to row group 1 and box 111 to row group 2; box numbers and group numbers are
    // separate series.
    const std::vector<int> rows = f.filter.RowsOfGroup(box == 110 ? 1 : 2);
    EXPECT_EQ(rows.size(), 28u);
    for (int r : rows) EXPECT_TRUE(f.filter.Mark(r)) << r;
    f.filter.BoxClicked(box, false);
    EXPECT_EQ(f.Excluded(), kExempt);
  }
  OpenFilter f;
  f.filter.BoxClicked(110, true);
  f.filter.BoxClicked(110, false);
  // Of the sixteen exempt rows, eight lie in group 1. They are what must still be marked there
  // after the box went on and off again; the other twenty of its 28 rows are included.
  std::set<int> group1_exempt;
  for (int r : f.filter.RowsOfGroup(1)) {
    if (f.filter.Mark(r)) group1_exempt.insert(r);
  }
  EXPECT_EQ(group1_exempt, (std::set<int>{32, 33, 34, 35, 40, 48, 49, 56}));
}

TEST(GeneratorFilter, SecondOscillatorBoxNamesOnlyTheSecondOscillatorsRows) {
  OpenFilter f;
  // These rows carry 3 in row_groups, so the constant selects among the rows of that group by
  // something other than the stored group number. The name prefix is what tells the second
  // oscillator's rows apart.
  for (int r : f.filter.RowsOfGroup(GeneratorFilter::kOscillator2Group)) {
    EXPECT_EQ(f.gen.row_groups[static_cast<size_t>(r)], 3) << r;
    EXPECT_TRUE(f.gen.row_names[static_cast<size_t>(r)].startsWith(QStringLiteral("Osc 2"))) << r;
  }
  // Adds a bool for each row, so the sum is the number of names that begin with "Osc 2": six, as
  // many as the rows listed for box 121.
  int second = 0;
  for (int r = 0; r < f.filter.RowCount(); ++r)
    second += f.gen.row_names[static_cast<size_t>(r)].startsWith("Osc 2");
  EXPECT_EQ(second, 6);
}

TEST(GeneratorFilter, GroupBoxOverridesHandMarks) {
  OpenFilter f;
  // Two ways to mark by hand: the check box in column 1 states the new value, while a click on the
  // name in column 2 flips the old one. Both rows lie inside the box's range of 138 to 145.
  f.filter.CellAction(139, 1, true);
  f.filter.CellClick(141, 2);
  EXPECT_TRUE(f.filter.Mark(139));
  EXPECT_TRUE(f.filter.Mark(141));
  f.filter.BoxClicked(7, true);  // LFO 1
  EXPECT_EQ(f.Excluded(), Union(Range(138, 145), kExempt));
  // Clearing the box includes its whole range, so the earlier marks on 139 and 141 don't come
  // back.
  f.filter.BoxClicked(7, false);
  EXPECT_EQ(f.Excluded(), kExempt);
}

TEST(GeneratorFilter, ClearedExemptMarkIsExcludedAgainBeforeTheHostHears) {
  OpenFilter f;
  f.filter.CellAction(32, 1, false);
  EXPECT_TRUE(f.filter.Mark(32));
  // An assertion and not an expectation, because back() on an empty vector is undefined.
  ASSERT_EQ(f.changes, 1);
  EXPECT_EQ(f.seen.back(), kExempt);
  f.filter.MouseUp();
  EXPECT_TRUE(f.filter.Mark(32));
  EXPECT_EQ(f.changes, 1);  // the mouse-up found nothing to exclude
}

TEST(GeneratorFilter, ClicksOnNumbersAndNamesSwitchRows) {
  struct Case {
    // Column 0 is the row number, 1 the E check box, 2 the name. The same cell is clicked twice,
    // and changes counts the signals of both clicks. The two mark fields go unused for row -1,
    // which has no mark to read.
    int row, column;
    bool marked_after_one, marked_after_two;
    int changes;
  } const cases[] = {
      {100, 0, true, false, 2},  // an included row: excluded, then included
      {100, 2, true, false, 2},  {56, 2, true, true, 0},  // an exempt row stays excluded
      {100, 1, false, false, 0},                          // the E column is the check box's own
      {-1, 0, false, false, 0},                           // below the last line
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.row) + "/" + std::to_string(c.column));
    OpenFilter f;
    const std::set<int> before = f.Excluded();
    f.filter.CellClick(c.row, c.column);
    if (c.row >= 0) { EXPECT_EQ(f.filter.Mark(c.row), c.marked_after_one); }
    f.filter.CellClick(c.row, c.column);
    if (c.row >= 0) { EXPECT_EQ(f.filter.Mark(c.row), c.marked_after_two); }
    EXPECT_EQ(f.changes, c.changes);
    if (c.row < 0) { EXPECT_EQ(f.Excluded(), before); }
  }
}

TEST(GeneratorFilter, MarksAreNotTakenWhileValuesAreShownOrOutsideTheEColumn) {
  OpenFilter f;
  {
    // The scope ends with the block, so the next two calls are refused for their own column or row
    // and not because values are being shown.
    const carvelle::ChangeOriginScope shown(&carvelle_test::CurrentSession().edit_buffer(),
                                            carvelle::ChangeOrigin::kShown);
    f.filter.CellAction(100, 1, true);
  }
  f.filter.CellAction(100, 2, true);
  f.filter.CellAction(-1, 1, true);
  EXPECT_EQ(f.Excluded(), kExempt);
  EXPECT_EQ(f.changes, 0);
}

TEST(GeneratorFilter, ResetAllIncludesEveryRowButTheExemptOnesAndClearsEveryBox) {
  OpenFilter f;
  // Puts marks in from several sides: three boxes, a hand mark on row 200 that belongs to none of
  // them, and a layer switched off.
  f.filter.BoxClicked(121, true);
  f.filter.BoxClicked(17, true);
  f.filter.BoxClicked(100, true);
  f.filter.CellAction(200, 1, true);
  f.filter.LayerClicked(1, false);
  // Only the count starts over. seen keeps its earlier entries, which does no harm because only
  // its last one is read.
  f.changes = 0;
  f.filter.ResetAll();
  EXPECT_EQ(f.changes, 1);
  EXPECT_EQ(f.seen.back(), kExempt);
  for (const GeneratorFilter::Box& box : GeneratorFilter::Boxes())
    EXPECT_FALSE(f.filter.BoxValue(box.index)) << box.index;
  EXPECT_TRUE(f.filter.LayerIncluded(0));
  EXPECT_FALSE(f.filter.LayerIncluded(1));  // the layers stay
}

TEST(GeneratorFilter, LayerBoxesSetTheLayerFlagsAndTellTheHost) {
  OpenFilter f;
  f.filter.LayerClicked(1, false);
  // Read from the generator object itself, which shows that the filter stores the flags there and
  // keeps no copy that could differ.
  EXPECT_FALSE(f.gen.layers_included[1]);
  EXPECT_TRUE(f.gen.layers_included[0]);
  // The remaining layer can be switched off too; no rule holds one layer included.
  f.filter.LayerClicked(0, false);
  EXPECT_FALSE(f.gen.layers_included[0]);
  EXPECT_EQ(f.changes, 2);
}

TEST(GeneratorFilter, BoxesSitInOneColumnTwentyPixelsApart) {
  int expected_top = 85;
  for (const GeneratorFilter::Box& box : GeneratorFilter::Boxes()) {
    // Box 100 stands apart at 568 and takes no step of the column. The others must come from
    // Boxes() in top-to-bottom order, at 85, 105, 125 and so on, whatever their index numbers.
    if (box.index == 100) {
      EXPECT_EQ(box.top, 568);
      continue;
    }
    EXPECT_EQ(box.top, expected_top) << box.index;
    expected_top += 20;
  }
}

}  // namespace
