#pragma once

#include <array>
#include <memory>

#include "sequencer/SeqSurf_Class.h"

// The drawing model of the poly sequencer: read-only access to the step
// bytes of the edit buffer, the last known sequence length of each layer
// (which the MIDI-clock followers wrap on) and one drawing surface per
// layer. It changes no sequencer byte.
//
// Step layout in the program (layer B: + 2048), track t = 0..5, step 0..63:
//   note byte      439 + 128 t + step   bits 0..6 note, bit 7 tie
//   velocity byte  503 + 128 t + step   bits 0..6 velocity (0 = rest),
//                                       bit 7 length flag
// The flagged leading run of track 0's velocity bytes is the sequence.
//
// Identity object: not copyable.
class PolySeqClass {
 public:
  static constexpr int kSteps = 64;
  static constexpr int kTracks = 6;
  static constexpr int kNoteBase = 439;
  static constexpr int kVelocityBase = 503;
  static constexpr int kTrackStride = 128;
  static_assert(kVelocityBase == kNoteBase + kSteps);
  static_assert(kNoteBase + kTracks * kTrackStride == 1207);  // layer A's sequencer ends at 1206

  PolySeqClass();
  PolySeqClass(const PolySeqClass&) = delete;
  PolySeqClass& operator=(const PolySeqClass&) = delete;

  // The edit buffer's byte at `offset` (0..4095), 0..255.
  int getData_U8(int offset) const;

  // Offsets of step 0's note and velocity bytes; every layer above 0 is B.
  static int Offset_NOTE(int layer, int track);
  static int Offset_VEL(int layer, int track);

  // Readers. REQUIRES: layer 0 or 1, 0 <= track <= 5, 0 <= step <= 63.
  int get_Value_Note(int layer, int track, int step) const;  // note, tie bit dropped
  int get_Value_Vel(int layer, int track, int step) const;   // velocity, flag dropped
  int get_Value_Tie(int layer, int track, int step) const;   // 1 when tied
  bool is_Tie(int layer, int track, int step) const;
  // Steps after `step` whose tie bit is set, up to step 63.
  int get_NoteLength(int layer, int track, int step) const;
  // Last step of the leading run of flagged velocity bytes of the track:
  // 0..63, -1 when step 0 carries no flag. Also kept as the layer's length
  // (SeqLen_A for layer 0, SeqLen_B otherwise).
  int SequencerLen(int layer, int track);
  // Inside the sequence (through SequencerLen of track 0) with a velocity.
  bool is_Note(int layer, int track, int step);
  // The length last kept for the layer, without reading the edit buffer.
  int get_SequenceLen(int layer) const { return layer != 0 ? SeqLen_B : SeqLen_A; }

  // The layer's drawing surface (0 A, any other B).
  SeqSurf_Class& Surface(int layer) { return *Seq_S[layer != 0 ? 1 : 0]; }

  int SeqLen_A = 0;
  int SeqLen_B = 0;
  std::array<std::unique_ptr<SeqSurf_Class>, 2> Seq_S;
};

namespace SeqX_Module {

// The drawing model, made by start-up (Constructor) and kept until quit;
// null before.
extern std::unique_ptr<PolySeqClass> SEQ_EDIT;

// Makes SEQ_EDIT (again).
void Constructor();
// Forgets it (tests).
void Reset();

}  // namespace SeqX_Module
