#pragma once

#include "midi/SequencerClockSource.h"

class ProgramRecord;
namespace EditorMemory {
struct SequencerModel;
}

// What the MIDI-clock followers read each clock: the clock divides, tempos,
// A/B mode and edited layer of `edit`, the edit buffer's program, and the sequence lengths the
// drawing model of `sequencer` last kept (0 while it does not exist).
class EditBufferSequencerClock : public carvelle::SequencerClockSource {
 public:
  EditBufferSequencerClock(const EditorMemory::SequencerModel& sequencer, const ProgramRecord& edit)
      : sequencer_(sequencer), edit_(edit) {}

  int ClockDivider(int layer) const override;
  int SequenceLength(int layer) const override;
  int EditedLayer() const override;
  bool IsBpmAndClkDivTheSame() const override;
  int GetABmode() const override;

 private:
  const EditorMemory::SequencerModel& sequencer_;
  const ProgramRecord& edit_;
};
