/*
 * Edits the poly sequencer's steps in place in the edit buffer's program. The low seven bits of a
 * byte are the note or velocity; the top bit is the tie in a note byte and the length flag in a
 * velocity byte, so the setters differ in whether they keep, set or clear that bit. Single-step
 * writers go through Store, and the sending ones follow it with Send. The range functions work on
 * function_start..function_end without sending; those that move steps copy the track first and
 * write from the copy. A layer's length is worked out afresh from track 0's flags whenever it is
 * needed.
 */
#include "model/PolySequencer.h"

#include <algorithm>
#include <cassert>

#include "format/SeqStepLayout.h"
#include "model/EditBuffer.h"
#include "model/ParameterEdit.h"
#include "model/PianoRollModel.h"

namespace {

using namespace SeqStepLayout;

constexpr int kDefaultVelocity = 100;
// Ceiling for notes made by transposing or by a pattern: transposing folds a higher result down an
// octave, a pattern falls back to its base note.
constexpr int kHighestPatternNote = 120;

bool ValidStep(int track, int step) { return track >= 0 && track < kTracks && step >= 0 && step < kSteps; }
bool ValidValue(int value) { return value >= 0 && value <= kValueMask; }

}  // namespace

int PolySequencer::Byte(int offset) const {
  return edit_.program().data_bytes.at(static_cast<size_t>(offset));
}

void PolySequencer::Store(int offset, int value) {
  edit_.program().data_bytes.at(static_cast<size_t>(offset)) = static_cast<uint8_t>(value & 0xFF);
}

// Reads the byte back from the edit buffer, so the new value has to be stored before this is
// called. The top bit goes out with the rest.
void PolySequencer::Send(int offset) {
  ParameterEdit::SendParamChange(edit_, 1, offset, 0, offset, Byte(offset), true);
}

int PolySequencer::OffsetNote(int layer, int track) { return NoteOffset(layer, track); }

int PolySequencer::OffsetVel(int layer, int track) { return VelocityOffset(layer, track); }

// Stops at the first byte without the flag, so flags on 0..15 and again on 20 still give 15.
// Unlike the drawing model's function of this name, it stores nothing.
int PolySequencer::SequencerLen(int layer, int track) const {
  assert(track >= 0 && track < kTracks);
  const int first = OffsetVel(layer, track);
  for (int step = 0; step < kSteps; ++step) {
    if (Byte(first + step) < kLengthFlag) return step - 1;
  }
  return kSteps - 1;
}

// The length comes from track 0 whichever track is asked about, while the velocity is the track's
// own. With a length of -1 no step counts as a note.
bool PolySequencer::IsNote(int layer, int track, int step) const {
  return step <= SequencerLen(layer, 0) && GetValueVel(layer, track, step) > 0;
}

int PolySequencer::GetValueVel(int layer, int track, int step) const {
  assert(ValidStep(track, step));
  return Byte(OffsetVel(layer, track) + step) & kValueMask;
}

int PolySequencer::GetValueNote(int layer, int track, int step) const {
  assert(ValidStep(track, step));
  return Byte(OffsetNote(layer, track) + step) & kValueMask;
}

int PolySequencer::GetValueTie(int layer, int track, int step) const {
  assert(ValidStep(track, step));
  return Byte(OffsetNote(layer, track) + step) >= kTieBit ? 1 : 0;
}

bool PolySequencer::IsTie(int layer, int track, int step) const {
  return GetValueTie(layer, track, step) > 0;
}

void PolySequencer::SetValueTie(int layer, int track, int step, int tie) {
  const int note = GetValueNote(layer, track, step);
  // The note was read without its tie bit, so adding the bit cannot carry: 60 becomes 188, also
  // when the step was tied already.
  Store(OffsetNote(layer, track) + step, tie != 0 ? note + kTieBit : note);
}

