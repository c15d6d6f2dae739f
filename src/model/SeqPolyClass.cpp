/*
 * Edits the step sequencer's notes in the shared edit buffer, where each step of a track has a
 * note byte and a velocity byte. The note byte also carries the tie bit and the velocity byte the
 * length flag; the run of flagged steps on track 0 is the pattern's length. The Send_ and Note_x
 * methods store a byte and then send it. The transpose, pattern, cycle and shift functions change
 * only the buffer, over the inclusive range SeqFunStart..SeqFunEnd, so the range has to be set
 * first and sending is left to the caller.
 */
#include "model/SeqPolyClass.h"

#include <algorithm>
#include <cassert>

#include "format/SessionState.h"
#include "model/Declaration_Module.h"
#include "model/ModuleNew.h"
#include "model/ProgramViews.h"
#include "model/PolySeqClass.h"
#include "format/SeqStepLayout.h"

namespace {

using namespace SeqStepLayout;

constexpr int kDefaultVelocity = 100;
constexpr int kHighestPatternNote = 120;

// Only asserts use these two checks, so a build with NDEBUG tests nothing and callers must keep to
// the ranges themselves.
bool ValidStep(int track, int step) { return track >= 0 && track < kTracks && step >= 0 && step < kSteps; }
bool ValidValue(int value) { return value >= 0 && value <= kValueMask; }

}  // namespace

int SeqPolyClass::Byte(int offset) { return Declaration_Module::State().EVL_EDIT.DATA.at(static_cast<size_t>(offset)); }

void SeqPolyClass::Store(int offset, int value) {
  Declaration_Module::State().EVL_EDIT.DATA.at(static_cast<size_t>(offset)) = static_cast<uint8_t>(value & 0xFF);
}

// Sends the byte as it stands in the buffer now, so the new value has to be stored first.
void SeqPolyClass::Send(int offset) { ModuleNew::SendParamChange(1, offset, 0, offset, Byte(offset), true); }

int SeqPolyClass::Offset_NOTE(int layer, int track) { return NoteOffset(layer, track); }

int SeqPolyClass::Offset_VEL(int layer, int track) { return VelocityOffset(layer, track); }

int SeqPolyClass::SequencerLen(int layer, int track) const {
  assert(track >= 0 && track < kTracks);
  const int first = Offset_VEL(layer, track);
  for (int step = 0; step < kSteps; ++step) {
    if (Byte(first + step) < kLengthFlag) return step - 1;
  }
  return kSteps - 1;
}

// The length is read from track 0 whichever track is asked about, so a velocity left on a step
// past the pattern's end is no note.
bool SeqPolyClass::is_Note(int layer, int track, int step) const {
  return step <= SequencerLen(layer, 0) && get_Value_Vel(layer, track, step) > 0;
}

int SeqPolyClass::get_Value_Vel(int layer, int track, int step) const {
  assert(ValidStep(track, step));
  return Byte(Offset_VEL(layer, track) + step) & kValueMask;
}

int SeqPolyClass::get_Value_Note(int layer, int track, int step) const {
  assert(ValidStep(track, step));
  return Byte(Offset_NOTE(layer, track) + step) & kValueMask;
}

int SeqPolyClass::get_Value_Tie(int layer, int track, int step) const {
  assert(ValidStep(track, step));
  return Byte(Offset_NOTE(layer, track) + step) >= kTieBit ? 1 : 0;
}

bool SeqPolyClass::is_Tie(int layer, int track, int step) const { return get_Value_Tie(layer, track, step) > 0; }

void SeqPolyClass::set_Value_TIE(int layer, int track, int step, int tie) {
  const int note = get_Value_Note(layer, track, step);
  Store(Offset_NOTE(layer, track) + step, tie != 0 ? note + kTieBit : note);
}

// Walks back from the step before `step` to an untied one; `step` itself is not tested. With steps
// 5, 6 and 7 tied, step 7 starts at 6, passes 5 and returns 4. The walk ends at step 0 whatever
// its tie bit says.
int SeqPolyClass::find_TieRoot(int layer, int track, int step) const {
  int root = step - 1;
  for (int walked = 0; root > 0 && walked < kSteps && is_Tie(layer, track, root); ++walked) --root;
  return root < 0 ? 0 : root;
}

// Counts the tied steps that follow, not the step itself: a note on step 4 with 5 and 6 tied gives
// 2. The bound of kSteps - 2 keeps the look-ahead within step 63.
int SeqPolyClass::get_NoteLength(int layer, int track, int step) const {
  int count = 0;
  while (step + count <= kSteps - 2 && get_Value_Tie(layer, track, step + count + 1) == 1) ++count;
  return count;
}

