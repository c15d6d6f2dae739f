/*
 * Checks the sequencer model at byte level: which program bytes a call changes and which NRPNs it
 * sends. The fixture puts both sequencer models on the session's edit buffer, and its static
 * helpers reach the same bytes directly, so a test can lay out steps, call one function and
 * compare whole images. A step is two bytes: a note byte whose top bit is the tie, and a velocity
 * byte whose top bit, on track 0, marks the step as part of the sequence. Sent messages collect in
 * the rig until read, so they are drained before a measured call.
 */
#include "model/PolySequencer.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "format/SeqStepLayout.h"
#include "model/EditBuffer.h"
#include "model/PianoRollModel.h"
#include "model/ProgramDisplay.h"
#include "support/EditBufferRig.h"
#include "support/SessionForTest.h"

namespace {

using Nrpns = std::vector<std::pair<int, int>>;

// Counts the range marks the sequencer window would get.
struct MarkingWindow : QObject {
  MarkingWindow() {
    connect(&carvelle_test::CurrentSession().edit_buffer().display(),
            &carvelle::ProgramDisplay::StepRangeChanged, this, [this] { ++marks; });
  }
  int marks = 0;
};

// The edit path with its loopback MIDI, both sequencer models made.
class SequencerSteps : public ::testing::Test {
 protected:
  // The rig, being a member, exists before this runs, so the models are made on a working edit
  // path. Messages sent by the set-up are thrown away at the end.
  void SetUp() override {
    EditorMemory::MakeSequencerDrawing(sequencer, carvelle_test::CurrentSession().output(),
                                       carvelle_test::CurrentSession().edit_buffer());
    EditorMemory::MakeEvlSeq(sequencer, carvelle_test::CurrentSession().edit_buffer());
    (void)rig.SentNrpns();
  }
  PolySequencer& seq() { return *sequencer.poly_sequencer; }
  // The sequencer model the test edits through.
  EditorMemory::SequencerModel sequencer;
  // Gives a reference into the live program, so an assignment through it bypasses the models and
  // sends no NRPN.
  static uint8_t& Byte(int offset) {
    return carvelle_test::CurrentSession().edit_buffer().program().data_bytes[static_cast<size_t>(
        offset)];
  }
  static std::vector<uint8_t> Bytes() {
    const auto& d = carvelle_test::CurrentSession().edit_buffer().program().data_bytes;
    return {d.begin(), d.end()};
  }
  // The offsets whose bytes differ between two images.
  static std::set<int> Changed(const std::vector<uint8_t>& before, const std::vector<uint8_t>& after) {
    std::set<int> offsets;
    for (size_t i = 0; i < before.size(); ++i) {
      if (before[i] != after[i]) offsets.insert(static_cast<int>(i));
    }
    return offsets;
  }
  // Track 0 of a layer flagged on steps 0..last and clear after.
  static void SetLength(int layer, int last) {
    // The velocity under the flag stays. A last step of -1 matches no step and clears all 64
    // flags, which is the empty sequence.
    for (int s = 0; s < 64; ++s) {
      uint8_t& b = Byte(PolySequencer::OffsetVel(layer, 0) + s);
      b = static_cast<uint8_t>((b & 0x7F) | (s <= last ? 0x80 : 0));
    }
  }
  static void SetStep(int layer, int track, int step, int note_byte, int velocity_byte) {
    Byte(PolySequencer::OffsetNote(layer, track) + step) = static_cast<uint8_t>(note_byte);
    Byte(PolySequencer::OffsetVel(layer, track) + step) = static_cast<uint8_t>(velocity_byte);
  }
  // The note and velocity bytes of steps first..last of a track.
  static std::vector<std::pair<int, int>> Steps(int layer, int track, int first, int last) {
    std::vector<std::pair<int, int>> steps;
    for (int s = first; s <= last; ++s) {
      steps.emplace_back(Byte(PolySequencer::OffsetNote(layer, track) + s),
                         Byte(PolySequencer::OffsetVel(layer, track) + s));
    }
    return steps;
  }
  void Range(int first, int last) {
    // Writes the fields directly, past FunSetRangeL and FunSetRangeR, so the range is neither
    // clamped to the sequence nor announced to the window.
    seq().function_start = first;
    seq().function_end = last;
  }

