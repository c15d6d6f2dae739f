/*
 * Opens and closes the MIDI ports of the state it is given and keeps that state's numbers, names
 * and counts in step with them. Port numbers count from 0 while the name lists count from 1, so
 * port n has its name at n + 1. Start-up goes from the saved names to a new listing, from there to
 * port numbers and then to open ports. Later choices come in by number through ReactivateMidi. The
 * service may be null, and the functions then work without one.
 */
#include "services/MidiPorts.h"

#include <algorithm>
#include <QtGlobal>

#include "midi/MidiConnection.h"
#include "midi/MidiService.h"
#include "midi/MidiState.h"
#include "services/MidiSetupTimers.h"
#include "services/SettingsStore.h"

namespace MidiPorts {

namespace {

using carvelle::PortRole;
using PortNames = std::array<QString, MidiConnection::kMaxPorts + 1>;

// Copies a listing into a name list and its count; with no ports the old
// names stay, as the setup window expects. At most kMaxPorts are named.
void StoreListing(const QStringList& names, PortNames& list, int& count) {
  const int n = std::min<int>(static_cast<int>(names.size()), MidiConnection::kMaxPorts);
  count = n;
  // Port i goes to position i + 1. Positions past the new count keep older names, so readers must
  // stop at `count`.
  for (int i = 0; i < n; ++i) list[i + 1] = names[i];
}

// Opens input `role` on port `number` of the last listing after closing it.
// When it opens, `name` takes the port's name; a number beyond the listing
// opens nothing and keeps `name` as it was.
void ActivateInput(carvelle::MidiState& midi, PortRole role, int number, QString& name) {
  carvelle::MidiService* service = midi.service.get();
  if (service == nullptr) return;
  // Closed before the range test, so a number past the listing leaves the input closed. The
  // callers have already ruled out negative numbers.
  service->CloseInput(role);
  if (number >= midi.ports.in_port_count) return;
  if (service->OpenInput(role, number))
    name = midi.ports.input_port_names[number + 1];
}

void CloseOutput(carvelle::MidiState& midi) {
  if (carvelle::MidiService* service = midi.service.get())
    service->CloseOutput();
}

void CloseInput(carvelle::MidiState& midi, PortRole role) {
  if (carvelle::MidiService* service = midi.service.get())
    service->CloseInput(role);
}

// Index of the last name in `names` (positions 1..count) equal to `wanted`,
// letter case ignored; `found` when none is.
int LastMatch(const PortNames& names, int count, const QString& wanted, int found) {
  for (int i = 0; i < count; ++i) {
    // There is no break, so a later duplicate wins: for "Synth", "Keys", "SYNTH" and wanted
    // "synth" the result is 2, a port number counted from 0.
    if (names[i + 1].compare(wanted, Qt::CaseInsensitive) == 0) found = i;
  }
  return found;
}

}  // namespace

carvelle::Status MidiInitialize(carvelle::MidiState& midi, SettingsStore::Files& settings,
                                carvelle::MidiService* service) {
  // The order counts: the names must be read before MidiDeviceNames() looks for them, and the
  // transport listens before a port is opened, so it is ready for the first message.
  midi.service.Set(service);
  ReadPortFile(midi, settings);
  midi.transport.ListenTo(service);
  MidiDeviceNames(midi);
  MidiSetupTimers& io = MidiSetupTimers::Get(midi);
  io.instrument_search_timer.start();
  // Tested last, so the state, the port names and the search timer are set up for an offline run
  // too.
  if (service == nullptr || !service->Available()) {
    return carvelle::Status::Error(QStringLiteral("Couldn't create a MIDI Client..."));
  }
  return carvelle::Status::Ok();
}

void ListPorts(carvelle::MidiState& midi) {
  carvelle::MidiService* service = midi.service.get();
  MidiConnection::PortSelection& ports = midi.ports;
  StoreListing(service ? service->OutputPortNames() : QStringList(), ports.output_port_names,
               ports.out_port_count);
  StoreListing(service ? service->InputPortNames() : QStringList(), ports.input_port_names,
               ports.in_port_count);
}

void MidiDeviceNames(carvelle::MidiState& midi) {
  MidiConnection::PortSelection& ports = midi.ports;
  ListPorts(midi);
  // A name that is not found leaves -1, and the activation for that port then does nothing.
  ports.in_port = ports.out_port = ports.keyboard_port = -1;
  ports.in_port = LastMatch(ports.input_port_names, ports.in_port_count, ports.in_port_name, -1);
  ports.keyboard_port =
      LastMatch(ports.input_port_names, ports.in_port_count, ports.keyboard_port_name, -1);
  ports.out_port =
      LastMatch(ports.output_port_names, ports.out_port_count, ports.out_port_name, -1);
  MidiOutActivate(midi);
  MidiInActivate(midi);
  MidiKbdActivate(midi);
}

void MidiOutActivate(carvelle::MidiState& midi) {
  MidiConnection::PortSelection& ports = midi.ports;
  const int number = ports.out_port;
  if (number < 0) return;
  carvelle::MidiService* service = midi.service.get();
  if (service == nullptr) return;
  service->CloseOutput();
  // With 3 ports listed, number 3 gets this far with the old output already closed, and none is
  // opened in its place.
  if (number >= ports.out_port_count) return;
  // A port that fails to open leaves the earlier name in place for the next search by name.
  if (service->OpenOutput(number)) ports.out_port_name = ports.output_port_names[number + 1];
}

void MidiInActivate(carvelle::MidiState& midi) {
  MidiConnection::PortSelection& ports = midi.ports;
  if (ports.in_port < 0) return;
  ActivateInput(midi, PortRole::kInstrument, ports.in_port, ports.in_port_name);
}

void MidiKbdActivate(carvelle::MidiState& midi) {
  MidiConnection::PortSelection& ports = midi.ports;
  if (ports.keyboard_port < 0) return;
  ActivateInput(midi, PortRole::kKeyboard, ports.keyboard_port, ports.keyboard_port_name);
}

void MidiKbdDeactivate(carvelle::MidiState& midi) { CloseInput(midi, PortRole::kKeyboard); }

void ReactivateMidi(carvelle::MidiState& midi, int in_number, int out_number) {
  if (in_number >= 0) {
    midi.ports.in_port = in_number;
    MidiInActivate(midi);
  }
  if (out_number >= 0) {
    midi.ports.out_port = out_number;
    MidiOutActivate(midi);
  }
  MidiSetupTimers::Poll(midi);
}

void ReadPortFile(carvelle::MidiState& midi, SettingsStore::Files& settings) {
  const carvelle::Status read = settings.ReadWriteMIDI("R", midi);
  // Only a warning, so start-up goes on with the names `midi` already holds.
  if (!read.ok()) qWarning("%s", qPrintable(read.reason()));
}

carvelle::Status WritePortFile(carvelle::MidiState& midi, SettingsStore::Files& settings) {
  return settings.ReadWriteMIDI("W", midi);
}

carvelle::Status CloseMidi(carvelle::MidiState& midi, SettingsStore::Files& settings) {
  // The port file first, so the names saved are those in use.
  const carvelle::Status written = WritePortFile(midi, settings);
  CloseOutput(midi);
  CloseInput(midi, PortRole::kInstrument);
  CloseInput(midi, PortRole::kKeyboard);
  return written;
}

OpenPorts PortsOpen(const carvelle::MidiState& midi) {
  const carvelle::MidiService* service = midi.service.get();
  // An empty OpenPorts has -1 in each place, which Reopen() takes as closed.
  if (service == nullptr) return {};
  return {service->OpenOutputIndex(), service->OpenInputIndex(PortRole::kInstrument),
          service->OpenInputIndex(PortRole::kKeyboard)};
}

// Nothing is closed first, and the numbers and names in `midi` stay as they are. The indices count
// in the service's listing, so they fit only while that listing is the one PortsOpen() saw.
void Reopen(carvelle::MidiState& midi, const OpenPorts& open) {
  carvelle::MidiService* service = midi.service.get();
  if (service == nullptr) return;
  if (open.output >= 0) service->OpenOutput(open.output);
  if (open.instrument >= 0) service->OpenInput(PortRole::kInstrument, open.instrument);
  if (open.keyboard >= 0) service->OpenInput(PortRole::kKeyboard, open.keyboard);
}

}  // namespace MidiPorts
