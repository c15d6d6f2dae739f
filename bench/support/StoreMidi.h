#pragma once

// Most benchmarks run without a Session: the MIDI state they hand to what
// they measure is the state store's own, made on first use.
#include "format/SessionState.h"
#include "midi/MidiState.h"

namespace carvelle_bench {

inline carvelle::MidiState& StoreMidi() {
  return carvelle::SessionState::Of<carvelle::MidiState>();
}

}  // namespace carvelle_bench
