#pragma once

#include <array>
#include <memory>

#include "format/SeqStepLayout.h"
#include "model/SequencePicture.h"

class ProgramRecord;
namespace carvelle {
class MidiOutput;
}

// The drawing model of the poly sequencer: read-only access to the step
// bytes of the edit buffer's program it was made over (laid out as SeqStepLayout says), the piano
// roll's geometry, the last known sequence length of each layer (which the
// MIDI-clock followers wrap on), one drawing surface per layer and the note
// preview, which it sends through the output it was made with. It changes
// sequencer bytes only through the two resets.
//
// Identity object: not copyable.
class PianoRollModel {
 public:
  static constexpr int kSteps = SeqStepLayout::kSteps;
  static constexpr int kTracks = SeqStepLayout::kTracks;

  // `output` (the note preview's way out) and `program` (the edit buffer's
  // program) must outlive the model.
  PianoRollModel(carvelle::MidiOutput& output, ProgramRecord& program);
  PianoRollModel(const PianoRollModel&) = delete;
  PianoRollModel& operator=(const PianoRollModel&) = delete;

  // The edit buffer's byte at `offset` (0..4095), 0..255.
  int GetDataU8(int offset) const;

  // Offsets of step 0's note and velocity bytes; every layer above 0 is B.
  static int OffsetNote(int layer, int track);
  static int OffsetVel(int layer, int track);

  // Readers. REQUIRES: layer 0 or 1, 0 <= track <= 5, 0 <= step <= 63.
  int GetValueNote(int layer, int track, int step) const;  // note, tie bit dropped
  int GetValueVel(int layer, int track, int step) const;   // velocity, flag dropped
  int GetValueTie(int layer, int track, int step) const;   // 1 when tied
  bool IsTie(int layer, int track, int step) const;
  // Steps after `step` whose tie bit is set, up to step 63.
  int GetNoteLength(int layer, int track, int step) const;
  // Last step of the leading run of flagged velocity bytes of the track:
  // 0..63, -1 when step 0 carries no flag. Also kept as the layer's length
  // (length_a for layer 0, length_b otherwise).
  int SequencerLen(int layer, int track);
  // Inside the sequence (through SequencerLen of track 0) with a velocity.
  bool IsNote(int layer, int track, int step);
  // The length last kept for the layer, without reading the edit buffer.
  int GetSequenceLen(int layer) const { return layer != 0 ? length_b : length_a; }

  // The layer's drawing surface (0 A, any other B).
  SequencePicture& Surface(int layer) { return *sequence_pictures[layer != 0 ? 1 : 0]; }

  // Vertical zoom 0..9: note_height = 22 - 2 zoom; other values change nothing.
  void ScaleVertical(int zoom);
  // The highest first visible step and note row of the piano roll.
  int MaxHor() const { return kSteps - canvas_width / note_width; }
  int MaxVer() const { return 128 - canvas_height / note_height; }

  // Sounds one preview note while a note is dragged: nothing when the
  // preview is off, for notes 0 and 1, or when that note already sounds;
  // otherwise the sounding one is silenced first. Notes go out on the
  // editor's channel, read at each message.
  void PlayNoteOn(int note, int velocity);
  // Sends a note-off for every preview note still sounding, in note order.
  // Pending note-offs always go out, also after the preview was switched
  // off, so no note is left hanging.
  void PlayNoteOff();

  // Resets steps first..last of a track: on track 0 those inside the
  // sequence become rests that keep the length flag (note 60, velocity
  // byte 128) and the later ones note 60, velocity byte 0; tracks 1..5 get
  // note 60, velocity byte 0. The length never changes. Edit buffer only.
  // REQUIRES: 0 <= track <= 5; steps outside 0..63 are left out.
  void FunResetTrack(int layer, int track, int first, int last);
  // FunResetTrack over steps 0..63 of the six tracks.
  void FunResetAllTracks(int layer);

  std::array<bool, 128> notes_playing{};
  int canvas_width = 946;
  int canvas_left = 70;
  int canvas_top = 0;
  int sequencer_width = 1024;
  int sequencer_height = 748;
  int track_a = 0;
  int track_b = 0;
  int note_height = 18;
  int note_width = 30;
  int canvas_height = 484;
  bool play_notes = false;
  bool dont_update = false;
  int length_a = 0;
  int length_b = 0;
  std::array<std::unique_ptr<SequencePicture>, 2> sequence_pictures;

 private:
  carvelle::MidiOutput& output_;
  ProgramRecord& program_;
};
