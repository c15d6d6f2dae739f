// The knob group: what each group id builds for each layer, the hit test,
// the rules of its ParamChanged event, the host's read-back, and that each
// group keeps its own knobs.

#include "ui/widgets/KnobGroupCanvas.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTest>
#include <algorithm>
#include <vector>

#include "io/EditorPreferences.h"
#include "io/ResourceFiles.h"
#include "model/EditBuffer.h"
#include "pictures/PictureBook.h"
#include "services/KnobFilm.h"
#include "support/EditBufferRig.h"
#include "support/SessionForTest.h"
#include "support/TestEnvironment.h"
#include "support/ui/SessionWithControls.h"
#include "ui/widgets/param/ParameterWidget.h"

namespace {

// One ParamChanged emission as the handler received it. The defaulted == lets a test compare a
// whole vector of them, so a missing, extra or reordered event fails as surely as a wrong value.
struct Event {
  int parameter;
  int value;
  bool operator==(const Event&) const = default;
};

// A group wired as the template windows wire theirs: the handler reads the
// byte back from the edit buffer and shows it.
class KnobGroupTest : public ::testing::Test {
 protected:
  // The knob film is built when the pictures hold none yet, so a film left by an earlier test is
  // used again. The two preferences are set for every test because the expected step counts below
  // depend on them.
  void SetUp() override {
    carvelle_test::SessionIo().preferences.preference_values[0] = 1;  // one wheel notch, one step
    carvelle_test::SessionIo().preferences.preference_values[1] = 1;  // knobs follow vertical drags
    if (carvelle_test::CurrentPictures().KnobFilm().isNull()) {
      ASSERT_TRUE(KnobFilm::BuildKnobFilm(carvelle_test::CurrentPictures(),
                                          KnobFilmData(carvelle_test::SessionIo().resource_files)));
    }
    // Reading the list also empties it, so this call drops what was sent before the test body
    // starts.
    rig.SentNrpns();
  }

  // A canvas of `size` with the read-back handler, recording every event.
  std::unique_ptr<KnobGroupCanvas> Group(QSize size = QSize(280, 214)) {
    // The handler captures the raw pointer, not the unique_ptr, so the connection does not own the
    // canvas and ends with it. It also captures the fixture, which outlives the canvases because
    // the tests hold them as locals.
    auto group = std::make_unique<KnobGroupCanvas>(
        carvelle_test::CurrentPictures(), carvelle_test::CurrentControls().drawn(),
        carvelle_test::SessionIo().preferences, carvelle_test::CurrentSession().edit_buffer());
    group->resize(size);
    KnobGroupCanvas* g = group.get();
    QObject::connect(g, &KnobGroupCanvas::ParamChanged, [this, g](int parameter, int value) {
      // Recorded before the read-back below, so the vector holds the value the event carried and
      // not the refreshed one.
      events.push_back({parameter, value});
      g->SetShownValue(parameter, carvelle_test::CurrentSession()
                                      .edit_buffer()
                                      .program()
                                      .data_bytes[static_cast<size_t>(parameter)]);
    });
    return group;
  }

  // Writes straight into the program's bytes. A knob that is already built keeps its old value
  // until SetShownValue is called or the group is built again, so most tests set their bytes
  // before InitializeGateGroup.
  static void SetByte(int n, int v) {
    carvelle_test::CurrentSession().edit_buffer().program().data_bytes[static_cast<size_t>(n)] =
        static_cast<uint8_t>(v);
  }
  static int Byte(int n) {
    return carvelle_test::CurrentSession().edit_buffer().program().data_bytes[static_cast<size_t>(
        n)];
  }

