#pragma once

namespace carvelle {

// What the MIDI-clock step followers read of the edit buffer and its
// sequencer, each time a clock arrives.
class SequencerClockSource {
 public:
  virtual ~SequencerClockSource() = default;
  // MIDI clocks per sequencer step of `layer` (0 A, 1 B): 48, 24, 12, 8, 6,
  // 4 or 3.
  virtual int ClockDivider(int layer) const = 0;
  // Index of the last step of `layer`'s sequence, from 0.
  virtual int SequenceLength(int layer) const = 0;
  // The layer being edited, 0 or 1.
  virtual int EditedLayer() const = 0;
  // Both layers have the same tempo and clock divide.
  virtual bool IsBpmAndClkDivTheSame() const = 0;
  // A/B mode: 0 normal, 1 split, 2 stack.
  virtual int GetABmode() const = 0;
};

}  // namespace carvelle
