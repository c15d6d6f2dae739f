/*
 * Drives the sequencer editor's widgets with synthetic mouse and wheel events or direct calls,
 * then checks the resulting values, signals, pixels, buffer bytes and undo entries. One fixture
 * holds a lone scroll bar with a spy on its Changed signal; the other holds the model, selection
 * and edit buffer that the views are built over. Tests plant notes by writing program bytes
 * directly, so what the rig later reports as sent comes from the view under test. Most expected
 * numbers follow from a grid of 64 steps by 128 notes with 30-pixel columns and 10-pixel rows.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPaintEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <array>
#include <vector>

#include "model/EditBuffer.h"
#include "model/NoteNames.h"
#include "model/PianoRollModel.h"
#include "model/PolySequencer.h"
#include "model/SequencerEditorState.h"
#include "support/EditBufferRig.h"
#include "support/SessionForTest.h"
#include "support/ui/SessionWithControls.h"
#include "ui/sequencer/NoteSurface.h"
#include "ui/sequencer/SequencerRulers.h"
#include "ui/sequencer/SequencerScrollBar.h"
#include "ui/sequencer/TieCaptions.h"
#include "ui/sequencer/VelocityLane.h"

namespace {

// A wheel notch over `widget`: `towards_user` scrolls down.
void Wheel(QWidget* widget, QPoint at, bool towards_user) {
  const QPointF p(at);
  // Qt counts wheel angle in eighths of a degree, so 120 is one 15-degree notch, and a negative y
  // means towards the user. The pixel delta stays null, leaving the angle as the only distance
  // given. sendEvent delivers before it returns, so callers can check the widget at once.
  QWheelEvent wheel(p, widget->mapToGlobal(p), QPoint(), QPoint(0, towards_user ? -120 : 120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(widget, &wheel);
}

// The length bar's layout: 453 pixels, Max 63, page step 2.
class ScrollBar : public ::testing::Test {
 protected:
  void SetUp() override {
    bar.resize(453, 18);
    bar.max_value = 63;
    bar.large_change = 2;
    bar.show();
  }
  SequencerScrollBar bar{carvelle_test::CurrentPictures(), 1};
  // Must stay declared after bar: members are built in declaration order, and the spy connects to
  // a bar that has to exist already.
  QSignalSpy changed{&bar, &SequencerScrollBar::Changed};
};

// The pointer travels 405 - 48 = 357 pixels, the thumb's whole path, so the value runs from 0 to
// 63. Changed is expected twice, once for 63 and once for the return to 0.
TEST_F(ScrollBar, ThumbDragFollowsTheSinglePrecisionScale) {
  QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(48, 9));  // on the thumb at value 0
  ASSERT_TRUE(bar.dragging);
  QTest::mouseMove(&bar, QPoint(405, 9));
  EXPECT_EQ(bar.current_value, 63);
  // 357 / 63 in single precision times 63 falls just short of 357.
  EXPECT_EQ(bar.CalculateTop(), 374);
  QTest::mouseMove(&bar, QPoint(48, 9));
  EXPECT_EQ(bar.current_value, 0);
  QTest::mouseMove(&bar, QPoint(5, 9));  // beyond the track: clamped, no change
  QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(5, 9));
  EXPECT_EQ(bar.current_value, 0);
  EXPECT_EQ(changed.count(), 2);
}

TEST_F(ScrollBar, PressesBesideTheThumbPageOnceAndTheThumbEndsAtSixty) {
  bar.SetPosition(30, false);
  EXPECT_EQ(changed.count(), 0);  // set by the host: no Changed
  const int c = bar.CalculateTop();
  struct Case {
    int x;
    int value;
    // The thumb's last pixel is c + 60 inclusive. One pixel further pages up by large_change, 30
    // to 32, and one pixel before c pages down to 28.
    bool drag;
  } const cases[] = {{c + 60, 30, true}, {c + 61, 32, false}, {c - 1, 28, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.x - c);
    // Each case has to start from 30 again, because a page step moves the thumb and c would no
    // longer be its left edge.
    bar.SetPosition(30, false);
    QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(k.x, 9));
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(k.x, 9));
    EXPECT_EQ(bar.current_value, k.value);
    // Read after the release: dragging still tells whether the last press took the thumb. The
    // thumb case runs first, so the later cases also show that the flag does not linger.
    EXPECT_EQ(bar.dragging, k.drag);
  }
  // Only the two page steps count; neither the repeated SetPosition calls nor the press on the
  // thumb emits Changed.
  EXPECT_EQ(changed.count(), 2);
}

TEST_F(ScrollBar, HeldArrowStepsAtOnceThenEveryTickUntilReleased) {
  ScrollRepeatTimer timer;
  QSignalSpy stops(&bar, &SequencerScrollBar::ArrowStop);
  // The bar only announces that an arrow is held or let go. The host connects those signals to the
  // repeat timer, and this test plays the host.
  QObject::connect(&bar, &SequencerScrollBar::ArrowStart, &bar,
                   [&](int step) { timer.Start(&bar, 250, step); });
  QObject::connect(&bar, &SequencerScrollBar::ArrowStop, &bar, [&] { timer.Stop(); });
  bar.SetPosition(2, false);
  QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(5, 9));
  EXPECT_EQ(bar.current_value, 1);
  EXPECT_TRUE(timer.IsRunning());
  EXPECT_EQ(timer.Period(), 250);
  // Ticks are triggered by hand, so the test does not wait out the 250 ms period. The value goes 2
  // to 1 on the press, 1 to 0 on the first tick and stays 0 on the second.
  timer.Action();
  timer.Action();  // at the end of the range: no change, no Changed
  EXPECT_EQ(bar.current_value, 0);
  EXPECT_EQ(changed.count(), 2);
  QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(5, 9));
  EXPECT_FALSE(timer.IsRunning());
  EXPECT_EQ(stops.count(), 1);
  // The right arrow, released at once.
  QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(450, 9));
  EXPECT_EQ(bar.current_value, 1);
  EXPECT_EQ(stops.count(), 2);
}

TEST_F(ScrollBar, WheelStepsOnceAndContextualClicksOnlyReport) {
  QSignalSpy wheels(&bar, &SequencerScrollBar::OnMouseWheel);
  QSignalSpy popups(&bar, &SequencerScrollBar::PopUp);
  bar.SetPosition(10, false);
  Wheel(&bar, QPoint(200, 9), false);  // away from the user: a negative delta, one up
  EXPECT_EQ(bar.current_value, 11);
  Wheel(&bar, QPoint(200, 9), true);
  EXPECT_EQ(bar.current_value, 10);
  EXPECT_EQ(wheels.count(), 2);
  // x 300 is well to the right of the thumb at value 10, where a left press would page up; the
  // right button must leave the value alone.
  QTest::mouseClick(&bar, Qt::RightButton, {}, QPoint(300, 9));
  EXPECT_EQ(popups.count(), 1);
  EXPECT_EQ(bar.current_value, 10);
  EXPECT_FALSE(bar.dragging);

  // Without a range nothing moves.
  bar.SetPosition(0, false);
  // With a maximum of 0 there is no scale to place the thumb by, and CalculateTop answers 0
  // instead of the usual track start. The spy is cleared next because the wheel steps above were
  // recorded.
  bar.max_value = 0;
  changed.clear();
  QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(30, 9));
  QTest::mouseMove(&bar, QPoint(300, 9));
  QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(300, 9));
  Wheel(&bar, QPoint(200, 9), false);
  EXPECT_EQ(bar.current_value, 0);
  EXPECT_EQ(bar.CalculateTop(), 0);
  EXPECT_EQ(changed.count(), 0);
}

// The sequencer models over a rig's edit buffer, layer A with steps 0..15.
class SequencerParts : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both calls set up the model over the session's edit buffer before the loop below writes the
    // bytes, so the views have to see values written after this point.
    EditorMemory::MakeSequencerDrawing(sequencer, carvelle_test::CurrentSession().output(),
                                       carvelle_test::CurrentSession().edit_buffer());
    EditorMemory::MakeEvlSeq(sequencer, carvelle_test::CurrentSession().edit_buffer());
    for (int t = 0; t < 6; ++t) {
      for (int s = 0; s < 64; ++s) {
        // Each of the 6 tracks gets note 60 at velocity 0 on all 64 steps, which sounds and draws
        // as no note. Bit 0x80 in track 0's velocity byte marks a step as part of the sequence; it
        // is set on steps 0 to 15 only, so step 16 is the first one past the end.
        Byte(PolySequencer::OffsetNote(0, t) + s) = 60;
        Byte(PolySequencer::OffsetVel(0, t) + s) = t == 0 && s < 16 ? 0x80 : 0;
      }
    }
    (void)rig.SentNrpns();
  }
  // Returns a reference into the stored program, so an assignment changes the byte without sending
  // anything or adding an undo step.
  static uint8_t& Byte(int offset) {
    return carvelle_test::CurrentSession().edit_buffer().program().data_bytes[static_cast<size_t>(
        offset)];
  }
  // A note of `track` from `root`, tied over `tied` more steps.
  static void Note(int track, int root, int note, int velocity, int tied) {
    // On track 0 the velocity byte must keep bit 0x80, or the sequence would end at the root:
    // velocity 100 is stored there as 228, on other tracks as 100. Tied steps carry bit 0x80 in
    // the note byte instead, over a fixed 60. Nothing checks the range, so callers keep root +
    // tied below 64.
    Byte(PolySequencer::OffsetNote(0, track) + root) = static_cast<uint8_t>(note);
    Byte(PolySequencer::OffsetVel(0, track) + root) =
        static_cast<uint8_t>((track == 0 ? 0x80 : 0) | velocity);
    for (int s = root + 1; s <= root + tied; ++s)
      Byte(PolySequencer::OffsetNote(0, track) + s) = 0x80 | 60;
  }
  // Declared first, so it is built before the model and destroyed after it.
  carvelle_test::EditBufferRig rig;
  // The sequencer model, current track and lane selection the views share.
  EditorMemory::SequencerModel sequencer;
  SequencerEditorState::EditorSelection selection;
};

TEST_F(SequencerParts, SurfaceHitsTheEndBeforeTheBarAndNeitherOnAColumnsFirstPixel) {
  NoteSurface surface(sequencer, carvelle_test::CurrentSession().edit_buffer(), selection,
                      carvelle_test::CurrentSession().questions());
  surface.ResizeSurf(684, 325);
  // 684 / 30 gives 22 whole columns, leaving 64 - 22 = 42 to scroll; 325 / 10 gives 32 whole rows,
  // leaving 128 - 32 = 96.
  EXPECT_EQ(surface.MaxHor(), 42);
  EXPECT_EQ(surface.MaxVer(), 96);
  Note(1, 3, 60, 100, 3);  // steps 3..6: drawn from x 92 to 208, rows 672..678
  struct Case {
    int x, y;
    bool edge;
    // Row 67 (y 670 to 679) is note 127 - 67 = 60. x 205 lies in step 6, the end of the note; 160
    // is on the bar; 150 is the first pixel of step 5 and hits nothing; 215 is already step 7. y
    // 669 is in the row above, yet still hits the bar, though not the end.
    int note;
  } const cases[] = {{205, 675, true, 60}, {160, 675, false, 60}, {150, 675, false, -1},
                     {205, 669, false, 60}, {215, 675, false, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    EXPECT_EQ(surface.FindEdgeOfNote(1, c.x, c.y), c.edge);
    // The step reported is the note's root, 3, not the step 6 under the pointer; a miss resets it
    // to -1.
    EXPECT_EQ(surface.edge_step, c.edge ? 3 : -1);
    EXPECT_EQ(surface.FindNoteOnTrack(1, c.x, c.y), c.note);
    EXPECT_EQ(surface.FindNoteOnTrack(0, c.x, c.y), -1);  // another track's note is not hit
  }
  // With step 7 tied as well the same point lies on the bar.
  Byte(PolySequencer::OffsetNote(0, 1) + 7) = 0x80 | 60;
  EXPECT_FALSE(surface.FindEdgeOfNote(1, 205, 675));
  EXPECT_EQ(surface.FindNoteOnTrack(1, 205, 675), 60);

  // The pointer mapping, clamped only where the grid ends.
  surface.SetPosition(0, 0, 10, false);
  // Row 0 of the view is now note 127 - 10 = 117. On the right, 2000 / 30 = 66 is held at column
  // 63, while a point left of the grid yields -1 and not 0, so callers must expect a negative
  // column.
  EXPECT_EQ(surface.RowAt(5), 117);
  EXPECT_EQ(surface.ColumnAt(2000), 63);
  EXPECT_EQ(surface.ColumnAt(-31), -1);
  QSignalSpy position(&surface, &NoteSurface::PositionChanged);
  QSignalSpy maxima(&surface, &NoteSurface::SetMaxArea);
  surface.SetPosition(2, 50, 200, false);
  EXPECT_EQ(surface.scroll_left, 42);
  EXPECT_EQ(surface.scroll_top, 96);
  ASSERT_EQ(position.count(), 1);
  // The signal carries the position as requested, 50 and 200, while the stored scroll is clamped
  // to 42 and 96. Receivers get the limits through SetMaxArea.
  EXPECT_EQ(position.at(0), (QList<QVariant>{2, 50, 200}));
  EXPECT_EQ(maxima.at(0), (QList<QVariant>{42, 96}));
}

TEST_F(SequencerParts, NoteColoursByTrackAndVelocity) {
  NoteSurface surface(sequencer, carvelle_test::CurrentSession().edit_buffer(), selection,
                      carvelle_test::CurrentSession().questions());
  selection.current_track = 2;
  struct Case {
    int velocity;
    QColor current, other;
  } const cases[] = {{100, QColor(228, 14, 55), QColor(14, 14, 228)},
                     {127, QColor(255, 0, 1), QColor(0, 0, 255)},
                     {1, QColor(129, 63, 253), QColor(63, 63, 129)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.velocity);
    EXPECT_EQ(surface.TrackColor(2, c.velocity), c.current);
    EXPECT_EQ(surface.TrackColor(4, c.velocity), c.other);
  }
  // 66 = 5 * 12 + 6, so the octave is the plain quotient and note 60 is C5 in this naming.
  EXPECT_EQ(NoteNames::KeyListCol(66), "F#5");
}

TEST_F(SequencerParts, VelocityLaneReadsThePointerAndDrawsHeldNotesAsOneBar) {
  VelocityLane lane(sequencer, carvelle_test::CurrentSession().edit_buffer(), selection);
  const std::pair<int, int> values[] = {{0, 127}, {27, 100}, {127, 0}, {128, 0}, {-5, 127}};
  // The value is 127 - y held within 0 to 127, so positions above or below the lane still give a
  // usable velocity.
  for (const auto& [y, v] : values) EXPECT_EQ(lane.ValueAt(y), v) << y;
  Note(0, 1, 60, 100, 0);  // a single step
  Note(0, 4, 60, 100, 2);  // steps 4..6
  lane.PaintMe(0);
  const QImage& p = lane.Picture();
  // Samples row 126, which corresponds to value 1, so a bar of any velocity above 0 crosses it.
  auto bar = [&](int step, int x) { return p.pixel(step * 30 + x, 126) == qRgb(0x9A, 0x9A, 0x9A); };
  // Single note: x 8..21 with the closing border at 29; from y 27 down.
  EXPECT_TRUE(bar(1, 8) && bar(1, 21));
  EXPECT_FALSE(bar(1, 7) || bar(1, 22));
  EXPECT_EQ(p.pixel(1 * 30 + 29, 100), qRgb(0x4E, 0x4E, 0x4E));
  EXPECT_TRUE(p.pixel(1 * 30 + 10, 27) == qRgb(0x9A, 0x9A, 0x9A) && p.pixel(1 * 30 + 10, 26) != qRgb(0x9A, 0x9A, 0x9A));
  // Held note: 8..29, 0..29, 0..21, no border before its end.
  EXPECT_TRUE(bar(4, 8) && bar(4, 29) && bar(5, 0) && bar(5, 29) && bar(6, 0) && bar(6, 21));
  EXPECT_FALSE(bar(4, 7) || bar(6, 22));

  // A press on a tied step sets the root's velocity: one undo step, one
  // byte sent, the flag kept.
  selection.current_track = 0;
  lane.show();
  const int undo = carvelle_test::CurrentSession().edit_buffer().undo_history().UndoCount();
  QTest::mousePress(&lane, Qt::LeftButton, {}, QPoint(6 * 30 + 10, 63));
  QTest::mouseMove(&lane, QPoint(9 * 30 + 10, 62));  // pen mode 0: still step 4
  QTest::mouseMove(&lane, QPoint(9 * 30 + 10, 63));
  QTest::mouseRelease(&lane, Qt::LeftButton, {}, QPoint(9 * 30 + 10, 63));
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().undo_history().UndoCount(), undo + 1);
  const int velocity_byte = PolySequencer::OffsetVel(0, 0) + 4;
  // y 63 means velocity 64, sent as 0x80 | 64 = 192, and y 62 gives 193. The press and both moves
  // each send, always to root step 4, while the whole gesture makes a single undo entry.
  EXPECT_EQ(rig.SentNrpns(), (std::vector<std::pair<int, int>>{{velocity_byte, 192}, {velocity_byte, 193}, {velocity_byte, 192}}));
  EXPECT_EQ(Byte(PolySequencer::OffsetVel(0, 0) + 9), 0x80);  // crossed, untouched
  // After the sequence's last step nothing happens.
  QTest::mouseClick(&lane, Qt::LeftButton, {}, QPoint(16 * 30 + 10, 20));
  EXPECT_TRUE(rig.SentNrpns().empty());
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().undo_history().UndoCount(), undo + 1);
}

TEST_F(SequencerParts, StripsScrollWithinTheirColumnsAndTheTieRowSkipsStepZero) {
  TieCaptions ties(sequencer, carvelle_test::CurrentSession().edit_buffer(), selection);
  ties.resize(736, 20);
  QSignalSpy position(&ties, &TieCaptions::PositionChanged);
  QSignalSpy maxima(&ties, &TieCaptions::SetMaxArea);
  ties.SetPosition(0, 50);
  // 736 / 30 gives 24 whole columns, so the limit is 64 - 24 = 40. As on the note surface, the
  // signal still reports the 50 that was asked for.
  EXPECT_EQ(ties.scroll_left, 40);
  ties.SetPosition(0, -3);
  EXPECT_EQ(ties.scroll_left, 0);
  EXPECT_EQ(position.at(0).at(0).toInt(), 50);
  EXPECT_EQ(maxima.at(1).at(0).toInt(), 40);
  ties.SetLeft(10);
  // 65 / 30 = 2, plus the 10 columns scrolled away.
  EXPECT_EQ(ties.ColumnAt(65), 12);
  ties.SetLeft(0);

  QSignalSpy changed(&ties, &TieCaptions::HasChanged);
  selection.current_track = 2;
  ties.ChangeTie(2, 0);   // the first step is never tied
  ties.ChangeTie(2, 16);  // after the last step
  ties.SetTieValue(2, 5, 2, true);
  // Steps run from 0 to 63, so 64 must be turned away before it reaches a byte outside the track.
  ties.SetTieValue(2, 64, 1, true);
  EXPECT_TRUE(rig.SentNrpns().empty());
  EXPECT_EQ(changed.count(), 0);
  ties.ChangeTie(2, 5);
  // 700 is the note byte of track 2, step 5. ChangeTie toggles bit 0x80 and keeps the note below
  // it: 60 becomes 188, and the second call brings back 60.
  EXPECT_EQ(rig.SentNrpns(), (std::vector<std::pair<int, int>>{{700, 0x80 | 60}}));
  EXPECT_EQ(changed.count(), 1);
  ties.ChangeTie(2, 5);
  EXPECT_EQ(Byte(700), 60);
}

TEST_F(SequencerParts, RulerShadesAfterTheLastStepAndMovesOnlyItsMarker) {
  StepRuler ruler(sequencer);
  ruler.ResizeMe(684);
  EXPECT_EQ(ruler.width(), 660);
  EXPECT_EQ(ruler.MaxHor(), 42);
  auto shaded = [&](int x) {
    // The picture is redrawn on every query, so it reflects the latest scroll position. The 16
    // steps end at x 480, and after scrolling by 10 at (16 - 10) * 30 = 180; the samples sit 2
    // pixels either side.
    ruler.PaintBUFF();
    return qRed(ruler.Picture().pixel(x, 17)) < 0x3A;  // 0x42 darkened by a quarter
  };
  EXPECT_FALSE(shaded(478));
  EXPECT_TRUE(shaded(482));
  ruler.SetPosition(10, false);
  EXPECT_FALSE(shaded(178));
  EXPECT_TRUE(shaded(182));

  ruler.SetPosition(2, false);
  ruler.RunnerPulse(5);
  // (5 - 2) * 30 = 90. Step 1 gives -30 by the same sum, which puts the marker off the picture.
  EXPECT_EQ(ruler.cursor_x, 90);
  ruler.PaintBUFF();
  EXPECT_EQ(ruler.Picture().pixel(91, 15), qRgb(0xE2, 0xB1, 0x1D));
  ruler.RunnerPulse(1);  // left of the first visible step: out of sight
  EXPECT_EQ(ruler.cursor_x, -30);
  ruler.PaintBUFF();
  EXPECT_NE(ruler.Picture().pixel(91, 15), qRgb(0xE2, 0xB1, 0x1D));
  ruler.StopRunner();
  EXPECT_FALSE(ruler.RunnerOn());

  // On screen a marker step repaints the old and the new marker only (2
  // pixels wide, cut at the ruler's lower edge), not the ruler.
  struct PaintRegions : QObject {
    QRegion painted;
    // Returns false so that the ruler still receives and handles its paint events; the filter only
    // collects their regions.
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
      return false;
    }
  } regions;
  ruler.show();
  // The filter goes in after the window is exposed, to keep the first full paint out of the
  // record.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&ruler));
  ruler.installEventFilter(&regions);
  ruler.RunnerPulse(3);  // x 30
  QCoreApplication::processEvents();
  // Dropped once the marker at step 3 is on screen, so that only the move from x 30 to x 120 is
  // measured.
  regions.painted = QRegion();
  ruler.RunnerPulse(6);  // x 120
  QCoreApplication::processEvents();
  auto rects = [](const QRegion& region) {
    std::vector<std::array<int, 4>> list;
    // QRegion lists its rectangles top to bottom and then left to right, so the order expected
    // below is fixed.
    for (const QRect& r : region) list.push_back({r.x(), r.y(), r.width(), r.height()});
    return list;
  };
  const std::vector<std::array<int, 4>> markers{{30, 10, 2, 9}, {120, 10, 2, 9}};
  EXPECT_EQ(rects(regions.painted), markers);
  ruler.StopRunner();
  QCoreApplication::processEvents();
  // The record was not cleared, so equality here means that stopping repaints nothing outside the
  // two marker areas.
  EXPECT_EQ(rects(regions.painted), markers);
  ruler.PaintBUFF();
  EXPECT_NE(ruler.Picture().pixel(121, 15), qRgb(0xE2, 0xB1, 0x1D));
  ruler.hide();
  ruler.removeEventFilter(&regions);

  // The note column shows whole rows; its picture is laid out for 60 pixels.
  NoteColumn column(carvelle_test::CurrentPictures());
  column.ResizeVerCnt(60, 325);
  // 325 is cut down to 32 whole rows, 320 pixels, which leaves 128 - 32 = 96 rows to scroll, the
  // same limit as the note surface.
  EXPECT_EQ(column.size(), QSize(60, 320));
  EXPECT_EQ(column.MaxVer(), 96);
  column.SetPosition(0, 200, false);
  EXPECT_EQ(column.scroll_top, 96);
  EXPECT_EQ(column.Picture().width(), 60);
}

}  // namespace
