#include "services/SequencerClock.h"

#include "model/EditorMemory.h"
#include "model/PolySequencer.h"

int EditBufferSequencerClock::ClockDivider(int layer) const {
  return EditorMemory::State().edit_buffer.ClockDivider(layer);
}

int EditBufferSequencerClock::SequenceLength(int layer) const {
  const PianoRollModel* model = sequencer_.piano_roll.get();
  return model != nullptr ? model->GetSequenceLen(layer) : 0;
}

int EditBufferSequencerClock::EditedLayer() const {
  return EditorMemory::State().edit_buffer.edited_layer;
}

bool EditBufferSequencerClock::IsBpmAndClkDivTheSame() const {
  return EditorMemory::State().edit_buffer.IsBpmAndClkDivTheSame();
}

int EditBufferSequencerClock::GetABmode() const {
  return EditorMemory::State().edit_buffer.GetABmode();
}
