#include "model/MidiOutput.h"

namespace carvelle {

namespace {
MidiOutput g_silent;
MidiOutput* g_output = nullptr;
}  // namespace

void SetMidiOutput(MidiOutput* output) { g_output = output; }

MidiOutput& Midi() { return g_output != nullptr ? *g_output : g_silent; }

}  // namespace carvelle
