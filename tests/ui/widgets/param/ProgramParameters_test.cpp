/*
 * Builds the session's whole parameter table and compares it with expected rows, counts and
 * positions. The build defines layer A's rows, repeats them for layer B at an offset of kB, fills
 * the map from NRPN to parameter and lays out the group panels for page 1. Some tests check a rule
 * over every row, which catches a single mistyped number, and others compare chosen rows field by
 * field. The last test drives build and Reset itself to show that nothing from an earlier table
 * survives.
 */
#include "model/ProgramParameters.h"

#include <gtest/gtest.h>

#include <set>

#include "midi/MidiConnection.h"
#include "model/ParameterLayout.h"
#include "services/GlobalSettings.h"
#include "support/SessionForTest.h"
#include "support/ui/SessionWithControls.h"
#include "ui/widgets/param/GlobalSettingsTable.h"
#include "ui/widgets/param/ParameterControls.h"

namespace {

// The test session's parameter table, which its edit buffer's announcer
// keeps.
ProgramParameters::ParameterTable& SessionTable() {
  return carvelle_test::CurrentSession().parameters();
}

// Serves both as the number of rows in a layer and as the distance from a layer A row to its layer
// B twin: 413 + 2048 = 2461.
constexpr int kB = carvelle::kLayerParameterCount;
// The category is left out of the NRPN checks because its row never receives a number of its own:
// it carries 0 in layer A and 2048 in layer B.
constexpr int kCategory = 413;

// Every test starts from a fresh build, so one that changes the page layout does not affect the
// next. There is no TearDown, so the table stays in the session after the last test.
class ParameterTable : public ::testing::Test {
 protected:
  void SetUp() override {
    ProgramParameters::BuildParameterTable(carvelle_test::CurrentSession().edit_buffer());
  }

