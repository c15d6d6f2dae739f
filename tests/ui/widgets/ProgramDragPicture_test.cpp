// The picture that follows the pointer while programs are dragged.
#include "ui/widgets/ProgramDragPicture.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "model/CategoryNames.h"
#include "support/ProgramBytes.h"
#include "support/ui/SessionWithControls.h"

namespace {

ProgramRecord Named(const QString& name) {
  ProgramRecord p;
  (void)p.SetData(carvelle_test::PatternProgram(1));
  p.SetNameA(name);
  return p;
}

TEST(ProgramDragPicture, IsTheRowForOneAndACardForSeveral) {
  const carvelle::CategoryNames names;
  std::vector<ProgramRecord> dragged{Named("Solo")};
  const QImage one =
      carvelle::ProgramDragPicture(carvelle_test::CurrentPictures(), names, dragged, 9, 300, 20);
  EXPECT_EQ(one.size(), QSize(300, 20));
  EXPECT_EQ(one, dragged[0].DragProgram(names, -1, -1, carvelle_test::CurrentPictures(), 300, 20));

  dragged.push_back(Named("Second"));
  dragged.push_back(Named("Third"));
  const QImage card =
      carvelle::ProgramDragPicture(carvelle_test::CurrentPictures(), names, dragged, 9, 300, 20);
  EXPECT_EQ(card.size(), QSize(300, 48));  // the row height plays no part
  // The two text lines carry the card's text colour.
  int text_pixels = 0;
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 300; ++x) text_pixels += card.pixelColor(x, y) == QColor(0xEC, 0xB6, 0x13);
  }
  EXPECT_GT(text_pixels, 20);
}

}  // namespace