  carvelle_test::EditBufferRig rig;
  MarkingWindow window;
};

TEST(SeqStepLayoutTable, OffsetsOfTheModelsFollowTheLayout) {
  // Every track of both layers, in both models, against the table.
  const int notes_a[] = {439, 567, 695, 823, 951, 1079};
  // A track takes 128 bytes, 64 notes followed by 64 velocities: track 0 has its notes at 439 to
  // 502 and its velocities from 503, and track 1 starts at 567.
  const int vels_a[] = {503, 631, 759, 887, 1015, 1143};
  for (int layer : {0, 1}) {
    for (int track = 0; track < 6; ++track) {
      const int b = layer == 0 ? 0 : 2048;
      EXPECT_EQ(PolySequencer::OffsetNote(layer, track), notes_a[track] + b);
      EXPECT_EQ(PolySequencer::OffsetVel(layer, track), vels_a[track] + b);
      EXPECT_EQ(PianoRollModel::OffsetNote(layer, track), notes_a[track] + b);
      EXPECT_EQ(PianoRollModel::OffsetVel(layer, track), vels_a[track] + b);
    }
  }
}

// Every writer on both layers, tracks 0 and 5, steps 0 and 63: the whole
// program compared before and after, and the NRPNs sent, in order.
TEST_F(SequencerSteps, EveryWriterChangesOnlyItsBytesAndSendsThemInOrder) {
  constexpr int kTied50 = 0x80 | 50;    // note 50 continuing the step before
  constexpr int kFlagged64 = 0x80 | 64;  // velocity 64 inside the sequence
  // The set_Value functions edit silently, apart from set_Value_HiVel, whose last argument asks
  // for the message; the Send_Sequencer and Note_x functions store and send. Deleting writes
  // velocity 0 but keeps the length flag and the note byte, so 0x80 | 64 becomes 0x80.
  // Note_xCreate clears a tie, keeps a velocity that is there and gives an empty step velocity 100
  // with the flag set.
  struct Case {
    const char* name;
    int note_before, vel_before;
    std::function<void(PolySequencer&, int, int, int)> write;
    int note_after, vel_after;
    // The NRPNs: 'n' the note byte, 'v' the velocity byte, in order.
    const char* sent;
  } const cases[] = {
      {"set_Value_Note keeps the tie", kTied50, kFlagged64,
       [](PolySequencer& m, int l, int t, int s) { m.SetValueNote(l, t, s, 60); }, 0x80 | 60,
       kFlagged64, ""},
      {"set_Value_Vel keeps the flag", kTied50, kFlagged64,
       [](PolySequencer& m, int l, int t, int s) { m.SetValueVel(l, t, s, 90); }, kTied50,
       0x80 | 90, ""},
      {"set_Value_Vel on an unflagged step", 50, 64,
       [](PolySequencer& m, int l, int t, int s) { m.SetValueVel(l, t, s, 90); }, 50, 90, ""},
      {"set_Value_TIE clears", kTied50, kFlagged64,
       [](PolySequencer& m, int l, int t, int s) { m.SetValueTie(l, t, s, 0); }, 50, kFlagged64,
       ""},
      {"set_Value_TIE sets", 50, kFlagged64,
       [](PolySequencer& m, int l, int t, int s) { m.SetValueTie(l, t, s, 1); }, kTied50,
       kFlagged64, ""},
      {"set_Value_Note_New clears the tie", kTied50, kFlagged64,
       [](PolySequencer& m, int l, int t, int s) { m.SetValueNoteNew(l, t, s, 60); }, 60,
       kFlagged64, ""},
      {"set_Value_Vel_New sets the flag", 50, 64,
       [](PolySequencer& m, int l, int t, int s) { m.SetValueVelNew(l, t, s, 90); }, 50, 0x80 | 90,
       ""},
      {"set_Value_HiVel clears and sends", kTied50, kFlagged64,
       [](PolySequencer& m, int l, int t, int s) { m.SetValueHiVel(l, t, s, false, true); },
       kTied50, 64, "v"},
      {"set_Value_HiVel sets, silent", kTied50, 64,
       [](PolySequencer& m, int l, int t, int s) { m.SetValueHiVel(l, t, s, true, false); },
       kTied50, kFlagged64, ""},
      {"Send_Sequencer_Velocity", kTied50, kFlagged64,
       [](PolySequencer& m, int l, int t, int s) { m.SendSequencerVelocity(l, t, s, 90); }, kTied50,
       0x80 | 90, "v"},
      {"Send_Sequencer_Delete_Note", kTied50, kFlagged64,
       [](PolySequencer& m, int l, int t, int s) { m.SendSequencerDeleteNote(l, t, s, 0); },
       kTied50, 0x80, "v"},
      {"Note_xDelete on a flagged step", kTied50, kFlagged64,
       [](PolySequencer& m, int l, int t, int s) { m.NoteXDelete(l, t, s); }, kTied50, 0x80, "v"},
      {"Note_xDelete on an unflagged step", 50, 100,
       [](PolySequencer& m, int l, int t, int s) { m.NoteXDelete(l, t, s); }, 50, 0, "v"},
      {"Send_Sequencer_Tie", 60, kFlagged64,
       [](PolySequencer& m, int l, int t, int s) { m.SendSequencerTie(l, t, s, 1); }, 0x80 | 60,
       kFlagged64, "n"},
      {"Send_Sequencer_Note on a root", 50, kFlagged64,
       [](PolySequencer& m, int l, int t, int s) { m.SendSequencerNote(l, t, s, 60); }, 60,
       kFlagged64, "n"},
      {"Send_Sequencer_Note on a tie sends the stored byte", kTied50, kFlagged64,
       [](PolySequencer& m, int l, int t, int s) { m.SendSequencerNote(l, t, s, 60); }, 0x80 | 60,
       kFlagged64, "n"},
      {"Note_xCreate keeps a velocity", kTied50, kFlagged64,
       [](PolySequencer& m, int l, int t, int s) { m.NoteXCreate(l, t, s, 60); }, 60, kFlagged64,
       "nv"},
      {"Note_xCreate on an empty step", 0, 0,
       [](PolySequencer& m, int l, int t, int s) { m.NoteXCreate(l, t, s, 60); }, 60, 0x80 | 100,
       "nv"},
  };
  for (const Case& c : cases) {
    for (int layer : {0, 1}) {
      for (int track : {0, 5}) {
        // Steps 0 and 63 are the edges of a block, where an index off by one lands in a neighbour:
        // note step 63 of track 0 is byte 502, right before the first velocity at 503.
        for (int step : {0, 63}) {
          SCOPED_TRACE(testing::Message() << c.name << " layer " << layer << " track " << track << " step " << step);
          const int n = PolySequencer::OffsetNote(layer, track) + step;
          const int v = PolySequencer::OffsetVel(layer, track) + step;
          SetStep(layer, track, step, c.note_before, c.vel_before);
          (void)rig.SentNrpns();
          const std::vector<uint8_t> before = Bytes();
          c.write(seq(), layer, track, step);
          const std::vector<uint8_t> after = Bytes();
          std::set<int> expected;
          // A byte written with the value it already had is not a change, though it may still be
          // sent: Note_xCreate over velocity 64 sends both bytes while just the note differs.
          if (c.note_after != c.note_before) expected.insert(n);
          if (c.vel_after != c.vel_before) expected.insert(v);
          EXPECT_EQ(Changed(before, after), expected);
          EXPECT_EQ(after[n], c.note_after);
          EXPECT_EQ(after[v], c.vel_after);
          Nrpns nrpns;
          // The NRPN number is the byte's offset in the program and the value is the whole byte
          // with its top bit, so it can exceed 127.
          for (const char* k = c.sent; *k; ++k) nrpns.emplace_back(*k == 'n' ? n : v, *k == 'n' ? c.note_after : c.vel_after);
          EXPECT_EQ(rig.SentNrpns(), nrpns);
        }
      }
    }
  }
}

TEST_F(SequencerSteps, WorkedExamplesOfTheWriters) {
  SetStep(0, 0, 3, 0, 0);
  (void)rig.SentNrpns();
  seq().NoteXCreate(0, 0, 3, 60);
  // Step 3 of track 0 is at 439 + 3 and 503 + 3. The step was empty, so the note gets velocity
  // 100, sent as 228 with the length flag.
  EXPECT_EQ(rig.SentNrpns(), (Nrpns{{442, 60}, {506, 228}}));
  EXPECT_EQ(seq().note_velocity, 100);

  SetStep(1, 0, 5, 60, 0);
  seq().SendSequencerTie(1, 0, 5, 1);
  EXPECT_EQ(Byte(2492), 188);
  EXPECT_EQ(rig.SentNrpns(), (Nrpns{{2492, 188}}));

  SetStep(0, 2, 10, 60, 0x80);
  seq().SendSequencerVelocity(0, 2, 10, 64);
  SetStep(0, 2, 11, 60, 0);
  seq().SendSequencerVelocity(0, 2, 11, 64);
  // Velocities of track 2 start at 759. Step 10 has the length flag, so 64 goes out as 192; step
  // 11 has none and sends 64.
  EXPECT_EQ(rig.SentNrpns(), (Nrpns{{769, 192}, {770, 64}}));
}

TEST_F(SequencerSteps, LengthWriterFlagsTrackZeroOnlyAndSendsAll64Bytes) {
  for (int layer : {0, 1}) {
    SCOPED_TRACE(layer);
    SetLength(layer, 20);
    SetStep(layer, 0, 3, 60, 0x80 | 90);
    SetStep(layer, 0, 40, 60, 70);
    (void)rig.SentNrpns();
    const std::vector<uint8_t> before = Bytes();
    // The second argument is the last step of the sequence, not a count: 7 keeps steps 0 to 7.
    seq().SendSequencerLength(layer, 7, sequencer.piano_roll.get());
    const int first = PolySequencer::OffsetVel(layer, 0);
    std::set<int> expected;
    for (int s = 8; s <= 20; ++s) expected.insert(first + s);  // flags cleared
    EXPECT_EQ(Changed(before, Bytes()), expected);
    EXPECT_EQ(Byte(first + 3), 0x80 | 90);
    EXPECT_EQ(Byte(first + 40), 70);
    Nrpns sent = rig.SentNrpns();
    ASSERT_EQ(sent.size(), 64u);
    for (int s = 0; s < 64; ++s) EXPECT_EQ(sent[s], std::make_pair(first + s, int(Byte(first + s))));
    EXPECT_EQ(seq().SequencerLen(layer, 0), 7);
    EXPECT_EQ(sequencer.piano_roll->GetSequenceLen(layer), 7);
    // A gap ends the sequence: later flags do not count.
    Byte(first + 4) &= 0x7F;
    // Steps 5 to 7 still carry their flags, but the count runs up from step 0 and stops at the
    // cleared step 4.
    EXPECT_EQ(seq().SequencerLen(layer, 0), 3);
  }
  seq().SendSequencerLength(0, -1, sequencer.piano_roll.get());
  EXPECT_EQ(seq().SequencerLen(0, 0), -1);
  EXPECT_FALSE(seq().IsNote(0, 0, 3));  // velocity 90, but no sequence
  EXPECT_EQ(seq().GetValueVel(0, 0, 3), 90);
}

TEST_F(SequencerSteps, TieRootsAndNoteLengths) {
  auto ties = [&](std::initializer_list<int> tied) {
    for (int s = 0; s < 64; ++s) SetStep(0, 1, s, 60, 0x80 | 100);
    for (int s : tied) SetStep(0, 1, s, 0x80 | 60, 0x80 | 100);
  };
  ties({4, 5});
  // The search begins below the step given: step 6 is itself untied, 5 and 4 are tied, and 3 is
  // the first that is not.
  EXPECT_EQ(seq().FindTieRoot(0, 1, 6), 3);
  ties({0, 1, 2, 3, 4, 5});
  EXPECT_EQ(seq().FindTieRoot(0, 1, 6), 0);
  EXPECT_EQ(seq().FindTieRoot(0, 1, 0), 0);  // never below step 0
  ties({61, 62, 63});
  // The length is the number of tied steps that follow, without the step itself, and the count
  // ends at step 63: three follow step 60.
  EXPECT_EQ(seq().GetNoteLength(0, 1, 60), 3);
  EXPECT_EQ(seq().GetNoteLength(0, 1, 62), 1);
  EXPECT_EQ(seq().GetNoteLength(0, 1, 63), 0);
  ties({11, 12, 14});
  EXPECT_EQ(seq().GetNoteLength(0, 1, 10), 2);  // stops at the first untied step
}

TEST_F(SequencerSteps, RangeSettersClampInOrderAndMarkTheWindow) {
  SetLength(0, 15);
  Range(10, 12);
  // The rows build on each other from 10..12. An end of 5 lies before the start and pulls it along
  // to 5..5; 70 is cut to the last step, 15; a start of -3 becomes 0; a start of 40 becomes 15 and
  // meets the end.
  struct Step {
    bool left;
    int step;
    int start, end;
  } const steps[] = {{false, 5, 5, 5}, {false, 70, 5, 15}, {true, -3, 0, 15}, {true, 40, 15, 15}};
  int marks = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.step);
    s.left ? seq().FunSetRangeL(0, s.step) : seq().FunSetRangeR(0, s.step);
    EXPECT_EQ(seq().function_start, s.start);
    EXPECT_EQ(seq().function_end, s.end);
    EXPECT_EQ(window.marks, ++marks);
  }
  // No step flagged: the range becomes -1..-1 and nothing changes.
  SetLength(0, -1);
  seq().FunSetRangeL(0, 0);
  seq().FunSetRangeR(0, -1);
  EXPECT_EQ(seq().function_start, -1);
  EXPECT_EQ(seq().function_end, -1);
  const std::vector<uint8_t> before = Bytes();
  // A step of -1 would address the byte just before a track's block, so these calls have to stop
  // at the empty range. Track 0 matters most, as its velocity bytes carry the length.
  for (int track : {0, 3}) {
    seq().PsApplyTranspose(0, track, 1);
    seq().PsApplyRiffSeqence(0, track, {0, 4, 7});
    seq().PsApplySteps(0, track, {0, 1});
    seq().PsApplyCycleLeft(0, track);
    seq().PsApplyCycleRight(0, track);
    seq().PsApplyShiftRight(0, track);
    seq().PsApplyResetTrack(0, track, sequencer.piano_roll.get());
  }
  EXPECT_EQ(Changed(before, Bytes()), std::set<int>{});
}