  carvelle_test::EditBufferRig rig;
  // In order of delivery. A test clears it before the step it wants to look at alone.
  std::vector<Event> events;
};

TEST_F(KnobGroupTest, EachGroupBuildsItsKnobsForTheLayerAsked) {
  // The number n is at once the NRPN number, the entry in control_numbers and the index of the
  // byte in the edit buffer.
  struct Knob {
    int n;
    const char* caption;
    int left, top, width, height, min, max, kind;
  };
  const struct {
    // Layers 1 and 2 both give numbers 2048 above those of layer 0: 386 becomes 2434 and 184
    // becomes 2232. Layer -3 gives the plain numbers, as 0 does. The captions of group 8 depend on
    // the layer too.
    int group, layer;
    std::vector<Knob> knobs;
  } cases[] = {
      {15, 1, {{2434, "BPM", 16, 54, 60, 65, 30, 250, 3}, {2435, "DIVIDE", 84, 30, 138, 114, 0, 12, 309}}},
      {15, -3, {{386, "BPM", 16, 54, 60, 65, 30, 250, 3}, {387, "DIVIDE", 84, 30, 138, 114, 0, 12, 309}}},
      {70, 0, {{172, "CUTOFF", 0, 0, 65, 65, 0, 164, 3}, {173, "RESONANCE", 80, 0, 65, 65, 0, 127, 3}}},
      {8, 0, {{184, "MIX FX 1", 0, 0, 65, 65, 0, 127, 3}, {194, "MIX FX 2", 70, 0, 65, 65, 0, 127, 3}}},
      {8, 2, {{2232, "MIX", 0, 0, 65, 65, 0, 127, 3}, {2242, "MIX", 70, 0, 65, 65, 0, 127, 3}}},
      {1, 0, {{181, "VCA LEVEL ", 55, 0, 70, 70, 0, 127, 3}, {2, "INST 1 LEVEL", 0, 70, 70, 70, 0, 127, 3},
              {67, "INST 2 LEVEL", 110, 70, 70, 70, 0, 127, 3}, {137, "OSC 1 LEVEL", 0, 140, 70, 70, 0, 127, 3},
              {150, "OSC 2 LEVEL", 110, 140, 70, 70, 0, 127, 3}}},
      {101, 1, {{2050, "INST 1 LEVEL", 0, 0, 70, 70, 0, 127, 3}, {2106, "INST 1 BOOST", 100, 0, 70, 70, 0, 3, 3},
                {2080, "INST 1 PAN", 200, 0, 70, 70, 0, 127, 3}}},
      {102, 0, {{67, "INST 2 LEVEL", 0, 0, 70, 70, 0, 127, 3}, {123, "INST 2 BOOST", 100, 0, 70, 70, 0, 3, 3},
                {97, "INST 2 PAN", 200, 0, 70, 70, 0, 127, 3}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "group " << c.group << " layer " << c.layer);
    auto group = Group();
    group->InitializeGateGroup(c.group, c.layer);
    // last_control is the index of the last knob, not a count: two knobs give 1. The check is
    // fatal because the loop indexes control_numbers by the expected size.
    ASSERT_EQ(group->last_control, static_cast<int>(c.knobs.size()) - 1);
    EXPECT_TRUE(group->isVisible());
    for (size_t i = 0; i < c.knobs.size(); ++i) {
      const Knob& want = c.knobs[i];
      EXPECT_EQ(group->control_numbers[i], want.n);
      const ParameterWidget* k = group->Knob(want.n);
      ASSERT_NE(k, nullptr);
      EXPECT_EQ(k->caption_text, QString::fromLatin1(want.caption));
      EXPECT_EQ(QRect(k->left_px, k->top_px, k->width_px, k->height_px),
                QRect(want.left, want.top, want.width, want.height));
      EXPECT_EQ(k->min_value, want.min);
      EXPECT_EQ(k->max_value, want.max);
      EXPECT_EQ(k->control_type, want.kind);
      EXPECT_EQ(k->nrpn_number, want.n);
      EXPECT_TRUE(k->visible);
      // Filled from the edit buffer, within the knob's range.
      EXPECT_EQ(k->current_value, std::clamp(Byte(want.n), want.min, want.max));
    }
  }
}

TEST_F(KnobGroupTest, EmptyAndUnknownGroupIds) {
  auto group = Group();
  // A canvas that was not built yet lists one number, 0, and has last_control 0, so last_control
  // >= 0 does not prove that a knob exists.
  EXPECT_EQ(group->control_numbers, std::vector<int>{0});
  EXPECT_EQ(group->last_control, 0);
  EXPECT_FALSE(group->EventMouseDown(30, 30));  // no knob before a build

  // The instrument window builds 1 and then 2: five knobs stay listed.
  group->InitializeGateGroup(1, 0);
  // Id 2 changes group_type but leaves the knobs of group 1 in place. Clearing the list for it
  // would leave the instrument window without knobs.
  group->InitializeGateGroup(2, 0);
  EXPECT_EQ(group->group_type, 2);
  EXPECT_EQ(group->control_numbers, (std::vector<int>{181, 2, 67, 137, 150}));
  ASSERT_NE(group->Knob(181), nullptr);

  // Id 29, unlike id 2, drops the knobs built before, and last_control goes to -1.
  group->InitializeGateGroup(29, 0);
  EXPECT_EQ(group->last_control, -1);
  EXPECT_EQ(group->Knob(181), nullptr);
  // The centre of the place VCA LEVEL had: 55 + 70 / 2 = 90 and 70 / 2 = 35. A knob left behind
  // would be hit here.
  EXPECT_FALSE(group->EventMouseDown(90, 35));
  EXPECT_TRUE(events.empty());
}

TEST_F(KnobGroupTest, KnobBordersAreOutside) {
  auto group = Group();
  group->InitializeGateGroup(70, 0);  // RESONANCE at (80, 0) 65 x 65
  SetByte(173, 40);
  // The knob was built before the byte was written, so it has to be told the new value for the
  // press to report 40.
  group->SetShownValue(173, 40);
  // The knob spans 80 to 145 across and 0 to 65 down, and both ends are misses: x hits from 81 to
  // 144 and y from 1 to 64.
  const struct {
    int x, y;
    bool hit;
  } cases[] = {{80, 30, false}, {81, 30, true}, {144, 30, true}, {145, 30, false},
               {100, 0, false}, {100, 1, true}, {100, 64, true}, {100, 65, false}};
  for (const auto& c : cases) {
    events.clear();
    // A press alone raises the event, so no drag or release is needed to tell a hit from a miss.
    group->EventMouseDown(c.x, c.y);
    EXPECT_EQ(!events.empty(), c.hit) << c.x << "," << c.y;
    if (c.hit) { EXPECT_EQ(events.front(), (Event{173, 40})); }
  }
}

TEST_F(KnobGroupTest, ADragCommitsThroughTheKnobAndTheHostShowsTheByteReadBack) {
  // The same gesture runs once for each layer, with the other layer's byte (173 + 2048 = 2221) as
  // the one that must stay at 90.
  const struct {
    int layer, n, other;
  } cases[] = {{0, 173, 2221}, {1, 2221, 173}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layer);
    events.clear();
    SetByte(c.n, 50);
    SetByte(c.other, 90);
    auto group = Group();
    group->InitializeGateGroup(70, c.layer);
    const int undo_before =
        carvelle_test::CurrentSession().edit_buffer().undo_history().UndoCount();

    EXPECT_TRUE(group->EventMouseDown(110, 40));
    // Two pixels make one step, so 10 pixels take 50 to 55. The byte is written during the drag,
    // and that is why the release event below already carries 55.
    group->EventMouseDrag(110, 30);  // 10 pixels up: 5 steps
    group->EventMouseDrag(110, 30);  // same candidate: no event
    group->EventMouseUp(110, 30);

    EXPECT_EQ(Byte(c.n), 55);
    EXPECT_EQ(Byte(c.other), 90);
    // Three events but one message: the press, the repeated drag and the release send nothing, and
    // the whole gesture makes one undo step.
    EXPECT_EQ(rig.SentNrpns(), (std::vector<std::pair<int, int>>{{c.n, 55}}));
    EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().undo_history().UndoCount(),
              undo_before + 1);
    // The value carried is the one shown before the host refreshed it.
    EXPECT_EQ(events, (std::vector<Event>{{c.n, 50}, {c.n, 50}, {c.n, 55}}));
    EXPECT_EQ(group->Knob(c.n)->current_value, 55);
  }
}