// With a note on step 4 and ties on 5, 6 and 7, step 7 walks back over 6 and 5 and returns 4. The
// step's own tie bit is not looked at. From step 0 the walk would begin at -1, which is returned
// as 0.
int PolySequencer::FindTieRoot(int layer, int track, int step) const {
  int root = step - 1;
  for (int walked = 0; root > 0 && walked < kSteps && IsTie(layer, track, root); ++walked) --root;
  return root < 0 ? 0 : root;
}

// The look-ahead ends at step 63, so a note there has length 0. Ties on the two following steps
// give 2.
int PolySequencer::GetNoteLength(int layer, int track, int step) const {
  int count = 0;
  while (step + count <= kSteps - 2 && GetValueTie(layer, track, step + count + 1) == 1) ++count;
  return count;
}

void PolySequencer::SetValueNote(int layer, int track, int step, int note) {
  assert(ValidStep(track, step) && ValidValue(note));
  const int offset = OffsetNote(layer, track) + step;
  // Merges the stored tie bit with the new seven bits: a tied 60, byte 188, set to note 64 becomes
  // 192.
  Store(offset, (Byte(offset) & kTieBit) | (note & kValueMask));
}

void PolySequencer::SetValueVel(int layer, int track, int step, int velocity) {
  assert(ValidStep(track, step) && ValidValue(velocity));
  const int offset = OffsetVel(layer, track) + step;
  Store(offset, (Byte(offset) & kLengthFlag) | (velocity & kValueMask));
}

// Overwrites the tie bit, unlike SetValueNote, so the step starts a note of its own instead of
// continuing the previous one.
void PolySequencer::SetValueNoteNew(int layer, int track, int step, int note) {
  assert(ValidStep(track, step) && ValidValue(note));
  Store(OffsetNote(layer, track) + step, note & kValueMask);
}

void PolySequencer::SetValueVelNew(int layer, int track, int step, int velocity) {
  assert(ValidStep(track, step) && ValidValue(velocity));
  Store(OffsetVel(layer, track) + step, (velocity & kValueMask) | kLengthFlag);
}

void PolySequencer::SetValueHiVel(int layer, int track, int step, bool flag, bool send) {
  assert(ValidStep(track, step));
  const int offset = OffsetVel(layer, track) + step;
  // Only the top bit changes, so a rest inside the sequence can carry the flag with velocity 0.
  Store(offset, (Byte(offset) & kValueMask) | (flag ? kLengthFlag : 0));
  if (send) Send(offset);
}

void PolySequencer::SendSequencerVelocity(int layer, int track, int step, int velocity) {
  SetValueVel(layer, track, step, velocity);
  Send(OffsetVel(layer, track) + step);
}

void PolySequencer::SendSequencerDeleteNote(int layer, int track, int step, int velocity) {
  SendSequencerVelocity(layer, track, step, velocity);
}

// Goes through the writer that keeps the length flag; clearing the whole byte on track 0 would end
// the sequence just before the deleted note.
void PolySequencer::NoteXDelete(int layer, int track, int step) {
  SendSequencerDeleteNote(layer, track, step, 0);
}

void PolySequencer::SendSequencerTie(int layer, int track, int step, int tie) {
  SetValueTie(layer, track, step, tie);
  Send(OffsetNote(layer, track) + step);
}

void PolySequencer::SendSequencerNote(int layer, int track, int step, int note) {
  SetValueNote(layer, track, step, note);
  // The stored byte: on a root step it is the note number; on a tied step
  // the tie bit goes along, so the instrument and the edit buffer agree.
  Send(OffsetNote(layer, track) + step);
}

// Rewrites track 0 alone, since the length is read from there. With lastStep 15, a velocity of 100
// is stored as 228 on step 10 and as 100 on step 16; with -1 no flag remains.
void PolySequencer::SendSequencerLength(int layer, int lastStep, PianoRollModel* drawing) {
  assert(lastStep >= -1 && lastStep < kSteps);
  const int first = OffsetVel(layer, 0);
  for (int step = 0; step < kSteps; ++step) {
    // The old flag is dropped first, so adding it again below cannot overflow the byte.
    const int velocity = GetValueVel(layer, 0, step);
    Store(first + step, lastStep >= step ? velocity + kLengthFlag : velocity);
    Send(first + step);
  }
  // Keeps the drawing model's GetSequenceLen in step without a new scan.
  if (drawing != nullptr) (layer == 0 ? drawing->length_a : drawing->length_b) = lastStep;
}

