/*
 * Decodes the sequencer's step bytes for the piano roll and plays the preview note. A byte's low
 * seven bits hold the note or velocity and its top bit the tie or the length flag, so the readers
 * split one GetDataU8 result by kFlag. IsNote and the track reset measure the sequence with
 * SequencerLen on track 0, which also refreshes the layer's stored length, so even asking IsNote
 * changes the model. The resets write the program's bytes directly and send nothing.
 */
#include "model/PianoRollModel.h"

#include <algorithm>
#include <cassert>

#include "model/MidiOutput.h"
#include "model/ProgramRecord.h"

namespace {

constexpr int kFlag = SeqStepLayout::kLengthFlag;
constexpr int kNoteOn = 0x90;
constexpr int kNoteOff = 0x80;
constexpr int kResetNote = 60;

}  // namespace

PianoRollModel::PianoRollModel(carvelle::MidiOutput& output, ProgramRecord& program)
    : output_(output), program_(program) {
  sequence_pictures[0] = std::make_unique<SequencePicture>(*this, 0);
  sequence_pictures[1] = std::make_unique<SequencePicture>(*this, 1);
  note_height = 22;
  // Leaves note_height at 22 - 2 * 2 = 18, replacing the 22 set above.
  ScaleVertical(2);
}

int PianoRollModel::GetDataU8(int offset) const { return program_.data_bytes.at(offset); }

int PianoRollModel::OffsetNote(int layer, int track) {
  return SeqStepLayout::NoteOffset(layer, track);
}

int PianoRollModel::OffsetVel(int layer, int track) {
  return SeqStepLayout::VelocityOffset(layer, track);
}

int PianoRollModel::GetValueNote(int layer, int track, int step) const {
  return GetDataU8(OffsetNote(layer, track) + step) % kFlag;
}

int PianoRollModel::GetValueVel(int layer, int track, int step) const {
  return GetDataU8(OffsetVel(layer, track) + step) % kFlag;
}

int PianoRollModel::GetValueTie(int layer, int track, int step) const {
  return GetDataU8(OffsetNote(layer, track) + step) >= kFlag ? 1 : 0;
}

bool PianoRollModel::IsTie(int layer, int track, int step) const {
  return GetValueTie(layer, track, step) > 0;
}

int PianoRollModel::GetNoteLength(int layer, int track, int step) const {
  // Ties on steps 5 and 6 but not on 7 give step 4 a length of 2. The loop reads no further than
  // step 63, so from there the result is 0.
  int count = 0;
  while (step + count <= kSteps - 2 && GetValueTie(layer, track, step + count + 1) == 1) ++count;
  return count;
}

// Flags on steps 0..15 and none on 16 give 15; a flag after the gap is not counted. When no byte
// is clear, the preset 63 stands.
int PianoRollModel::SequencerLen(int layer, int track) {
  const int first = OffsetVel(layer, track);
  int last = kSteps - 1;
  for (int step = 0; step < kSteps; ++step) {
    if (GetDataU8(first + step) < kFlag) {
      last = step - 1;
      break;
    }
  }
  (layer == 0 ? length_a : length_b) = last;
  return last;
}

bool PianoRollModel::IsNote(int layer, int track, int step) {
  return step <= SequencerLen(layer, 0) && GetValueVel(layer, track, step) > 0;
}

void PianoRollModel::ScaleVertical(int zoom) {
  if (zoom >= 0 && zoom <= 9) note_height = 22 - 2 * zoom;
}

void PianoRollModel::PlayNoteOn(int note, int velocity) {
  if (!play_notes || note <= 1 || note > 127) return;
  // Tested before the note-off below, so dragging within one row does not strike the note again.
  if (notes_playing[static_cast<size_t>(note)]) return;
  PlayNoteOff();
  notes_playing[static_cast<size_t>(note)] = true;
  output_.SendControlChange(kNoteOn + output_.SendChannel(), note, velocity);
}

void PianoRollModel::PlayNoteOff() {
  for (int note = 0; note < 128; ++note) {
    if (!notes_playing[static_cast<size_t>(note)]) continue;
    output_.SendControlChange(kNoteOff + output_.SendChannel(), note, 0);
    notes_playing[static_cast<size_t>(note)] = false;
  }
}

// On track 0 with a last step of 15, resetting 10..20 writes flagged rests to 10..15 and unflagged
// ones to 16..20. A range that starts past the last step leaves track 0 unchanged.
void PianoRollModel::FunResetTrack(int layer, int track, int first, int last) {
  assert(track >= 0 && track < kTracks);
  auto& data = program_.data_bytes;
  const int notes = OffsetNote(layer, track);
  const int velocities = OffsetVel(layer, track);
  auto reset = [&](int step, int velocity_byte) {
    if (step < 0 || step >= kSteps) return;
    data[static_cast<size_t>(notes + step)] = kResetNote;
    data[static_cast<size_t>(velocities + step)] = static_cast<uint8_t>(velocity_byte);
  };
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

void PianoRollModel::FunResetAllTracks(int layer) {
  for (int track = 0; track < kTracks; ++track) FunResetTrack(layer, track, 0, kSteps - 1);
}