TEST_F(SequencerSteps, TransposeFoldsAnOctaveAndLeavesTiesAndRests) {
  SetLength(0, 63);
  // A result outside the range moves back by an octave instead of being cut: 120 + 1 is 121 and
  // becomes 109, and 0 - 1 becomes 11.
  struct Case {
    int note, amount, expected;
  } const cases[] = {{120, 1, 109}, {0, -1, 11}, {115, 12, 115}, {5, -12, 5}, {60, 12, 72}, {60, -1, 59}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    SetStep(0, 4, 10, c.note, 0x80 | 100);
    SetStep(0, 4, 11, 0x80 | 33, 0x80 | 100);  // tied
    SetStep(0, 4, 12, 33, 0x80);               // rest
    Range(10, 12);
    const std::vector<uint8_t> before = Bytes();
    seq().PsApplyTranspose(0, 4, c.amount);
    EXPECT_EQ(seq().GetValueNote(0, 4, 10), c.expected);
    std::set<int> changed = Changed(before, Bytes());
    // The fold can give back the starting note, as 115 + 12 does, and then no byte changes.
    // Otherwise the one byte that differs is the note of step 10.
    EXPECT_TRUE(changed.empty() || changed == std::set<int>{PolySequencer::OffsetNote(0, 4) + 10});
  }
}