void PolySequencer::NoteXCreate(int layer, int track, int step, int note) {
  SetValueNoteNew(layer, track, step, note);
  Send(OffsetNote(layer, track) + step);
  // Read before the velocity byte is rewritten: a step that still holds a velocity keeps it, and
  // an empty or deleted one gets 100. The value used stays in note_velocity afterwards.
  note_velocity = GetValueVel(layer, track, step);
  if (note_velocity <= 0) note_velocity = kDefaultVelocity;
  // The flag is set on whichever track is edited. On track 0, a note placed directly after the
  // last step therefore lengthens the sequence.
  SetValueVelNew(layer, track, step, note_velocity);
  Send(OffsetVel(layer, track) + step);
}

QString PolySequencer::TestSeqVel(int layer, int track, int step) const {
  assert(ValidStep(track, step));
  return QString::number(Byte(OffsetVel(layer, track) + step));
}

QString PolySequencer::TestSeqNote(int layer, int track, int step) const {
  assert(ValidStep(track, step));
  return QString::number(Byte(OffsetNote(layer, track) + step));
}

// --- the step range ---

void PolySequencer::MarkRange() const { emit edit_.display().StepRangeChanged(); }

// Clamping to the 64 steps comes first, so that a length of -1 survives the minimum. Step 70 in a
// sequence ending at 15 gives 15; in one without steps it gives -1, which the range functions
// treat as empty.
int PolySequencer::RangeStep(int layer, int step) const {
  return std::min(std::clamp(step, 0, kSteps - 1), SequencerLen(layer, 0));
}

// Moving the end before the start takes the start along: with 8..12 selected, an end of 4 gives
// 4..4.
void PolySequencer::FunSetRangeR(int layer, int step) {
  function_end = RangeStep(layer, step);
  if (function_end < function_start) function_start = function_end;
  MarkRange();
}

// Mirror of FunSetRangeR: with 8..12 selected, a start of 20 gives 20..20 if the sequence reaches
// that far.
void PolySequencer::FunSetRangeL(int layer, int step) {
  function_start = RangeStep(layer, step);
  if (function_end < function_start) function_end = function_start;
  MarkRange();
}

// --- the edit functions ---

namespace {

// The range the functions may touch: nothing when it is empty or lies
// outside the 64 steps.
struct Range {
  int first;
  int last;
  // Either end can be -1 after a range was set in a sequence without steps, so both are tested.
  bool empty() const { return last < 0 || first < 0 || first > last || first >= kSteps; }
};

// Only the end is cut to the last step; a start outside the track is left for empty() to catch.
Range StepRange(int start, int end) { return Range{start, end > kSteps - 1 ? kSteps - 1 : end}; }

}  // namespace

void PolySequencer::PsApplyTranspose(int layer, int track, int amount) {
  const Range range = StepRange(function_start, function_end);
  if (range.empty()) return;
  for (int step = range.first; step <= range.last; ++step) {
    // Rests, steps past the sequence and tied steps keep their bytes.
    if (!IsNote(layer, track, step) || IsTie(layer, track, step)) continue;
    int note = GetValueNote(layer, track, step) + amount;
    // One octave is folded, not more: 115 + 12 = 127 goes back to 115, and 3 - 5 = -2 becomes 10.
    if (note > kHighestPatternNote) note -= 12;
    if (note < 0) note += 12;
    // Amounts beyond an octave (no caller passes one) stay within 7 bits.
    note = std::clamp(note, 0, kValueMask);
    SetValueNote(layer, track, step, note);
  }
}

