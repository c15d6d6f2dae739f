/*
 * Checks the list's text colours, its set-up on opening and its painting. The colour rule is first
 * asked for as plain values, then looked for in the pixels of a shown table, so a rule that
 * painting ignored would still be caught.
 */
#include "ui/widgets/DisplayListBox.h"

#include <gtest/gtest.h>

#include <QHeaderView>

#include "support/ui/SessionWithControls.h"
#include "ui/widgets/ControlTestSupport.h"

namespace {

TEST(DisplayListBox, CellTextColours) {
  struct Case {
    int64_t row, selected, column;
    QRgb colour;  // 0: the table's own
  };
  // Selection overrides the column's colour: column 3 has none of its own in row 1, yet gives
  // 0xFFFFEE in the selected row 2.
  const Case cases[] = {
      {2, 2, 0, 0xFFFFEE}, {2, 2, 3, 0xFFFFEE}, {1, 2, 0, 0xD3A412},
      {1, 2, 1, 0xFFFFFF}, {1, -1, 2, 0x6098D7}, {1, 2, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column);
    const QColor colour = DisplayListBox::ListCellText(c.row, c.selected, c.column);
    if (c.colour == 0) {
      EXPECT_FALSE(colour.isValid());
    } else {
      EXPECT_EQ(colour.rgb() & 0xFFFFFF, c.colour);
    }
  }
}

TEST(DisplayListBox, OpeningFixesRowsGridAndFontOverTheHost) {
  DisplayListBox list{carvelle_test::CurrentPictures()};
  list.resize(300, 200);
  int opened = 0;
  // Plays the host: its three columns outlast the opening, but its row height of 18 ends as 22
  // because the list sets its own after the signal.
  QObject::connect(&list, &DisplayListBox::OpenMe, [&] {
    ++opened;
    list.setColumnCount(3);
    list.verticalHeader()->setDefaultSectionSize(18);
  });
  list.show();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(list.columnCount(), 3);
  EXPECT_EQ(list.verticalHeader()->defaultSectionSize(), 22);
  EXPECT_FALSE(list.showGrid());
  list.RefreshMe();
  EXPECT_EQ(list.columnCount(), 1);
}

TEST(DisplayListBox, EmptyListIsBlack) {
  DisplayListBox list{carvelle_test::CurrentPictures()};
  list.resize(200, 120);
  list.setColumnCount(2);
  list.show();
  const QImage image = list.viewport()->grab().toImage();
  EXPECT_EQ(image.pixel(50, 50) & 0xFFFFFF, 0x000000u);
  EXPECT_EQ(image.pixel(image.width() - 5, image.height() - 5) & 0xFFFFFF,
            0x000000u);
}

TEST(DisplayListBox, RowTextsTakeTheirColumnColours) {
  DisplayListBox list{carvelle_test::CurrentPictures()};
  list.resize(300, 120);
  list.show();
  list.setColumnCount(3);
  list.setRowCount(2);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c)
      list.setItem(r, c, new QTableWidgetItem(QStringLiteral("MMMM")));
  list.setColumnWidth(0, 100);
  list.setColumnWidth(1, 100);
  list.setCurrentCell(1, 0);
  const QImage image =
      list.viewport()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
  // With rows 22 high and columns 100 wide, column 2 starts at x = 200 and row 1 at y = 22. The
  // last crop is the selected row, where the column's colour must be gone.
  EXPECT_FALSE(
      controls_test::BoxOfColour(image.copy(0, 0, 100, 22), 0xD3A412, 0x20).isNull());
  EXPECT_FALSE(
      controls_test::BoxOfColour(image.copy(200, 0, 100, 22), 0x6098D7, 0x20).isNull());
  EXPECT_TRUE(
      controls_test::BoxOfColour(image.copy(0, 22, 100, 22), 0xD3A412, 0x20).isNull());
}

}  // namespace
