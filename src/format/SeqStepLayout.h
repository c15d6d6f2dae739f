#pragma once

// Where the poly sequencer lives in the 4096-byte program record.
//
// WARNING: this is a stored and wire format. Programs in files, banks, dumps
// and the instrument's own NRPN numbers all use these offsets; changing any
// value here breaks every stored program and the instrument protocol.
//
// Each layer holds 6 tracks of 64 steps. A step is two bytes:
//   note byte      kNoteBase + kTrackStride * track + step (+ kLayerOffset for B)
//                  bits 0..6 note number, bit 7 (kTieBit) set: the step continues
//                  the note of the step before it
//   velocity byte  kVelocityBase + kTrackStride * track + step (+ kLayerOffset for B)
//                  bits 0..6 velocity (0 = rest), bit 7 (kLengthFlag) set: the step
//                  lies inside the sequence (the leading flagged run of track 0)
// A byte's offset is also its parameter number and its NRPN number.
namespace SeqStepLayout {

inline constexpr int kTracks = 6;
inline constexpr int kSteps = 64;
inline constexpr int kNoteBase = 439;
inline constexpr int kVelocityBase = 503;
inline constexpr int kTrackStride = 128;
inline constexpr int kLayerOffset = 2048;
inline constexpr int kTieBit = 0x80;
inline constexpr int kLengthFlag = 0x80;
inline constexpr int kValueMask = 0x7F;
// The bytes a layer's sequencer occupies.
inline constexpr int kLayerBytes = kTracks * kTrackStride;
inline constexpr int kFirstByteA = kNoteBase;
inline constexpr int kLastByteA = kNoteBase + kLayerBytes - 1;
inline constexpr int kFirstByteB = kFirstByteA + kLayerOffset;
inline constexpr int kLastByteB = kLastByteA + kLayerOffset;

// Every layer above 0 is layer B.
constexpr int LayerBase(int layer) { return layer > 0 ? kLayerOffset : 0; }
// The offsets of step 0's note and velocity bytes of a track.
constexpr int NoteOffset(int layer, int track) { return kTrackStride * track + kNoteBase + LayerBase(layer); }
constexpr int VelocityOffset(int layer, int track) { return kTrackStride * track + kVelocityBase + LayerBase(layer); }

static_assert(kVelocityBase == kNoteBase + kSteps, "a track's velocities follow its 64 notes");
static_assert(kTrackStride == 2 * kSteps);
static_assert(kFirstByteA == 439 && kLastByteA == 1206);
static_assert(kFirstByteB == 2487 && kLastByteB == 3254);
// The table of the six tracks: notes and velocities of layer A, then of B.
static_assert(NoteOffset(0, 0) == 439 && NoteOffset(0, 0) + 63 == 502);
static_assert(VelocityOffset(0, 0) == 503 && VelocityOffset(0, 0) + 63 == 566);
static_assert(NoteOffset(0, 1) == 567 && VelocityOffset(0, 1) + 63 == 694);
static_assert(NoteOffset(0, 2) == 695 && VelocityOffset(0, 2) + 63 == 822);
static_assert(NoteOffset(0, 3) == 823 && VelocityOffset(0, 3) + 63 == 950);
static_assert(NoteOffset(0, 4) == 951 && VelocityOffset(0, 4) + 63 == 1078);
static_assert(NoteOffset(0, 5) == 1079 && VelocityOffset(0, 5) == 1143 && VelocityOffset(0, 5) + 63 == 1206);
static_assert(NoteOffset(1, 0) == 2487 && VelocityOffset(1, 0) == 2551 && VelocityOffset(1, 0) + 63 == 2614);
static_assert(NoteOffset(1, 1) == 2615 && VelocityOffset(1, 1) + 63 == 2742);
static_assert(NoteOffset(1, 2) == 2743 && VelocityOffset(1, 2) + 63 == 2870);
static_assert(NoteOffset(1, 3) == 2871 && VelocityOffset(1, 3) + 63 == 2998);
static_assert(NoteOffset(1, 4) == 2999 && VelocityOffset(1, 4) + 63 == 3126);
static_assert(NoteOffset(1, 5) == 3127 && VelocityOffset(1, 5) == 3191 && VelocityOffset(1, 5) + 63 == 3254);
// Any layer above 0 addresses layer B.
static_assert(NoteOffset(7, 0) == NoteOffset(1, 0));

}  // namespace SeqStepLayout
