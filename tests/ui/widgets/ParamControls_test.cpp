// Parameter controls and an envelope graph hosted on a canvas, edited with
// real mouse events: what reaches the edit buffer, the instrument and the
// undo history, and how every kind of control looks.
#include <gtest/gtest.h>

#include <QPainter>
#include <QTest>
#include <memory>

#include "ControlTestSupport.h"
#include "ParamControlCanvas.h"
#include "io/EditorPreferences.h"
#include "io/ResourceFiles.h"
#include "model/EditBuffer.h"
#include "model/ProgramParameters.h"
#include "pictures/PictureBook.h"
#include "services/KnobFilm.h"
#include "support/EditBufferRig.h"
#include "support/SessionForTest.h"
#include "support/ui/ParamPanels.h"
#include "support/ui/SessionWithControls.h"
#include "ui/widgets/param/EnvelopeGraph.h"
#include "ui/widgets/param/ParameterControls.h"
#include "ui/widgets/param/ParameterWidget.h"

namespace {

using Nrpns = std::vector<std::pair<int, int>>;

// The control belongs to the session's own drawn table, so whatever a test changes on it stays
// until the table is built again. The index is not checked: n must be a number the table has.
ParameterWidget& Par(int n) {
  return *carvelle_test::CurrentControls().drawn().controls[static_cast<size_t>(n)];
}
// Reads the program byte in the edit buffer and not the control's own value, so a check on it
// proves that an edit went past the widget.
int Stored(int n) {
  return carvelle_test::CurrentSession().edit_buffer().program().data_bytes[static_cast<size_t>(n)];
}

// Puts control n at (x, y) on the test canvas, showing the edit buffer's
// value as a panel does when it is built.
ParameterWidget& Place(int n, int x, int y) {
  ParameterWidget& c = Par(n);
  // The canvas finds and draws by the pixel position; the given position is kept equal to it.
  c.left_px = x;
  c.top_px = y;
  c.given_left = static_cast<float>(x);
  c.given_top = static_cast<float>(y);
  c.SetValueSilently(Stored(n));
  return c;
}

// Every test starts from a newly built parameter table, since the tests move and revalue the
// session's shared controls.
class ParamControls : public ::testing::Test {
 protected:
  void SetUp() override {
    ProgramParameters::BuildParameterTable(
        carvelle_test::CurrentSession().edit_buffer());  // fresh: controls are moved below
    if (carvelle_test::CurrentPictures().KnobFilm().isNull())
      (void)KnobFilm::BuildKnobFilm(carvelle_test::CurrentPictures(),
                                    KnobFilmData(carvelle_test::SessionIo().resource_files));
    // These preferences belong to the session, and the canvas hands them to each drag and wheel
    // turn, so they are set before every test.
    carvelle_test::SessionIo().preferences.preference_values[0] = 1;
    carvelle_test::SessionIo().preferences.preference_values[1] = 1;
  }
  void TearDown() override {
    // Runs after the test body, when its local canvas, which holds plain pointers to the table's
    // controls, is already gone.
    ProgramParameters::Reset(carvelle_test::CurrentSession().edit_buffer());
  }
  // SentNrpns() hands over what was sent since the last call, so each check sees only the newest
  // edit.
  carvelle_test::EditBufferRig rig_;
  carvelle_test::ParamPanels panels_;
};

TEST_F(ParamControls, KnobTurnAndEnvelopeDragReachProgramInstrumentAndUndo) {
  // The objects stand apart because a press goes to the first one that contains the point, graphs
  // before controls.
  controls_test::ParamControlCanvas canvas(QSize(700, 200));
  ParameterWidget& knob = Place(140, 20, 20);  // "OSC 1 RATE", 85 x 65, 0..127
  canvas.Add(&knob);
  canvas.Add(&Place(183, 120, 20));  // "EFFECT TYPE" value field
  canvas.Add(&Place(408, 240, 20));  // "16 VOICES" switch
  canvas.Add(&Place(389, 300, 20));  // arpeggiator mode strip

  // The filter envelope's graph, set up as its panel does.
  EnvelopeGraph env{carvelle_test::CurrentPictures(),
                    carvelle_test::CurrentSession().edit_buffer()};
  // The first two numbers inset the plot by 10 pixels within the bounds set next; the corner's
  // position below adds them again.
  env.Initialize(10, 10, 200, 58, 3, true, true);
  env.SetBounds(430, 14, 218, 80);
  // The same four numbers go to both calls, so a change to 206 shows both in Stored(206) and as
  // the sent pair {206, 35}.
  env.InitializePar(205, 206, 207, 208);
  env.InitializeNR(205, 206, 207, 208);
  canvas.Add(&env);
  panels_.SetEnvelope(0, 4, &env);

  // Known starting values, so that the results below can be worked out by hand.
  auto& edit = carvelle_test::CurrentSession().edit_buffer().program();
  edit.SetParamChangeA(140, 64);
  edit.SetParamChangeA(408, 0);
  edit.SetParamChangeA(389, 0);
  for (auto [n, v] : {std::pair{205, 20}, {206, 30}, {207, 64}, {208, 40}}) {
    edit.SetParamChangeA(n, v);
  }
  // The graph gets the same four values as the program; the drag below is reckoned from 30 and 64.
  env.SetValueS(20, 30, 64, 40);
  // Empties the record of the setup's own changes; otherwise the exact comparison after the knob
  // turn could find them too.
  rig_.SentNrpns();
  canvas.Refresh();
  canvas.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));

  // Turn the knob: 9 pixels up at 2 pixels per step.
  const QPoint centre(20 + 42, 20 + 30);
  QTest::mousePress(&canvas, Qt::LeftButton, {}, centre);
  // Nine pixels at two per step make four whole steps, the odd pixel being dropped: 64 + 4 = 68.
  QTest::mouseMove(&canvas, centre - QPoint(0, 9));
  QTest::mouseRelease(&canvas, Qt::LeftButton, {}, centre - QPoint(0, 9));
  EXPECT_EQ(Stored(140), 68);
  EXPECT_EQ(knob.knob_index, knob.GetValueK(68));
  EXPECT_EQ(rig_.SentNrpns(), (Nrpns{{140, 68}}));
  // A reference, so the later counts include the steps that follow.
  const UndoHistory& undo = carvelle_test::CurrentSession().edit_buffer().undo_history();
  ASSERT_EQ(undo.UndoCount(), 1);
  EXPECT_EQ(undo.DescriptionOf(0), "OSC 1 RATE");
  // The canvas shows the knob's new picture.
  EXPECT_EQ(canvas.buffer().copy(20, 20, 85, 65).convertToFormat(QImage::Format_ARGB32),
            knob.image.convertToFormat(QImage::Format_ARGB32));

  // Drag the decay/sustain corner 5 pixels right and 4 up.
  const QPoint corner(430 + 10 + env.point_x[2], 14 + 10 + env.point_y[2]);
  // The canvas takes off the graph's 430 and 14, which leaves the corner's place within the graph.
  QTest::mousePress(&canvas, Qt::LeftButton, {}, corner);
  EXPECT_TRUE(env.holding);
  QTest::mouseMove(&canvas, corner + QPoint(5, -4));
  QTest::mouseRelease(&canvas, Qt::LeftButton, {}, corner + QPoint(5, -4));
  EXPECT_FALSE(env.drag_on);
  // One pixel is one step here: 30 + 5 = 35 across, and 64 + 4 = 68 upward, where y falls.
  EXPECT_EQ(Stored(206), 35);
  EXPECT_EQ(Stored(207), 68);
  EXPECT_EQ(rig_.SentNrpns(), (Nrpns{{206, 35}, {207, 68}}));
  // Two parameters changed, yet the drag adds a single undo step.
  ASSERT_EQ(undo.UndoCount(), 2);
  EXPECT_EQ(undo.DescriptionOf(1), "Envelope");
  EXPECT_EQ(env.value_x[2], 35);
  EXPECT_EQ(env.value_y[3], 68) << "the plateau follows the sustain";

  // A wheel notch toward the user raises the switch's value.
  QTest::mouseMove(&canvas, QPoint(240 + 17, 20 + 10));
  QWheelEvent wheel(QPointF(257, 30), canvas.mapToGlobal(QPointF(257, 30)), QPoint(),
                    QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  // The canvas turns the -120 into +120 for the control, taking the switch from 0 to 1. sendEvent
  // returns after delivery, so the value can be checked at once.
  QApplication::sendEvent(&canvas, &wheel);
  EXPECT_EQ(Stored(408), 1);

  // A click on the strip's last row.
  QTest::mouseClick(&canvas, Qt::LeftButton, {}, QPoint(310, 20 + 70));
  // The rows count from 0, and the click lands 70 pixels below the strip's top.
  EXPECT_EQ(Stored(389), 4);
  controls_test::SaveShot(controls_test::Grab(canvas), "param_controls_canvas");
}

