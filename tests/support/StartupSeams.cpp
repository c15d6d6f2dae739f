#include "StartupSeams.h"

#include "midi/MIDI_Module.h"
#include "services/MIDI_IO.h"
#include "services/ProgramMidiOutput.h"

namespace carvelle_test {

void InstallStartupSeams() {
  carvelle::SetMidiOutput(&carvelle::ProgramMidiOutput());
  MIDI_IO::ConnectReceivers(MIDI_Module::ProgramTransport());
}

}  // namespace carvelle_test
