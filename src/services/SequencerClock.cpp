/*
 * Answers each query from the edit buffer's program or the piano roll at the moment of the call
 * and caches nothing.
 */
#include "services/SequencerClock.h"

#include "model/PolySequencer.h"
#include "model/ProgramRecord.h"

int EditBufferSequencerClock::ClockDivider(int layer) const { return edit_.ClockDivider(layer); }

int EditBufferSequencerClock::SequenceLength(int layer) const {
  // Fetched on each call, since the model may appear after this clock was made.
  const PianoRollModel* model = sequencer_.piano_roll.get();
  return model != nullptr ? model->GetSequenceLen(layer) : 0;
}

int EditBufferSequencerClock::EditedLayer() const { return edit_.edited_layer; }

bool EditBufferSequencerClock::IsBpmAndClkDivTheSame() const {
  return edit_.IsBpmAndClkDivTheSame();
}

int EditBufferSequencerClock::GetABmode() const { return edit_.GetABmode(); }