TEST_F(SequencerSteps, PatternsStepThroughTiesAndFillRests) {
  SetLength(1, 63);
  auto notes = [&](int track, int first, int last) {
    std::vector<int> out;
    for (int s = first; s <= last; ++s) out.push_back(seq().GetValueNote(1, track, s));
    return out;
  };
  // The first step of the range gives the base note. The others start at 30, so a result built on
  // their own notes would show.
  for (int s = 0; s < 8; ++s) SetStep(1, 2, s, s == 0 ? 60 : 30, 0x80 | 90);
  Range(0, 7);
  seq().PsApplyRiffSeqence(1, 2, {0, 4, 7});
  EXPECT_EQ(notes(2, 0, 7), (std::vector<int>{60, 64, 67, 60, 64, 67, 60, 64}));

  for (int s = 0; s < 8; ++s) SetStep(1, 2, s, s == 0 ? 60 : 30, 0x80 | 90);
  SetStep(1, 2, 2, 0x80 | 30, 0x80 | 90);
  seq().PsApplyRiffSeqence(1, 2, {0, 4, 7});
  // The tied step keeps its 30 and uses up no entry of the pattern, so the 7 goes to step 3
  // instead.
  EXPECT_EQ(notes(2, 0, 7), (std::vector<int>{60, 64, 30, 67, 60, 64, 67, 60}));
  EXPECT_EQ(Byte(PolySequencer::OffsetNote(1, 2) + 2), 0x80 | 30);

  // Unlike the transpose, a result out of range is not folded: 2 - 5 gives 0, not 9, and 118 + 7
  // gives 118, not 113. An empty list leaves the notes alone.
  struct Case {
    int base;
    std::vector<int> list;
    int expected;
  } const folds[] = {{118, {7}, 118}, {2, {-5}, 0}, {40, {}, 40}};
  for (const Case& c : folds) {
    SCOPED_TRACE(c.base);
    for (int s = 0; s < 4; ++s) SetStep(1, 5, s, c.base, 0x80 | 90);
    Range(0, 3);
    seq().PsApplySteps(1, 5, c.list);
    EXPECT_EQ(notes(5, 0, 3), std::vector<int>(4, c.expected));
  }

  // A rest becomes a note of velocity 100 with the length flag; a note
  // keeps its velocity; a rest with a tie bit is filled and keeps the bit.
  SetStep(1, 3, 20, 50, 0);
  SetStep(1, 3, 21, 50, 0x80 | 64);
  SetStep(1, 3, 22, 0x80 | 50, 0);
  Range(20, 22);
  // The base is 50, the note byte of the rest at step 20, and the list runs 0, 2, 0 over the three
  // steps. Step 22 is tied but has velocity 0, so it counts as a rest and is not skipped like a
  // sounding tie.
  seq().PsApplyRiffSeqence(1, 3, {0, 2});
  EXPECT_EQ(Steps(1, 3, 20, 22), (std::vector<std::pair<int, int>>{{50, 228}, {52, 0x80 | 64}, {0x80 | 50, 228}}));

  // A randomize list of 41 entries over a 40-step range: each step its own.
  std::vector<int> list = {0};
  for (int i = 0; i < 40; ++i) list.push_back(i % 7 - 3);
  for (int s = 10; s < 50; ++s) SetStep(1, 1, s, 60, 0x80 | 90);
  Range(10, 49);
  seq().PsApplySteps(1, 1, list);
  for (int k = 0; k < 40; ++k) EXPECT_EQ(seq().GetValueNote(1, 1, 10 + k), 60 + list[k]);
}

