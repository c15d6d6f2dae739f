#include "services/LayerState.h"

#include "format/SessionState.h"

namespace carvelle {

IoState& CurrentIo() { return SessionState::Of<IoState>(); }
MidiState& CurrentMidi() { return SessionState::Of<MidiState>(); }

}  // namespace carvelle