  static const ParameterWidget& P(int n) {
    return *carvelle_test::CurrentControls().drawn().controls[n];
  }
  // A layer-A row that a group builder defined (the category and the
  // name characters aside, every one of them has a group).
  static bool Defined(int n) { return P(n).group_index != 0; }
};

TEST_F(ParameterTable, BuildCreatesEveryParameterAndNoMore) {
  for (int n = 0; n < carvelle::kParameterCount; ++n)
    ASSERT_NE(carvelle_test::CurrentControls().drawn().controls[n], nullptr) << n;
  // The control array has room beyond the last parameter, and those places must stay empty after a
  // build.
  EXPECT_EQ(carvelle_test::CurrentControls().drawn().controls[4096], nullptr);
  EXPECT_EQ(carvelle_test::CurrentControls().drawn().controls[4100], nullptr);
  for (const auto& gate : carvelle_test::CurrentControls().drawn().widgets)
    EXPECT_EQ(gate, nullptr);
  // The build ends with the instrument's global settings.
  ASSERT_NE(carvelle_test::CurrentControls().settings().controls[0], nullptr);
  EXPECT_EQ(carvelle_test::CurrentControls().settings().controls[0]->caption_text, "Coarse");
}

TEST_F(ParameterTable, DefinesExactlyTheDocumentedLayerARows) {
  int defined = 0;
  for (int n = 0; n < kB; ++n) defined += Defined(n) ? 1 : 0;
  // Of these, 768 are sequencer bytes and 20 are name characters. Adding or dropping a row in a
  // group builder changes this total even when each remaining row is correct.
  EXPECT_EQ(defined, 1049);
  // Gaps between blocks stay empty.
  for (int n : {8, 27, 37, 57, 59, 64, 92, 124, 129, 144, 157, 190, 191, 261, 297, 299, 361, 392,
                410, 412, 416, 417, 438, 1207, 2047}) {
    SCOPED_TRACE(n);
    EXPECT_EQ(P(n).group_index, 0);
    EXPECT_EQ(P(n).nrpn_number, 0);
    EXPECT_TRUE(P(n).caption_text.isEmpty());
    EXPECT_FALSE(P(n).visible);
  }
}

// Catches transcription slips: a row typed with a wrong number or NRPN.
TEST_F(ParameterTable, EveryDefinedRowCarriesItsOwnNumberAsNrpn) {
  for (int n = 0; n < kB; ++n) {
    // Undefined rows carry NRPN 0 and the category does too, so neither can be compared with its
    // own row number.
    if (!Defined(n) || n == kCategory) continue;
    SCOPED_TRACE(n);
    EXPECT_EQ(P(n).nrpn_number, n);
    EXPECT_EQ(SessionTable().nrpn_parameters[n], n);
    // The map is indexed by the full NRPN, so a layer B number must lead to the layer B row and
    // not back to its twin in layer A.
    EXPECT_EQ(SessionTable().nrpn_parameters[n + kB], n + kB);
    if (P(n).group_index != 100) {  // name characters keep param_index 0
      EXPECT_EQ(P(n).param_index, n);
    }
  }
}

TEST_F(ParameterTable, NoTwoDefinedRowsShareAnNrpn) {
  std::set<int> seen;
  for (int n = 0; n < carvelle::kParameterCount; ++n) {
    // Whether a row counts is decided by its layer A twin, while the number inserted is the row's
    // own, so clashes between the layers are found too.
    const int layer_a = n % kB;
    // Without this skip the test would fail on shared numbers: the layer B category carries 2048,
    // which is also the NRPN of parameter 2048.
    if (!Defined(layer_a) || layer_a == kCategory) continue;
    EXPECT_TRUE(seen.insert(P(n).nrpn_number).second) << "NRPN " << P(n).nrpn_number << " at " << n;
  }
}

// The offset is added to whatever layer A holds, even in undefined rows. Row 8 has NRPN 0, so row
// 2056 has 2048; a name character with param_index 0 has 2048 in layer B.
TEST_F(ParameterTable, LayerBMirrorsLayerA) {
  for (int n = 0; n < kB; ++n) {
    SCOPED_TRACE(n);
    const ParameterWidget& a = P(n);
    const ParameterWidget& b = P(n + kB);
    EXPECT_EQ(b.param_index, a.param_index + kB);
    EXPECT_EQ(b.nrpn_number, a.nrpn_number + kB);
    EXPECT_EQ(b.group_index, a.group_index);
    EXPECT_EQ(b.caption_text, a.caption_text);
    EXPECT_EQ(b.left_px, a.left_px);
    EXPECT_EQ(b.top_px, a.top_px);
    EXPECT_EQ(b.width_px, a.width_px);
    EXPECT_EQ(b.height_px, a.height_px);
    EXPECT_EQ(b.min_value, a.min_value);
    EXPECT_EQ(b.max_value, a.max_value);
    EXPECT_EQ(b.control_type, a.control_type);
    EXPECT_EQ(b.text_kind, a.text_kind);
    EXPECT_EQ(b.is_msb, a.is_msb);
    EXPECT_EQ(b.is_lsb, a.is_lsb);
    EXPECT_EQ(b.is_envelope, a.is_envelope);
    // Only the definition crosses: layer B is all visible, with no caption
    // suppression and no sequencer grid place.
    EXPECT_TRUE(b.visible);
    EXPECT_FALSE(b.no_caption);
    EXPECT_EQ(b.seq_mode, 0);
    EXPECT_EQ(b.sequencer_track, 0);
    EXPECT_EQ(b.seq_index, 0);
  }
}

// Catches a slip in a row's place or size: a control drawn off its panel.
TEST_F(ParameterTable, EveryVisibleControlLiesInsideItsGroupPanel) {
  for (int n = 0; n < carvelle::kParameterCount; ++n) {
    const ParameterWidget& c = P(n);
    const int layer_a = n % kB;
    // 407..409 are drawn by the display group's panel; a negative left
    // edge keeps a control off its panel on purpose.
    if (!c.visible || c.left_px < 0 || (layer_a >= 407 && layer_a <= 409)) continue;
    // Only groups 1 to 24 are checked against a panel here. Sequencer bytes (group 29) and the
    // name and category rows (100 and 101) are skipped.
    if (c.group_index < 1 || c.group_index > 24) continue;
    SCOPED_TRACE(n);
    ASSERT_GT(SessionTable().group_widths[c.group_index], 0) << "group " << c.group_index;
    // Right and bottom edges may touch the panel's limit but not pass it. For row 307 in group 23,
    // 891 + 100 = 991 fits the width of 1006; for row 324, 266 + 65 = 331 fits the height of 341.
    EXPECT_LE(c.left_px + c.width_px, SessionTable().group_widths[c.group_index]);
    EXPECT_LE(c.top_px + c.height_px, SessionTable().group_heights[c.group_index]);
    EXPECT_GE(c.top_px, 0);
  }
}

TEST_F(ParameterTable, ReverseMapFixUpsAndUncarriedNumbers) {
  struct Case {
    int nrpn, parameter;
  };
  // An NRPN that no row carries maps to 0, which is also the correct answer for NRPN 0, so the map
  // alone cannot tell the two apart. Many undefined rows carry 0 or 2048 as well, yet those two
  // numbers must still lead to parameters 0 and 2048. Lookups past the last parameter, such as
  // 6000, give 0 too.
  const Case cases[] = {
      {0, 0},       {2048, 2048}, {8, 0},       {413, 0},    {2461, 0},  {142, 142},
      {152, 152},   {1206, 1206}, {1207, 0},    {2487, 2487}, {3254, 3254}, {4095, 0},
      {4096, 0},    {6000, 0},    {418, 418},   {2466, 2466},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nrpn);
    EXPECT_EQ(SessionTable().nrpn_parameters[c.nrpn], c.parameter);
  }
}

