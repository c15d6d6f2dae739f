#include "services/SequencerClock.h"

#include "model/Declaration_Module.h"
#include "model/PolySeqClass.h"

int EditBufferSequencerClock::getClockDivider(int layer) const {
  return Declaration_Module::State().EVL_EDIT.getClockDivider(layer);
}

int EditBufferSequencerClock::SeqLen(int layer) const {
  const PolySeqClass* model = SeqX_Module::State().SEQ_EDIT.get();
  return model != nullptr ? model->get_SequenceLen(layer) : 0;
}

int EditBufferSequencerClock::EditB_ON() const { return Declaration_Module::State().EVL_EDIT.EditB_ON; }

bool EditBufferSequencerClock::is_BPM_and_ClkDiv_the_same() const {
  return Declaration_Module::State().EVL_EDIT.is_BPM_and_ClkDiv_the_same();
}

int EditBufferSequencerClock::get_ABmode() const { return Declaration_Module::State().EVL_EDIT.get_ABmode(); }