void SeqPolyClass::set_Value_Note(int layer, int track, int step, int note) {
  assert(ValidStep(track, step) && ValidValue(note));
  const int offset = Offset_NOTE(layer, track) + step;
  Store(offset, (Byte(offset) & kTieBit) | (note & kValueMask));
}

void SeqPolyClass::set_Value_Vel(int layer, int track, int step, int velocity) {
  assert(ValidStep(track, step) && ValidValue(velocity));
  const int offset = Offset_VEL(layer, track) + step;
  Store(offset, (Byte(offset) & kLengthFlag) | (velocity & kValueMask));
}

void SeqPolyClass::set_Value_Note_New(int layer, int track, int step, int note) {
  assert(ValidStep(track, step) && ValidValue(note));
  Store(Offset_NOTE(layer, track) + step, note & kValueMask);
}

// Sets the length flag whatever it was, while set_Value_Vel keeps it as found. On track 0 that
// flag counts towards the length SequencerLen finds.
void SeqPolyClass::set_Value_Vel_New(int layer, int track, int step, int velocity) {
  assert(ValidStep(track, step) && ValidValue(velocity));
  Store(Offset_VEL(layer, track) + step, (velocity & kValueMask) | kLengthFlag);
}

void SeqPolyClass::set_Value_HiVel(int layer, int track, int step, bool flag, bool send) {
  assert(ValidStep(track, step));
  const int offset = Offset_VEL(layer, track) + step;
  Store(offset, (Byte(offset) & kValueMask) | (flag ? kLengthFlag : 0));
  if (send) Send(offset);
}

void SeqPolyClass::Send_Sequencer_Velocity(int layer, int track, int step, int velocity) {
  set_Value_Vel(layer, track, step, velocity);
  Send(Offset_VEL(layer, track) + step);
}

void SeqPolyClass::Send_Sequencer_Delete_Note(int layer, int track, int step, int velocity) {
  Send_Sequencer_Velocity(layer, track, step, velocity);
}

// Velocity 0 is what makes a step no note for is_Note. The note number and tie bit stay in the
// buffer.
void SeqPolyClass::Note_xDelete(int layer, int track, int step) { Send_Sequencer_Delete_Note(layer, track, step, 0); }

void SeqPolyClass::Send_Sequencer_Tie(int layer, int track, int step, int tie) {
  set_Value_TIE(layer, track, step, tie);
  Send(Offset_NOTE(layer, track) + step);
}

void SeqPolyClass::Send_Sequencer_Note(int layer, int track, int step, int note) {
  set_Value_Note(layer, track, step, note);
  // The stored byte: on a root step it is the note number; on a tied step
  // the tie bit goes along, so the instrument and the edit buffer agree.
  Send(Offset_NOTE(layer, track) + step);
}

// Rewrites the flag on all 64 steps of track 0, so flags left by a longer pattern are cleared too.
// A lastStep of 15 flags steps 0..15, and SequencerLen then returns 15; -1 clears every flag.
// Velocities are kept.
void SeqPolyClass::Send_Sequencer_Length(int layer, int lastStep) {
  assert(lastStep >= -1 && lastStep < kSteps);
  const int first = Offset_VEL(layer, 0);
  for (int step = 0; step < kSteps; ++step) {
    const int velocity = get_Value_Vel(layer, 0, step);
    Store(first + step, lastStep >= step ? velocity + kLengthFlag : velocity);
    Send(first + step);
  }
  if (PolySeqClass* drawing = SeqX_Module::State().SEQ_EDIT.get()) (layer == 0 ? drawing->SeqLen_A : drawing->SeqLen_B) = lastStep;
}

// Stores an untied note and reuses the velocity the step still holds: a step at 80 stays at 80,
// one deleted with velocity 0 comes back at 100. mNoteVelocity keeps the velocity used.
void SeqPolyClass::Note_xCreate(int layer, int track, int step, int note) {
  set_Value_Note_New(layer, track, step, note);
  Send(Offset_NOTE(layer, track) + step);
  mNoteVelocity = get_Value_Vel(layer, track, step);
  if (mNoteVelocity <= 0) mNoteVelocity = kDefaultVelocity;
  set_Value_Vel_New(layer, track, step, mNoteVelocity);
  Send(Offset_VEL(layer, track) + step);
}

QString SeqPolyClass::test_seq_VEL(int layer, int track, int step) const {
  assert(ValidStep(track, step));
  return QString::number(Byte(Offset_VEL(layer, track) + step));
}

QString SeqPolyClass::test_seq_NOTE(int layer, int track, int step) const {
  assert(ValidStep(track, step));
  return QString::number(Byte(Offset_NOTE(layer, track) + step));
}

// --- the step range ---

void SeqPolyClass::MarkRange() const {
  if (auto* window = carvelle::ProgramViews::SequencerWindow()) window->MarkStepRange();
}

