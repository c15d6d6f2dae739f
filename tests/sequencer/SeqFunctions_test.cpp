/*
 * Checks the sequencer's editing actions as a dialog asks for them, by name: SequenceFunctions
 * turns a name into semitone offsets or a move of steps and applies it to the chosen tracks and
 * range. The fixture loads layer B with a 16-step sequence, chooses its range and empties the undo
 * history and the sent messages, so a test can count one undo entry and one dump for a whole
 * action. Tests without the fixture cover the pattern table, the random lists, the note preview,
 * the row height and the background tiles.
 */
#include <gtest/gtest.h>

#include <QPainter>
#include <random>
#include <set>
#include <vector>

#include "model/EditBuffer.h"
#include "model/MidiOutput.h"
#include "model/PianoRollModel.h"
#include "model/PolySequencer.h"
#include "model/SequenceFunctions.h"
#include "model/SequencerEditorState.h"
#include "support/EditBufferRig.h"
#include "support/ProgramBytes.h"
#include "support/ProgramDumps.h"
#include "support/SessionForTest.h"

namespace {

TEST(SequencerPatterns, ChordTableAndRandomLists) {
  using List = std::vector<int>;
  EXPECT_EQ(SequenceFunctions::MakeChord("Major 7 (2)"), (List{0, 7, 10, 12, 16, 19}));
  EXPECT_EQ(SequenceFunctions::MakeChord("Roll Down"), (List{0, -1, -2, -3, -4}));
  EXPECT_EQ(SequenceFunctions::MakeChord("Basic"), (List{0, 4}));
  EXPECT_EQ(SequenceFunctions::MakeChord("Transpose Down"), (List{-1}));
  EXPECT_EQ(SequenceFunctions::MakeChord(""), (List{0}));
  EXPECT_EQ(SequenceFunctions::MakeChord("Transpose Dn"), (List{0}));  // only the list's spelling
  // Every riff the dialog offers has a pattern of its own.
  std::set<List> patterns;
  // The set drops duplicates, so two riffs sharing a pattern, or two names falling back to {0},
  // would make it smaller than the list of names.
  for (const QString& riff : SequenceFunctions::RiffNames())
    patterns.insert(SequenceFunctions::MakeChord(riff));
  EXPECT_EQ(patterns.size(), SequenceFunctions::RiffNames().size());

  // A list holds a leading 0 and count + 1 drawn values, so 63 gives 65 entries, and -1 leaves
  // just the 0. Values reach half the range to either side, rounded down: 12 allows -6 to 6 and 1
  // allows 0 alone.
  struct Case {
    int count, range;
    size_t size;
    int half;
  } const cases[] = {{0, 12, 2, 6}, {63, 12, 65, 6}, {4, 1, 6, 0}, {-1, 12, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    const List list = SequenceFunctions::RandomizeSteps(c.count, c.range);
    ASSERT_EQ(list.size(), c.size);
    EXPECT_EQ(list[0], 0);
    for (int v : list) EXPECT_TRUE(v >= -c.half && v <= c.half) << v;
  }
  // Two calls draw independently, seeded or not.
  std::mt19937 seeded(5);
  const List a = SequenceFunctions::RandomizeSteps(63, 12, &seeded);
  EXPECT_NE(a, SequenceFunctions::RandomizeSteps(63, 12, &seeded));
  std::mt19937 seeded_again(5);
  EXPECT_EQ(a, SequenceFunctions::RandomizeSteps(63, 12, &seeded_again));
  EXPECT_NE(SequenceFunctions::RandomizeSteps(63, 12), SequenceFunctions::RandomizeSteps(63, 12));
}

// The dialog's actions on the edit path: undo history, dumps and NRPNs.
class SequencerFunctions : public ::testing::Test {
 protected:
  void SetUp() override {
    EditorMemory::MakeSequencerDrawing(sequencer, carvelle_test::CurrentSession().output(),
                                       carvelle_test::CurrentSession().edit_buffer());
    EditorMemory::MakeEvlSeq(sequencer, carvelle_test::CurrentSession().edit_buffer());
    auto& data = carvelle_test::CurrentSession().edit_buffer().program().data_bytes;
    // Layer B: a 16-step sequence, every track holding notes 40 + track.
    for (int t = 0; t < 6; ++t) {
      for (int s = 0; s < 64; ++s) {
        data[static_cast<size_t>(PolySequencer::OffsetNote(1, t) + s)] =
            static_cast<uint8_t>(40 + t);
        data[static_cast<size_t>(PolySequencer::OffsetVel(1, t) + s)] =
            static_cast<uint8_t>((s < 16 ? 0x80 : 0) | 90);
      }
    }
    // Comes after the bytes are loaded, because the setters clamp to the length they read from
    // track 0's flags. Without a sequence both ends would become -1.
    seq().FunSetRangeL(1, 0);
    seq().FunSetRangeR(1, 15);
    // Starts the undo history empty, so the tests can expect exact counts from here on.
    carvelle_test::CurrentSession().edit_buffer().undo_history().Constructor();
    (void)rig.SentSysex();
    (void)rig.SentNrpns();
  }
  PolySequencer& seq() { return *sequencer.poly_sequencer; }
  // The sequencer model the test edits through.
  EditorMemory::SequencerModel sequencer;
  static QByteArray Bytes() {
    const auto& d = carvelle_test::CurrentSession().edit_buffer().program().data_bytes;
    return QByteArray(reinterpret_cast<const char*>(d.data()), static_cast<qsizetype>(d.size()));
  }
  void Choose(std::initializer_list<int> tracks) {
    seq().function_tracks.fill(false);
    for (int t : tracks) seq().function_tracks[static_cast<size_t>(t)] = true;
  }

  carvelle_test::EditBufferRig rig;
};

TEST_F(SequencerFunctions, TransposeIsOneUndoStepAndOneDumpThatUndoReverses) {
  Choose({2, 5});
  const QByteArray before = Bytes();
  ASSERT_TRUE(SequenceFunctions::ApplyFunction(sequencer, 1, "Transpose Up"));
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().undo_history().UndoCount(), 1);
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().undo_history().DescriptionOf(0),
            "Transpose Up");
  const std::vector<QByteArray> dumps = rig.SentSysex();
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_EQ(dumps[0].size(), 4688);
  // The edit goes out as the one dump; sending the changed bytes as NRPNs as well would transmit
  // it twice.
  EXPECT_TRUE(rig.SentNrpns().empty());
  for (int t = 0; t < 6; ++t) {
    const bool chosen = t == 2 || t == 5;
    EXPECT_EQ(seq().GetValueNote(1, t, 0), 40 + t + (chosen ? 1 : 0)) << t;
    EXPECT_EQ(seq().GetValueNote(1, t, 15), 40 + t + (chosen ? 1 : 0)) << t;
    EXPECT_EQ(seq().GetValueNote(1, t, 16), 40 + t) << t;  // after the sequence
  }
  carvelle_test::CurrentSession().edit_buffer().undo_history().FunctionUndo();
  EXPECT_EQ(Bytes(), before);
}

