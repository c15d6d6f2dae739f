/*
 * Checks the morph graph by drawing it into small in-memory images and comparing single pixels or
 * the whole image. The first two tests pass hand-made columns straight to the graph, while the
 * last has the generator engine build a morph and saves the drawing as a picture for a person to
 * look at.
 */
#include "ui/generators/MorphGraph.h"

#include <gtest/gtest.h>

#include <QPainter>

#include "format/ProgramFormat.h"
#include "model/ProgramParameters.h"
#include "services/Morphing.h"
#include "support/SessionForTest.h"
#include "support/ui/SessionWithControls.h"

namespace {

using carvelle::MorphGraph;
using Columns = GeneratorEngine::GraphColumns;

// Two columns of group 100 (a ramp colour): program A at 40, program B at 0.
Columns TwoColumns() { return Columns{{100, 100}, {40, 40}, {0, 0}, {40, 40}}; }

TEST(MorphGraph, DrawsColumnsAcrossThePicture) {
  MorphGraph graph(carvelle_test::CurrentPictures(), 0, 0, 607, 130);
  EXPECT_EQ(graph.Picture().size(), QSize(607, 130));
  EXPECT_EQ(graph.Colour(9).rgb(), graph.Colour(19).rgb());
  EXPECT_EQ(graph.Colour(32).rgb() & 0xFFFFFF, 0x4040C0U);
  EXPECT_EQ(graph.Colour(127).rgb() & 0xFFFFFF, 0xFEFE02U);

  QImage target(607, 130, QImage::Format_ARGB32);
  target.fill(Qt::darkGreen);
  // QImage shares its data until one copy is written to, so this keeps the plain green state while
  // the target is painted.
  const QImage untouched = target;
  {
    // The inner scope destroys the painter, which ends painting before the pixels are read.
    QPainter g(&target);
    graph.Draw(g, Columns{{100}, {40}, {0}, {40}});  // one column: nothing is drawn
  }
  EXPECT_EQ(target, untouched);
  {
    QPainter g(&target);
    graph.Draw(g, TwoColumns());
  }
  // Two columns leave a single interval, so one step spans the full 607 pixels.
  EXPECT_FLOAT_EQ(graph.ColumnWidth(), 607.0F);
  EXPECT_EQ(target.pixel(0, 40) & 0xFFFFFF, 0xC8C838U);  // program A's mark, top edge at its value
  EXPECT_EQ(target.pixel(300, 43) & 0xFFFFFF, 0xC8C838U);
}

TEST(MorphGraph, LandsAtItsPlaceInThePainter) {
  MorphGraph graph(carvelle_test::CurrentPictures(), 10, 20, 200, 100);
  QImage target(300, 200, QImage::Format_ARGB32);
  target.fill(Qt::darkGreen);
  {
    QPainter g(&target);
    graph.Draw(g, TwoColumns());
  }
  // The graph covers x 10 to 209, so 9 and 210 must stay green; value 40 lands on y 20 + 40 = 60.
  EXPECT_EQ(target.pixel(9, 60), QColor(Qt::darkGreen).rgba());
  EXPECT_EQ(target.pixel(10, 60) & 0xFFFFFF, 0xC8C838U);
  EXPECT_EQ(target.pixel(10 + 100, 20 + 43) & 0xFFFFFF, 0xC8C838U);
  EXPECT_EQ(target.pixel(210, 60), QColor(Qt::darkGreen).rgba());
}

// With CARVELLE_SHOTS set: the graph of a whole series, every row taking part.
TEST(MorphGraph, ShotOfAWholeSeries) {
  const QString folder = qEnvironmentVariable("CARVELLE_SHOTS");
  if (folder.isEmpty()) GTEST_SKIP() << "CARVELLE_SHOTS not set";
  ProgramParameters::BuildParameterTable(carvelle_test::CurrentSession().edit_buffer());
  GeneratorEngine gen(carvelle_test::CurrentSession().parameters());
  gen.morph_series().morphers.fill(ProgramRecord{});
  QByteArray a(carvelle::kProgramSize, '\0'), b(carvelle::kProgramSize, '\0');
  // Only these two bytes differ between the programs, 40 in A against 0 in B.
  a[carvelle::kNameOffset] = 40;
  a[carvelle::kNameOffset + 1] = 40;
  gen.morph_a.SetData(a);
  gen.morph_b.SetData(b);
  gen.SetLayerFilter(0, true);
  ASSERT_TRUE(gen.MorphFunction());
  const auto columns = gen.MorphGraphColumns(50);
  ASSERT_TRUE(columns);
  MorphGraph graph(carvelle_test::CurrentPictures(), 0, 0, 607, 130);
  QImage target(607, 130, QImage::Format_ARGB32);
  QPainter g(&target);
  graph.Draw(g, *columns);
  // The painter is still in scope here, so painting is ended explicitly before the image is saved.
  g.end();
  target.save(folder + "/morph-graph.png");
}

}  // namespace
