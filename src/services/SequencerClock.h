#pragma once

#include "midi/SequencerClockSource.h"

// What the MIDI-clock followers read each clock: the edit buffer's clock
// divides, tempos, A/B mode and edited layer, and the sequence lengths the
// sequencer drawing model last kept (PianoRollDrawing::piano_roll; 0 while it does
// not exist).
class EditBufferSequencerClock : public carvelle::SequencerClockSource {
 public:
  int ClockDivider(int layer) const override;
  int SequenceLength(int layer) const override;
  int EditedLayer() const override;
  bool IsBpmAndClkDivTheSame() const override;
  int GetABmode() const override;
};
