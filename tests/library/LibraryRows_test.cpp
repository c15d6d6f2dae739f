/*
 * Checks the texts and the painting of library rows against the bytes of the stored record. The
 * painting tests draw rows into off-screen images and look at single pixels, or draw a row twice
 * with one mark changed and take the first differing column as the place of that mark. They start
 * from QuietRecord, where no mark shows, and switch bytes with WithByte, so a difference can be
 * traced to one byte.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "model/ProgramRecord.h"
#include "pictures/PictureBook.h"
#include "services/ProgramLibrary.h"
#include "support/ProgramBytes.h"
#include "support/TestEnvironment.h"

namespace {

using carvelle_test::FilledProgram;
using carvelle_test::WithByte;

// Offsets into the 4096-byte record. AddItem overwrites the byte at kCategory with the category it
// files the record under.
constexpr int kTempo = 386, kFx1 = 183, kFx2 = 193, kArp = 388, kUnison = 358, kCategory = 413;

// A record with every mark off (effect types 14 show nothing).
QByteArray QuietRecord() {
  QByteArray record = FilledProgram(0);
  // Type 0 would not do here: it reads as OFF, which is a visible text.
  record = WithByte(record, kFx1, 14);
  record = WithByte(record, kFx2, 14);
  return WithByte(record, kTempo, 120);
}

QImage Paint(const std::function<void(QPainter&)>& paint, int width = 600, int height = 48) {
  QImage image(width, height, QImage::Format_RGB32);
  // A new QImage holds undefined pixels. Without the fill, places the row leaves unpainted could
  // differ between two pictures and pass for a mark.
  image.fill(Qt::black);
  QPainter g(&image);
  paint(g);
  return image;
}

// The leftmost column where the two pictures differ, or -1.
int FirstDifference(const QImage& a, const QImage& b) {
  // Columns form the outer loop, so the first hit is the leftmost one. The bounds come from the
  // first picture alone, so both must have the same size.
  for (int x = 0; x < a.width(); ++x) {
    for (int y = 0; y < a.height(); ++y) {
      if (a.pixel(x, y) != b.pixel(x, y)) return x;
    }
  }
  return -1;
}

TEST(LibraryRows, TextsReadTheStoredRecordAndAreEmptyBeyondTheCategory) {
  ProgramLibrary library;
  // Effect 2 is 0 here and 14 in the second record, which tells OFF apart from an empty text.
  QByteArray record = WithByte(WithByte(WithByte(QuietRecord(), kFx1, 1), kFx2, 0), kTempo, 120);
  ASSERT_TRUE(library.AddItem(record, 3));
  record = WithByte(WithByte(record, kFx1, 13), kFx2, 14);
  ASSERT_TRUE(library.AddItem(record, 3));
  struct Case {
    int index;
    const char *bpm, *fx1, *fx2;
  } const cases[] = {{0, "BPM 120", "DLY", "OFF"}, {1, "BPM 120", "SPL", ""}, {2, "", "", ""}, {-1, "", "", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(library.GetBpm(3, c.index), QString::fromLatin1(c.bpm));
    EXPECT_EQ(library.Fx1Name(3, c.index), QString::fromLatin1(c.fx1));
    EXPECT_EQ(library.Fx2Name(3, c.index), QString::fromLatin1(c.fx2));
  }
  // Category 31 is one past the last.
  EXPECT_EQ(library.GetBpm(31, 0), QString());
}

// The marks of a 600-pixel expanded library row stand left to right in
// their order, inside the list's right margin: one mark is switched on or
// off and the first changed column is its left end.
TEST(LibraryRows, ExpandedMarksStandFromTheRightEdge) {
  carvelle::PictureBook pictures;
  struct Case {
    const char* mark;
    int byte, off, on;
  } const cases[] = {{"effect 1", kFx1, 14, 1},
                     {"effect 2", kFx2, 14, 1},
                     {"arpeggiator", kArp, 0, 1},
                     {"unison", kUnison, 0, 1}};
  int last_unison = 0;
  for (const bool selected : {false, true}) {
    // Starts again for each selection state, so the order of the marks is checked separately in
    // plain and selected rows.
    int previous = 0;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.mark) + (selected ? " selected" : ""));
      ProgramLibrary library;
      QByteArray record = WithByte(QuietRecord(), c.byte, static_cast<uint8_t>(c.off));
      ASSERT_TRUE(library.AddItem(record, 2));
      const QImage a = Paint(
          [&](QPainter& g) { library.RowBoxExp(selected, 2, 0, pictures, g, QSize(600, 48)); });
      // Changes the stored record rather than the local one, so the two pictures differ in this
      // one byte only.
      library.ReplaceItem(2, 0, WithByte(library.Item(0, 2), c.byte, static_cast<uint8_t>(c.on)));
      const QImage b = Paint(
          [&](QPainter& g) { library.RowBoxExp(selected, 2, 0, pictures, g, QSize(600, 48)); });
      const int first = FirstDifference(a, b);
      // Equal pictures give -1, so a mark that is never drawn fails here too.
      EXPECT_GT(first, previous);
      EXPECT_LT(first, 600 - 24);
      previous = first;
    }
    // The selected pass runs last, so its unison column is the one the tempo is compared with.
    last_unison = previous;
  }
  // The tempo: a view that ends before its byte shows none.
  const QByteArray record = QuietRecord();
  // The span only points into record, which must outlive both paintings below.
  const auto bytes = std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(record.constData()), 4096);
  carvelle::RowLabels labels;
  // PaintProgramRow is called without a library here, so the test sets the margin itself, matching
  // the 600 - 24 limit used for the marks.
  labels.right_margin = 24;
  const QImage with = Paint([&](QPainter& g) {
    carvelle::PaintProgramRow(bytes, carvelle::RowStyle::kExpanded, false, labels, pictures, g,
                              QSize(600, 48));
  });
  // Keeps bytes 0 to 385, so the tempo byte at 386 is the first one missing. The arpeggiator byte
  // at 388 goes too, but its mark is off in a quiet record and adds no difference.
  const QImage without = Paint([&](QPainter& g) {
    carvelle::PaintProgramRow(bytes.first(kTempo), carvelle::RowStyle::kExpanded, false, labels,
                              pictures, g, QSize(600, 48));
  });
  const int tempo = FirstDifference(with, without);
  EXPECT_GT(tempo, last_unison);
  EXPECT_LT(tempo, 600 - 24);
}

TEST(LibraryRows, SelectedRowsAreBlueAndNamesAreCleanedWhereStored) {
  carvelle::PictureBook pictures;
  ProgramLibrary library;
  QByteArray record = QuietRecord();
  ASSERT_TRUE(library.AddItem(record, 4));
  // These are the row heights of the list modes, and each has its own painting method, which row
  // picks by the height.
  for (const int height : {20, 32, 48}) {
    SCOPED_TRACE(height);
    const auto row = [&](bool selected, int index) {
      return Paint(
          [&](QPainter& g) {
            if (height == 20) library.RowBoxNn(selected, 4, index, pictures, g, QSize(300, height));
            if (height == 32)
              library.RowBoxNcat(selected, 4, index, pictures, g, QSize(300, height));
            if (height == 48)
              library.RowBoxExp(selected, 4, index, pictures, g, QSize(300, height));
          },
          300, height);
    };
    const QImage selected = row(true, 0);
    const QImage plain = row(false, 0);
    // Column 290 of 300 is close to the right edge, where the background colour is expected to
    // show.
    EXPECT_EQ(selected.pixel(290, 2), qRgb(0x00, 0x46, 0x8C));
    EXPECT_NE(plain.pixel(290, 2), qRgb(0x00, 0x46, 0x8C));
    // The lowest pixel line of a plain row is a grey rule.
    EXPECT_EQ(plain.pixel(150, height - 1), qRgb(0x8F, 0x8F, 0x8F));
  }
  // Name bytes below 20 read as blanks, also in the stored record.
  QByteArray named = WithByte(QuietRecord(), 418, 7);
  // The second program in category 4, hence index 1 below.
  ASSERT_TRUE(library.AddItem(named, 4));
  (void)Paint([&](QPainter& g) { library.RowBoxNn(false, 4, 1, pictures, g, QSize(300, 20)); }, 300,
              20);
  // The picture itself is dropped; what counts is the record after the row was painted. Its first
  // name byte, 418, went in as 7.
  EXPECT_EQ(library.Item(1, 4).at(418), ' ');
  // The category byte holds 4, also below 20, and must not be blanked along with the name.
  EXPECT_EQ(library.Item(1, 4).at(kCategory), 4);
}

}  // namespace
