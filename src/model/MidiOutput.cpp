/*
 * Hands out the installed MIDI output, or a silent one while none is set, so callers need no null
 * test.
 */
#include "model/MidiOutput.h"

#include "format/SessionState.h"

namespace carvelle {

namespace {
struct State {
  MidiOutput g_silent;
  MidiOutput* g_output = nullptr;
};

State& S() { return carvelle::SessionState::Of<State>(); }
}  // namespace

void SetMidiOutput(MidiOutput* output) { S().g_output = output; }

MidiOutput& Midi() {
  State& state = S();
  return state.g_output != nullptr ? *state.g_output : state.g_silent;
}

}  // namespace carvelle
