/*
 * Computes byte offsets into the edit buffer and splits a step byte into its low seven bits and
 * its top-bit flag. Step values are read afresh on each call; only the sequence length is kept,
 * which SequencerLen stores per layer and is_Note refreshes through it.
 */
#include "sequencer/PolySeqClass.h"

#include "model/Declaration_Module.h"
#include "model/ModuleState.h"

namespace {

constexpr int kLayerOffset = 2048;
constexpr int kFlag = 0x80;

}  // namespace

PolySeqClass::PolySeqClass() {
  Seq_S[0] = std::make_unique<SeqSurf_Class>(*this, 0);
  Seq_S[1] = std::make_unique<SeqSurf_Class>(*this, 1);
}

int PolySeqClass::getData_U8(int offset) const { return Declaration_Module::EVL_EDIT.DATA.at(offset); }

// For layer B, track 2 this is 128 * 2 + 439 + 2048 = 2743, so step 5 lies at 2748.
int PolySeqClass::Offset_NOTE(int layer, int track) {
  return kTrackStride * track + kNoteBase + (layer > 0 ? kLayerOffset : 0);
}

int PolySeqClass::Offset_VEL(int layer, int track) {
  return kTrackStride * track + kVelocityBase + (layer > 0 ? kLayerOffset : 0);
}

// A byte of 188 holds note 60 with the tie set: 188 % 128 = 60.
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

// The step's own tie bit is not looked at: ties on steps 5 to 7 but not 8 give 3 for step 4. Step
// 63 gives 0, as nothing follows it.
int PolySeqClass::get_NoteLength(int layer, int track, int step) const {
  int count = 0;
  while (step + count <= kSteps - 2 && get_Value_Tie(layer, track, step + count + 1) == 1) ++count;
  return count;
}

// Flags on steps 0 to 15 and none on 16 give 15. The length kept is that of the track passed last,
// so callers that want the sequence pass track 0.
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

namespace SeqX_Module {

std::unique_ptr<PolySeqClass> SEQ_EDIT;

void Constructor() { SEQ_EDIT = std::make_unique<PolySeqClass>(); }

void Reset() { SEQ_EDIT.reset(); }

namespace {
const carvelle::ModuleState kState(&Reset);
}  // namespace

}  // namespace SeqX_Module
