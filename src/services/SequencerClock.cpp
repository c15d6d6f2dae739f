#include "services/SequencerClock.h"

#include "model/EditorMemory.h"
#include "model/PianoRollModel.h"

int EditBufferSequencerClock::getClockDivider(int layer) const {
  return EditorMemory::State().EVL_EDIT.getClockDivider(layer);
}

int EditBufferSequencerClock::SeqLen(int layer) const {
  const PianoRollModel* model = PianoRollDrawing::State().SEQ_EDIT.get();
  return model != nullptr ? model->GetSequenceLen(layer) : 0;
}

int EditBufferSequencerClock::EditBOn() const {
  return EditorMemory::State().EVL_EDIT.EditBOn;
}

bool EditBufferSequencerClock::IsBpmAndClkDivTheSame() const {
  return EditorMemory::State().EVL_EDIT.IsBpmAndClkDivTheSame();
}

int EditBufferSequencerClock::GetABmode() const {
  return EditorMemory::State().EVL_EDIT.GetABmode();
}
