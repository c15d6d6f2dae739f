// The XY pad's preset store, its 100-byte record and the pad's value rule.

#include "services/PadPresetList.h"

#include <gtest/gtest.h>

#include "model/ProgramParameters.h"
#include "services/GeneratorEngine.h"
#include "services/PadMotion.h"
#include "support/SessionForTest.h"

namespace {

using carvelle::PadMotion::AxisValue;

// Builds a record by hand, without PadCollect, so the reader is checked against known bytes. The
// name starts at 0, and the rows sit at 60, 70, 80 and 90, high byte first: {0, 82} gives row 82.
// Rows are passed as XA, YA, XB, YB, while many expectations below list XA, XB, YA, YB. Unused
// bytes stay zero.
QByteArray Record(const QByteArray& name, std::array<std::pair<uint8_t, uint8_t>, 4> rows_xa_ya_xb_yb) {
  QByteArray r(PadPresetList::kRecordSize, '\0');
  r.replace(0, name.size(), name);
  const int offsets[] = {60, 70, 80, 90};
  for (size_t i = 0; i < 4; ++i) {
    r[offsets[i]] = static_cast<char>(rows_xa_ya_xb_yb[i].first);
    r[offsets[i] + 1] = static_cast<char>(rows_xa_ya_xb_yb[i].second);
  }
  return r;
}

// The parameter table is module state: each test builds it before its
// presets are made.
struct LoadedTable {
  LoadedTable() {
    ProgramParameters::BuildParameterTable(carvelle_test::CurrentSession().edit_buffer());
  }
};

class PadPresets : public testing::Test {
 protected:
  // Declared above pads so that the parameter table exists when the presets are constructed.
  LoadedTable table_;
  PadPresetList pads{carvelle_test::CurrentSession().parameters()};
};

TEST_F(PadPresets, StartsWithTheSixFactoryPresets) {
  // Size() is the highest preset index, not a count: 5 stands for the six presets 0 to 5.
  EXPECT_EQ(pads.Size(), 5);
  EXPECT_EQ(pads.last_factory_preset, 5);
  EXPECT_EQ(pads.current_preset, 0);
  EXPECT_EQ(pads.PresetName(), "Cutoff / Resonance");
  EXPECT_EQ(pads.XaParameter(), 172);
  EXPECT_EQ(pads.YbParameter(), 173);
  pads.SetCurrentPad(4);  // LFO 1: frequency in A, amount in B
  EXPECT_EQ(
      (std::array{pads.XaParameter(), pads.XbParameter(), pads.YaParameter(), pads.YbParameter()}),
      (std::array{252, 253, 252, 253}));
}

TEST_F(PadPresets, ClockDevideRecordHoldsItsBytes) {
  pads.SetCurrentPad(5);
  const QByteArray r = pads.PadCollect();
  ASSERT_EQ(r.size(), 100);
  QByteArray expected(100, '\0');
  expected.replace(0, 12, "Clock Devide");
  // Row 177 is 0x00B1, so only the low byte at 61, and again at 91, has to be set. 0xFF in both
  // bytes of a pair means no row.
  expected[61] = char(0xB1);
  expected[70] = expected[71] = char(0xFF);
  expected[80] = expected[81] = char(0xFF);
  expected[91] = char(0xB1);
  // Compared as hex text, so a mismatch shows which byte differs.
  EXPECT_EQ(r.toHex(' '), expected.toHex(' '));
  EXPECT_EQ(pads.XbParameter(), -1);
  // Stored rows and parameter numbers are different things: row 177 leads to parameter 387, and a
  // missing row to -1.
  EXPECT_EQ(pads.YbParameter(), 387);
}

TEST_F(PadPresets, RecordRowsReadBigEndianWithNoneAboveTenThousand) {
  const struct {
    uint8_t hi, lo;
    int row;
  } cases[] = {{0x00, 0xB1, 177}, {0x27, 0x10, 10000}, {0x27, 0x11, -1}, {0xFF, 0xFF, -1}, {0x00, 0x00, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    // PadAdd makes the new preset the current one, which is why the row getters can be read
    // straight afterwards.
    ASSERT_TRUE(pads.PadAdd(Record("R", {{{c.hi, c.lo}, {0, 1}, {0, 2}, {0, 3}}})));
    EXPECT_EQ(pads.XaRow(), c.row);
    EXPECT_EQ((std::array{pads.YaRow(), pads.XbRow(), pads.YbRow()}), (std::array{1, 2, 3}));
  }
  // 10000 is a row the table lacks: it drives nothing, and a pad drops it.
  pads.PadAdd(Record("far", {{{0x27, 0x10}, {0x27, 0x10}, {0, 82}, {0, 83}}}));
  EXPECT_EQ(pads.XaParameter(), -1);
  // Only the two rows the table lacks become -1; row 82 on XB is known and stays.
  pads.DropUnknownRows(pads.current_preset);
  EXPECT_EQ((std::array{pads.XaRow(), pads.YaRow(), pads.XbRow()}), (std::array{-1, -1, 82}));
}

TEST_F(PadPresets, ShortRecordChangesNothingAndLongOneIsReadFromItsStart) {
  QByteArray r = Record("Sweep", {{{0, 82}, {0, 83}, {0, 88}, {0, 96}}});
  // One byte short is enough to be refused, both for adding and for replacing.
  EXPECT_FALSE(pads.PadAdd(r.left(99)));
  EXPECT_FALSE(pads.PadApply(r.left(99), 0));
  EXPECT_EQ(pads.Size(), 5);
  EXPECT_EQ(pads.current_preset, 0);
  EXPECT_EQ(pads.PresetName(), "Cutoff / Resonance");

  // 150 bytes are accepted, and the fifty 0x7F after the record leave no trace in the name or the
  // rows.
  ASSERT_TRUE(pads.PadAdd(r + QByteArray(50, char(0x7F))));
  EXPECT_EQ(pads.Size(), 6);
  EXPECT_EQ(pads.current_preset, 6);
  EXPECT_EQ(pads.PresetName(), "Sweep");
  EXPECT_EQ((std::array{pads.XaRow(), pads.XbRow(), pads.YaRow(), pads.YbRow()}),
            (std::array{82, 88, 83, 96}));
}

TEST_F(PadPresets, NamesAndRowsSurviveARoundTrip) {
  const struct {
    QByteArray name;
    QByteArray read_back;
  } cases[] = {
      {"My Sweep", "My Sweep"},
      {QByteArray("A\0B", 3), QByteArray("A\0B", 3)},  // inner zero bytes stay
      {QByteArray(60, 'x'), QByteArray(60, 'x')},
      {QByteArray(70, 'y'), QByteArray(60, 'y')},  // cut to 60
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    // Selected anew in each round because PadAdd has moved the current preset to the one it added.
    // Without this the next round would rename preset 3 but collect another one.
    pads.SetCurrentPad(3);
    pads.preset_names[3] = c.name;
    // Replaces the factory row 83, so the round trip is seen to carry an edited value and not just
    // a default.
    pads.SetYaRow(84);
    ASSERT_TRUE(pads.PadAdd(pads.PadCollect()));
    // The name field ends where the XA row begins, at byte 60, which is why 70 letters come back
    // as 60. Zero padding at the end is dropped on reading, while a zero between two letters is
    // part of the name.
    EXPECT_EQ(pads.preset_names.back(), c.read_back);
    EXPECT_EQ((std::array{pads.XaRow(), pads.XbRow(), pads.YaRow(), pads.YbRow()}),
              (std::array{82, 88, 84, 96}));
  }
  // The change stays in this object's preset 3 only.
  EXPECT_EQ(PadPresetList(carvelle_test::CurrentSession().parameters()).preset_y_a[3], 83);
}

TEST_F(PadPresets, ApplyReplacesOnePresetAndKeepsTheCurrentOne) {
  pads.SetCurrentPad(2);
  ASSERT_TRUE(pads.PadApply(Record("New", {{{0, 1}, {0, 2}, {0, 3}, {0xFF, 0xFF}}}), 4));
  EXPECT_EQ(pads.current_preset, 2);
  EXPECT_EQ(pads.preset_names[4], "New");
  // The record gave XA 1, YA 2, XB 3 and no YB; listed here as XA, XB, YA, YB that is 1, 3, 2, -1.
  EXPECT_EQ(
      (std::array{pads.preset_x_a[4], pads.preset_x_b[4], pads.preset_y_a[4], pads.preset_y_b[4]}),
      (std::array{1, 3, 2, -1}));
  EXPECT_FALSE(pads.PadApply(Record("x", {}), 6));  // no preset 6
}

TEST_F(PadPresets, CollectXYPresetsWritesOne300ByteLinePerAddedPreset) {
  // Factory presets are not written, so an untouched list yields no text at all.
  EXPECT_TRUE(pads.CollectXYPresets().isEmpty());
  pads.AddPreset("A", 5, -1, 7, 9);
  const QByteArray text = pads.CollectXYPresets();
  ASSERT_EQ(text.size(), 300);
  // Rows are padded to four digits, and a minus sign comes on top: 5, -1, 7 and 9 take 4 + 5 + 4 +
  // 4 = 17 characters. With 100 for the name and 183 blanks the line is 300 long.
  EXPECT_EQ(text, "A" + QByteArray(99, ' ') + "0005-000100070009" + QByteArray(183, ' '));
}

TEST_F(PadPresets, OnlyRecordShapedBlocksAreRestored) {
  QByteArray good = Record("Pad", {{{0, 82}, {0xFF, 0xFF}, {0, 3}, {0, 4}}});
  QByteArray stray = good;
  // Byte 65 lies between the XA row at 60 and 61 and the YA row at 70, where a record holds
  // nothing.
  stray[65] = 'x';  // a padding byte that is not 00
  const struct {
    const char* what;
    QByteArray block;
    bool restored;
  } cases[] = {
      {"record", good, true},
      {"longer file", good + "tail", true},
      {"short", good.left(99), false},
      {"never written", QByteArray(100, '\0'), false},
      {"foreign", QByteArray(4096, 'Z'), false},
      {"stray padding", stray, false},
  };
  // A block of zeros is refused although its padding fits, and bytes beyond the first 100 don't
  // count against a block.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(PadPresetList::LooksLikeRecord(c.block), c.restored);
  }
}

TEST(PadValues, FollowTheSinglePrecisionScale) {
  // The pad runs from 0 to 170 and fractions are cut off: 85 * 127 / 170 = 63.5 gives 63. Exact
  // arithmetic would give 217 for maximum 217 at the far edge; the expected 216 is what single
  // precision leaves after the cut, so a change to double or to rounding would show here.
  const struct {
    int maximum, position, value;
  } cases[] = {{127, 0, 0},   {127, 85, 63},   {127, 169, 126}, {127, 170, 127},
               {217, 0, 0},   {217, 170, 216}, {1, 170, 1},     {1, 169, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(AxisValue(c.position, c.maximum), c.value) << "max " << c.maximum << " at " << c.position;
  }
}

TEST(PadValues, EachAxisSendsWhenItsOwnValueChanges) {
  using Send = carvelle::PadMotion::Send;
  // Flattens the sends to pairs, which can be compared with a literal list and printed on failure.
  auto list = [](const std::vector<Send>& sends) {
    std::vector<std::pair<int, int>> out;
    for (const Send& s : sends) out.emplace_back(s.parameter, s.value);
    return out;
  };
  carvelle::PadMotion::Tracker t;
  // A-X cutoff (127), B-X a switch (1), A-Y resonance (127), B-Y none.
  const std::array<int, 4> params{172, 9, 173, -1};
  // Both arrays run A-X, B-X, A-Y, B-Y. The last maximum is never used, since parameter -1 sends
  // nothing.
  const std::array<int, 4> maxima{127, 1, 127, 0};
  // The first drag sends every assigned axis, as nothing was sent before. Y counts from the top,
  // so y = 0 gives the full 127, and a layer B parameter goes out with 2048 added.
  EXPECT_EQ(list(t.Drag(0, 0, params, maxima)),
            (std::vector<std::pair<int, int>>{{172, 0}, {2048 + 9, 0}, {173, 127}}));
  EXPECT_TRUE(t.Drag(1, 0, params, maxima).empty());  // within one value step
  // y = 5 is position 165 from the bottom, and 165 * 127 / 170 = 123.3 gives 123. X stays silent
  // because position 1 still gives 0.
  EXPECT_EQ(list(t.Drag(1, 5, params, maxima)), (std::vector<std::pair<int, int>>{{173, 123}}));
  EXPECT_EQ(list(t.Drag(3, 5, params, maxima)), (std::vector<std::pair<int, int>>{{172, 2}}));
  // The switch on B-X moves at the far edge although A-X changes by one.
  EXPECT_EQ(list(t.Drag(170, 5, params, maxima)),
            (std::vector<std::pair<int, int>>{{172, 127}, {2048 + 9, 1}}));
  // After a new assignment every axis sends at the next position.
  t.Forget();
  // The position is the same as in the drag before, so without Forget() nothing would be sent.
  EXPECT_EQ(list(t.Drag(170, 5, params, maxima)),
            (std::vector<std::pair<int, int>>{{172, 127}, {2048 + 9, 1}, {173, 123}}));
}

}  // namespace