TEST_F(SequencerSteps, CyclesAndShiftsMoveWholeBytes) {
  using StepBytes = std::vector<std::pair<int, int>>;
  const std::pair<int, int> A{10, 0x80 | 11}, B{20, 0x80 | 21}, C{30, 0x80 | 31}, D{40, 0x80 | 41},
      E{50, 0x80 | 51};
  auto load = [&](int first, StepBytes bytes) {
    for (size_t i = 0; i < bytes.size(); ++i) SetStep(0, 3, first + static_cast<int>(i), bytes[i].first, bytes[i].second);
  };
  // In the first two rows an E on either side of the range shows whether a function strays.
  // Cycling turns A B C D into B C D A or D A B C. Shifting right moves the range one step on,
  // over the E behind it, and also puts the last step at the start: D A B C D. When the range ends
  // at 63 nothing lies behind it, and D appears once. A tied step that a cycle brings to step 0
  // loses its tie bit, having no step before it to continue.
  struct Case {
    const char* name;
    int first;                 // where the fixture is loaded
    StepBytes fixture;
    int start, end;            // the range
    std::function<void(PolySequencer&)> apply;
    StepBytes expected;        // from `first` on
  } const cases[] = {
      {"cycle left",
       1,
       {E, A, B, C, D, E},
       2,
       5,
       [](PolySequencer& m) { m.PsApplyCycleLeft(0, 3); },
       {E, B, C, D, A, E}},
      {"cycle right",
       1,
       {E, A, B, C, D, E},
       2,
       5,
       [](PolySequencer& m) { m.PsApplyCycleRight(0, 3); },
       {E, D, A, B, C, E}},
      {"cycle left one step",
       9,
       {A},
       9,
       9,
       [](PolySequencer& m) { m.PsApplyCycleLeft(0, 3); },
       {A}},
      {"cycle right one step",
       9,
       {A},
       9,
       9,
       [](PolySequencer& m) { m.PsApplyCycleRight(0, 3); },
       {A}},
      {"shift right one step",
       9,
       {A, B},
       9,
       9,
       [](PolySequencer& m) { m.PsApplyShiftRight(0, 3); },
       {A, A}},
      {"shift right",
       2,
       {A, B, C, D, E},
       2,
       5,
       [](PolySequencer& m) { m.PsApplyShiftRight(0, 3); },
       {D, A, B, C, D}},
      {"shift right at the end",
       60,
       {A, B, C, D},
       60,
       63,
       [](PolySequencer& m) { m.PsApplyShiftRight(0, 3); },
       {D, A, B, C}},
      {"cycle right from 63",
       63,
       {A},
       63,
       63,
       [](PolySequencer& m) { m.PsApplyCycleRight(0, 3); },
       {A}},
      {"cycle left from step 0 unties",
       0,
       {A, {0x80 | 20, 0x80 | 21}, C, D},
       0,
       3,
       [](PolySequencer& m) { m.PsApplyCycleLeft(0, 3); },
       {{20, 0x80 | 21}, C, D, A}},
      {"cycle right from step 0 unties",
       0,
       {A, B, C, {0x80 | 40, 0x80 | 41}},
       0,
       3,
       [](PolySequencer& m) { m.PsApplyCycleRight(0, 3); },
       {{40, 0x80 | 41}, A, B, C}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetLength(0, 63);
    load(c.first, c.fixture);
    Range(c.start, c.end);
    const std::vector<uint8_t> before = Bytes();
    c.apply(seq());
    EXPECT_EQ(Steps(0, 3, c.first, c.first + static_cast<int>(c.expected.size()) - 1), c.expected);
    // Nothing outside the fixture's steps of track 3.
    for (int offset : Changed(before, Bytes())) {
      // Notes and velocities are two blocks of 64, so the remainder gives the step for either:
      // byte 892 is 69 past 823, which is velocity step 5.
      const int step = (offset - PolySequencer::OffsetNote(0, 3)) % 64;
      EXPECT_TRUE(offset >= PolySequencer::OffsetNote(0, 3) &&
                  offset < PolySequencer::OffsetNote(0, 4));
      EXPECT_TRUE(step >= c.first && step < c.first + static_cast<int>(c.fixture.size())) << offset;
    }
  }
  // Shifting track 0 past the last step lengthens the sequence by one.
  SetLength(0, 5);
  Range(2, 5);
  // The length flag travels with the velocity byte: step 5 lands on step 6 with its flag, and the
  // unbroken run of flags now ends there.
  seq().PsApplyShiftRight(0, 0);
  EXPECT_EQ(seq().SequencerLen(0, 0), 6);
}

TEST_F(SequencerSteps, ResetTouchesOnlyTheRangeAndKeepsTheLength) {
  // On track 0 a reset step inside the sequence becomes note 60 with velocity 0 and keeps its
  // flag, hence 128; past the end it becomes 60 and 0. A range lying wholly after the sequence is
  // left alone on track 0 but is reset on track 2.
  struct Case {
    int track, first, last, length;
    std::vector<std::pair<int, int>> expected;  // steps first..last
  } const cases[] = {
      {0, 4, 9, 7, {{60, 128}, {60, 128}, {60, 128}, {60, 128}, {60, 0}, {60, 0}}},
      {2, 4, 9, 7, {{60, 0}, {60, 0}, {60, 0}, {60, 0}, {60, 0}, {60, 0}}},
      {0, 10, 12, 7, {{0x80 | 33, 90}, {0x80 | 33, 90}, {0x80 | 33, 90}}},
      {2, 10, 12, 7, {{60, 0}, {60, 0}, {60, 0}}},
      // A range ending inside the sequence leaves track 0's later steps.
      {0, 2, 3, 15, {{60, 128}, {60, 128}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "track " << c.track << " " << c.first << ".." << c.last);
    for (int t : {0, 2}) {
      for (int s = 0; s < 64; ++s) SetStep(1, t, s, 0x80 | 33, 90);
    }
    // Has to follow the fill, which writes velocity 90 without the flag and would erase the length
    // on track 0.
    SetLength(1, c.length);
    Range(c.first, c.last);
    const std::vector<uint8_t> before = Bytes();
    seq().PsApplyResetTrack(1, c.track, sequencer.piano_roll.get());
    std::vector<std::pair<int, int>> expected = c.expected;
    if (c.track == 0) {
      for (size_t i = 0; i < expected.size(); ++i) {
        if (expected[i].first != 60 && c.first + static_cast<int>(i) <= c.length) expected[i].second |= 0x80;
      }
    }
    EXPECT_EQ(Steps(1, c.track, c.first, c.last), expected);
    for (int offset : Changed(before, Bytes())) {
      const int step = (offset - PolySequencer::OffsetNote(1, c.track)) % 64;
      EXPECT_TRUE(step >= c.first && step <= c.last) << offset;
    }
    EXPECT_EQ(seq().SequencerLen(1, 0), c.length);
  }
}

TEST_F(SequencerSteps, TrackImagesRoundTrip) {
  for (int s = 0; s < 64; ++s) SetStep(0, 5, s, s, 0x80 | (127 - s));
  const QByteArray image = seq().PsCopyFromTrack(0, 5);
  // The image is the 64 note bytes followed by the 64 velocity bytes, top bits included, so
  // velocity step 3 sits at 64 + 3.
  ASSERT_EQ(image.size(), 128);
  EXPECT_EQ(static_cast<uint8_t>(image[3]), 3);
  EXPECT_EQ(static_cast<uint8_t>(image[64 + 3]), 0x80 | 124);
  seq().PsPasteToTrack(1, 0, image);
  EXPECT_EQ(seq().PsCopyFromTrack(1, 0), image);
  const std::vector<uint8_t> before = Bytes();
  seq().PsPasteToTrack(1, 1, image.left(100));  // wrong size: nothing
  EXPECT_EQ(Changed(before, Bytes()), std::set<int>{});
}

}  // namespace
