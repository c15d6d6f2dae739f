#include "model/PianoRollModel.h"

#include <gtest/gtest.h>

#include <QPainter>

#include "model/EditBuffer.h"
#include "model/MidiOutput.h"
#include "model/PolySequencer.h"
#include "support/SessionForTest.h"

namespace {

constexpr int kLayerB = 2048;

// A new drawing model over the session's unloaded (all-zero) edit buffer.
class SequencerModel : public ::testing::Test {
 protected:
  void SetUp() override {
    EditorMemory::MakeSequencerDrawing(sequencer, silent,
                                       carvelle_test::CurrentSession().edit_buffer());
  }
  PianoRollModel& model() { return *sequencer.piano_roll; }
  carvelle::MidiOutput silent;  // the preview sends nothing
  // The sequencer model whose drawing model the test reads.
  EditorMemory::SequencerModel sequencer;
  static uint8_t& Byte(int offset) {
    return carvelle_test::CurrentSession().edit_buffer().program().data_bytes[offset];
  }
  // Flags steps first..last of track 0 of a layer as inside the sequence.
  static void Flag(int layer, int first, int last) {
    for (int s = first; s <= last; ++s) Byte(PianoRollModel::OffsetVel(layer, 0) + s) |= 0x80;
  }
  // A note of `velocity` at a step of a track, tied over `ties` later steps.
  static void Note(int layer, int track, int step, int note, int velocity, int ties = 0) {
    Byte(PianoRollModel::OffsetNote(layer, track) + step) = uint8_t(note);
    Byte(PianoRollModel::OffsetVel(layer, track) + step) =
        uint8_t((Byte(PianoRollModel::OffsetVel(layer, track) + step) & 0x80) | velocity);
    for (int t = 1; t <= ties; ++t)
      Byte(PianoRollModel::OffsetNote(layer, track) + step + t) = uint8_t(0x80 | note);
  }
};

TEST_F(SequencerModel, LengthIsTheLeadingFlaggedRunAndIsKeptPerLayer) {
  struct Case {
    const char* name;
    int layer;
    int first, last;       // flagged run
    int gap_first, gap_last;  // a second run after a gap, or -1
    int expected;
  } const cases[] = {{"no flag on step 0", 0, 1, 20, -1, -1, -1},
                     {"steps 0..15", 0, 0, 15, -1, -1, 15},
                     {"all 64", 0, 0, 63, -1, -1, 63},
                     {"one step", 1, 0, 0, -1, -1, 0},
                     {"flags after a gap do not count", 1, 0, 3, 5, 63, 3},
                     {"layer B 0..31", 1, 0, 31, -1, -1, 31}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    carvelle_test::CurrentSession().edit_buffer().program().data_bytes.fill(0);
    Flag(c.layer, c.first, c.last);
    if (c.gap_first >= 0) Flag(c.layer, c.gap_first, c.gap_last);
    model().length_a = model().length_b = 99;
    EXPECT_EQ(model().SequencerLen(c.layer, 0), c.expected);
    EXPECT_EQ(model().GetSequenceLen(c.layer), c.expected);
    EXPECT_EQ(c.layer == 0 ? model().length_b : model().length_a,
              99);  // the other layer keeps its own
  }
}

TEST_F(SequencerModel, StepReadersSeparateFlagsFromValuesAndCountTies) {
  Flag(1, 0, 7);
  Note(1, 2, 60, 64, 90, 3);
  EXPECT_EQ(model().GetValueNote(1, 2, 61), 64);
  EXPECT_TRUE(model().IsTie(1, 2, 61));
  EXPECT_EQ(model().GetNoteLength(1, 2, 60), 3);
  EXPECT_EQ(model().GetNoteLength(1, 2, 63), 0);
  EXPECT_EQ(model().GetValueVel(1, 2, 60), 90);
  EXPECT_FALSE(model().IsNote(1, 2, 60));  // outside the 8-step sequence
  Note(1, 2, 7, 40, 100);
  EXPECT_TRUE(model().IsNote(1, 2, 7));
  EXPECT_EQ(Byte(kLayerB + 503 + 2 * 128 + 7) & 0x7F, 100);
}

// Renders a layer's miniature at (30, 60) of a 420 x 320 picture.
QImage Miniature(PianoRollModel& model, int layer) {
  QImage image(420, 320, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter p(&image);
  model.Surface(layer).PaintSequencer(p, 30, 60, 0, 0);
  return image;
}

constexpr QRgb kBar = 0xFFF0A302;

TEST_F(SequencerModel, TiedNoteIsOneBarAndStepsAfterTheSequenceAreShaded) {
  Flag(0, 0, 15);
  Note(0, 0, 10, 72, 100, 2);  // steps 11 and 12 tied
  Note(0, 3, 20, 72, 100);     // past the end: not drawn
  const QImage& surface = [&]() -> const QImage& {
    model().Surface(0).Render();
    return model().Surface(0).Picture();
  }();
  const int y = 5 * (127 - 72) + 2;
  EXPECT_EQ(surface.pixel(60, y), kBar);
  EXPECT_EQ(surface.pixel(77, y), kBar);   // 18 pixels wide
  EXPECT_NE(surface.pixel(78, y), kBar);
  EXPECT_NE(surface.pixel(121, y), kBar);  // step 20 lies in the shade
  EXPECT_LT(qRed(surface.pixel(6 * 16 + 3, 1)), qRed(surface.pixel(6 * 15 + 3, 1)));
  EXPECT_EQ(model().Surface(0).top_note, 72);
}

TEST_F(SequencerModel, ViewStartsSixRowsAboveTheHighestNoteAndNeverBelowRow78) {
  struct Case {
    const char* name;
    int note;
    int view_y;  // the note's row in the painted view
  } const cases[] = {{"note 72: first row 49", 72, 5 * (127 - 72 - 49)},
                     {"note 43: lowest 50 notes", 43, 5 * (127 - 43 - 78)},
                     {"note 127: rows above the surface", 127, 5 * 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    carvelle_test::CurrentSession().edit_buffer().program().data_bytes.fill(0);
    Flag(0, 0, 3);
    Note(0, 1, 0, c.note, 80);
    const QImage view = Miniature(model(), 0);
    EXPECT_EQ(view.pixel(31, 60 + c.view_y + 2), kBar);
    EXPECT_EQ(view.pixel(29, 59), qRgb(0, 0, 0));           // frame corner
    EXPECT_EQ(view.pixel(30 + 378, 60 + 250), qRgb(0, 0, 0));  // opposite corner
    EXPECT_EQ(view.pixel(30 + 379, 60 + 100), qRgb(255, 255, 255));
  }
}

}  // namespace
