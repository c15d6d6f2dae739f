/*
 * Hands the model its MIDI output first, then connects the setup timers' receivers to the
 * program's transport.
 */
#include "StartupSeams.h"

#include "midi/MidiConnection.h"
#include "services/MidiSetupTimers.h"
#include "services/ProgramMidiOutput.h"

namespace carvelle_test {

void InstallStartupSeams() {
  carvelle::SetMidiOutput(&carvelle::ProgramMidiOutput());
  MidiSetupTimers::ConnectReceivers(MidiConnection::ProgramTransport());
}

}  // namespace carvelle_test
