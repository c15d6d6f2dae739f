#pragma once

#include "midi/SequencerClockSource.h"

namespace EditorMemory {
struct SequencerModel;
}

// What the MIDI-clock followers read each clock: the edit buffer's clock
// divides, tempos, A/B mode and edited layer, and the sequence lengths the
// drawing model of `sequencer` last kept (0 while it does not exist).
class EditBufferSequencerClock : public carvelle::SequencerClockSource {
 public:
  explicit EditBufferSequencerClock(const EditorMemory::SequencerModel& sequencer)
      : sequencer_(sequencer) {}

  int ClockDivider(int layer) const override;
  int SequenceLength(int layer) const override;
  int EditedLayer() const override;
  bool IsBpmAndClkDivTheSame() const override;
  int GetABmode() const override;

 private:
  const EditorMemory::SequencerModel& sequencer_;
};