TEST_F(SequencerFunctions, SeededRandomizeDrawsOneListPerTrack) {
  Choose({0, 3});
  seq().FunSetRangeL(1, 4);
  seq().FunSetRangeR(1, 11);
  std::mt19937 seeded(42);
  // The range 4..11 has 8 steps, and a count of 7 yields 9 entries, of which the first 8 are used.
  // Both lists come from one generator, so the draw order matters: track 0 takes the first and
  // track 3 the second. The leading 0 leaves step 4 of each track unchanged.
  const std::vector<int> first = SequenceFunctions::RandomizeSteps(7, 12, &seeded);
  const std::vector<int> second = SequenceFunctions::RandomizeSteps(7, 12, &seeded);
  ASSERT_NE(first, second);
  std::mt19937 seeded_again(42);
  ASSERT_TRUE(SequenceFunctions::ApplyFunction(sequencer, 1, "Randomize", &seeded_again));
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(seq().GetValueNote(1, 0, 4 + k), 40 + first[static_cast<size_t>(k)]);
    EXPECT_EQ(seq().GetValueNote(1, 3, 4 + k), 43 + second[static_cast<size_t>(k)]);
  }
  EXPECT_EQ(seq().GetValueNote(1, 0, 3), 40);
  EXPECT_EQ(seq().GetValueNote(1, 0, 12), 40);
  EXPECT_EQ(rig.SentSysex().size(), 1u);
}

