// Program rows are checked on rendered pictures: two renders that differ in
// one item show where that item was painted.
#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>
#include <functional>

#include "model/PX_program.h"
#include "resources/Pictures.h"
#include "support/TestEnvironment.h"

namespace {

// Offsets into a program's DATA of the bytes that drive the status line of the expanded row.
constexpr int kArpOn = 388;
constexpr int kUnison = 358;
constexpr int kFx1Type = 183;
constexpr int kFx2Type = 193;

enum class Kind { kNameOnly, kNameAndCategory, kExpanded };

// What one render needs. Bank and program count from 0, so bank 0 with program 4 is painted as "U1
// P5", and a negative bank drops that label.
struct Row {
  Kind kind = Kind::kExpanded;
  bool selected = false;
  int bank = 0;
  int program = 4;
  QSize size{400, 48};
  // Reaches the expanded row alone; the other two kinds take no margin.
  int right_margin = 0;
};

// The common starting point: arpeggio and unison are off and the two effects have different listed
// types, so a test can change one byte and see just that item move. The letter H has upright stems
// and nothing below the baseline, which makes the left and bottom edges of the name easy to
// measure.
PX_program Program() {
  PX_program p;
  p.INITIALIZE();
  p.SetNameA(QStringLiteral("HHHH"));
  p.SetCat(5);
  p.DATA[kArpOn] = 0;
  p.DATA[kUnison] = 0;
  p.DATA[kFx1Type] = 1;
  p.DATA[kFx2Type] = 2;
  return p;
}

QImage Render(const PX_program& p, const Row& row) {
  QImage image(row.size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels. The fill gives both renders the same ground, so places
  // that a row leaves unpainted cannot count as differences.
  image.fill(Qt::black);
  QPainter g(&image);
  switch (row.kind) {
    case Kind::kNameOnly: p.ROW_DRAW_nn(row.selected, row.bank, row.program, g, row.size); break;
    case Kind::kNameAndCategory: p.ROW_DRAW_ncat(row.selected, row.bank, row.program, g, row.size); break;
    case Kind::kExpanded:
      p.ROW_DRAW_exp(row.selected, row.bank, row.program, g, row.size, row.right_margin);
      break;
  }
  return image;
}

// The box around every pixel in which two renders differ; empty when they
// are the same.
QRect Difference(const QImage& a, const QImage& b) {
  // A default QRect is null, and uniting it with a pixel gives that pixel, so the box starts at
  // the first difference. The loops run over the size of `a`, so both pictures must have the same
  // size.
  QRect box;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, y) != b.pixel(x, y)) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

// The pixel inside `box` of `inked` that stands out most from `plain`: the
// fully covered part of a glyph, painted in the item's own colour.
QColor InkColour(const QImage& inked, const QImage& plain, const QRect& box) {
  // Starting below 0 makes the first pixel of the box win at least once, so a colour is set even
  // if no pixel differs.
  int best = -1;
  QColor colour;
  for (int y = box.top(); y <= box.bottom(); ++y) {
    for (int x = box.left(); x <= box.right(); ++x) {
      const QColor a = inked.pixelColor(x, y), b = plain.pixelColor(x, y);
      // The distance is the sum over the three channels: (236, 182, 19) against black gives 236 +
      // 182 + 19 = 437. Half-covered edge pixels score lower than fully covered ones.
      const int d = std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
      if (d > best) {
        best = d;
        colour = a;
      }
    }
  }
  return colour;
}

// The tolerance of 12 a channel leaves room for glyph smoothing, which may keep even the strongest
// pixel a little short of the pure colour.
void ExpectColourNear(QColor actual, QColor expected) {
  EXPECT_NEAR(actual.red(), expected.red(), 12);
  EXPECT_NEAR(actual.green(), expected.green(), 12);
  EXPECT_NEAR(actual.blue(), expected.blue(), 12);
}

// Pictures are written for people to look at and no check depends on them; without a folder
// nothing is saved.
void SaveShot(const QImage& image, const char* name) {
  const QString folder = carvelle_test::ShotsFolder();
  if (!folder.isEmpty()) image.save(QDir(folder).filePath(QString::fromLatin1(name)));
}

TEST(ProgramRows, SelectedRowsAreFilledAndOthersShowTheDisplayPicture) {
  const PX_program p = Program();
  struct Case {
    const char* label;
    Kind kind;
    int height;
    const QImage& (*display)();
  } const cases[] = {
      {"name only", Kind::kNameOnly, 20, MoLCD_sm},
      {"name and category", Kind::kNameAndCategory, 32, MoLCD},
      {"expanded", Kind::kExpanded, 48, MoLCD},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Row row{c.kind, true, 0, 4, QSize(300, c.height), 0};
    const QImage selected = Render(p, row);
    // One sample near the left edge and one in the last column, a row above the bottom, show that
    // the fill spans the width. The bottom row itself is a grey line in both states.
    EXPECT_EQ(selected.pixelColor(2, 1), QColor(0, 120, 215));
    EXPECT_EQ(selected.pixelColor(299, c.height - 2), QColor(0, 120, 215));
    EXPECT_EQ(selected.pixelColor(150, c.height - 1), QColor(143, 143, 143));
    row.selected = false;
    const QImage plain = Render(p, row);
    // The display's left 240 columns stretched over 300: its first column
    // lands at x 0.
    EXPECT_EQ(plain.pixelColor(0, 1), c.display().pixelColor(0, 1));
    EXPECT_EQ(plain.pixelColor(150, c.height - 1), QColor(143, 143, 143));
  }
}

TEST(ProgramRows, NumberAndNameStandAtTheirPlacesInEveryKind) {
  struct Case {
    const char* label;
    Kind kind;
    int height;
    // Text stands on this y, so its lowest inked row is one above it: baseline 13 gives row 12.
    int baseline;
  } const cases[] = {
      {"name only", Kind::kNameOnly, 20, 13},
      {"name and category", Kind::kNameAndCategory, 32, 15},
      {"expanded", Kind::kExpanded, 48, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    PX_program p = Program();
    const Row row{c.kind, false, 0, 4, QSize(400, c.height), 0};
    const Row no_bank{c.kind, false, -1, 4, QSize(400, c.height), 0};
    // Bank below 0: no number label, the name still at x 64.
    const QImage with_number = Render(p, row);
    // The two renders differ in the bank alone, so the box between them is the number label.
    const QImage without_number = Render(p, no_bank);
    const QRect number = Difference(with_number, without_number);
    ASSERT_FALSE(number.isEmpty());
    // The left edge may be off by 2, as a glyph need not begin exactly at the x where its text is
    // placed.
    EXPECT_NEAR(number.left(), 6, 2);
    EXPECT_LT(number.right(), 64);
    EXPECT_NEAR(number.bottom(), c.baseline - 1, 1);  // "U1  P5" has no descender
    ExpectColourNear(InkColour(with_number, without_number, number), QColor(236, 182, 19));

    PX_program renamed = p;
    renamed.SetNameA(QString());  // blanks: no ink
    // Both renders leave the number out, so the ink that differs is that of the name.
    const QRect name = Difference(Render(p, no_bank), Render(renamed, no_bank));
    ASSERT_FALSE(name.isEmpty());
    EXPECT_NEAR(name.left(), 64, 2);
    EXPECT_NEAR(name.bottom(), c.baseline - 1, 1);
    ExpectColourNear(InkColour(Render(p, no_bank), Render(renamed, no_bank), name), QColor(244, 244, 244));
  }
}

TEST(ProgramRows, CategoryPlacementByKindAndWidth) {
  PX_program p = Program();
  PX_program other = p;
  // Both categories leave ink, so the box covers the pixels of either text. An edge that the two
  // texts share can still be measured: the left one when they start at the same x, the right one
  // when they are flush right.
  other.SetCat(0);  // "- Not Assigned -"
  struct Case {
    const char* label;
    Kind kind;
    int width, height;
    // At 350 wide the expanded row still starts the category at x 90; one pixel less moves it to
    // end at 349 - 6 = 343.
    int left;   // -1: flush right instead
    int baseline;
  } const cases[] = {
      {"with category, any width", Kind::kNameAndCategory, 300, 32, 100, 28},
      {"expanded, 350 wide", Kind::kExpanded, 350, 48, 90, 30},
      {"expanded, 349 wide: flush right", Kind::kExpanded, 349, 48, -1, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const Row row{c.kind, false, 0, 4, QSize(c.width, c.height), 0};
    const QRect category = Difference(Render(p, row), Render(other, row));
    ASSERT_FALSE(category.isEmpty());
    // A loose band around the baseline, with 4 rows below it for letters that descend.
    EXPECT_GT(category.top(), c.baseline - 16);
    EXPECT_LE(category.bottom(), c.baseline + 4);
    if (c.left >= 0) {
      EXPECT_NEAR(category.left(), c.left, 2);
    } else {
      EXPECT_NEAR(category.right(), c.width - 6, 2);
      EXPECT_LE(category.right(), c.width - 6);
    }
  }
  // The name-only row never shows the category.
  const Row name_only{Kind::kNameOnly, false, 0, 4, QSize(300, 20), 0};
  EXPECT_TRUE(Difference(Render(p, name_only), Render(other, name_only)).isEmpty());
}

// Each pair of programs differs in one DATA byte, so the box between their renders belongs to one
// item. Positions are counted back from R, the row width less the margin.
TEST(ProgramRows, StatusLineFollowsTheRightMargin) {
  PX_program plain = Program();
  PX_program arp = plain;
  arp.DATA[kArpOn] = 1;
  PX_program unison = plain;
  unison.DATA[kUnison] = 1;
  PX_program fx1_off = plain;
  // Code 0 paints a word of its own, unlike the codes outside the list.
  fx1_off.DATA[kFx1Type] = 0;       // "OFF"
  PX_program fx2_unknown = plain;
  fx2_unknown.DATA[kFx2Type] = 99;  // outside the list: nothing shown
  PX_program fx2_none = plain;
  fx2_none.DATA[kFx2Type] = 200;
  struct Item {
    const char* label;
    const PX_program& with;
    const PX_program& without;
    int from_right;  // x = R - from_right
    QColor colour;
  } const items[] = {
      {"ARP", arp, plain, 94, QColor(225, 131, 36)},
      {"UNI", unison, plain, 72, QColor(202, 154, 245)},
      {"effect 1", plain, fx1_off, 154, QColor(155, 0, 0)},
      {"effect 2", plain, fx2_unknown, 126, QColor(155, 0, 0)},
  };
  // A margin of 24 moves R from 400 to 376, so ARP starts at 376 - 94 = 282 where it stood at 306
  // without a margin.
  for (const int margin : {0, 24}) {
    const int r = 400 - margin;
    const Row row{Kind::kExpanded, false, 0, 4, QSize(400, 48), margin};
    for (const Item& item : items) {
      SCOPED_TRACE(std::string(item.label) + " margin " + std::to_string(margin));
      const QImage with = Render(item.with, row);
      const QImage without = Render(item.without, row);
      const QRect box = Difference(with, without);
      ASSERT_FALSE(box.isEmpty());
      EXPECT_NEAR(box.left(), r - item.from_right, 2);
      EXPECT_NEAR(box.bottom(), 41, 1);
      EXPECT_GT(box.top(), 30);
      // The strongest difference could then lie on the ink of "OFF", where the render under test
      // shows background, so the colour found would say nothing about the item.
      if (std::string(item.label) != "effect 1") {  // both renders have ink there
        ExpectColourNear(InkColour(with, without, box), item.colour);
      }
    }
  }
  // Two effect codes outside the list paint the same: nothing.
  const Row row{Kind::kExpanded, false, 0, 4, QSize(400, 48), 0};
  EXPECT_TRUE(Difference(Render(fx2_unknown, row), Render(fx2_none, row)).isEmpty());
  // Tempo is always shown, at R - 50.
  PX_program fast = plain;
  fast.DATA[386] = 200;
  const QRect tempo = Difference(Render(plain, row), Render(fast, row));
  ASSERT_FALSE(tempo.isEmpty());
  // A range and not a near match: where the two numbers begin with the same pixels, the difference
  // starts further right than the text does.
  EXPECT_GE(tempo.left(), 400 - 50);
  EXPECT_LT(tempo.left(), 400);

  Row selected = row;
  selected.selected = true;
  const QImage shot = Render(arp, selected);
  SaveShot(shot, "program_row_expanded_selected.png");
  SaveShot(Render(arp, row), "program_row_expanded.png");
}

// The height picks the kind of row: 20 gives the name alone, 32 adds the category, and both 40 and
// 48 give the expanded row. The expected picture is painted by the matching row method and must
// agree in every pixel.
TEST(ProgramRows, DragPictureIsTheUnselectedRowOfItsHeight) {
  const PX_program p = Program();
  struct Case {
    int height;
    Kind kind;
  } const cases[] = {{20, Kind::kNameOnly}, {32, Kind::kNameAndCategory}, {48, Kind::kExpanded}, {40, Kind::kExpanded}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    // Bank -1 leaves the number label out of the picture.
    const QImage drag = p.Drag_Program(-1, -1, 300, c.height);
    ASSERT_EQ(drag.size(), QSize(300, c.height));
    EXPECT_EQ(drag.depth(), 32);
    QImage expected(300, c.height, QImage::Format_ARGB32_Premultiplied);
    // Starts from clear pixels, so whatever the row does not paint has to be transparent in the
    // drag picture as well.
    expected.fill(Qt::transparent);
    QPainter g(&expected);
    const QSize size(300, c.height);
    switch (c.kind) {
      case Kind::kNameOnly: p.ROW_DRAW_nn(false, -1, -1, g, size); break;
      case Kind::kNameAndCategory: p.ROW_DRAW_ncat(false, -1, -1, g, size); break;
      case Kind::kExpanded: p.ROW_DRAW_exp(false, -1, -1, g, size, 0); break;
    }
    // The painter has to finish with the image before its pixels are compared.
    g.end();
    EXPECT_EQ(drag, expected);
    EXPECT_NE(drag.pixelColor(2, 1), QColor(0, 120, 215));
  }
  // A drag picture taller than the display picture is covered all the way.
  const QImage tall = p.Drag_Program(-1, -1, 300, 100);
  EXPECT_EQ(tall.pixelColor(2, 90).alpha(), 255);
  SaveShot(p.Drag_Program(0, 4, 300, 32), "program_row_drag_32.png");
}

}  // namespace
