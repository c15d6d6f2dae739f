#include "services/MidiPorts.h"

#include <algorithm>
#include <cstdint>

#include "format/SessionState.h"
#include "midi/MidiConnection.h"
#include "midi/MidiService.h"
#include "model/SysexProtocol.h"
#include "services/LayerState.h"
#include "services/MidiSetupTimers.h"

namespace MidiPorts {

namespace {

// How the MIDI port file is read and written; nothing until start-up sets it.
struct PortFile {
  std::function<void()> g_read_port_file;
  std::function<void()> g_write_port_file;
};
PortFile& S() { return carvelle::SessionState::Of<PortFile>(); }

using carvelle::PortRole;
using PortNames = std::array<QString, MidiConnection::kMaxPorts + 1>;

// Copies a listing into a name list and its count; with no ports the old
// names stay, as the setup window expects. At most kMaxPorts are named.
void StoreListing(const QStringList& names, PortNames& list, int& count) {
  const int n = std::min<int>(static_cast<int>(names.size()), MidiConnection::kMaxPorts);
  count = n;
  for (int i = 0; i < n; ++i) list[i + 1] = names[i];
}

// Opens input `role` on port `number` of the last listing after closing it.
// When it opens, `name` takes the port's name; a number beyond the listing
// opens nothing and keeps `name` as it was.
void ActivateInput(PortRole role, int number, QString& name) {
  carvelle::MidiService* service = carvelle::CurrentMidi().service.get();
  if (service == nullptr) return;
  service->CloseInput(role);
  if (number >= carvelle::CurrentMidi().ports.in_port_count) return;
  if (service->OpenInput(role, number))
    name = carvelle::CurrentMidi().ports.MIDIPORT_IN_NAME[number + 1];
}

void CloseOutput() {
  if (carvelle::MidiService* service = carvelle::CurrentMidi().service.get())
    service->CloseOutput();
}

void CloseInput(PortRole role) {
  if (carvelle::MidiService* service = carvelle::CurrentMidi().service.get())
    service->CloseInput(role);
}

// Index of the last name in `names` (positions 1..count) equal to `wanted`,
// letter case ignored; `found` when none is.
int LastMatch(const PortNames& names, int count, const QString& wanted, int found) {
  for (int i = 0; i < count; ++i) {
    if (names[i + 1].compare(wanted, Qt::CaseInsensitive) == 0) found = i;
  }
  return found;
}

}  // namespace

carvelle::Status MidiInitialize(carvelle::MidiService* service) {
  carvelle::CurrentMidi().service.Set(service);
  ReadPortFile();
  carvelle::CurrentMidi().transport.ListenTo(service);
  MidiDeviceNames();
  MidiSetupTimers& io = MidiSetupTimers::Get();
  io.SearchForIF.start();
  if (service == nullptr || !service->Available()) {
    return carvelle::Status::Error(QStringLiteral("Couldn't create a MIDI Client..."));
  }
  return carvelle::Status::Ok();
}

void ListPorts() {
  carvelle::MidiService* service = carvelle::CurrentMidi().service.get();
  MidiConnection::PortSelection& ports = carvelle::CurrentMidi().ports;
  StoreListing(service ? service->OutputPortNames() : QStringList(), ports.MIDIPORT_OUT_NAME,
               ports.out_port_count);
  StoreListing(service ? service->InputPortNames() : QStringList(), ports.MIDIPORT_IN_NAME,
               ports.in_port_count);
}

void MidiDeviceNames() {
  MidiConnection::PortSelection& ports = carvelle::CurrentMidi().ports;
  ListPorts();
  ports.in_port = ports.out_port = ports.keyboard_port = -1;
  ports.in_port = LastMatch(ports.MIDIPORT_IN_NAME, ports.in_port_count, ports.in_port_name, -1);
  ports.keyboard_port =
      LastMatch(ports.MIDIPORT_IN_NAME, ports.in_port_count, ports.keyboard_port_name, -1);
  ports.out_port =
      LastMatch(ports.MIDIPORT_OUT_NAME, ports.out_port_count, ports.out_port_name, -1);
  MidiOutActivate();
  MidiInActivate();
  MidiKbdActivate();
}

void MidiOutActivate() {
  MidiConnection::PortSelection& ports = carvelle::CurrentMidi().ports;
  const int number = ports.out_port;
  if (number < 0) return;
  carvelle::MidiService* service = carvelle::CurrentMidi().service.get();
  if (service == nullptr) return;
  service->CloseOutput();
  if (number >= ports.out_port_count) return;
  if (service->OpenOutput(number)) ports.out_port_name = ports.MIDIPORT_OUT_NAME[number + 1];
}

void MidiInActivate() {
  MidiConnection::PortSelection& ports = carvelle::CurrentMidi().ports;
  if (ports.in_port < 0) return;
  ActivateInput(PortRole::kInstrument, ports.in_port, ports.in_port_name);
}

void MidiKbdActivate() {
  MidiConnection::PortSelection& ports = carvelle::CurrentMidi().ports;
  if (ports.keyboard_port < 0) return;
  ActivateInput(PortRole::kKeyboard, ports.keyboard_port, ports.keyboard_port_name);
}

void MidiKbdDeactivate() { CloseInput(PortRole::kKeyboard); }

void ReactivateMidi(int in_number, int out_number) {
  if (in_number >= 0) {
    carvelle::CurrentMidi().ports.in_port = in_number;
    MidiInActivate();
  }
  if (out_number >= 0) {
    carvelle::CurrentMidi().ports.out_port = out_number;
    MidiOutActivate();
  }
  MidiSetupTimers::Poll();
}

void SetPortFile(std::function<void()> read, std::function<void()> write) {
  PortFile& file = S();
  file.g_read_port_file = std::move(read);
  file.g_write_port_file = std::move(write);
}

void ReadPortFile() {
  if (const auto& read = S().g_read_port_file) read();
}

void WritePortFile() {
  if (const auto& write = S().g_write_port_file) write();
}

carvelle::MidiPortValues PortValues() {
  carvelle::MidiPortValues v;
  v.midi_in_number = carvelle::CurrentMidi().ports.in_port;
  v.midi_out_number = carvelle::CurrentMidi().ports.out_port;
  v.midi_kbd_number = carvelle::CurrentMidi().ports.keyboard_port;
  v.midi_in_string = carvelle::CurrentMidi().ports.in_port_name;
  v.midi_kbd_string = carvelle::CurrentMidi().ports.keyboard_port_name;
  v.midi_out_string = carvelle::CurrentMidi().ports.out_port_name;
  v.clock_on = carvelle::CurrentMidi().transport.options().pass_keyboard_clock;
  v.real_tm_cnt = carvelle::CurrentMidi().options.RealTmCnt;
  v.vsysex_on = carvelle::CurrentMidi().options.VsysexOn;
  v.xp_on = SysexProtocol::State().xp_option;
  return v;
}

void ApplyPortValues(const carvelle::MidiPortValues& v) {
  // A port number from a damaged file must not wrap into another port.
  const auto to_int = [](int64_t n) {
    return static_cast<int>(std::clamp<int64_t>(n, INT32_MIN, INT32_MAX));
  };
  carvelle::CurrentMidi().ports.in_port = to_int(v.midi_in_number);
  carvelle::CurrentMidi().ports.out_port = to_int(v.midi_out_number);
  carvelle::CurrentMidi().ports.keyboard_port = to_int(v.midi_kbd_number);
  carvelle::CurrentMidi().ports.in_port_name = v.midi_in_string;
  carvelle::CurrentMidi().ports.keyboard_port_name = v.midi_kbd_string;
  carvelle::CurrentMidi().ports.out_port_name = v.midi_out_string;
  carvelle::CurrentMidi().transport.SetPassKeyboardClock(v.clock_on);
  carvelle::CurrentMidi().options.RealTmCnt = v.real_tm_cnt;
  carvelle::CurrentMidi().options.VsysexOn = v.vsysex_on;
  SysexProtocol::State().xp_option = v.xp_on;
}

void CloseMidi() {
  // The port file first, so the names saved are those in use.
  WritePortFile();
  CloseOutput();
  CloseInput(PortRole::kInstrument);
  CloseInput(PortRole::kKeyboard);
}

OpenPorts PortsOpen() {
  const carvelle::MidiService* service = carvelle::CurrentMidi().service.get();
  if (service == nullptr) return {};
  return {service->OpenOutputIndex(), service->OpenInputIndex(PortRole::kInstrument),
          service->OpenInputIndex(PortRole::kKeyboard)};
}

void Reopen(const OpenPorts& open) {
  carvelle::MidiService* service = carvelle::CurrentMidi().service.get();
  if (service == nullptr) return;
  if (open.output >= 0) service->OpenOutput(open.output);
  if (open.instrument >= 0) service->OpenInput(PortRole::kInstrument, open.instrument);
  if (open.keyboard >= 0) service->OpenInput(PortRole::kKeyboard, open.keyboard);
}

}  // namespace MidiPorts