TEST_F(SequencerFunctions, ShiftsMoveTheRangeAfterTheTracks) {
  Choose({1});
  // The range moves with the shifted steps but stays inside 0 and the last step of the sequence,
  // 15: a left shift of 0..8 keeps its start at 0 and ends at 7. At step 63 there is nowhere to
  // go, so the range stays and no dump is sent, yet the call still returns true.
  struct Case {
    const char* name;
    int start, end;
    int new_start, new_end;
    bool dumped;
  } const cases[] = {
      {"Shift Right", 5, 5, 6, 7, true},
      {"Shift Left", 0, 8, 0, 7, true},
      {"Shift Right", 15, 15, 15, 15, true},  // clamped to the sequence
      {"Shift Right", 63, 63, 63, 63, false},
      {"Cycle Right", 63, 63, 63, 63, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << " " << c.start << ".." << c.end);
    // Set through the fields, since the range setters would cut 63 down to 15, the last step of
    // the sequence.
    seq().function_start = c.start;
    seq().function_end = c.end;
    EXPECT_TRUE(SequenceFunctions::ApplyFunction(sequencer, 1, c.name));  // never a message
    EXPECT_EQ(seq().function_start, c.new_start);
    EXPECT_EQ(seq().function_end, c.new_end);
    EXPECT_EQ(rig.SentSysex().size(), c.dumped ? 1u : 0u);
  }
}

TEST_F(SequencerFunctions, NoTrackOrNoSuchEntryChangesNothing) {
  Choose({});
  const QByteArray before = Bytes();
  for (const QString& name : SequenceFunctions::FunctionNames()) {
    if (name == "Shift Right" || name == "Cycle Right") continue;
    EXPECT_FALSE(SequenceFunctions::ApplyFunction(sequencer, 1, name)) << name.toStdString();
  }
  EXPECT_FALSE(SequenceFunctions::ApplyRiff(sequencer, 1, "Major"));
  Choose({0});
  // MakeChord has a pattern for this name, but ApplyFunction refuses it, so the two do not accept
  // the same names.
  EXPECT_FALSE(
      SequenceFunctions::ApplyFunction(sequencer, 1, "Transpose Down"));  // not a list entry
  EXPECT_EQ(Bytes(), before);
  EXPECT_TRUE(rig.SentSysex().empty());
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().undo_history().UndoCount(), 0);
}

TEST_F(SequencerFunctions, RiffOnThreeTracksIsOneStepAndOneDumpAfter) {
  Choose({0, 2, 4});
  const QByteArray before = Bytes();
  ASSERT_TRUE(SequenceFunctions::ApplyRiff(sequencer, 1, "Major"));
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().undo_history().UndoCount(), 1);
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().undo_history().DescriptionOf(0), "riffs");
  const std::vector<QByteArray> dumps = rig.SentSysex();
  ASSERT_EQ(dumps.size(), 1u);
  // Major adds 0, 4 and 7 to the note at the start of the range, which is 40 + t, so steps 1 and 2
  // hold 44 + t and 47 + t.
  for (int t : {0, 2, 4}) {
    EXPECT_EQ(seq().GetValueNote(1, t, 1), 44 + t);  // the last track's riff went out too
    EXPECT_EQ(seq().GetValueNote(1, t, 2), 47 + t);
  }
  EXPECT_EQ(seq().GetValueNote(1, 1, 1), 41);
  // The dump equals the program as it stands after the call, which it could not if it were sent
  // between two tracks.
  EXPECT_EQ(dumps[0], carvelle_test::EditDumpOf(Bytes()));
  carvelle_test::CurrentSession().edit_buffer().undo_history().FunctionUndo();
  EXPECT_EQ(Bytes(), before);
}