// The length limit comes after the clamp, so a pattern of length -1 yields -1, which the edit
// functions treat as an empty range. With length 15, step 20 becomes 15.
int SeqPolyClass::RangeStep(int layer, int step) const {
  return std::min(std::clamp(step, 0, kSteps - 1), SequencerLen(layer, 0));
}

void SeqPolyClass::Fun_set_Range_R(int layer, int step) {
  SeqFunEnd = RangeStep(layer, step);
  if (SeqFunEnd < SeqFunStart) SeqFunStart = SeqFunEnd;
  MarkRange();
}

void SeqPolyClass::Fun_set_Range_L(int layer, int step) {
  SeqFunStart = RangeStep(layer, step);
  if (SeqFunEnd < SeqFunStart) SeqFunEnd = SeqFunStart;
  MarkRange();
}

// --- the edit functions ---

namespace {

// The range the functions may touch: nothing when it is empty or lies
// outside the 64 steps.
struct Range {
  int first;
  int last;
  bool empty() const { return last < 0 || first < 0 || first > last || first >= kSteps; }
};

// Only the end is cut, so 60..70 becomes 60..63; a start past 63 is left for empty() to catch.
Range StepRange(int start, int end) { return Range{start, end > kSteps - 1 ? kSteps - 1 : end}; }

}  // namespace

// A note pushed out of 0..120 is moved back an octave: 120 + 1 gives 121 and then 109, 5 - 12
// gives -7 and then 5. Tied steps are skipped and keep their own number.
void SeqPolyClass::PS_ApplyTranspose(int layer, int track, int amount) {
  const Range range = StepRange(SeqFunStart, SeqFunEnd);
  if (range.empty()) return;
  for (int step = range.first; step <= range.last; ++step) {
    if (!is_Note(layer, track, step) || is_Tie(layer, track, step)) continue;
    int note = get_Value_Note(layer, track, step) + amount;
    if (note > kHighestPatternNote) note -= 12;
    if (note < 0) note += 12;
    // Amounts beyond an octave (no caller passes one) stay within 7 bits.
    note = std::clamp(note, 0, kValueMask);
    set_Value_Note(layer, track, step, note);
  }
}

// Lays the entries over the range as offsets from the note on its first step, starting the list
// again when it runs out. With base 60, entries 0 4 7 and the third of four steps a tied note, the
// steps get 60, 64, no change and 67.
void SeqPolyClass::ApplyPattern(int layer, int track, const std::vector<int>& intervals) {
  const Range range = StepRange(SeqFunStart, SeqFunEnd);
  if (range.empty()) return;
  const int base = get_Value_Note(layer, track, range.first);
  size_t k = 0;
  for (int step = range.first; step <= range.last; ++step) {
    const int entry = intervals.empty() ? 0 : intervals[k % intervals.size()];
    int note = base + entry;
    // Too high a note falls back to the base, not an octave down: base 118 with entry 4 gives 122
    // and so 118.
    if (note > kHighestPatternNote) note = base;
    if (note < 0) note = 0;
    if (is_Note(layer, track, step)) {
      if (is_Tie(layer, track, step)) continue;  // a tied step takes no entry
      set_Value_Note(layer, track, step, note);
      int velocity = get_Value_Vel(layer, track, step);
      if (velocity == 0) velocity = kDefaultVelocity;
      set_Value_Vel(layer, track, step, velocity);
    } else {
      // A step that was no note becomes one, for which it needs a velocity above 0 and the length
      // flag. set_Value_Vel keeps the flag set just before it.
      set_Value_Note(layer, track, step, note);
      int velocity = get_Value_Vel(layer, track, step);
      if (velocity == 0) velocity = kDefaultVelocity;
      set_Value_HiVel(layer, track, step, true, false);
      set_Value_Vel(layer, track, step, velocity);
    }
    ++k;
  }
}

void SeqPolyClass::PS_ApplyRiffSeqence(int layer, int track, const std::vector<int>& intervals) {
  ApplyPattern(layer, track, intervals);
}

void SeqPolyClass::PS_ApplySteps(int layer, int track, const std::vector<int>& offsets) {
  ApplyPattern(layer, track, offsets);
}