// Shared by the riff and step functions. A base of 60 with intervals 0, 3, 7 over four untied
// steps gives 60, 63, 67, 60. An empty list writes the base note throughout.
void PolySequencer::ApplyPattern(int layer, int track, const std::vector<int>& intervals) {
  const Range range = StepRange(function_start, function_end);
  if (range.empty()) return;
  // Taken before the loop, because the first step is itself rewritten and the later notes must
  // still count from the original.
  const int base = GetValueNote(layer, track, range.first);
  size_t k = 0;
  for (int step = range.first; step <= range.last; ++step) {
    const int entry = intervals.empty() ? 0 : intervals[k % intervals.size()];
    int note = base + entry;
    // A note that is too high falls back to the base without folding: 115 + 7 = 122 becomes 115.
    // One below 0 becomes 0.
    if (note > kHighestPatternNote) note = base;
    if (note < 0) note = 0;
    if (IsNote(layer, track, step)) {
      // Skipping past the increment of k saves the entry for the next untied step, so with the
      // second step tied the intervals 0, 3, 7 land on steps one, three and four.
      if (IsTie(layer, track, step)) continue;  // a tied step takes no entry
      SetValueNote(layer, track, step, note);
      int velocity = GetValueVel(layer, track, step);
      if (velocity == 0) velocity = kDefaultVelocity;
      SetValueVel(layer, track, step, velocity);
    } else {
      SetValueNote(layer, track, step, note);
      int velocity = GetValueVel(layer, track, step);
      if (velocity == 0) velocity = kDefaultVelocity;
      // The flag is stored before the velocity because SetValueVel keeps the top bit it finds.
      SetValueHiVel(layer, track, step, true, false);
      SetValueVel(layer, track, step, velocity);
    }
    ++k;
  }
}

void PolySequencer::PsApplyRiffSeqence(int layer, int track, const std::vector<int>& intervals) {
  ApplyPattern(layer, track, intervals);
}

void PolySequencer::PsApplySteps(int layer, int track, const std::vector<int>& offsets) {
  ApplyPattern(layer, track, offsets);
}

namespace {

// A track's 64 note bytes and 64 velocity bytes, whole.
struct TrackBytes {
  std::array<uint8_t, kSteps> notes{};
  std::array<uint8_t, kSteps> velocities{};
};

// Copies the bytes out, so a move can overwrite steps in the program and still read their former
// content.
TrackBytes ReadTrack(const ProgramRecord& program, int layer, int track) {
  TrackBytes bytes;
  const auto& data = program.data_bytes;
  for (int step = 0; step < kSteps; ++step) {
    bytes.notes[step] = data[static_cast<size_t>(NoteOffset(layer, track) + step)];
    bytes.velocities[step] = data[static_cast<size_t>(VelocityOffset(layer, track) + step)];
  }
  return bytes;
}

// The note and velocity bytes travel together and whole, taking the tie bit and the length flag
// with them.
void Put(ProgramRecord& program, int layer, int track, int step, const TrackBytes& from,
         int source) {
  auto& data = program.data_bytes;
  data[static_cast<size_t>(NoteOffset(layer, track) + step)] = from.notes[source];
  data[static_cast<size_t>(VelocityOffset(layer, track) + step)] = from.velocities[source];
}

// Step 0 continues no note.
void UntieStepZero(ProgramRecord& program, int layer, int track) {
  auto& data = program.data_bytes;
  data[static_cast<size_t>(NoteOffset(layer, track))] &= kValueMask;
}

// Moves the steps range.first..last_moved one step right, as the track was
// before, and puts the range's last step at its first; step 0 then
// continues no note. REQUIRES: last_moved < kSteps - 1.
void MoveRight(ProgramRecord& program, int layer, int track, const Range& range, int last_moved) {
  // For the range 4..7, last_moved 6 rotates: 4, 5 and 6 go to 5, 6 and 7, and the old 7 goes to
  // 4. With last_moved 7 the old 7 also lands on step 8, replacing what was there.
  const TrackBytes bytes = ReadTrack(program, layer, track);
  for (int step = range.first; step <= last_moved; ++step)
    Put(program, layer, track, step + 1, bytes, step);
  Put(program, layer, track, range.first, bytes, range.last);
  // A tied step may have come round to step 0, where there is no earlier step to continue.
  if (range.first == 0) UntieStepZero(program, layer, track);
}

}  // namespace