// Records the preview notes.
struct NoteRecorder : carvelle::MidiOutput {
  void SendControlChange(int status, int data1, int data2) override { sent.push_back({status, data1, data2}); }
  int SendChannel() const override { return channel; }
  std::vector<std::vector<int>> sent;
  int channel = 3;
};

TEST(SequencerPreview, OneNoteAtATimeAndNoneLeftHanging) {
  NoteRecorder midi;
  PianoRollModel preview(midi, carvelle_test::CurrentSession().edit_buffer().program());
  using Sent = std::vector<std::vector<int>>;
  preview.PlayNoteOn(60, 100);
  EXPECT_TRUE(midi.sent.empty());  // switched off
  preview.play_notes = true;
  preview.PlayNoteOn(60, 100);
  preview.PlayNoteOn(60, 100);
  preview.PlayNoteOn(62, 90);
  preview.PlayNoteOn(1, 100);
  midi.channel = 4;  // read at each message
  preview.PlayNoteOff();
  // Channels count from 0 in the status byte, so channel 3 gives 0x93 and 0x83. Repeating note 60
  // sends nothing; note 62 first ends note 60. Note 1 sends nothing either and leaves 62 sounding,
  // which is why its end goes out as 0x84, after the channel has changed to 4.
  EXPECT_EQ(midi.sent, (Sent{{0x93, 60, 100}, {0x83, 60, 0}, {0x93, 62, 90}, {0x84, 62, 0}}));
  midi.sent.clear();
  // Switching the preview off while a note sounds still silences it.
  preview.PlayNoteOn(64, 80);
  preview.play_notes = false;
  preview.PlayNoteOff();
  preview.PlayNoteOff();
  EXPECT_EQ(midi.sent, (Sent{{0x94, 64, 80}, {0x84, 64, 0}}));
}

TEST(SequencerViewModel, GeometryAfterConstructionAndZoom) {
  carvelle::MidiOutput silent;
  PianoRollModel model(silent, carvelle_test::CurrentSession().edit_buffer().program());
  EXPECT_EQ(model.note_height, 18);
  EXPECT_EQ(model.MaxHor(), 33);
  EXPECT_EQ(model.MaxVer(), 102);
  // A larger value gives lower rows: 22 at 0 and 4 at 9, below which the height does not fall.
  model.ScaleVertical(0);
  EXPECT_EQ(model.note_height, 22);
  model.ScaleVertical(9);
  EXPECT_EQ(model.note_height, 4);
  model.ScaleVertical(10);
  EXPECT_EQ(model.note_height, 4);
}

TEST(SequencerBackground, TilesFromTheCornerWhileTheEdgeIsInside) {
  // Tiles are 100 wide and high, and one is drawn wherever its corner is not past the edge, the
  // edge itself included: width 200 gets corners at 0, 100 and 200. That is also why an empty area
  // gets one tile. With width -1 there is no column at all, so the rows count 0 too.
  struct Case {
    int width, height, columns, rows;
  } const cases[] = {{250, 120, 3, 2}, {200, 100, 3, 2}, {0, 0, 1, 1}, {-1, 50, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    // Tiles land on a larger picture: count the tiles' corners by their pixels.
    QImage image(420, 320, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter g(&image);
    SequencerEditorState::MakeBackGround(g, c.width, c.height);
    g.end();
    int columns = 0, rows = 0;
    for (int x = 0; x < 400; x += 100) columns += qAlpha(image.pixel(x + 50, 50)) > 0 ? 1 : 0;
    for (int y = 0; y < 300; y += 100) rows += qAlpha(image.pixel(50, y + 50)) > 0 ? 1 : 0;
    EXPECT_EQ(columns, c.columns);
    EXPECT_EQ(rows, c.rows);
  }
}

}  // namespace
