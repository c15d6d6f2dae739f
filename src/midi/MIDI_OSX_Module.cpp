/*
 * Keeps the macOS port selection and sends outgoing bytes through the current MidiService. A
 * listing comes first: the MSBSetup functions fill the names, counts and endpoint lists, and the
 * ACTIVATE functions accept only numbers within them. When the service opens the port, its index
 * is stored in currentDest or a current source. The MSBMIDIAction functions all end in SendPacket,
 * which needs currentDest, so output requires a successful MIDI_OUT_OSX_ACTIVATE first.
 */
#include "midi/MIDI_OSX_Module.h"

#include <algorithm>
#include <array>

#include "midi/MIDI_Module.h"
#include "midi/MidiService.h"
#include "midi/Module_MIDI.h"
#include "model/ModuleState.h"

namespace MIDI_OSX_Module {

std::unique_ptr<MIDIInPortInClass> MIDIOSXPortIN;
std::unique_ptr<MIDIInPortKbdClass> MIDIOSXPortKbd;
int currentDest = -1;
int currentSource = -1;
int currentSourceKBD = -1;
QStringList realDestinations;
QStringList realSources;

namespace {

using carvelle::CurrentMidiService;
using carvelle::PortRole;

// Copies a listing into a name list and its count; with no ports the old
// names stay, as the setup window expects.
void StoreListing(const QStringList& names, std::array<QString, MIDI_Module::kMaxPorts + 1>& list,
                  int& count, QStringList& endpoints) {
  const int n = std::min<int>(static_cast<int>(names.size()), MIDI_Module::kMaxPorts);
  count = n;
  // Cut to the same length as the count, so an empty listing empties the endpoints although the
  // names stay, and no number can then be activated.
  endpoints = names.mid(0, n);
  // With 3 ports, positions 1 to 3 are overwritten and later ones keep older names, so readers
  // must go by the count.
  for (int i = 0; i < n; ++i) list[i + 1] = names[i];
}

void Flash() {
  if (carvelle::MidiActivityView* view = MIDI_Module::ActivityView()) view->Trigger_OUT();
}

void SendPacket(std::span<const uint8_t> bytes) {
  carvelle::MidiService* service = CurrentMidiService();
  if (service == nullptr || currentDest < 0) return;
  service->Send(bytes);
  Flash();
}

// Connects input `role` to source `number` of the last listing.
void ActivateInput(PortRole role, int number, int& current, QString& name) {
  // Set before the tests, so every early return and a failed open leave no source recorded.
  current = -1;
  if (number < 0) {
    name.clear();
    return;
  }
  carvelle::MidiService* service = CurrentMidiService();
  // The endpoint list holds at most kMaxPorts entries, so a number that passes gives a name
  // position no higher than kMaxPorts, the last in the array.
  if (service == nullptr || number >= realSources.size()) return;
  if (service->OpenInput(role, number)) {
    current = number;
    name = MIDI_Module::MIDIPORT_IN_NAME[number + 1];
  }
}

}  // namespace

void GetDeviceNamesOSX() {
  MSBSetupDestinations();
  MSBSetupSources();
}

void MSBSetupDestinations() {
  carvelle::MidiService* service = CurrentMidiService();
  StoreListing(service ? service->OutputPortNames() : QStringList(), MIDI_Module::MIDIPORT_OUT_NAME,
               MIDI_Module::MIDIPORT_OUT_COUNT, realDestinations);
}

void MSBSetupSources() {
  carvelle::MidiService* service = CurrentMidiService();
  StoreListing(service ? service->InputPortNames() : QStringList(), MIDI_Module::MIDIPORT_IN_NAME,
               MIDI_Module::MIDIPORT_IN_COUNT, realSources);
}

void MIDI_OUT_OSX_ACTIVATE() {
  MIDI_OUT_OSX_DEACTIVATE();
  currentDest = -1;
  const int number = MIDI_Module::MIDI_OUT_NUMBER;
  if (number < 0) {
    MIDI_Module::MIDI_OUT_STRING.clear();
    return;
  }
  carvelle::MidiService* service = CurrentMidiService();
  if (service == nullptr || number >= realDestinations.size()) return;
  // A failed open leaves currentDest at -1 and the old name in place, so the name alone does not
  // show that a port is open.
  if (service->OpenOutput(number)) {
    currentDest = number;
    MIDI_Module::MIDI_OUT_STRING = MIDI_Module::MIDIPORT_OUT_NAME[number + 1];
  }
}

void MIDI_IN_OSX_ACTIVATE() {
  MIDI_IN_OSX_DEACTIVATE();
  ActivateInput(PortRole::kInstrument, MIDI_Module::MIDI_IN_NUMBER, currentSource,
                MIDI_Module::MIDI_IN_STRING);
}

void MIDI_KBD_OSX_ACTIVATE() {
  MIDI_KBD_OSX_DEACTIVATE();
  ActivateInput(PortRole::kKeyboard, MIDI_Module::MIDI_KBD_NUMBER, currentSourceKBD,
                MIDI_Module::MIDI_KBD_STRING);
}

// The chosen number and name are kept, so the port can be activated again; the index is cleared
// even without a service.
void MIDI_OUT_OSX_DEACTIVATE() {
  if (carvelle::MidiService* service = CurrentMidiService()) service->CloseOutput();
  currentDest = -1;
}

void MIDI_IN_OSX_DEACTIVATE() {
  if (carvelle::MidiService* service = CurrentMidiService()) {
    service->CloseInput(PortRole::kInstrument);
  }
  currentSource = -1;
}

void MIDI_KBD_OSX_DEACTIVATE() {
  if (carvelle::MidiService* service = CurrentMidiService()) {
    service->CloseInput(PortRole::kKeyboard);
  }
  currentSourceKBD = -1;
}

void MSBMIDIActionOutSYX(std::span<const uint8_t> bytes) { SendPacket(bytes); }

void MSBMIDIActionOutCC(int b0, int b1, int b2) {
  // Each int is cut to its low 8 bits, so 0x1B0 would go out as 0xB0.
  const std::array<uint8_t, 3> bytes = {static_cast<uint8_t>(b0), static_cast<uint8_t>(b1),
                                        static_cast<uint8_t>(b2)};
  SendPacket(bytes);
}

void MSBMIDIActionOutPR(int b0, int b1) {
  // A program change has one data byte; a third byte would be read as another program change under
  // running status.
  const std::array<uint8_t, 2> bytes = {static_cast<uint8_t>(b0), static_cast<uint8_t>(b1)};
  SendPacket(bytes);
}

void MSBMIDIActionTHRU(const QByteArray& packet) {
  SendPacket(std::span(reinterpret_cast<const uint8_t*>(packet.constData()),
                       static_cast<size_t>(packet.size())));
}

void KillMIDI_OSX() {
  Module_MIDI::WritePortFile();
  MIDI_OUT_OSX_DEACTIVATE();
  MIDI_IN_OSX_DEACTIVATE();
  MIDI_KBD_OSX_DEACTIVATE();
}

void Reset() {
  // Only this module's own state is dropped here; closing the service's ports is left to the
  // DEACTIVATE functions.
  MIDIOSXPortIN.reset();
  MIDIOSXPortKbd.reset();
  currentDest = -1;
  currentSource = -1;
  currentSourceKBD = -1;
  realDestinations.clear();
  realSources.clear();
}

namespace {
const carvelle::ModuleState kState(&Reset);
}  // namespace

}  // namespace MIDI_OSX_Module
