#pragma once

#include "model/MidiOutput.h"

namespace carvelle {

// The program's transport as the model's outgoing side: NRPNs, SysEx and
// short messages go out through the MidiConnection senders, dump requests
// through InstrumentSysex, the sequencer cursor through the clock
// followers, the channel is KeyboardSettings::Keyboard().MIDI_CH, and the
// instrument counts as on-line as MidiSetupTimers::InstrumentAnswers says. The
// session's, made on first use; start-up installs it with SetMidiOutput.
MidiOutput& ProgramMidiOutput();

}  // namespace carvelle
