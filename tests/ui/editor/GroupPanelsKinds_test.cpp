/*
 * Drives the editor's group panels for both layers with mouse events, direct byte writes and
 * simulated MIDI input, then checks what they store, send, draw and hide. Each test builds a
 * GroupPanelRig for the group numbers it needs, and rig.panel(layer, group) picks one of its
 * panels. The helpers reach the same current session that the panels work on: bytes are set up
 * there, the panels are told to redraw, and the result is read from controls, pixels or bytes.
 * Reading SentNrpns also empties it, so a bare call discards earlier messages before the step
 * under test.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "midi/MidiConnection.h"
#include "model/Command.h"
#include "model/EditBuffer.h"
#include "model/ParameterEdit.h"
#include "model/ProgramParameters.h"
#include "pictures/PictureBook.h"
#include "services/CurrentSamples.h"
#include "support/SessionForTest.h"
#include "support/SimulatedInstrument.h"
#include "support/TestEnvironment.h"
#include "support/ui/GroupPanelRig.h"
#include "support/ui/SessionWithControls.h"
#include "ui/editor/GroupPanel.h"
#include "ui/editor/KeyZonePicture.h"
#include "ui/editor/PanelButton.h"
#include "ui/editor/PanelSwitch.h"
#include "ui/widgets/param/ParameterControls.h"
#include "ui/widgets/param/ParameterWidget.h"

namespace {

using carvelle_test::GroupPanelRig;
using Nrpns = std::vector<std::pair<int, int>>;

// Distance from a layer A byte to its layer B twin in data_bytes: byte 217 of layer A has its
// counterpart at 2048 + 217 = 2265.
constexpr int kB = 2048;

// Returns a reference into the program, so an assignment changes the raw byte and nothing else: no
// NRPN, no undo step, no redraw. A panel needs RefreshAll or ShowEditBuffer afterwards to show the
// new value. The index is not checked.
uint8_t& Byte(int n) {
  return carvelle_test::CurrentSession().edit_buffer().program().data_bytes[static_cast<size_t>(n)];
}
// Stores a two-byte value high byte first, the order LmGet reads back: 400 becomes 1 and 144,
// since 256 + 144 = 400.
void Pair(int n, int v) {
  Byte(n) = uint8_t(v / 256);
  Byte(n + 1) = uint8_t(v % 256);
}
// Controls are indexed by the number of the byte they edit, with kB added for layer B. The pointer
// is dereferenced unchecked, so n must belong to a group the test's rig has drawn.
ParameterWidget& Control(int n) {
  return *carvelle_test::CurrentControls().drawn().controls[static_cast<size_t>(n)];
}
// The mask drops the alpha byte, so the result compares directly with 0xRRGGBB constants and with
// equally masked picture pixels.
QRgb Pixel(const GroupPanel& panel, int x, int y) {
  return panel.panel_picture.pixel(x, y) & 0xFFFFFF;
}

// Writes a PNG for viewing by eye, and only when a shots folder is set; no expectation depends on
// it.
void Shot(const GroupPanel& panel, const QString& name) {
  if (carvelle_test::ShotsFolder().isEmpty()) return;
  panel.panel_picture.save(carvelle_test::ShotsFolder() + "/" + name + ".png");
}

// ---- Envelope graphs ----

TEST(EnvelopePanels, PointsFollowTheLayersOwnBytes) {
  GroupPanelRig rig({5});
  struct Case {
    const char* name;
    int value;  // attack, decay, sustain and release
    // Expected x of the five points. At 127 the attack, decay and release segments are 52 wide
    // each and shrink to 0 at value 0, while the sustain segment stays 32 wide: 104 to 136, or 0
    // to 32.
    int xx[5];
    int sustain_y;
  } const cases[] = {{"all 127", 127, {0, 52, 104, 136, 188}, 2}, {"all 0", 0, {0, 0, 0, 32, 32}, 55}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int i = 0; i < 4; ++i) Byte(kB + 217 + i) = uint8_t(c.value);
    // Layer A gets 64, a value in neither case, so its attack point must differ from layer B's. A
    // graph that read the other layer's bytes would fail the last check in this loop.
    for (int i = 0; i < 4; ++i) Byte(217 + i) = 64;
    rig.RefreshAll();
    const EnvelopeGraph& b = *rig.panel(1, 5).envelope_graph;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(b.point_x[i], c.xx[i]) << "point " << i;
    // Points 2 and 3 are the two ends of the sustain segment and share its height: y 2 at 127, y
    // 55 at 0. The attack peak, point 1, stays at y 2 for both values.
    EXPECT_EQ(b.point_y[2], c.sustain_y);
    EXPECT_EQ(b.point_y[3], c.sustain_y);
    EXPECT_EQ(b.point_y[1], 2);
    EXPECT_NE(rig.panel(0, 5).envelope_graph->point_x[1], b.point_x[1]);
  }
  // A stored layer-A value moves only layer A's graph and knob.
  const int before = rig.panel(1, 5).envelope_graph->point_x[4];
  // Unlike a write through Byte, this needs no RefreshAll: the graph and the knob are expected to
  // follow the store by themselves.
  carvelle_test::CurrentSession().edit_buffer().program().SetParamChangeA(220, 100);
  EXPECT_EQ(rig.panel(0, 5).envelope_graph->value_x[4], 100);
  EXPECT_EQ(Control(220).current_value, 100);
  EXPECT_EQ(rig.panel(1, 5).envelope_graph->point_x[4], before);
  Shot(rig.panel(0, 5), "envelope_amplifier_A");
}

TEST(EnvelopePanels, DraggingAHandleStoresSendsAndMovesTheKnob) {
  GroupPanelRig rig({5});
  for (int i = 0; i < 4; ++i) Byte(217 + i) = 40;
  rig.RefreshAll();
  GroupPanel& panel = rig.panel(0, 5);
  // Empties the list, so the comparison below sees just the drag's messages.
  rig.edit.SentNrpns();
  const EnvelopeGraph& g = *panel.envelope_graph;
  // Point 1 (attack) lies at the graph's area origin plus its point_x, point_y.
  const QPoint handle(g.left_px + g.graph_left + g.point_x[1],
                      g.top_px + g.graph_top + g.point_y[1]);
  QTest::mousePress(&panel, Qt::LeftButton, {}, handle);
  // The value follows the mouse one unit per pixel from where the press began, so 10 pixels turn
  // 40 into 50. That is not the drawing scale, where 127 units span 52 pixels.
  QTest::mouseMove(&panel, handle + QPoint(10, 0));
  EXPECT_EQ(Byte(217), 50);
  EXPECT_EQ(Control(217).current_value, 50);
  EXPECT_EQ(rig.edit.SentNrpns(), (Nrpns{{217, 50}}));
  // Far right stops at 127 and sends nothing more while it stays there.
  QTest::mouseMove(&panel, handle + QPoint(200, 0));
  // 40 + 200 and 40 + 210 both clamp to 127. The second move changes nothing, so a single message
  // for 127 is expected from the two.
  QTest::mouseMove(&panel, handle + QPoint(210, 0));
  QTest::mouseRelease(&panel, Qt::LeftButton, {}, handle + QPoint(210, 0));
  EXPECT_EQ(Byte(217), 127);
  EXPECT_EQ(rig.edit.SentNrpns(), (Nrpns{{217, 127}}));
  EXPECT_FALSE(g.holding);
  // The whole drag, with its two different stored values, counts as one undo step.
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().undo_history().UndoCount(), 1);
}

TEST(EnvelopePanels, EachGrabbedPointRecordsOneUndoStepPerRun) {
  GroupPanelRig rig({4});
  for (int i = 0; i < 4; ++i) Byte(205 + i) = 30;
  rig.RefreshAll();
  GroupPanel& panel = rig.panel(0, 4);
  const EnvelopeGraph& g = *panel.envelope_graph;
  // Computes the handle's place afresh on each call from the current graph. The click has no
  // movement, so the grab alone is what records the undo step.
  auto grab = [&](int point) {
    const QPoint at(g.left_px + g.graph_left + g.point_x[point],
                    g.top_px + g.graph_top + g.point_y[point]);
    QTest::mouseClick(&panel, Qt::LeftButton, {}, at);
  };
  const int first = carvelle_test::CurrentSession().edit_buffer().undo_history().UndoCount();
  grab(1);
  grab(1);
  // The second grab of point 1 directly after the first joins the same step.
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().undo_history().UndoCount(), first + 1);
  grab(2);
  grab(4);
  // Point 1 was grabbed before, but points 2 and 4 came in between, so this starts a new step: one
  // for the first run plus three gives first + 4.
  grab(1);
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().undo_history().UndoCount(), first + 4);
  // Steps are numbered from 0, so the old count is the index of the first step added here.
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().undo_history().DescriptionOf(first),
            "Envelope");
  // Off every handle: no step, no drag.
  EXPECT_FALSE(panel.MouseDown(g.left_px + g.graph_left + 150, g.top_px + g.graph_top + 50, false));
  // A press inside the graph is noted even when it hits no handle; it just starts no drag.
  EXPECT_TRUE(panel.pressed_on_envelope);
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().undo_history().UndoCount(), first + 4);
}

// ---- LFO rate controls ----

TEST(LfoPanels, ClockSyncSwapsTheRateControlOverCleanGround) {
  GroupPanelRig rig({10, 11});
  // Bytes 255 and 267 are the sync switches of LFO 1 and LFO 2. The two LFOs' numbers lie 12
  // apart, as do their rate knobs 252 and 264.
  Byte(255) = 0;
  Byte(267) = 0;
  rig.RefreshAll();
  GroupPanel& lfo1 = rig.panel(0, 10);
  EXPECT_TRUE(Control(252).visible);
  EXPECT_FALSE(Control(257).visible);
  // QImage::copy gives an independent image, so this keeps the knob's look after the panel
  // repaints.
  const QImage knob_place = lfo1.panel_picture.copy(90, 62, 82, 27);
  // The user clicks "CLK SYNC".
  const ParameterWidget& sync = Control(255);
  QTest::mouseClick(&lfo1, Qt::LeftButton, {},
                    QPoint(sync.left_px + sync.width_px / 2, sync.top_px + sync.height_px / 2));
  // Stops here if the click missed the switch, since the checks below would then say nothing about
  // the swap.
  ASSERT_EQ(Byte(255), 1);
  EXPECT_FALSE(Control(252).visible);
  EXPECT_TRUE(Control(257).visible);
  EXPECT_TRUE(Control(264).visible);  // LFO 2 keeps its knob
  // The knob's lower part is gone: ground tiles from the tile's corner.
  EXPECT_NE(lfo1.panel_picture.copy(90, 62, 82, 27), knob_place);
  // The tile is 50 pixels wide and its pattern starts at (90, 62). So x 139 is tile column 49, x
  // 140 is column 0 again, x 181 is column 41, and y 75 is tile row 13. Both sides of the seam are
  // sampled to catch a pattern laid from another origin.
  for (int x : {90, 139, 140, 181}) {
    SCOPED_TRACE(x);
    const int tx = x < 140 ? x - 90 : x - 140;
    EXPECT_EQ(Pixel(lfo1, x, 75),
              carvelle_test::CurrentPictures().ImgGroupPx().pixel(tx, 13) & 0xFFFFFF);
  }
  Shot(lfo1, "lfo1_sync_A");
  // A second click must bring the knob back, so the swap works in both directions.
  QTest::mouseClick(&lfo1, Qt::LeftButton, {},
                    QPoint(sync.left_px + sync.width_px / 2, sync.top_px + sync.height_px / 2));
  EXPECT_TRUE(Control(252).visible);
  EXPECT_FALSE(Control(257).visible);
}

// ---- Sequencer panel ----

void FlagSteps(int layer, int last) {
  // Bit 0x80 marks a step as part of the sequence. The loop rewrites all 64 bytes, so flags from
  // an earlier case vanish along with the low seven bits; last = -1 clears every flag.
  for (int s = 0; s < 64; ++s) Byte(503 + layer * kB + s) = s <= last ? 0x80 : 0;
}

TEST(SequencerPanel, ButtonShowsTheSequenceLength) {
  GroupPanelRig rig({17});
  struct Case {
    // Index of the last flagged step, so the caption shows one more: 15 gives "16 STEPS". A length
    // of one takes the singular, and -1 stands for an empty sequence.
    int last;
    const char* caption;
  } const cases[] = {{-1, "0 STEPS"}, {0, "1 STEP"}, {15, "16 STEPS"}, {63, "64 STEPS"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    FlagSteps(1, c.last);
    rig.panel(1, 17).ShowEditBuffer();
    EXPECT_EQ(rig.panel(1, 17).sequencer_button_a->caption_text, c.caption);
  }
  // A sequence for the shot: a rising line on track 0.
  FlagSteps(0, 31);
  for (int s = 0; s < 32; s += 2) {
    Byte(439 + s) = uint8_t(48 + s);
    // Overwrites the whole byte, so 0x80 has to be set again or the step would drop out of the
    // sequence. The odd steps keep their flag with zero low bits.
    Byte(503 + s) = 0x80 | 100;
  }
  rig.panel(0, 17).ShowEditBuffer();
  Shot(rig.panel(0, 17), "sequencer_A");
}

TEST(SequencerPanel, CursorDotMovesSixPixelsAStepAndIsPaintedOut) {
  GroupPanelRig rig({17});
  GroupPanel& panel = rig.panel(0, 17);
  // Taken before any dot is drawn. cursor_x starts at 0, meaning no dot yet, and this pixel proves
  // that the first pulse does not paint out a dot at that place.
  const QRgb frame = Pixel(panel, 0, 60);
  for (int step : {0, 1, 10, 63}) {
    SCOPED_TRACE(step);
    const int previous = panel.cursor_x;
    panel.RunnerPulse(step);
    // Step 0 sits at x 30, step 10 at 90 and step 63 at 408. The two pixels checked below lie on a
    // diagonal, so the dot covers more than one pixel.
    EXPECT_EQ(panel.cursor_x, 30 + 6 * step);
    EXPECT_EQ(Pixel(panel, 30 + 6 * step, 60), 0xE2B11Du);
    EXPECT_EQ(Pixel(panel, 31 + 6 * step, 61), 0xE2B11Du);
    // The old place can be checked for ground colour only if a dot was there and the new dot has
    // not landed on it.
    if (previous != 0 && previous != panel.cursor_x) {
      EXPECT_EQ(Pixel(panel, previous, 60), 0x2A2A2Au);
    }
  }
  EXPECT_EQ(Pixel(panel, 0, 60), frame);  // the first step took nothing away at x 0
  // Stopping has to erase the last dot as well, since no further pulse comes to paint it out.
  panel.StopRunner();
  EXPECT_EQ(Pixel(panel, 30 + 6 * 63, 60), 0x2A2A2Au);
}

TEST(SequencerPanel, LayerBSwitchRunsTheOneSequencerAndStopsBothArpeggiators) {
  GroupPanelRig rig({17});
  // Both arpeggiators start switched on, so the zeros expected below must come from the click.
  Byte(388) = 1;
  Byte(kB + 388) = 1;
  rig.edit.SentNrpns();
  GroupPanel& b = rig.panel(1, 17);
  const PanelSwitch& sw = *b.poly_switch;
  // The click lands on layer B's panel, yet both panels' switches must turn on because they show
  // one shared state.
  QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(sw.left_px + 5, sw.top_px + 5));
  EXPECT_EQ(rig.panel(0, 17).poly_switch->current_value, 1);
  EXPECT_EQ(b.poly_switch->current_value, 1);
  EXPECT_EQ(Byte(388), 0);
  EXPECT_EQ(Byte(kB + 388), 0);
  const Nrpns sent = rig.edit.SentNrpns();
  ASSERT_FALSE(sent.empty());
  // 4188 lies beyond the 2 × 2048 numbers of the two layers, as fits a setting they share. Only
  // the last message is pinned, which leaves room for others ahead of it.
  EXPECT_EQ(sent.back(), (std::pair<int, int>{4188, 1}));
  EXPECT_EQ(Pixel(rig.panel(0, 17), sw.left_px + 17, sw.top_px + 11),
            carvelle_test::CurrentPictures().LedPxRect1().pixel(17, 11) & 0xFFFFFF);
  // Clicking layer A's switch turns the one sequencer off.
  QTest::mouseClick(&rig.panel(0, 17), Qt::LeftButton, {}, QPoint(sw.left_px + 5, sw.top_px + 5));
  EXPECT_EQ(b.poly_switch->current_value, 0);
  // The exact list shows that switching off sends this one message and nothing for the
  // arpeggiators.
  EXPECT_EQ(rig.edit.SentNrpns(), (Nrpns{{4188, 0}}));
}

TEST(SequencerPanel, ClocksFromTheInstrumentMoveTheDot) {
  GroupPanelRig rig({17});
  Byte(387) = 1;  // 24 clocks a step
  Byte(kB + 387) = 1;
  // Sixteen steps are flagged, so step 3, where the clocks will end, lies inside the sequence.
  FlagSteps(0, 15);
  rig.RefreshAll();
  carvelle_test::SimulatedInstrument instrument(&rig.edit.midi().service(),
                                                 carvelle_test::MidiTestRig::kInstrumentPort);
  // The sequencer has to be running before the clocks arrive for them to move the dot.
  ProgramParameters::SetSequencerOnOff(carvelle_test::CurrentSession().edit_buffer(), 0, 1, false);
  // 0xF8 is the MIDI timing clock. The first clock belongs to step 0, so 24 × 3 + 1 = 73 clocks
  // reach the first clock of step 3, at x 48.
  for (int i = 0; i < 24 * 3 + 1; ++i) instrument.SendRaw(QByteArray(1, char(0xF8)));
  // Hands the queued clocks to the program; the dot is checked only after this.
  rig.edit.midi().service().DeliverPending();
  GroupPanel& panel = rig.panel(0, 17);
  EXPECT_EQ(panel.cursor_x, 30 + 6 * 3);
  EXPECT_EQ(Pixel(panel, 30 + 6 * 3, 60), 0xE2B11Du);
  ProgramParameters::SetSequencerOnOff(carvelle_test::CurrentSession().edit_buffer(), 0, 0, false);
  EXPECT_EQ(Pixel(panel, 30 + 6 * 3, 60), 0x2A2A2Au);
}

// ---- Instrument panels ----

struct Shown {
  // Expected visibility of nine controls. The case rows fill these fields by position, so a change
  // of order here must be repeated in every row.
  bool loop_mode, center, size, pitch_size, sync_size, stretch_vel, stretch_note, velocity, xfade_rate;
};

TEST(InstrumentPanels, SwitchesShowTheirControls) {
  GroupPanelRig rig({1, 2});
  struct Case {
    const char* name;
    // Loop gates loop_mode and center as well as the three size controls, of which mode picks one:
    // 0 size, 1 pitch_size, 2 sync_size, and none for 3, 5 or 6. The other three switches act
    // independently of loop. Any nonzero value counts as on, which the row with 2s checks.
    int loop, mode, stretch, fixvel, xfade;
    Shown shown;
  } const cases[] = {
      {"loop off", 0, 0, 0, 0, 0, {false, false, false, false, false, false, false, false, false}},
      {"mode 0", 1, 0, 1, 1, 1, {true, true, true, false, false, true, true, true, true}},
      {"mode 1", 1, 1, 0, 0, 0, {true, true, false, true, false, false, false, false, false}},
      {"mode 2", 1, 2, 0, 0, 0, {true, true, false, false, true, false, false, false, false}},
      {"mode 3", 1, 3, 0, 0, 0, {true, true, false, false, false, false, false, false, false}},
      {"mode 5", 1, 5, 0, 0, 0, {true, true, false, false, false, false, false, false, false}},
      {"mode 6, switches at 2", 2, 6, 2, 2, 2, {true, true, false, false, false, true, true, true, true}},
      {"loop off hides whatever the mode", 0, 2, 1, 0, 1, {false, false, false, false, false, true, true, false, true}},
  };
  for (int layer : {0, 1}) {
    // Instrument 2's bytes follow instrument 1's at a distance of 65, so one set of offsets serves
    // both instruments on both layers.
    for (int instrument : {0, 65}) {
      for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1 layer %2 +%3").arg(c.name).arg(layer).arg(instrument).toStdString());
        const int b = layer * kB + instrument;
        Byte(b + 5) = uint8_t(c.loop);
        Byte(b + 6) = uint8_t(c.mode);
        Byte(b + 18) = uint8_t(c.stretch);
        Byte(b + 21) = uint8_t(c.fixvel);
        Byte(b + 30) = uint8_t(c.xfade);
        rig.panel(layer, instrument == 0 ? 1 : 2).ShowEditBuffer();
        const Shown& s = c.shown;
        EXPECT_EQ(Control(b + 6).visible, s.loop_mode);
        EXPECT_EQ(Control(b + 15).visible, s.center);
        EXPECT_EQ(Control(b + 11).visible, s.size);
        EXPECT_EQ(Control(b + 13).visible, s.pitch_size);
        EXPECT_EQ(Control(b + 29).visible, s.sync_size);
        EXPECT_EQ(Control(b + 19).visible, s.stretch_vel);
        EXPECT_EQ(Control(b + 20).visible, s.stretch_note);
        EXPECT_EQ(Control(b + 22).visible, s.velocity);
        EXPECT_EQ(Control(b + 31).visible, s.xfade_rate);
      }
    }
  }
}

TEST(InstrumentPanels, LoopOffErasesLoopModeAndCenterAndKeepsTheBytes) {
  GroupPanelRig rig({1});
  Byte(5) = 1;
  Byte(6) = 3;
  Pair(15, 400);
  rig.RefreshAll();
  GroupPanel& panel = rig.panel(0, 1);
  Shot(panel, "instrument1_loop_mode3");
  const ParameterWidget& loop = Control(5);
  rig.edit.SentNrpns();
  QTest::mouseClick(&panel, Qt::LeftButton, {},
                    QPoint(loop.left_px + loop.width_px / 2, loop.top_px + loop.height_px / 2));
  ASSERT_EQ(Byte(5), 0);
  // Hiding the dependent controls must send nothing of its own; the loop switch's message is the
  // only one.
  EXPECT_EQ(rig.edit.SentNrpns(), (Nrpns{{5, 0}}));
  for (int n : {6, 15}) {
    SCOPED_TRACE(n);
    const ParameterWidget& c = Control(n);
    EXPECT_FALSE(c.visible);
    EXPECT_EQ(Pixel(panel, c.left_px + 10, c.top_px + 20),
              carvelle_test::CurrentPictures().ImgGroupPx().pixel(10, 20) & 0xFFFFFF);
    // Column 60 of the control shows tile column 10, because the 50-pixel tile repeats from the
    // control's own corner.
    EXPECT_EQ(Pixel(panel, c.left_px + 60, c.top_px + 30),
              carvelle_test::CurrentPictures().ImgGroupPx().pixel(10, 30) & 0xFFFFFF);
  }
  // The hidden controls' values survive in the program, so loop mode 3 and center 400 are still
  // there if the loop is switched on again.
  EXPECT_EQ(Byte(6), 3);
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().program().LmGet(15), 400);
  for (int mode = 0; mode <= 5; ++mode) {
    Byte(5) = 1;
    Byte(6) = uint8_t(mode);
    rig.RefreshAll();
    Shot(panel, QString("instrument1_loop_mode%1").arg(mode));
  }
}

TEST(InstrumentPanels, StartAndEndLimitEachOtherAndTheCenter) {
  GroupPanelRig rig({2});
  struct Case {
    const char* name;
    int start, end;
    // Start is capped by the stored end, and end is raised to the stored start. With 500 / 200 the
    // start control therefore shows 200 and the end control 500, while the center gets the
    // inverted range 500 to 200.
    int start_shown, end_shown;
    int center_min, center_max;
  } const cases[] = {{"crossed 500 / 200", 500, 200, 200, 500, 500, 200},
                     {"end 300 with start 100", 100, 300, 100, 300, 100, 300}};
  const int b = kB + 65;  // layer B, instrument 2
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Pair(b + 7, c.start);
    Pair(b + 9, c.end);
    Byte(b + 5) = 1;
    // Emptied before the refresh, so the check that nothing was sent covers the refresh itself.
    rig.edit.SentNrpns();
    rig.RefreshAll();
    EXPECT_EQ(Control(b + 7).min_value, 0);
    EXPECT_EQ(Control(b + 7).max_value, c.end);
    EXPECT_EQ(Control(b + 7).current_value, c.start_shown);
    EXPECT_EQ(Control(b + 9).min_value, c.start);
    EXPECT_EQ(Control(b + 9).max_value, 999);
    EXPECT_EQ(Control(b + 9).current_value, c.end_shown);
    EXPECT_EQ(Control(b + 15).min_value, c.center_min);
    EXPECT_EQ(Control(b + 15).max_value, c.center_max);
    EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().program().LmGet(b + 7),
              c.start);                                              // nothing stored
    EXPECT_TRUE(rig.edit.SentNrpns().empty());                       // nothing sent
  }
  // A stored END moves the others' limits at once.
  Pair(b + 7, 100);
  carvelle_test::CurrentSession().edit_buffer().program().SetParamChangeB(b + 9, 300);
  EXPECT_EQ(Control(b + 7).max_value, 300);
  EXPECT_EQ(Control(b + 15).max_value, 300);
}

TEST(InstrumentDisplay, LinesNameGroupCategoryAndSample) {
  GroupPanelRig rig({1});
  struct Case {
    // Group 0 reads "F", 3 reads "U3" and 9 reads "P1", so P groups show the number less 8.
    // Categories are shown counting from 1, and one without a name, such as 99, leaves the line
    // ending at the slash.
    int group, category;
    const char* line1;
  } const cases[] = {{0, 0, "F/1. Ambience"}, {3, 16, "U3/17. Winds"}, {9, 17, "P1/18. Base"}, {0, 99, "F/"}};
  const SampleCatalog& samples = carvelle_test::CurrentSession().samples().Samples();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line1);
    const QStringList lines = GroupPanel::InstrumentLcdLines(samples, c.group, c.category, 0);
    EXPECT_EQ(lines[0], c.line1);
    EXPECT_TRUE(lines[2].startsWith("  "));
  }
  EXPECT_EQ(GroupPanel::InstrumentLcdLines(samples, 0, 0, 0)[1],
            samples.SampleNameLineA(samples.OffsetSample(0, 0, 0)));
}

// Bytes from a foreign program index nothing outside the sample list.
TEST(InstrumentDisplay, OutOfRangeSampleBytesLoadAndDisplay) {
  GroupPanelRig rig({1, 2});
  // Byte 34 is the group, 36 the category and 35 the sample. The second block sets the same three
  // for layer B's instrument 2: 34 + 65 = 99, and so on.
  Byte(34) = 255;
  Byte(36) = 200;
  Byte(35) = 255;
  Byte(kB + 99) = 41;
  Byte(kB + 101) = 17;
  Byte(kB + 100) = 255;
  rig.RefreshAll();
  // Nothing is compared in this loop; the point is that every panel gets through loading and
  // showing such bytes.
  for (int layer : {0, 1}) {
    rig.panel(layer, 1).ShowSampleChoice();
    rig.panel(layer, 2).ShowSampleChoice();
  }
  const SampleCatalog& samples = carvelle_test::CurrentSession().samples().Samples();
  // The group number is still printed, 255 - 8 = 247, but category and sample names come out
  // empty.
  EXPECT_EQ(GroupPanel::InstrumentLcdLines(samples, 255, 200, 255),
            (QStringList{"P247/", "", "  "}));
  EXPECT_EQ(GroupPanel::InstrumentLcdLines(samples, 41, 17, 255)[1], "");
  Shot(rig.panel(0, 1), "instrument1_foreign_sample");
}

TEST(InstrumentDisplay, WheelBandsStepCategoryOrSampleOfThePanelsInstrument) {
  GroupPanelRig rig({1, 2});
  struct Case {
    // The points sit on the edges of the bands: x 31 to 183 reacts and 30 and 184 do not. Up to y
    // 43 the wheel steps the category, from 44 to 63 the sample, and at 64 nothing.
    int x, y;
    int changed;  // layer-A instrument-1 number, or -1
  } const cases[] = {{31, 43, 36}, {31, 44, 35}, {183, 63, 35}, {100, 64, -1}, {30, 40, -1}, {184, 40, -1}};
  for (int layer : {0, 1}) {
    for (int instrument : {0, 65}) {
      for (const Case& c : cases) {
        SCOPED_TRACE(QString("(%1, %2) layer %3 +%4").arg(c.x).arg(c.y).arg(layer).arg(instrument).toStdString());
        const int b = layer * kB + instrument;
        Byte(b + 34) = 0;
        Byte(b + 35) = 4;
        Byte(b + 36) = 4;
        rig.RefreshAll();
        rig.edit.SentNrpns();
        // 120 is one notch of a standard wheel in Qt's units, and it raises the value by one, from
        // 4 to 5.
        rig.panel(layer, instrument == 0 ? 1 : 2).MouseWheel(c.x, c.y, 0, 120);
        const Nrpns sent = rig.edit.SentNrpns();
        if (c.changed < 0) {
          EXPECT_TRUE(sent.empty());
          continue;
        }
        // The case's number is moved to the panel's own layer and instrument: 36 on layer B,
        // instrument 2 becomes 2048 + 65 + 36 = 2149.
        const int n = b + c.changed;
        EXPECT_EQ(Byte(n), 5);
        EXPECT_EQ(sent, (Nrpns{{n, 5}}));
        EXPECT_EQ(Byte(b + (c.changed == 35 ? 36 : 35)), 4);  // the other byte is kept
      }
    }
  }
  // The category stops at 16.
  Byte(36) = 16;
  rig.RefreshAll();
  rig.edit.SentNrpns();
  rig.panel(0, 1).MouseWheel(100, 30, 0, 120);
  EXPECT_EQ(Byte(36), 16);
  // A notch at the limit changes no value, so no message goes out either.
  EXPECT_TRUE(rig.edit.SentNrpns().empty());
}

// ---- Display panels ----

TEST(DisplayPanels, LayerSwitchSendsAndAReceivedLayerMovesItSilently) {
  GroupPanelRig rig({24});
  GroupPanel& a = rig.panel(0, 24);
  rig.edit.SentNrpns();
  const QPoint on_switch(a.sample_control->left_px + 5, a.sample_control->top_px + 5);
  QTest::mouseClick(&a, Qt::LeftButton, {}, on_switch);
  EXPECT_EQ(a.sample_control->current_value, 1);
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().program().edited_layer, 1);
  EXPECT_EQ(rig.edit.SentNrpns(), (Nrpns{{4190, 1}}));
  QTest::mouseClick(&a, Qt::LeftButton, {}, on_switch);
  EXPECT_EQ(rig.edit.SentNrpns(), (Nrpns{{4190, 0}}));
  // What a received NRPN 4190 does.
  ProgramParameters::SetCurrentLayer(carvelle_test::CurrentSession().edit_buffer(), 1, false);
  EXPECT_EQ(a.sample_control->current_value, 1);
  EXPECT_TRUE(rig.edit.SentNrpns().empty());
}

TEST(DisplayPanels, ClicksOpenTheirWindows) {
  GroupPanelRig rig({24});
  QStringList opened;
  GroupPanel& a = rig.panel(0, 24);
  GroupPanel& b = rig.panel(1, 24);
  for (GroupPanel* panel : {&a, &b}) {
    QObject::connect(panel, &GroupPanel::CommandRequested, [&](carvelle::Command command) {
      opened << (command == carvelle::Command::kShowSequencerA   ? "sequencer A"
                 : command == carvelle::Command::kShowSequencerB ? "sequencer B"
                                                                 : "another command");
    });
    QObject::connect(panel, &GroupPanel::RenameRequested,
                     [&](const QString& code) { opened << "rename " + code; });
    QObject::connect(panel, &GroupPanel::SplitWindowRequested, [&opened, panel](int left, int top) {
      // The requested position is in screen coordinates; subtracting the main window's corner
      // makes the expected text independent of where the window opens.
      const QPoint main = panel->window()->geometry().topLeft();
      opened << QString("split at %1 %2").arg(left - main.x()).arg(top - main.y());
    });
  }
  QTest::mouseClick(&a, Qt::LeftButton, {},
                    QPoint(a.key_zones->left_px + 5, a.key_zones->top_px + 5));
  QTest::mouseClick(&a, Qt::LeftButton, {}, QPoint(a.oled->left + 5, a.oled->top + 5));
  QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(b.oled->left + 5, b.oled->top + 5));
  // The list keeps the order of the clicks. The same display area asks for a different rename code
  // on each layer: "ED" on A, "LR" on B.
  EXPECT_EQ(opened, (QStringList{"split at 350 200", "rename ED", "rename LR"}));
  opened.clear();
  // "SEQUENCER B" pressed, released outside: nothing, and it looks up again.
  const PanelButton& seq_b = *b.sequencer_button_b;
  // An independent copy of the raised look, compared once while the button is held and again after
  // the release.
  const QImage up =
      b.panel_picture.copy(seq_b.left_px, seq_b.top_px, seq_b.width_px, seq_b.height_px);
  QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(seq_b.left_px + 5, seq_b.top_px + 5));
  EXPECT_NE(b.panel_picture.copy(seq_b.left_px, seq_b.top_px, seq_b.width_px, seq_b.height_px), up);
  QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(seq_b.left_px + 5, seq_b.top_px + 40));
  EXPECT_TRUE(opened.isEmpty());
  EXPECT_FALSE(seq_b.button_down);
  EXPECT_EQ(b.panel_picture.copy(seq_b.left_px, seq_b.top_px, seq_b.width_px, seq_b.height_px), up);
  // "SEQUENCER A" pressed, released on "SEQUENCER B": layer B's editor.
  QTest::mousePress(&b, Qt::LeftButton, {},
                    QPoint(b.sequencer_button_a->left_px + 5, b.sequencer_button_a->top_px + 5));
  // The button under the release decides the command, not the one pressed, and exactly one command
  // is expected. Both buttons must end up raised.
  QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(seq_b.left_px + 5, seq_b.top_px + 5));
  EXPECT_EQ(opened, (QStringList{"sequencer B"}));
  EXPECT_FALSE(b.sequencer_button_a->button_down);
  EXPECT_FALSE(seq_b.button_down);
}

TEST(DisplayPanels, ShowProgramLayerNameAndSplitZone) {
  GroupPanelRig rig({24});
  GroupPanel& a = rig.panel(0, 24);
  GroupPanel& b = rig.panel(1, 24);
  // The padding around the name is there to be trimmed: the display must hold "Warm Pad" without
  // the spaces.
  a.SetLcd("  Warm Pad  ", "Pads", "U1  P5");
  b.SetLcd("Layer Bee", "", "");
  a.ZoneSSetValue(0, 60);
  EXPECT_EQ(a.oled->sound_name, "Warm Pad");
  EXPECT_EQ(b.oled->sound_name, "Layer Bee");
  const QImage light = carvelle_test::CurrentPictures().UOct127();
  // The keyboard picture's corner is at (16, 244) on the panel. With the zone set to 0 and 60,
  // column 100 must come from the light picture and column 130 from the dark one, so the zone's
  // edge lies between them.
  EXPECT_EQ(Pixel(a, 16 + 100, 244 + 2), light.pixel(100, 2) & 0xFFFFFF);
  EXPECT_EQ(Pixel(a, 16 + 130, 244 + 2),
            carvelle_test::CurrentPictures().UOct127Drk().pixel(130, 2) & 0xFFFFFF);
  Shot(a, "display_A");
  Shot(b, "display_B");
}

}  // namespace
