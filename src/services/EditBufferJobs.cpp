#include "services/EditBufferJobs.h"

#include "format/SessionState.h"

namespace Add_MIDI_Module {

EditBufferJobMarks& Jobs() { return carvelle::SessionState::Of<EditBufferJobMarks>(); }

}  // namespace Add_MIDI_Module