// Calls the graphs directly, without a canvas, so positions are relative to each graph and it does
// not matter that both have the same bounds.
TEST_F(ParamControls, EnvelopeGrabsInDifferentEnvelopesAreSeparateUndoSteps) {
  EnvelopeGraph filter{carvelle_test::CurrentPictures(),
                       carvelle_test::CurrentSession().edit_buffer()},
      amp{carvelle_test::CurrentPictures(), carvelle_test::CurrentSession().edit_buffer()};
  for (auto [env, first] : {std::pair{&filter, 205}, {&amp, 217}}) {
    env->Initialize(10, 10, 200, 58, 3, true, true);
    env->SetBounds(430, 14, 218, 80);
    env->InitializePar(first, first + 1, first + 2, first + 3);
    env->InitializeNR(first, first + 1, first + 2, first + 3);
    // Equal values put the corners of both graphs at the same place, so x and y taken from one
    // serve for the other.
    env->SetValueS(20, 30, 64, 40);
  }
  const int x = 10 + filter.point_x[2];
  const int y = 10 + filter.point_y[2];
  ASSERT_TRUE(filter.MouseDown(x, y));
  // Neither drag is ended before the next press: the change of envelope alone has to start a new
  // step.
  filter.MouseDrag(x + 3, y);
  ASSERT_TRUE(amp.MouseDown(x, y));
  amp.MouseDrag(x + 3, y);
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().undo_history().UndoCount(), 2);
  // Grabbing the same point of the same envelope again continues the step.
  ASSERT_TRUE(amp.MouseDown(10 + amp.point_x[2], y));
  // The corner's x was read again for this press because the drag had moved it; y had not changed.
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().undo_history().UndoCount(), 2);
}

