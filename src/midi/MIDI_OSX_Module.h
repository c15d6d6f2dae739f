#pragma once

#include <QByteArray>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <span>

#include "midi/MIDIInPortInClass.h"
#include "midi/MIDIInPortKbdClass.h"

// The port layer the transport takes when Declarations::MACX is set: lists
// the service's sources and destinations under their display names,
// connects the chosen sources to the instrument and keyboard inputs,
// selects the destination all output goes to, and sends every outgoing
// message as one packet. Works over carvelle::CurrentMidiService().
namespace MIDI_OSX_Module {

// The two input ports, created by MIDI start-up over the current service.
extern std::unique_ptr<MIDIInPortInClass> MIDIOSXPortIN;
extern std::unique_ptr<MIDIInPortKbdClass> MIDIOSXPortKbd;

// Listing index of the destination every message goes to, -1 when none.
extern int currentDest;
// Listing indices of the sources connected to the two inputs, -1 when none.
extern int currentSource;
extern int currentSourceKBD;
// The endpoints of the last listing, in the service's order: entry k is
// named at position k + 1 of MIDI_Module::MIDIPORT_OUT_NAME / _IN_NAME.
extern QStringList realDestinations;
extern QStringList realSources;

// Lists the destinations, then the sources, into the name lists, counts
// and endpoint lists of the transport. A listing of 0 ports leaves the old
// names in place; at most MIDI_Module::kMaxPorts ports are named.
void GetDeviceNamesOSX();
void MSBSetupDestinations();
void MSBSetupSources();

// Activations: each first disconnects its port, then, when its number
// (MIDI_Module::MIDI_OUT_NUMBER, _IN_NUMBER, _KBD_NUMBER) names a port of
// the last listing, connects it and records its display name in
// MIDI_OUT_STRING, _IN_STRING or _KBD_STRING. A negative number empties
// the name; a number beyond the listing connects nothing and keeps the
// name as it was.
void MIDI_OUT_OSX_ACTIVATE();
void MIDI_IN_OSX_ACTIVATE();
void MIDI_KBD_OSX_ACTIVATE();
void MIDI_OUT_OSX_DEACTIVATE();
void MIDI_IN_OSX_DEACTIVATE();
void MIDI_KBD_OSX_DEACTIVATE();

// Sends the bytes as one packet to the current destination and flashes the
// output light. Nothing goes out when there is no destination.
void MSBMIDIActionOutSYX(std::span<const uint8_t> bytes);
void MSBMIDIActionOutCC(int b0, int b1, int b2);
void MSBMIDIActionOutPR(int b0, int b1);
// Passes a packet from the keyboard on unchanged.
void MSBMIDIActionTHRU(const QByteArray& packet);

// Closes MIDI at quit: writes the port file first (so the names saved are
// those in use), then disconnects the output and both inputs.
void KillMIDI_OSX();

// Restores the start-up state (for tests).
void Reset();

}  // namespace MIDI_OSX_Module