TEST_F(KnobGroupTest, DragEventsCompareWithThePreviousCandidateAcrossGestures) {
  SetByte(172, 20);
  auto group = Group();
  group->InitializeGateGroup(70, 0);
  group->EventMouseDown(30, 30);
  group->EventMouseDrag(30, 26);  // candidate 22
  group->EventMouseUp(30, 26);
  // A second gesture from 22 down to 20 and back up to 22.
  group->EventMouseDown(30, 30);
  group->EventMouseDrag(30, 34);
  events.clear();
  // A comparison with the value at the press, also 22, would find no change and raise no event.
  // The event carries 20 because that was still shown when it was raised.
  group->EventMouseDrag(30, 30);  // candidate 22 again: a change from 20
  group->EventMouseDrag(30, 30);
  EXPECT_EQ(events, (std::vector<Event>{{172, 20}}));
  // Checked with the button still down: the drag itself has written the byte.
  EXPECT_EQ(Byte(172), 22);
}

TEST_F(KnobGroupTest, TheWheelTurnsTheKnobUnderTheLastMovePosition) {
  SetByte(184, 60);
  SetByte(194, 70);
  auto group = Group();
  group->InitializeGateGroup(8, 0);
  // The wheel's own coordinates are not used for the hit test. The remembered position starts at
  // (0, 0), on the outer edge of MIX FX 1, and an edge is a miss.
  EXPECT_FALSE(group->EventMouseWheel(30, 30, 0, 1));  // no move yet: (0, 0) is a border
  EXPECT_TRUE(events.empty());

  group->EventMouseMove(100, 30);                      // over MIX FX 2
  // The result is false although the knob turns, so it cannot serve to tell whether the wheel hit
  // something.
  EXPECT_FALSE(group->EventMouseWheel(30, 30, 0, 1));  // reported over MIX FX 1
  EXPECT_EQ(Byte(184), 60);
  EXPECT_EQ(Byte(194), 71);
  EXPECT_EQ(rig.SentNrpns(), (std::vector<std::pair<int, int>>{{194, 71}}));
  EXPECT_EQ(events, (std::vector<Event>{{194, 70}}));
  EXPECT_EQ(group->Knob(194)->current_value, 71);
}