// Every kind of control at three values, side by side, for a reviewer.
TEST_F(ParamControls, SheetOfEveryKind) {
  struct Kind {
    int kind, width, height, max;
    const char* caption;
  };
  const Kind kinds[] = {
      {ParameterWidget::kKindKnob, 85, 65, 127, "KNOB"},
      {ParameterWidget::kKindValueBox, 100, 38, 13, "VALUE FIELD"},
      {ParameterWidget::kKindLedToggle, 100, 26, 1, "LED"},
      {ParameterWidget::kKindTwoButtons, 100, 32, 2, ""},
      {ParameterWidget::kKindPlainBox, 100, 20, 12, "BOX"},
      {ParameterWidget::kKindABMode, 230, 22, 2, ""},
      {ParameterWidget::kKindSwitch, 65, 36, 1, "SWITCH"},
      {ParameterWidget::kKindSideButtons, 80, 40, 2, "PAIR"},
      {ParameterWidget::kKindSmallLed, 60, 24, 1, "SMALL"},
      {ParameterWidget::kKindStrip5, 80, 80, 4, ""},
      {ParameterWidget::kKindStrip3, 80, 60, 2, ""},
      {ParameterWidget::kKindStrip4, 80, 72, 3, ""},
      {ParameterWidget::kKindStripShape, 70, 78, 4, ""},
      {ParameterWidget::kKindStripDivide, 138, 114, 12, ""},
      {ParameterWidget::kKindStripOscShape, 74, 70, 4, ""},
      {ParameterWidget::kKindTwoStates, 40, 40, 1, ""},
  };
  // The widest kind, 230 pixels, just fits a column with its margin of 10. The tallest, 114, ends
  // at 124, still short of the next row's picture at 130.
  const int column = 240;
  const int row = 120;
  // One row more than there are kinds, for the voices switch at the end.
  QImage sheet(3 * column, row * static_cast<int>(std::size(kinds)) + row,
               QImage::Format_ARGB32_Premultiplied);
  sheet.fill(QColor(0x20, 0x20, 0x20));
  QPainter g(&sheet);
  int y = 0;
  for (const Kind& k : kinds) {
    for (int i = 0; i < 3; ++i) {
      ParameterWidget c;
      // This control is not from the table, so it is given its edit buffer and pictures by hand
      // before it is set up.
      c.edit_buffer = &carvelle_test::CurrentSession().edit_buffer();
      c.pictures = &carvelle_test::CurrentPictures();
      c.InitializeMe(170, 14, k.caption, 10, 10, k.width, k.height, 0, k.max, k.kind, 0, 170);
      // Lowest, middle and highest value in whole numbers: a maximum of 13 gives 0, 6, 13, and a
      // maximum of 1 gives 0, 0, 1.
      c.SetValueSilently(k.max * i / 2);
      QImage cell(k.width, k.height, QImage::Format_ARGB32_Premultiplied);
      // A new QImage holds undefined pixels, so it is cleared before a control paints on it.
      cell.fill(Qt::transparent);
      QPainter cg(&cell);
      c.GetImageAtOrigin(cg);
      cg.end();
      ASSERT_TRUE(c.HasPicture()) << "kind " << k.kind;
      g.drawImage(i * column + 10, y + 10, cell);
    }
    y += row;
  }
  // The "16 VOICES" switch in its three states.
  for (int i = 0; i < 3; ++i) {
    // This one comes from the table, so it brings its own size and caption; y already points to
    // the spare row.
    ParameterWidget& voices = Par(408);
    voices.SetValueSilently(i);
    QImage cell(voices.width_px, voices.height_px, QImage::Format_ARGB32_Premultiplied);
    QPainter cg(&cell);
    voices.GetImageAtOrigin(cg);
    cg.end();
    g.drawImage(i * column + 10, y + 10, cell);
  }
  // Painting has to end before the sheet is converted and saved.
  g.end();
  controls_test::SaveShot(sheet.convertToFormat(QImage::Format_ARGB32), "param_controls_sheet");
}

}  // namespace
