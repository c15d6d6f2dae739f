#pragma once

#include <QString>

#include <functional>

#include "format/Status.h"
#include "io/SettingsFiles.h"

namespace carvelle {
class MidiService;
}

// MIDI start-up: reads the saved port names, lists the ports, opens the
// ports that were in use at the end of the last run and starts the
// instrument search one second later.
namespace MidiPorts {

// Starts MIDI once per run over `service` (which must outlive the
// transport; null runs offline). When the service does not work, fails
// with the message to show the user once, "Couldn't create a MIDI
// Client...": the program then works offline and every MIDI call does
// nothing.
carvelle::Status MidiInitialize(carvelle::MidiService* service);

// Lists the ports, finds the saved names (whole, letter case ignored, the
// port listed last wins) and activates output, input and keyboard in that
// order. Indices read from the port file are not used.
void MidiDeviceNames();
// Activate the port in out_port / _IN_NUMBER / _KBD_NUMBER: a
// negative number does nothing; otherwise the port is closed first and,
// when the number names a port of the last listing and it opens, its name
// becomes out_port_name / _IN_STRING / _KBD_STRING. A number beyond the
// listing opens nothing and keeps the name as it was.
void MidiOutActivate();
void MidiInActivate();
void MidiKbdActivate();
// Closes the keyboard input.
void MidiKbdDeactivate();
// Lists the output ports, then the input ports, into MIDIPORT_OUT_NAME /
// _IN_NAME and their counts. A listing of 0 ports leaves the old names in
// place; at most MidiConnection::kMaxPorts ports are named.
void ListPorts();
// Re-points the instrument's ports: a number of 0 or more becomes
// in_port / out_port and that port is opened; a negative one
// leaves its port alone. Then probes the instrument, in every case.
void ReactivateMidi(int in_number, int out_number);

// The MIDI port file is read and written by the settings code; it registers
// its reader and writer here. Without them nothing is read or written.
void SetPortFile(std::function<void()> read, std::function<void()> write);
void ReadPortFile();
void WritePortFile();

// The values the MIDI port file keeps, as the transport holds them, and
// taking them over after the file was read (numbers, names and options).
carvelle::MidiPortValues PortValues();
void ApplyPortValues(const carvelle::MidiPortValues& values);

// Closes MIDI at quit: writes the port file first, then closes the output
// and both inputs.
void CloseMidi();

// The ports open now, as indices of the service's listing (-1: closed).
struct OpenPorts {
  int output = -1;
  int instrument = -1;
  int keyboard = -1;
};
OpenPorts PortsOpen();
// Opens again the ports `open` names (after a quit that did not go through
// had closed them); closed ones stay closed.
void Reopen(const OpenPorts& open);

}  // namespace MidiPorts
