#include "services/MidiPorts.h"

#include <algorithm>
#include <cstdint>

#include "format/SessionState.h"
#include "midi/MidiConnection.h"
#include "midi/MidiService.h"
#include "model/SysexProtocol.h"
#include "services/MidiSetupTimers.h"

namespace MidiPorts {

namespace {

// How the MIDI port file is read and written; nothing until start-up sets it.
struct PortFile {
  std::function<void()> g_read_port_file;
  std::function<void()> g_write_port_file;
};
PortFile& S() { return carvelle::SessionState::Of<PortFile>(); }

using carvelle::CurrentMidiService;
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
  carvelle::MidiService* service = CurrentMidiService();
  if (service == nullptr) return;
  service->CloseInput(role);
  if (number >= MidiConnection::Ports().MIDIPORT_IN_COUNT) return;
  if (service->OpenInput(role, number)) name = MidiConnection::Ports().MIDIPORT_IN_NAME[number + 1];
}

void CloseOutput() {
  if (carvelle::MidiService* service = CurrentMidiService()) service->CloseOutput();
}

void CloseInput(PortRole role) {
  if (carvelle::MidiService* service = CurrentMidiService()) service->CloseInput(role);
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
  carvelle::SetMidiService(service);
  ReadPortFile();
  MidiConnection::ProgramTransport().ListenTo(service);
  MidiDeviceNames();
  MidiSetupTimers& io = MidiSetupTimers::Get();
  io.SearchForIF.start();
  if (service == nullptr || !service->Available()) {
    return carvelle::Status::Error(QStringLiteral("Couldn't create a MIDI Client..."));
  }
  return carvelle::Status::Ok();
}

void ListPorts() {
  carvelle::MidiService* service = CurrentMidiService();
  MidiConnection::PortSelection& ports = MidiConnection::Ports();
  StoreListing(service ? service->OutputPortNames() : QStringList(), ports.MIDIPORT_OUT_NAME, ports.MIDIPORT_OUT_COUNT);
  StoreListing(service ? service->InputPortNames() : QStringList(), ports.MIDIPORT_IN_NAME, ports.MIDIPORT_IN_COUNT);
}

void MidiDeviceNames() {
  MidiConnection::PortSelection& ports = MidiConnection::Ports();
  ListPorts();
  ports.MIDI_IN_NUMBER = ports.MIDI_OUT_NUMBER = ports.MIDI_KBD_NUMBER = -1;
  ports.MIDI_IN_NUMBER = LastMatch(ports.MIDIPORT_IN_NAME, ports.MIDIPORT_IN_COUNT, ports.MIDI_IN_STRING, -1);
  ports.MIDI_KBD_NUMBER = LastMatch(ports.MIDIPORT_IN_NAME, ports.MIDIPORT_IN_COUNT, ports.MIDI_KBD_STRING, -1);
  ports.MIDI_OUT_NUMBER = LastMatch(ports.MIDIPORT_OUT_NAME, ports.MIDIPORT_OUT_COUNT, ports.MIDI_OUT_STRING, -1);
  MidiOutActivate();
  MidiInActivate();
  MidiKbdActivate();
}

void MidiOutActivate() {
  MidiConnection::PortSelection& ports = MidiConnection::Ports();
  const int number = ports.MIDI_OUT_NUMBER;
  if (number < 0) return;
  carvelle::MidiService* service = CurrentMidiService();
  if (service == nullptr) return;
  service->CloseOutput();
  if (number >= ports.MIDIPORT_OUT_COUNT) return;
  if (service->OpenOutput(number)) ports.MIDI_OUT_STRING = ports.MIDIPORT_OUT_NAME[number + 1];
}

void MidiInActivate() {
  MidiConnection::PortSelection& ports = MidiConnection::Ports();
  if (ports.MIDI_IN_NUMBER < 0) return;
  ActivateInput(PortRole::kInstrument, ports.MIDI_IN_NUMBER, ports.MIDI_IN_STRING);
}

void MidiKbdActivate() {
  MidiConnection::PortSelection& ports = MidiConnection::Ports();
  if (ports.MIDI_KBD_NUMBER < 0) return;
  ActivateInput(PortRole::kKeyboard, ports.MIDI_KBD_NUMBER, ports.MIDI_KBD_STRING);
}

void MidiKbdDeactivate() { CloseInput(PortRole::kKeyboard); }

void ReactivateMidi(int in_number, int out_number) {
  if (in_number >= 0) {
    MidiConnection::Ports().MIDI_IN_NUMBER = in_number;
    MidiInActivate();
  }
  if (out_number >= 0) {
    MidiConnection::Ports().MIDI_OUT_NUMBER = out_number;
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
  v.midi_in_number = MidiConnection::Ports().MIDI_IN_NUMBER;
  v.midi_out_number = MidiConnection::Ports().MIDI_OUT_NUMBER;
  v.midi_kbd_number = MidiConnection::Ports().MIDI_KBD_NUMBER;
  v.midi_in_string = MidiConnection::Ports().MIDI_IN_STRING;
  v.midi_kbd_string = MidiConnection::Ports().MIDI_KBD_STRING;
  v.midi_out_string = MidiConnection::Ports().MIDI_OUT_STRING;
  v.clock_on = MidiConnection::ProgramTransport().options().pass_keyboard_clock;
  v.real_tm_cnt = MidiConnection::Options().RealTmCnt;
  v.vsysex_on = MidiConnection::Options().VsysexOn;
  v.xp_on = SysexProtocol::State().XP_ON;
  return v;
}

void ApplyPortValues(const carvelle::MidiPortValues& v) {
  // A port number from a damaged file must not wrap into another port.
  const auto to_int = [](int64_t n) {
    return static_cast<int>(std::clamp<int64_t>(n, INT32_MIN, INT32_MAX));
  };
  MidiConnection::Ports().MIDI_IN_NUMBER = to_int(v.midi_in_number);
  MidiConnection::Ports().MIDI_OUT_NUMBER = to_int(v.midi_out_number);
  MidiConnection::Ports().MIDI_KBD_NUMBER = to_int(v.midi_kbd_number);
  MidiConnection::Ports().MIDI_IN_STRING = v.midi_in_string;
  MidiConnection::Ports().MIDI_KBD_STRING = v.midi_kbd_string;
  MidiConnection::Ports().MIDI_OUT_STRING = v.midi_out_string;
  MidiConnection::ProgramTransport().SetPassKeyboardClock(v.clock_on);
  MidiConnection::Options().RealTmCnt = v.real_tm_cnt;
  MidiConnection::Options().VsysexOn = v.vsysex_on;
  SysexProtocol::State().XP_ON = v.xp_on;
}

void CloseMidi() {
  // The port file first, so the names saved are those in use.
  WritePortFile();
  CloseOutput();
  CloseInput(PortRole::kInstrument);
  CloseInput(PortRole::kKeyboard);
}

}  // namespace MidiPorts
