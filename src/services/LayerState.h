#pragma once

#include "io/IoState.h"
#include "midi/MidiState.h"

namespace carvelle {

// The newest Session's file and MIDI state (Session::io, Session::midi), for
// code that is not handed its Session yet. Before main() makes the Session
// and after it goes, the store's own serve.
IoState& CurrentIo();
MidiState& CurrentMidi();

}  // namespace carvelle