void PolySequencer::PsApplyCycleLeft(int layer, int track) {
  const Range range = StepRange(function_start, function_end);
  if (range.empty()) return;
  ProgramRecord& program = edit_.program();
  const TrackBytes bytes = ReadTrack(program, layer, track);
  for (int step = range.first; step < range.last; ++step)
    Put(program, layer, track, step, bytes, step + 1);
  // The first step's content comes from the copy, since the loop has already overwritten it in the
  // program. A range of one step ends up as it was.
  Put(program, layer, track, range.last, bytes, range.first);
  if (range.first == 0) UntieStepZero(program, layer, track);
}

void PolySequencer::PsApplyCycleRight(int layer, int track) {
  const Range range = StepRange(function_start, function_end);
  if (range.empty() || range.first == kSteps - 1) return;
  // Stopping one step before the end keeps the rotation within the range, and keeps last_moved
  // below 63 as MoveRight requires.
  MoveRight(edit_.program(), layer, track, range, range.last - 1);
}

void PolySequencer::PsApplyShiftRight(int layer, int track) {
  const Range range = StepRange(function_start, function_end);
  if (range.empty() || range.first == kSteps - 1) return;
  // A range that ends at step 63 has no step after it to move into, so the shift then does the
  // same as a cycle right.
  MoveRight(edit_.program(), layer, track, range,
            range.last == kSteps - 1 ? kSteps - 2 : range.last);
}

void PolySequencer::PsApplyResetTrack(int layer, int track, PianoRollModel* drawing) {
  // The range is passed on unchecked by StepRange; FunResetTrack leaves out steps outside the
  // track itself.
  if (drawing != nullptr) drawing->FunResetTrack(layer, track, function_start, function_end);
}

QByteArray PolySequencer::PsCopyFromTrack(int layer, int track) const {
  assert(track >= 0 && track < kTracks);
  const TrackBytes bytes = ReadTrack(edit_.program(), layer, track);
  QByteArray image;
  image.append(reinterpret_cast<const char*>(bytes.notes.data()), kSteps);
  image.append(reinterpret_cast<const char*>(bytes.velocities.data()), kSteps);
  return image;
}

// Whole bytes are written back, ties and length flags included. Pasting onto track 0 therefore
// also gives the layer the length that the copied flags describe.
void PolySequencer::PsPasteToTrack(int layer, int track, const QByteArray& image) {
  assert(track >= 0 && track < kTracks);
  if (image.size() != kTrackStride) return;
  for (int step = 0; step < kSteps; ++step) {
    // The cast undoes a signed char: a tied 60 may be read from the array as -68 and has to be
    // stored as 188.
    Store(OffsetNote(layer, track) + step, static_cast<uint8_t>(image[step]));
    Store(OffsetVel(layer, track) + step, static_cast<uint8_t>(image[kSteps + step]));
  }
}

namespace EditorMemory {

// Calling it again replaces the model, so the selected range returns to 0..0 and pointers to the
// former one no longer hold.
void MakeEvlSeq(SequencerModel& sequencer, carvelle::EditBuffer& edit) {
  sequencer.poly_sequencer = std::make_unique<PolySequencer>(edit);
}

void ResetEvlSeq(SequencerModel& sequencer) { sequencer.poly_sequencer.reset(); }

void MakeSequencerDrawing(SequencerModel& sequencer, carvelle::MidiOutput& output,
                          carvelle::EditBuffer& edit) {
  // The drawing model is bound to the program object that edit returns now, not to the edit buffer
  // itself.
  sequencer.piano_roll = std::make_unique<PianoRollModel>(output, edit.program());
}

}  // namespace EditorMemory