namespace {

// A track's 64 note bytes and 64 velocity bytes, whole.
struct TrackBytes {
  std::array<uint8_t, kSteps> notes{};
  std::array<uint8_t, kSteps> velocities{};
};

TrackBytes ReadTrack(int layer, int track) {
  TrackBytes bytes;
  const auto& data = Declaration_Module::State().EVL_EDIT.DATA;
  for (int step = 0; step < kSteps; ++step) {
    bytes.notes[step] = data[static_cast<size_t>(NoteOffset(layer, track) + step)];
    bytes.velocities[step] = data[static_cast<size_t>(VelocityOffset(layer, track) + step)];
  }
  return bytes;
}

// Copies both bytes whole, so the tie bit and length flag travel with the step. `from` is a copy
// taken before the move, so a step already overwritten can still be read.
void Put(int layer, int track, int step, const TrackBytes& from, int source) {
  auto& data = Declaration_Module::State().EVL_EDIT.DATA;
  data[static_cast<size_t>(NoteOffset(layer, track) + step)] = from.notes[source];
  data[static_cast<size_t>(VelocityOffset(layer, track) + step)] = from.velocities[source];
}

// Step 0 continues no note.
void UntieStepZero(int layer, int track) {
  auto& data = Declaration_Module::State().EVL_EDIT.DATA;
  data[static_cast<size_t>(NoteOffset(layer, track))] &= kValueMask;
}

// Moves the steps range.first..last_moved one step right, as the track was
// before, and puts the range's last step at its first; step 0 then
// continues no note. REQUIRES: last_moved < kSteps - 1.
void MoveRight(int layer, int track, const Range& range, int last_moved) {
  const TrackBytes bytes = ReadTrack(layer, track);
  for (int step = range.first; step <= last_moved; ++step) Put(layer, track, step + 1, bytes, step);
  Put(layer, track, range.first, bytes, range.last);
  if (range.first == 0) UntieStepZero(layer, track);
}

}  // namespace

// With range 4..7, steps 4, 5 and 6 take the old 5, 6 and 7, and step 7 takes the old 4.
void SeqPolyClass::PS_ApplyCycle_Left(int layer, int track) {
  const Range range = StepRange(SeqFunStart, SeqFunEnd);
  if (range.empty()) return;
  const TrackBytes bytes = ReadTrack(layer, track);
  for (int step = range.first; step < range.last; ++step) Put(layer, track, step, bytes, step + 1);
  Put(layer, track, range.last, bytes, range.first);
  if (range.first == 0) UntieStepZero(layer, track);
}

void SeqPolyClass::PS_ApplyCycle_Right(int layer, int track) {
  const Range range = StepRange(SeqFunStart, SeqFunEnd);
  if (range.empty() || range.first == kSteps - 1) return;
  // Stops one short of the range's last step, whose bytes MoveRight puts at the first: steps 4..7
  // then hold the old 7, 4, 5 and 6.
  MoveRight(layer, track, range, range.last - 1);
}

void SeqPolyClass::PS_ApplyShift_Right(int layer, int track) {
  const Range range = StepRange(SeqFunStart, SeqFunEnd);
  if (range.empty() || range.first == kSteps - 1) return;
  // The last step moves too, so 4..7 lands on 5..8 and overwrites step 8, while step 4 takes the
  // old 7. At step 63 there is no next step, and the move equals a cycle.
  MoveRight(layer, track, range, range.last == kSteps - 1 ? kSteps - 2 : range.last);
}

void SeqPolyClass::PS_ApplyResetTrack(int layer, int track) {
  if (PolySeqClass* drawing = SeqX_Module::State().SEQ_EDIT.get()) drawing->fun_ResetTrack(layer, track, SeqFunStart, SeqFunEnd);
}

QByteArray SeqPolyClass::PS_CopyFromTrack(int layer, int track) const {
  assert(track >= 0 && track < kTracks);
  const TrackBytes bytes = ReadTrack(layer, track);
  QByteArray image;
  image.append(reinterpret_cast<const char*>(bytes.notes.data()), kSteps);
  image.append(reinterpret_cast<const char*>(bytes.velocities.data()), kSteps);
  return image;
}

// Expects the 64 note bytes and then the 64 velocity bytes, as PS_CopyFromTrack writes them; an
// image of another size changes nothing. Ties and length flags are pasted as copied.
void SeqPolyClass::PS_PasteToTrack(int layer, int track, const QByteArray& image) {
  assert(track >= 0 && track < kTracks);
  if (image.size() != kTrackStride) return;
  for (int step = 0; step < kSteps; ++step) {
    Store(Offset_NOTE(layer, track) + step, static_cast<uint8_t>(image[step]));
    Store(Offset_VEL(layer, track) + step, static_cast<uint8_t>(image[kSteps + step]));
  }
}

namespace Declaration_Module {

SequencerModel& Sequencer() { return carvelle::SessionState::Of<SequencerModel>(); }

// Destroys an earlier SeqPolyClass held here, so pointers to it must not be kept across this call.
void Make_EVL_SEQ() { Sequencer().EVL_SEQ = std::make_unique<SeqPolyClass>(); }

void Reset_EVL_SEQ() { Sequencer().EVL_SEQ.reset(); }

}  // namespace Declaration_Module
