/*
 * Decodes sequencer steps from the session's edit buffer, sounds a preview note and resets tracks.
 * getData_U8 looks up EVL_EDIT through Declaration_Module::State() on each call, so the object
 * holds no reference to the bytes and sees a change at once. SequencerLen stores its result in
 * SeqLen_A or SeqLen_B as it goes; is_Note and fun_ResetTrack call it for track 0, whose flags set
 * the length of the layer. SeqX_Module keeps the object in the session state, where Constructor
 * creates it.
 */
#include "model/PolySeqClass.h"

#include <algorithm>
#include <cassert>

#include "format/SessionState.h"
#include "model/Declaration_Module.h"
#include "model/MidiOutput.h"

namespace {

constexpr int kFlag = SeqStepLayout::kLengthFlag;
constexpr int kNoteOn = 0x90;
constexpr int kNoteOff = 0x80;
constexpr int kResetNote = 60;

}  // namespace

PolySeqClass::PolySeqClass() {
  Seq_S[0] = std::make_unique<SeqSurf_Class>(*this, 0);
  Seq_S[1] = std::make_unique<SeqSurf_Class>(*this, 1);
  N_Height = 22;
  Scale_Vertical(2);
}

int PolySeqClass::getData_U8(int offset) const { return Declaration_Module::State().EVL_EDIT.DATA.at(offset); }

int PolySeqClass::Offset_NOTE(int layer, int track) { return SeqStepLayout::NoteOffset(layer, track); }

int PolySeqClass::Offset_VEL(int layer, int track) { return SeqStepLayout::VelocityOffset(layer, track); }

int PolySeqClass::get_Value_Note(int layer, int track, int step) const {
  return getData_U8(Offset_NOTE(layer, track) + step) % kFlag;
}

int PolySeqClass::get_Value_Vel(int layer, int track, int step) const {
  return getData_U8(Offset_VEL(layer, track) + step) % kFlag;
}

int PolySeqClass::get_Value_Tie(int layer, int track, int step) const {
  return getData_U8(Offset_NOTE(layer, track) + step) >= kFlag ? 1 : 0;
}

bool PolySeqClass::is_Tie(int layer, int track, int step) const { return get_Value_Tie(layer, track, step) > 0; }

// Counts the tied steps that directly follow, not the step itself: a note on step 4 with ties on 5
// and 6 gives 2. The bound keeps the look-ahead from passing the last step.
int PolySeqClass::get_NoteLength(int layer, int track, int step) const {
  int count = 0;
  while (step + count <= kSteps - 2 && get_Value_Tie(layer, track, step + count + 1) == 1) ++count;
  return count;
}

// Finds the first velocity byte without the flag and returns the step before it, which is -1 when
// step 0 has none. The result overwrites the layer's stored length whichever track was asked for.
int PolySeqClass::SequencerLen(int layer, int track) {
  const int first = Offset_VEL(layer, track);
  int last = kSteps - 1;
  for (int step = 0; step < kSteps; ++step) {
    if (getData_U8(first + step) < kFlag) {
      last = step - 1;
      break;
    }
  }
  (layer == 0 ? SeqLen_A : SeqLen_B) = last;
  return last;
}

bool PolySeqClass::is_Note(int layer, int track, int step) {
  return step <= SequencerLen(layer, 0) && get_Value_Vel(layer, track, step) > 0;
}

// Row heights run from 22 at zoom 0 down to 4 at zoom 9; another zoom keeps the current height.
void PolySeqClass::Scale_Vertical(int zoom) {
  if (zoom >= 0 && zoom <= 9) N_Height = 22 - 2 * zoom;
}

// The range test also keeps the index within the 128 entries that Play_Note_OFF scans. A different
// note still sounding is ended first, so one preview note is held at a time.
void PolySeqClass::Play_Note_ON(int note, int velocity) {
  if (!PlayNotes_Enabled || note <= 1 || note > 127) return;
  if (NotesPlayed[static_cast<size_t>(note)]) return;
  Play_Note_OFF();
  NotesPlayed[static_cast<size_t>(note)] = true;
  carvelle::MidiOutput& midi = carvelle::Midi();
  midi.SendControlChange(kNoteOn + midi.SendChannel(), note, velocity);
}

void PolySeqClass::Play_Note_OFF() {
  carvelle::MidiOutput& midi = carvelle::Midi();
  for (int note = 0; note < 128; ++note) {
    if (!NotesPlayed[static_cast<size_t>(note)]) continue;
    midi.SendControlChange(kNoteOff + midi.SendChannel(), note, 0);
    NotesPlayed[static_cast<size_t>(note)] = false;
  }
}

void PolySeqClass::fun_ResetTrack(int layer, int track, int first, int last) {
  assert(track >= 0 && track < kTracks);
  auto& data = Declaration_Module::State().EVL_EDIT.DATA;
  const int notes = Offset_NOTE(layer, track);
  const int velocities = Offset_VEL(layer, track);
  auto reset = [&](int step, int velocity_byte) {
    if (step < 0 || step >= kSteps) return;
    data[static_cast<size_t>(notes + step)] = kResetNote;
    data[static_cast<size_t>(velocities + step)] = static_cast<uint8_t>(velocity_byte);
  };
  // Measured before the first write, because on track 0 the velocity bytes about to be rewritten
  // carry the length flags.
  const int length = SequencerLen(layer, 0);
  if (track == 0) {
    if (first > length) return;
    // Only the given steps: a range that ends inside the sequence leaves
    // the rest of track 0 alone.
    for (int step = first; step <= std::min(length, last); ++step) reset(step, kFlag);
    for (int step = length + 1; step <= last; ++step) reset(step, 0);
    return;
  }
  for (int step = first; step <= last; ++step) reset(step, 0);
}

void PolySeqClass::fun_ResetAllTracks(int layer) {
  for (int track = 0; track < kTracks; ++track) fun_ResetTrack(layer, track, 0, kSteps - 1);
}

namespace SeqX_Module {

SequencerDrawing& State() { return carvelle::SessionState::Of<SequencerDrawing>(); }

// Running it again replaces the object, so pointers to the former one no longer hold.
void Constructor() { State().SEQ_EDIT = std::make_unique<PolySeqClass>(); }

}  // namespace SeqX_Module
