#pragma once

#include <QString>

#include "format/Status.h"

namespace carvelle {
class MidiService;
struct MidiState;
}  // namespace carvelle
namespace SettingsStore {
class Files;
}

// MIDI start-up: reads the saved port names, lists the ports, opens the
// ports that were in use at the end of the last run and starts the
// instrument search one second later. Each function works on the MIDI state
// it is handed.
namespace MidiPorts {

// Starts MIDI once per run over `service` (which must outlive the
// transport; null runs offline), with the ports of the port file that
// `settings` reads. When the service does not work, fails
// with the message to show the user once, "Couldn't create a MIDI
// Client...": the program then works offline and every MIDI call does
// nothing.
carvelle::Status MidiInitialize(carvelle::MidiState& midi, SettingsStore::Files& settings,
                                carvelle::MidiService* service);

// Lists the ports, finds the saved names (whole, letter case ignored, the
// port listed last wins) and activates output, input and keyboard in that
// order. Indices read from the port file are not used.
void MidiDeviceNames(carvelle::MidiState& midi);
// Activate the port in out_port / _IN_NUMBER / _KBD_NUMBER: a
// negative number does nothing; otherwise the port is closed first and,
// when the number names a port of the last listing and it opens, its name
// becomes out_port_name / _IN_STRING / _KBD_STRING. A number beyond the
// listing opens nothing and keeps the name as it was.
void MidiOutActivate(carvelle::MidiState& midi);
void MidiInActivate(carvelle::MidiState& midi);
void MidiKbdActivate(carvelle::MidiState& midi);
// Closes the keyboard input.
void MidiKbdDeactivate(carvelle::MidiState& midi);
// Lists the output ports, then the input ports, into output_port_names /
// _IN_NAME and their counts. A listing of 0 ports leaves the old names in
// place; at most MidiConnection::kMaxPorts ports are named.
void ListPorts(carvelle::MidiState& midi);
// Re-points the instrument's ports: a number of 0 or more becomes
// in_port / out_port and that port is opened; a negative one
// leaves its port alone. Then probes the instrument, in every case.
void ReactivateMidi(carvelle::MidiState& midi, int in_number, int out_number);

// Reads the MIDI port file (SettingsStore::Files::ReadWriteMIDI) into
// `midi`; a file that cannot be read changes nothing and is reported as a
// warning.
void ReadPortFile(carvelle::MidiState& midi, SettingsStore::Files& settings);
// Writes the port file from `midi`; fails with the reason when it could not.
[[nodiscard]] carvelle::Status WritePortFile(carvelle::MidiState& midi,
                                             SettingsStore::Files& settings);

// Closes MIDI at quit: writes the port file first, then closes the output
// and both inputs, whether the write went well or not. Fails with the
// write's reason.
[[nodiscard]] carvelle::Status CloseMidi(carvelle::MidiState& midi, SettingsStore::Files& settings);

// The ports open now, as indices of the service's listing (-1: closed).
struct OpenPorts {
  int output = -1;
  int instrument = -1;
  int keyboard = -1;
};
OpenPorts PortsOpen(const carvelle::MidiState& midi);
// Opens again the ports `open` names (after a quit that did not go through
// had closed them); closed ones stay closed.
void Reopen(carvelle::MidiState& midi, const OpenPorts& open);

}  // namespace MidiPorts