TEST_F(ParameterTable, RowsTheBuildDefinesItself) {
  struct Case {
    int n;
    const char* caption;
    int group, min, max, nrpn, x_index;
    bool visible;
  };
  // Layer B's values follow from the offset: the category's NRPN 0 becomes 2048 and its index 413
  // becomes 2461, while a name character's index 0 becomes 2048. The rows are hidden in layer A
  // only.
  const Case cases[] = {
      {413, "Category", 101, 0, 127, 0, 413, false},
      {2461, "Category", 101, 0, 127, 2048, 2461, true},
      {418, "Name Char 1", 100, 20, 127, 418, 0, false},
      {427, "Name Char 10", 100, 20, 127, 427, 0, false},
      {437, "Name Char 20", 100, 20, 127, 437, 0, false},
      {2466, "Name Char 1", 100, 20, 127, 2466, 2048, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(P(c.n).caption_text, c.caption);
    EXPECT_EQ(P(c.n).group_index, c.group);
    EXPECT_EQ(P(c.n).min_value, c.min);
    EXPECT_EQ(P(c.n).max_value, c.max);
    EXPECT_EQ(P(c.n).nrpn_number, c.nrpn);
    EXPECT_EQ(P(c.n).param_index, c.x_index);
    EXPECT_EQ(P(c.n).visible, c.visible);
    EXPECT_EQ(P(c.n).control_type, 0);
  }
}

TEST_F(ParameterTable, SixteenBitAndEnvelopeMarksInBothLayers) {
  std::set<int> msb, lsb, env;
  for (int n = 0; n < carvelle::kParameterCount; ++n) {
    if (P(n).is_msb) msb.insert(n);
    if (P(n).is_lsb) lsb.insert(n);
    if (P(n).is_envelope) env.insert(n);
  }
  std::set<int> want_msb, want_lsb, want_env;
  for (int base : {0, kB}) {
    // Each number listed is the high byte of a 16-bit value, and the row after it is the low byte,
    // as 7 and 8.
    for (int n : {7, 9, 11, 13, 15, 72, 74, 76, 78, 80}) {
      want_msb.insert(base + n);
      want_lsb.insert(base + n + 1);
    }
    for (int first : {205, 217, 229, 241}) {
      // Each envelope marks four consecutive rows, 205 to 208 for the first, which makes 16 in
      // each layer.
      for (int s = 0; s < 4; ++s) want_env.insert(base + first + s);
    }
  }
  EXPECT_EQ(msb, want_msb);
  EXPECT_EQ(lsb, want_lsb);
  EXPECT_EQ(env, want_env);
  // The low byte has no row of its own.
  EXPECT_EQ(P(8).group_index, 0);
  // The low byte's row in layer B is only the shifted copy of an empty row, 0 + 2048, and not a
  // number of its own.
  EXPECT_EQ(P(2056).nrpn_number, 2048);
}

// One row of every group builder, field by field, plus the oddities the
// instrument depends on (two blanks, trailing blank, shared places).
TEST_F(ParameterTable, SpotRowsOfEveryGroup) {
  // Rows with a left edge of -1000 or -800 are kept off the panel by position, so they can still
  // count as visible, as row 33 does. In the modulation rows the amount is 16 past its source and
  // the destination 32 past it: 307, 323 and 339 belong together.
  struct Case {
    int n;
    const char* caption;
    int group, left, top, width, height, min, max, kind, text;
    bool visible;
  };
  const Case cases[] = {
      {0, "FREQUENCY", 1, 448, 24, 78, 65, 0, 120, 3, 13, true},
      {31, "XFADE  RATE", 1, 760, 96, 78, 65, 0, 127, 3, 0, true},
      {33, "BYPASS", 1, -1000, 24, 65, 65, 0, 1, 101, 12, true},
      {34, "GROUP", 1, -1000, 26, 100, 34, 0, 40, -1, 341, false},
      {36, "CATEGORY", 1, -1000, 106, 100, 34, 0, 16, 0, 32, false},
      {2082, "GROUP", 1, -1000, 26, 100, 34, 0, 40, -1, 341, true},
      {65, "FREQUENCY", 2, 448, 24, 78, 65, 0, 120, 3, 13, true},
      {96, "XFADE  RATE", 2, 760, 96, 78, 65, 0, 127, 3, 0, true},
      {99, "GROUP", 2, -1000, 26, 100, 34, 0, 40, 0, 341, false},
      {101, "CATEGORY", 2, -1000, 106, 100, 34, 0, 16, 0, 32, false},
      {123, "BOOST", 2, 526, 96, 78, 65, 0, 3, 3, 116, true},
      {138, "SHAPE", 3, 120, 20, 74, 70, 0, 4, 310, 0, true},
      {161, "SLOP 1&2", 3, 452, 96, 80, 65, 0, 127, 3, 0, true},
      {172, "CUTOFF", 4, 16, 96, 65, 65, 0, 164, 3, 0, true},
      {2250, "ENV AMOUNT", 4, 170, 96, 81, 65, 0, 254, 3, 0, true},
      {215, "VELOCITY", 5, 170, 67, 81, 48, 0, 1, 101, 12, true},
      {250, "DESTINATION", 6, 60, 65, 100, 54, 0, 92, 0, 7, true},
      {251, "DESTINATION", 7, 60, 65, 100, 54, 0, 92, 0, 7, true},
      {182, "OFF/ON", 8, 40, 34, 58, 36, 0, 1, 101, 12, true},
      {192, "OFF/ON", 9, 40, 34, 58, 36, 0, 1, 101, 12, true},
      {193, "EFFECT TYPE", 9, 24, 104, 104, 40, 0, 13, 0, 430, true},
      {199, "SYNC RATE", 9, 140, 96, 65, 65, 0, 10, 3, 85, true},
      {254, "SHAPE", 10, 20, 24, 70, 78, 0, 4, 308, 11, true},
      {269, "SYNC FREQ", 11, 90, 24, 82, 38, 0, 15, 0, 10, true},
      {277, "AMOUNT", 12, 90, 96, 82, 65, 0, 254, 3, 21, true},
      {296, "PHASE", 13, 270, 96, 82, 65, 0, 127, 3, 0, true},
      {89, "INST 2 RATE", 14, 220, 96, 85, 65, 0, 127, 3, 0, true},
      {386, "BPM", 15, 16, 54, 60, 65, 30, 250, 3, 6, true},
      {387, "DIVIDE", 15, 84, 30, 138, 114, 0, 12, 309, 5, true},
      {389, "MODE", 16, 90, 30, 80, 80, 0, 4, 305, 2, true},
      {398, "SEQ ON/OFF", 17, 26, 32, 60, 36, 0, 1, 101, 12, true},
      {181, "VCA LEVEL ", 18, 26, 24, 80, 65, 0, 127, 3, 0, true},
      {407, "A-B MODE", 19, 34, 184, 220, 24, 0, 2, 65, 84, true},
      {408, "16 VOICES", 19, 146, 210, 35, 22, 0, 2, 101, 12, true},
      {2457, "SPLIT POINT", 20, 228, 270, 40, 20, 0, 120, 0, 83, true},
      {373, "P. B. RANGE DN", 20, 60, 70, 90, 40, 0, 12, 0, 0, true},
      {411, "VELOCITY CURVE", 20, -800, 96, 90, 40, 0, 5, 0, 32, true},
      {415, "SLIDER 2", 20, 20, 24, 73, 65, 0, 127, 3, 0, true},
      {360, "MODE", 21, 40, 103, 65, 40, 0, 16, 0, 20, true},
      {357, "DESTINATION", 22, 598, 50, 100, 38, 0, 92, 0, 7, true},
      {307, "SOURCE", 23, 891, 20, 100, 38, 0, 28, 0, 17, true},
      {339, "DESTINATION", 23, 891, 58, 100, 38, 0, 92, 0, 7, true},
      {323, "AMOUNT", 23, 909, 100, 65, 65, 0, 254, 3, 21, true},
      {308, "SOURCE", 23, 16, 186, 100, 38, 0, 28, 0, 17, true},
      {340, "DESTINATION", 23, 16, 224, 100, 38, 0, 92, 0, 7, true},
      {324, "AMOUNT", 23, 34, 266, 65, 65, 0, 254, 3, 21, true},
      {2395, "DESTINATION", 23, 891, 224, 100, 38, 0, 92, 0, 7, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    const ParameterWidget& p = P(c.n);
    EXPECT_EQ(p.caption_text, c.caption);
    EXPECT_EQ(p.group_index, c.group);
    EXPECT_EQ(p.left_px, c.left);
    EXPECT_EQ(p.top_px, c.top);
    EXPECT_EQ(p.width_px, c.width);
    EXPECT_EQ(p.height_px, c.height);
    EXPECT_EQ(p.min_value, c.min);
    EXPECT_EQ(p.max_value, c.max);
    EXPECT_EQ(p.control_type, c.kind);
    EXPECT_EQ(p.text_kind, c.text);
    EXPECT_EQ(p.visible, c.visible);
  }
  // Of the three controls that the display group's panel draws, only the A-B mode strip keeps its
  // caption.
  EXPECT_TRUE(P(408).no_caption);
  EXPECT_TRUE(P(409).no_caption);
  EXPECT_FALSE(P(407).no_caption);
}

TEST_F(ParameterTable, SequencerBytesPlaceStepAndTrack) {
  struct Case {
    int n;
    const char* caption;
    int top, mode, track, step;
  };
  // A row number is 439 + 128 * track + 64 * mode + step, with mode 0 for notes and 1 for
  // velocities. Row 1206 is 439 + 640 + 64 + 63: track 5, velocity, step 63. The top edge is 40 +
  // 30 * step, so step 63 lies at 1930.
  const Case cases[] = {
      {439, "Seq Step 1 Note 1", 40, 0, 0, 0},   {440, "Seq Step 2 Note 1", 70, 0, 0, 1},
      {447, "Seq Step 9 Note 1", 280, 0, 0, 8},  {448, "Seq Step 10 Note 1", 310, 0, 0, 9},
      {502, "Seq Step 64 Note 1", 1930, 0, 0, 63}, {503, "Seq Step 1 Vel 1", 40, 1, 0, 0},
      {567, "Seq Step 1 Note 2", 40, 0, 1, 0},   {1079, "Seq Step 1 Note 6", 40, 0, 5, 0},
      {1143, "Seq Step 1 Vel 6", 40, 1, 5, 0},   {1206, "Seq Step 64 Vel 6", 1930, 1, 5, 63},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    const ParameterWidget& p = P(c.n);
    EXPECT_EQ(p.caption_text, c.caption);
    EXPECT_EQ(p.group_index, 29);
    EXPECT_EQ(p.left_px, 1000);
    EXPECT_EQ(p.top_px, c.top);
    EXPECT_EQ(p.max_value, 255);
    EXPECT_EQ(p.control_type, ParameterWidget::kKindDataOnly);
    EXPECT_EQ(p.seq_mode, c.mode);
    EXPECT_EQ(p.sequencer_track, c.track);
    EXPECT_EQ(p.seq_index, c.step);
  }
  int sequencer_rows = 0;
  for (int n = 0; n < kB; ++n) sequencer_rows += P(n).group_index == 29 ? 1 : 0;
  // 6 tracks times 2 kinds of byte times 64 steps.
  EXPECT_EQ(sequencer_rows, 768);
  EXPECT_EQ(P(2487).caption_text, "Seq Step 1 Note 1");
}

TEST_F(ParameterTable, GroupNamesAndStartUpLayout) {
  EXPECT_EQ(SessionTable().group_names[1], "INSTRUMENT 1");
  EXPECT_EQ(SessionTable().group_names[24], "LCD");
  EXPECT_EQ(SessionTable().group_names[25], "SEQUENCER");
  EXPECT_EQ(SessionTable().group_names[104], "LFO 1 - 4");
  EXPECT_EQ(SessionTable().group_short_names[12], "LFO 3");
  EXPECT_EQ(SessionTable().group_short_names[22], "CNTR");
  EXPECT_TRUE(SessionTable().group_names[29].isEmpty());
  EXPECT_EQ(SessionTable().group_widths[23], 1006);
  EXPECT_EQ(SessionTable().group_heights[23], 341);
  EXPECT_EQ(SessionTable().group_heights[24], 344);
  EXPECT_EQ(SessionTable().group_tops[2], 172);
  // Group 19 has no panel of its own; its controls are drawn by the display group's panel, so its
  // width stays 0.
  EXPECT_EQ(SessionTable().group_widths[19], 0);
  EXPECT_EQ(SessionTable().display_origin.oled_top, 22);
  // The build leaves page 1 laid out.
  EXPECT_EQ(SessionTable().group_lefts[1], ProgramParameters::kHiddenLeft);
  EXPECT_EQ(SessionTable().group_lefts[3], 280);
  // Group 22 follows group 23 directly: 4636 + 1006 = 5642.
  EXPECT_EQ(SessionTable().group_lefts[22], 5642);
  EXPECT_EQ(SessionTable().display_origin.oled_left, 20);
}

TEST_F(ParameterTable, PageLayouts) {
  constexpr int H = ProgramParameters::kHiddenLeft;
  // Gives the group that each place in a case's left array stands for. Groups 3 and 18 share a
  // left edge, as do several other pairs, so the order here is not a plain run of distinct
  // columns.
  constexpr int kColumns[] = {1, 2, 24, 3, 18, 4, 5, 6, 7, 8, 9, 21,
                              14, 20, 15, 16, 17, 10, 11, 12, 13, 23, 22};
  struct Case {
    int page;
    int left[23];
    int oled_left;
  };
  // Each page hides more of the leading groups and moves the rest left to close the gap. From page
  // 1 to page 2 groups 3 and 18 go, and group 4 moves from 1006 to 280, as everything after it
  // also moves by 726. The display's origin lies 20 to the right of group 24, so it is 1026 on
  // page 0, and it is hidden with that group on page 7.
  const Case cases[] = {
      {0, {0, 0, 1006, 1286, 1286, 2012, 2012, 2738, 2738, 3464, 3827, 3464,
           3676, 3998, 4190, 4190, 4470, 4916, 5279, 4916, 5279, 5642, 6648}, 1026},
      {1, {H, H, 0, 280, 280, 1006, 1006, 1732, 1732, 2458, 2821, 2458,
           2670, 2992, 3184, 3184, 3464, 3910, 4273, 3910, 4273, 4636, 5642}, 20},
      {2, {H, H, 0, H, H, 280, 280, 1006, 1006, 1732, 2095, 1732,
           1944, 2266, 2458, 2458, 2738, 3184, 3547, 3184, 3547, 3910, 4916}, 20},
      {3, {H, H, 0, H, H, H, H, 280, 280, 1006, 1369, 1006,
           1218, 1540, 1732, 1732, 2012, 2458, 2821, 2458, 2821, 3184, 4190}, 20},
      {4, {H, H, 0, H, H, H, H, H, H, 280, 643, 280,
           492, 814, 1006, 1006, 1286, 1732, 2095, 1732, 2095, 2458, 3464}, 20},
      {5, {H, H, 0, H, H, H, H, H, H, H, H, H,
           H, H, 280, 280, 560, 1006, 1369, 1006, 1369, 1732, 2738}, 20},
      {6, {H, H, 0, H, H, H, H, H, H, H, H, H,
           H, H, H, H, H, 280, 643, 280, 643, 1006, 2012}, 20},
      {7, {H, H, H, H, H, H, H, H, H, H, H, H,
           H, H, H, H, H, H, H, H, H, 0, 1006}, H},
      {8, {H, H, 0, H, H, H, H, H, H, H, H, H,
           H, H, H, H, H, H, H, H, H, H, 280}, 20},
      // Past the last page only the display group remains; below the
      // first, the layout is page 0's.
      {9, {H, H, 0, H, H, H, H, H, H, H, H, H,
           H, H, H, H, H, H, H, H, H, H, H}, 20},
      {-1, {0, 0, 1006, 1286, 1286, 2012, 2012, 2738, 2738, 3464, 3827, 3464,
            3676, 3998, 4190, 4190, 4470, 4916, 5279, 4916, 5279, 5642, 6648}, 1026},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    // Start from a different page so that nothing of the last layout stays.
    ParameterLayout::ConstructGroupLefts(SessionTable(), c.page == 0 ? 8 : 0);
    ParameterLayout::ConstructGroupLefts(SessionTable(), c.page);
    for (int i = 0; i < 23; ++i) {
      EXPECT_EQ(SessionTable().group_lefts[kColumns[i]], c.left[i]) << "group " << kColumns[i];
    }
    // These groups have no column on any page, so they must read as hidden whichever layout ran
    // before.
    for (int g : {0, 19, 25}) EXPECT_EQ(SessionTable().group_lefts[g], H) << "group " << g;
    EXPECT_EQ(SessionTable().display_origin.oled_left, c.oled_left);
  }
}

// Uses no fixture, because the test itself decides when the table is reset and built.
TEST(ParameterTableLifecycle, RebuildGivesTheSameTable) {
  ProgramParameters::Reset(carvelle_test::CurrentSession().edit_buffer());
  // Two MIDI control changes, 99 with 3 and 98 with 4, which select NRPN 3 * 128 + 4 = 388 without
  // giving it a value yet.
  MidiConnection::SysexFilter(carvelle_test::SessionMidi(), QByteArray::fromHex("B06303B06204"));
  ProgramParameters::BuildParameterTable(carvelle_test::CurrentSession().edit_buffer());
  // A half-received NRPN number from before the build is forgotten: the
  // value that completes it names no parameter.
  MidiConnection::SysexFilter(carvelle_test::SessionMidi(), QByteArray::fromHex("B00600B02605"));
  NrpnQueue& queue = carvelle_test::SessionMidi().transport.ParameterQueue();
  ASSERT_EQ(queue.count, 1);
  // Had the number survived the build, this would be 388. Both halves read 255 instead, which no
  // 7-bit MIDI data byte can hold, so the result of 32895 cannot be mistaken for a real parameter.
  EXPECT_EQ(queue.numbers[0], 255 * 128 + 255);
  // Takes the queued value out again, so it does not stay behind in the shared session.
  queue.Clear();
  // Page 7 hides group 3, so finding it at 280 after the second build shows that the layout was
  // made anew.
  ParameterLayout::ConstructGroupLefts(SessionTable(), 7);
  const auto first_pamp = SessionTable().nrpn_parameters;
  // What a control shows and draws does not outlive the build.
  ParameterWidget& shown = *carvelle_test::CurrentControls().drawn().controls[172];
  shown.current_value = 99;
  shown.caption_text = QStringLiteral("Changed");
  shown.image = QImage(4, 4, QImage::Format_ARGB32);
  ProgramParameters::BuildParameterTable(carvelle_test::CurrentSession().edit_buffer());
  EXPECT_EQ(SessionTable().nrpn_parameters, first_pamp);
  EXPECT_EQ(SessionTable().group_lefts[3], 280);  // page 1 again
  EXPECT_EQ(carvelle_test::CurrentControls().drawn().controls[386]->min_value, 30);
  // Looked up again instead of reusing the earlier reference, so the check holds whether the build
  // replaces the control or resets it in place.
  const ParameterWidget& rebuilt = *carvelle_test::CurrentControls().drawn().controls[172];
  EXPECT_EQ(rebuilt.current_value, 0);
  EXPECT_EQ(rebuilt.caption_text, SessionTable().param_defs[172].caption_text);
  EXPECT_FALSE(rebuilt.HasPicture());
  ProgramParameters::Reset(carvelle_test::CurrentSession().edit_buffer());
  // After Reset the drawn controls are null again, so a table must be built before any control is
  // dereferenced.
  EXPECT_EQ(carvelle_test::CurrentControls().drawn().controls[0], nullptr);
  EXPECT_EQ(SessionTable().nrpn_parameters[1206], 0);
  EXPECT_TRUE(SessionTable().group_names[1].isEmpty());
  // Reset puts back the origin's own starting value, 10, and not the 22 that a build sets.
  EXPECT_EQ(SessionTable().display_origin.oled_top, 10);
}

}  // namespace
