// Program rows are checked on rendered pictures: two renders that differ in
// one item show where that item was painted.
#include <gtest/gtest.h>

#include <QDir>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <functional>

#include "io/IoState.h"
#include "model/CategoryNames.h"
#include "model/ProgramRecord.h"
#include "model/ProgramRows.h"
#include "pictures/PictureBook.h"
#include "support/TestEnvironment.h"

namespace {

// Indices into data_bytes. The tests change one of these bytes at a time to make a single item of
// the row appear, vanish or change.
constexpr int kArpOn = 388;
constexpr int kUnison = 358;
constexpr int kFx1Type = 183;
constexpr int kFx2Type = 193;
constexpr int kBpm = 386;

// Selects which of the three row painters Render calls.
enum class Kind { kNameOnly, kNameAndCategory, kExpanded };

// Bank and program count from 0 but are shown from 1, so the defaults give the label "U1  P5". A
// negative bank leaves the label out. The right margin reaches only the expanded painter.
struct Row {
  Kind kind = Kind::kExpanded;
  bool selected = false;
  int bank = 0;
  int program = 4;
  QSize size{400, 48};
  int right_margin = 0;
};

// The common starting point of the tests: arpeggio and unison off, both effects showing a text, a
// category set. Every byte a test relies on is set here, so the results don't hang on what the
// basic program holds.
ProgramRecord Program() {
  carvelle::IoState io;
  ProgramRecord p;
  p.InitializeFrom(BasicProgramA(io.resource_files));
  // Capital H has no descender, so the lowest inked row of the name tells where its baseline is.
  p.SetNameA(QStringLiteral("HHHH"));
  p.SetCat(5);
  p.data_bytes[kArpOn] = 0;
  p.data_bytes[kUnison] = 0;
  p.data_bytes[kFx1Type] = 1;
  p.data_bytes[kFx2Type] = 2;
  // The shipped basic program's tempo, also where this runner has only the
  // built-in stand-in (which leaves it 0).
  p.data_bytes[kBpm] = 120;
  return p;
}

// Each call starts from a black image with its own names and pictures, so two renders can differ
// only through the record or the row passed in. Difference depends on that.
QImage Render(const ProgramRecord& p, const Row& row) {
  QImage image(row.size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::black);
  QPainter g(&image);
  const carvelle::CategoryNames names;
  carvelle::PictureBook pictures;
  switch (row.kind) {
    case Kind::kNameOnly:
      p.RowDrawNn(row.selected, row.bank, row.program, pictures, g, row.size);
      break;
    case Kind::kNameAndCategory:
      p.RowDrawNcat(names, row.selected, row.bank, row.program, pictures, g, row.size);
      break;
    case Kind::kExpanded:
      p.RowDrawExp(names, row.selected, row.bank, row.program, pictures, g, row.size,
                   row.right_margin);
      break;
  }
  return image;
}

// The box around every pixel in which two renders differ; empty when they
// are the same.
QRect Difference(const QImage& a, const QImage& b) {
  // A null QRect joined with a pixel's rectangle gives that rectangle, so the first differing
  // pixel starts the box. Pixels (3, 4) and (7, 5) give left 3, top 4, right 7, bottom 5: right
  // and bottom are the last differing column and row, not one past them. Both images must have the
  // same size.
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
  // Starting below 0 lets the first pixel win even with a difference of 0, so a box with pixels in
  // it always yields a colour. An empty box skips the loops and yields an invalid colour, which is
  // why callers assert on the box first.
  int best = -1;
  QColor colour;
  for (int y = box.top(); y <= box.bottom(); ++y) {
    for (int x = box.left(); x <= box.right(); ++x) {
      const QColor a = inked.pixelColor(x, y), b = plain.pixelColor(x, y);
      const int d = std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
      if (d > best) {
        best = d;
        colour = a;
      }
    }
  }
  return colour;
}

// The margin of 12 per channel allows for a glyph whose strongest pixel is still slightly blended
// with the ground.
void ExpectColourNear(QColor actual, QColor expected) {
  EXPECT_NEAR(actual.red(), expected.red(), 12);
  EXPECT_NEAR(actual.green(), expected.green(), 12);
  EXPECT_NEAR(actual.blue(), expected.blue(), 12);
}

// Pictures are for looking at only: without a shots folder nothing is written, and the result of
// saving is not checked.
void SaveShot(const QImage& image, const char* name) {
  const QString folder = carvelle_test::ShotsFolder();
  if (!folder.isEmpty()) image.save(QDir(folder).filePath(QString::fromLatin1(name)));
}

TEST(ProgramRows, SelectedRowsAreFilledAndOthersShowTheDisplayPicture) {
  const ProgramRecord p = Program();
  carvelle::PictureBook pictures;
  struct Case {
    const char* label;
    Kind kind;
    int height;
    // A pointer to the PictureBook method that supplies this kind's background; the name-only row
    // has a picture of its own.
    const QImage& (carvelle::PictureBook::*display)();
  } const cases[] = {
      {"name only", Kind::kNameOnly, 20, &carvelle::PictureBook::MoLCDSm},
      {"name and category", Kind::kNameAndCategory, 32, &carvelle::PictureBook::MoLCD},
      {"expanded", Kind::kExpanded, 48, &carvelle::PictureBook::MoLCD},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Row row{c.kind, true, 0, 4, QSize(300, c.height), 0};
    const QImage selected = Render(p, row);
    EXPECT_EQ(selected.pixelColor(2, 1), QColor(0, 70, 140));
    // The fill reaches the last column and ends at height - 2, because the bottom pixel row
    // belongs to the grey line checked next.
    EXPECT_EQ(selected.pixelColor(299, c.height - 2), QColor(0, 70, 140));
    EXPECT_EQ(selected.pixelColor(150, c.height - 1), QColor(143, 143, 143));
    row.selected = false;
    const QImage plain = Render(p, row);
    // The display's left 240 columns stretched over 300: its first column
    // lands at x 0.
    EXPECT_EQ(plain.pixelColor(0, 1), (pictures.*c.display)().pixelColor(0, 1));
    // The grey line is the same whether the row is selected or not.
    EXPECT_EQ(plain.pixelColor(150, c.height - 1), QColor(143, 143, 143));
  }
}

TEST(ProgramRows, NumberAndNameStandAtTheirPlacesInEveryKind) {
  struct Case {
    const char* label;
    Kind kind;
    int height;
    int baseline;
  } const cases[] = {
      {"name only", Kind::kNameOnly, 20, 13},
      {"name and category", Kind::kNameAndCategory, 32, 15},
      {"expanded", Kind::kExpanded, 48, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ProgramRecord p = Program();
    const Row row{c.kind, false, 0, 4, QSize(400, c.height), 0};
    const Row no_bank{c.kind, false, -1, 4, QSize(400, c.height), 0};
    ProgramRecord renamed = p;
    // Rendering with and without a name isolates the name's ink; blanking it in both renders
    // leaves the number as the only thing that can differ.
    renamed.SetNameA(QString());  // blanks: no ink
    // Bank below 0: no number label.
    const QImage with_number = Render(renamed, row);
    const QImage without_number = Render(renamed, no_bank);
    const QRect number = Difference(with_number, without_number);
    ASSERT_FALSE(number.isEmpty());
    EXPECT_NEAR(number.left(), 6, 2);
    // Ink standing on a baseline fills the pixel row above it: with baseline 15 the last inked row
    // is 14, hence the - 1.
    EXPECT_NEAR(number.bottom(), c.baseline - 1, 1);  // "U1  P5" has no descender
    ExpectColourNear(InkColour(with_number, without_number, number), QColor(236, 182, 19));

    // The name: at x 64 without a number, after the number column with one.
    const QRect bare_name = Difference(Render(p, no_bank), Render(renamed, no_bank));
    ASSERT_FALSE(bare_name.isEmpty());
    EXPECT_NEAR(bare_name.left(), 64, 2);
    EXPECT_NEAR(bare_name.bottom(), c.baseline - 1, 1);
    ExpectColourNear(InkColour(Render(p, no_bank), Render(renamed, no_bank), bare_name), QColor(244, 244, 244));
    const QRect name = Difference(Render(p, row), Render(renamed, row));
    ASSERT_FALSE(name.isEmpty());
    // The number column pushes the name to the right, so only a gap after the number and a lower
    // bound of 64 are checked, not an exact place.
    EXPECT_GT(name.left(), number.right() + 4);
    EXPECT_GE(name.left(), 64);
  }
}

TEST(ProgramRows, CategoryPlacementByKindAndWidth) {
  ProgramRecord p = Program();
  ProgramRecord other = p;
  // Both renders show a category, so the box spans the two texts together. They share a left edge
  // or, when flush right, a right edge, and that shared edge is the one checked.
  other.SetCat(0);  // "- Not Assigned -"
  struct Case {
    const char* label;
    Kind kind;
    int width, height;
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
    // With baseline 30 the ink must start below y 14 and may reach y 34, which leaves room for
    // descenders.
    EXPECT_GT(category.top(), c.baseline - 16);
    EXPECT_LE(category.bottom(), c.baseline + 4);
    if (c.left >= 0) {
      EXPECT_NEAR(category.left(), c.left, 2);
    } else {
      // At width 349 the last inked column must lie between 341 and 343: close to the 6 pixel gap,
      // but not into it.
      EXPECT_NEAR(category.right(), c.width - 6, 2);
      EXPECT_LE(category.right(), c.width - 6);
    }
  }
  // The name-only row never shows the category.
  const Row name_only{Kind::kNameOnly, false, 0, 4, QSize(300, 20), 0};
  EXPECT_TRUE(Difference(Render(p, name_only), Render(other, name_only)).isEmpty());
}

TEST(ProgramRows, StatusLineFollowsTheRightMargin) {
  ProgramRecord plain = Program();
  ProgramRecord arp = plain;
  arp.data_bytes[kArpOn] = 1;
  ProgramRecord unison = plain;
  unison.data_bytes[kUnison] = 1;
  ProgramRecord fx1_off = plain;
  fx1_off.data_bytes[kFx1Type] = 0;       // "OFF"
  ProgramRecord fx2_unknown = plain;
  fx2_unknown.data_bytes[kFx2Type] = 99;  // outside the list: nothing shown
  ProgramRecord fx2_none = plain;
  fx2_none.data_bytes[kFx2Type] = 200;
  struct Item {
    const char* label;
    // References to the records above, so those must outlive this array.
    const ProgramRecord& with;
    const ProgramRecord& without;
    QColor colour;
  } const items[] = {
      // Left to right.
      {"effect 1", plain, fx1_off, QColor(255, 120, 110)},
      {"effect 2", plain, fx2_unknown, QColor(255, 120, 110)},
      {"ARP", arp, plain, QColor(225, 131, 36)},
      {"UNI", unison, plain, QColor(202, 154, 245)},
  };
  // A margin of 24 moves the right limit from 400 to 376, and the whole line has to end before it.
  for (const int margin : {0, 24}) {
    const int r = 400 - margin;
    const Row row{Kind::kExpanded, false, 0, 4, QSize(400, 48), margin};
    // Each item must start to the right of where the one before it ended. This works only while
    // the items are listed in the order they are painted.
    int previous_right = 0;
    for (const Item& item : items) {
      SCOPED_TRACE(std::string(item.label) + " margin " + std::to_string(margin));
      const QImage with = Render(item.with, row);
      const QImage without = Render(item.without, row);
      const QRect box = Difference(with, without);
      ASSERT_FALSE(box.isEmpty());
      EXPECT_GT(box.left(), previous_right);
      EXPECT_LT(box.right(), r);
      EXPECT_NEAR(box.bottom(), 41, 1);
      // Keeps the status line below y 30, the baseline of the category in expanded rows.
      EXPECT_GT(box.top(), 30);
      // For effect 1 the strongest difference may fall on ink of "OFF", where the other render
      // shows only ground, so the colour found would not be the text's.
      if (std::string(item.label) != "effect 1") {  // both renders have ink there
        ExpectColourNear(InkColour(with, without, box), item.colour);
      }
      previous_right = box.right();
    }
  }
  // Two effect codes outside the list paint the same: nothing.
  const Row row{Kind::kExpanded, false, 0, 4, QSize(400, 48), 0};
  EXPECT_TRUE(Difference(Render(fx2_unknown, row), Render(fx2_none, row)).isEmpty());
  // Tempo is always shown whole, rightmost, 6 pixels from the right edge.
  for (const int tempo : {60, 120, 200}) {
    SCOPED_TRACE(tempo);
    ProgramRecord fast = plain;
    fast.data_bytes[kBpm] = static_cast<uint8_t>(tempo);
    ProgramRecord unison_fast = unison;
    unison_fast.data_bytes[kBpm] = static_cast<uint8_t>(tempo);
    // Both records carry the same tempo, so the box holds just the "UNI" text, the tempo's left
    // neighbour.
    const QRect uni = Difference(Render(fast, row), Render(unison_fast, row));
    // The tempo has no off state to compare renders with, so its text and place are taken from the
    // list of drawn texts.
    const carvelle::DrawnTexts texts =
        carvelle::BankRowTexts(carvelle::CategoryNames(), fast, carvelle::RowStyle::kExpanded,
                               false, 0, 4, QSize(400, 48));
    const auto tempo_text = std::find_if(texts.begin(), texts.end(),
                                         [](const carvelle::DrawnText& t) { return t.text.startsWith("BPM"); });
    ASSERT_NE(tempo_text, texts.end());
    const carvelle::DrawnText& shown = *tempo_text;
    EXPECT_EQ(shown.text, "BPM " + QString::number(tempo));
    // The right end is the start plus the advance width. It may reach 394, with half a pixel
    // allowed for fractional font widths.
    const double right = shown.baseline.x() + QFontMetricsF(shown.font).horizontalAdvance(shown.text);
    EXPECT_LE(right, 400 - 6 + 0.5);
    EXPECT_GT(shown.baseline.x(), uni.right());
  }

  Row selected = row;
  selected.selected = true;
  const QImage shot = Render(arp, selected);
  SaveShot(shot, "program_row_expanded_selected.png");
  SaveShot(Render(arp, row), "program_row_expanded.png");
}

// Bank lists: the number column is as wide as the widest number ("P128"),
// and the name starts after it at the same place in every row and style.
TEST(ProgramRows, NamesOfABankListStandInOneColumnAfterTheNumbers) {
  const ProgramRecord p = Program();
  for (const carvelle::RowStyle style :
       {carvelle::RowStyle::kNameOnly, carvelle::RowStyle::kNameAndCategory, carvelle::RowStyle::kExpanded}) {
    const int height = style == carvelle::RowStyle::kNameOnly ? 20 : style == carvelle::RowStyle::kExpanded ? 48 : 32;
    // Negative means not set yet. The first bank and slot of a style fix the place, and the other
    // eleven combinations must match it exactly. It starts anew for each style.
    double name_left = -1;
    for (const int bank : {0, 4, 8}) {
      // These slots show as P1, P10, P100 and P128, so numbers of one, two and three digits are
      // all tried.
      for (const int slot : {0, 9, 99, 127}) {
        SCOPED_TRACE(QStringLiteral("style %1 bank %2 slot %3").arg(static_cast<int>(style)).arg(bank).arg(slot).toStdString());
        const carvelle::DrawnTexts texts = carvelle::BankRowTexts(
            carvelle::CategoryNames(), p, style, false, bank, slot, QSize(300, height));
        // The number comes first in the list and the name second; without this check the two
        // lookups below could run past its end.
        ASSERT_GE(texts.size(), 2u);
        const carvelle::DrawnText& number = texts[0];
        const carvelle::DrawnText& name = texts[1];
        EXPECT_TRUE(number.text.endsWith("P" + QString::number(slot + 1)));
        EXPECT_EQ(name.text, p.Name());
        const double number_right = number.baseline.x() + QFontMetricsF(number.font).horizontalAdvance(number.text);
        EXPECT_LE(number_right + 4, name.baseline.x());
        if (name_left < 0) name_left = name.baseline.x();
        EXPECT_EQ(name.baseline.x(), name_left);
      }
    }
  }
}

// Every text of a row, in both states, stands out from the ground under it
// by a contrast ratio of at least 4.5.
TEST(ProgramRows, TextsContrastWithTheirGround) {
  carvelle::PictureBook pictures;
  // Relative luminance, from 0 for black to 1 for white. The channels are made linear before they
  // are weighted, since stored colour values are not proportional to light.
  const auto luminance = [](QColor c) {
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
  };
  ProgramRecord p = Program();
  // Arpeggio, unison and an effect set to "OFF" add their texts to the expanded row, so those
  // colours are measured as well.
  p.data_bytes[kArpOn] = 1;
  p.data_bytes[kUnison] = 1;
  p.data_bytes[kFx1Type] = 0;  // "OFF"
  for (const bool selected : {false, true}) {
    for (const int height : {20, 32, 48}) {
      SCOPED_TRACE(QStringLiteral("selected %1 height %2").arg(selected).arg(height).toStdString());
      const QSize size(400, height);
      const carvelle::RowStyle style = carvelle::RowStyleOfHeight(height);
      // The ground alone: a row with no texts.
      QImage ground(size, QImage::Format_ARGB32_Premultiplied);
      ground.fill(Qt::black);
      {
        // The inner block ends the painter before the pixels of the ground are read.
        QPainter g(&ground);
        carvelle::PaintProgramRow({}, style, selected, carvelle::RowLabels{}, pictures, g, size);
      }
      for (const carvelle::DrawnText& text :
           carvelle::BankRowTexts(carvelle::CategoryNames(), p, style, selected, 0, 4, size)) {
        SCOPED_TRACE(text.text.toStdString());
        const QFontMetricsF metrics(text.font);
        const int x0 = static_cast<int>(text.baseline.x());
        const int x1 = static_cast<int>(text.baseline.x() + metrics.horizontalAdvance(text.text));
        const int y0 = std::max(0, static_cast<int>(text.baseline.y() - metrics.ascent()));
        // Stops at height - 2 so that the grey line along the bottom doesn't count as ground.
        const int y1 = std::min(height - 2, static_cast<int>(text.baseline.y()));
        // For ink lighter than its ground, the lightest pixel underneath gives the weakest
        // contrast, so that one decides for the whole text.
        double lightest = 0;
        for (int y = y0; y <= y1; ++y) {
          for (int x = x0; x <= x1; ++x) lightest = std::max(lightest, luminance(ground.pixelColor(x, y)));
        }
        const double ink = luminance(text.colour);
        // The lighter of the two goes on top, so the ratio is at least 1. Ink at 0.5 over ground
        // at 0.05 gives 0.55 / 0.10 = 5.5 and passes; over 0.08 it gives about 4.2 and fails.
        const double ratio = (std::max(ink, lightest) + 0.05) / (std::min(ink, lightest) + 0.05);
        EXPECT_GE(ratio, 4.5);
      }
    }
  }
}

TEST(ProgramRows, DragPictureIsTheUnselectedRowOfItsHeight) {
  const ProgramRecord p = Program();
  const carvelle::CategoryNames names;
  carvelle::PictureBook pictures;
  struct Case {
    int height;
    Kind kind;
  } const cases[] = {{20, Kind::kNameOnly}, {32, Kind::kNameAndCategory}, {48, Kind::kExpanded}, {40, Kind::kExpanded}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    // The height alone picks the style: 40 matches none of the three usual heights and gives the
    // expanded row. Bank -1 leaves the number out.
    const QImage drag = p.DragProgram(names, -1, -1, pictures, 300, c.height);
    ASSERT_EQ(drag.size(), QSize(300, c.height));
    EXPECT_EQ(drag.depth(), 32);
    QImage expected(300, c.height, QImage::Format_ARGB32_Premultiplied);
    // Transparent rather than black as in Render, so any pixel the row leaves uncovered must be
    // transparent in the drag picture too.
    expected.fill(Qt::transparent);
    QPainter g(&expected);
    const QSize size(300, c.height);
    switch (c.kind) {
      case Kind::kNameOnly:
        p.RowDrawNn(false, -1, -1, pictures, g, size);
        break;
      case Kind::kNameAndCategory:
        p.RowDrawNcat(names, false, -1, -1, pictures, g, size);
        break;
      case Kind::kExpanded:
        p.RowDrawExp(names, false, -1, -1, pictures, g, size, 0);
        break;
    }
    // Painting must be finished before the image is compared.
    g.end();
    EXPECT_EQ(drag, expected);
    // The same pixel that shows the selection colour in a selected row.
    EXPECT_NE(drag.pixelColor(2, 1), QColor(0, 70, 140));
  }
  // A drag picture taller than the display picture is covered all the way.
  const QImage tall = p.DragProgram(names, -1, -1, pictures, 300, 100);
  // Row 90 of 100 lies far below the usual row heights; an alpha of 255 there shows that the
  // background was stretched down to it.
  EXPECT_EQ(tall.pixelColor(2, 90).alpha(), 255);
  SaveShot(p.DragProgram(names, 0, 4, pictures, 300, 32), "program_row_drag_32.png");
}

}  // namespace