TEST_F(KnobGroupTest, ParSetValueClampsAndIgnoresNumbersTheGroupDoesNotList) {
  auto group = Group();
  group->InitializeGateGroup(15, 0);
  // BPM runs from 30 to 250, so 255 is shown as 250 and 3 as 30.
  group->SetShownValue(386, 255);
  EXPECT_EQ(group->Knob(386)->current_value, 250);
  group->SetShownValue(386, 3);
  EXPECT_EQ(group->Knob(386)->current_value, 30);
  // 2434 is 386 + 2048, the BPM of layer B, while this group was built for layer A.
  group->SetShownValue(2434, 100);  // not listed: nothing happens
  EXPECT_EQ(group->Knob(2434), nullptr);
  EXPECT_TRUE(rig.SentNrpns().empty());
}

TEST_F(KnobGroupTest, GroupsKeepTheirOwnKnobsWhereTheyShareParameters) {
  SetByte(2, 33);
  auto levels = Group();
  auto samples = Group();
  // Both groups list parameter 2 but place it differently. The second one is built last, so knobs
  // shared between canvases would show up as a moved knob in the first.
  levels->InitializeGateGroup(1, 0);
  samples->InitializeGateGroup(101, 0);
  const ParameterWidget* level = levels->Knob(2);
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(QPoint(level->left_px, level->top_px), QPoint(0, 70));
  EXPECT_EQ(QPoint(samples->Knob(2)->left_px, samples->Knob(2)->top_px), QPoint(0, 0));
  // The instrument window still hits VCA LEVEL at its own place.
  events.clear();
  levels->EventMouseDown(90, 35);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].parameter, 181);
}

TEST_F(KnobGroupTest, BackgroundTilesRepeatAcrossAndFromRow172Down) {
  auto group = Group(QSize(120, 200));
  // Id 29 builds no knobs, so nothing is expected to cover the tiles.
  group->InitializeGateGroup(29, 0);
  const QImage& tile = carvelle_test::CurrentPictures().ImgGroupPx();
  const QImage& bg = group->background_picture;
  ASSERT_EQ(bg.size(), QSize(120, 200));
  // Across, the expected column restarts every 50 pixels: 53 falls on 3 and 119 on 19. Down, row
  // 172 starts again at tile row 0, so 199 falls on 27.
  const struct {
    int x, y, tx, ty;
  } cases[] = {{3, 5, 3, 5}, {53, 5, 3, 5}, {119, 100, 19, 100}, {7, 172, 7, 0}, {60, 199, 10, 27}};
  for (const auto& c : cases) {
    EXPECT_EQ(bg.pixel(c.x, c.y), tile.pixel(c.tx, c.ty)) << c.x << "," << c.y;
  }
}

// Real events on a shown canvas: a drag on CUTOFF of layer B and a wheel
// turn on RESONANCE.
TEST_F(KnobGroupTest, MouseAndWheelEventsReachTheKnobs) {
  // Layer B's CUTOFF and RESONANCE: 172 + 2048 and 173 + 2048.
  SetByte(2220, 100);
  SetByte(2221, 10);
  auto group = Group(QSize(150, 70));
  group->InitializeGateGroup(70, 1);
  group->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(group.get()));

  QTest::mousePress(group.get(), Qt::LeftButton, {}, QPoint(30, 40));
  // A move names no button of its own. The held left button in the next argument is what makes it
  // a drag, and 40 to 30 is 10 pixels up, or 5 steps.
  QMouseEvent drag(QEvent::MouseMove, QPointF(30, 30), group->mapToGlobal(QPointF(30, 30)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(group.get(), &drag);
  QTest::mouseRelease(group.get(), Qt::LeftButton, {}, QPoint(30, 30));
  EXPECT_EQ(Byte(2220), 105);

  // The pointer comes by an event of its own: a move through the cursor
  // sends nothing when the pointer already stands at that place.
  QMouseEvent hover(QEvent::MouseMove, QPointF(110, 30), group->mapToGlobal(QPointF(110, 30)), Qt::NoButton,
                    Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(group.get(), &hover);
  // An angle of 120 is one standard wheel notch. The negative sign raises the value here, from 10
  // to 11.
  QWheelEvent wheel(QPointF(110, 30), group->mapToGlobal(QPointF(110, 30)), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(group.get(), &wheel);
  EXPECT_EQ(Byte(2221), 11);
  EXPECT_EQ(rig.SentNrpns(), (std::vector<std::pair<int, int>>{{2220, 105}, {2221, 11}}));

  const QString folder = carvelle_test::ShotsFolder();
  if (!folder.isEmpty()) {
    QDir().mkpath(folder);
    group->grab().save(QDir(folder).filePath(QStringLiteral("knob_group_filter_B.png")));
  }
}

}  // namespace
