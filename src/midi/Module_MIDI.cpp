/*
 * Brings the MIDI ports up at start-up and routes each port operation to the Mac or PC backend,
 * chosen by Declarations::MACX. The wanted port names are matched against a fresh listing to give
 * port numbers, and the ports found are then opened. Those names and numbers live in MIDI_Module's
 * globals, which the activation calls read, so a number must be set before its port is activated.
 * The same globals are copied to and from a MidiPortValues record, while loading and saving go
 * through two installable hooks.
 */
#include "midi/Module_MIDI.h"

#include <algorithm>
#include <cstdint>

#include "midi/MIDI_IO.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/MIDI_PC_Module.h"
#include "midi/MidiService.h"
#include "model/Declarations.h"
#include "model/ModuleState.h"

namespace Module_MIDI {

namespace {

// Both hooks are empty until SetPortFile; callers test them first, because calling an empty
// std::function throws.
std::function<void()> g_read_port_file;
std::function<void()> g_write_port_file;

void Initialize_MIDI_OSX(carvelle::MidiService* service) {
  if (service == nullptr) return;
  MIDI_OSX_Module::MIDIOSXPortIN = std::make_unique<MIDIInPortInClass>(service);
  MIDI_OSX_Module::MIDIOSXPortKbd = std::make_unique<MIDIInPortKbdClass>(service);
}

// Runs the backend call of the platform the program runs on.
void OnThisPlatform(void (*mac)(), void (*pc)()) { (Declarations::MACX ? mac : pc)(); }

// Opens port `number` through the backend; a port not found (-1) stays closed.
void ActivatePort(int number, void (*mac)(), void (*pc)()) {
  if (number >= 0) OnThisPlatform(mac, pc);
}

void Initialize_MIDI_PC() { MIDI_IO::Get().WinMIDITimer.start(); }

// Index of the last name in `names` (positions 1..count) equal to `wanted`,
// letter case ignored; `found` when none is.
int LastMatch(const std::array<QString, MIDI_Module::kMaxPorts + 1>& names, int count,
              const QString& wanted, int found) {
  // The names start at position 1 but the result counts from 0. The scan runs to the end, so the
  // last duplicate wins: "Synth", "Pad", "SYNTH" with wanted "synth" gives 2.
  for (int i = 0; i < count; ++i) {
    if (names[i + 1].compare(wanted, Qt::CaseInsensitive) == 0) found = i;
  }
  return found;
}

}  // namespace

carvelle::Status MIDI_INITIALIZE(carvelle::MidiService* service) {
  carvelle::SetMidiService(service);
  // Must come before MIDI_DEVICE_NAMES, which looks for the port names held at that moment.
  ReadPortFile();
  if (Declarations::MACX) {
    Initialize_MIDI_OSX(service);
  } else {
    Initialize_MIDI_PC();
  }
  MIDI_DEVICE_NAMES();
  MIDI_IO& io = MIDI_IO::Get();
  io.SearchForIF.start();
  // Tested last, so the timer runs and the ports are listed even when an error is returned.
  if (service == nullptr || !service->Available()) {
    return carvelle::Status::Error(QStringLiteral("Couldn't create a MIDI Client..."));
  }
  return carvelle::Status::Ok();
}

void ListPorts() { OnThisPlatform(&MIDI_OSX_Module::GetDeviceNamesOSX, &MIDI_PC_Module::GetDeviceNamesPC); }

void MIDI_DEVICE_NAMES() {
  using namespace MIDI_Module;
  ListPorts();
  // Clears numbers from an earlier listing, since an index means nothing once the port set has
  // changed; a name not found leaves -1.
  MIDI_IN_NUMBER = MIDI_OUT_NUMBER = MIDI_KBD_NUMBER = -1;
  MIDI_IN_NUMBER = LastMatch(MIDIPORT_IN_NAME, MIDIPORT_IN_COUNT, MIDI_IN_STRING, -1);
  MIDI_KBD_NUMBER = LastMatch(MIDIPORT_IN_NAME, MIDIPORT_IN_COUNT, MIDI_KBD_STRING, -1);
  MIDI_OUT_NUMBER = LastMatch(MIDIPORT_OUT_NAME, MIDIPORT_OUT_COUNT, MIDI_OUT_STRING, -1);
  MIDI_OUT_ACTIVATE();
  MIDI_IN_ACTIVATE();
  MIDI_KBD_ACTIVATE();
}

void MIDI_OUT_ACTIVATE() {
  ActivatePort(MIDI_Module::MIDI_OUT_NUMBER, &MIDI_OSX_Module::MIDI_OUT_OSX_ACTIVATE,
               &MIDI_PC_Module::MIDI_OUT_PC_ACTIVATE);
}

void MIDI_IN_ACTIVATE() {
  ActivatePort(MIDI_Module::MIDI_IN_NUMBER, &MIDI_OSX_Module::MIDI_IN_OSX_ACTIVATE,
               &MIDI_PC_Module::MIDI_IN_PC_ACTIVATE);
}

void MIDI_KBD_ACTIVATE() {
  ActivatePort(MIDI_Module::MIDI_KBD_NUMBER, &MIDI_OSX_Module::MIDI_KBD_OSX_ACTIVATE,
               &MIDI_PC_Module::MIDI_KBD_PC_ACTIVATE);
}

void MIDI_KBD_DEACTIVATE() {
  OnThisPlatform(&MIDI_OSX_Module::MIDI_KBD_OSX_DEACTIVATE, &MIDI_PC_Module::MIDI_KBD_PC_DEACTIVATE);
}

// A negative number leaves that port and its stored number as they are, so one direction can be
// reopened alone. The stored port names are not touched.
void REACTIVATE_MIDI(int in_number, int out_number) {
  if (in_number >= 0) {
    MIDI_Module::MIDI_IN_NUMBER = in_number;
    MIDI_IN_ACTIVATE();
  }
  if (out_number >= 0) {
    MIDI_Module::MIDI_OUT_NUMBER = out_number;
    MIDI_OUT_ACTIVATE();
  }
  MIDI_Module::Poll();
}

void SetPortFile(std::function<void()> read, std::function<void()> write) {
  g_read_port_file = std::move(read);
  g_write_port_file = std::move(write);
}

void ReadPortFile() {
  if (g_read_port_file) g_read_port_file();
}

void WritePortFile() {
  if (g_write_port_file) g_write_port_file();
}

carvelle::MidiPortValues PortValues() {
  carvelle::MidiPortValues v;
  v.midi_in_number = MIDI_Module::MIDI_IN_NUMBER;
  v.midi_out_number = MIDI_Module::MIDI_OUT_NUMBER;
  v.midi_kbd_number = MIDI_Module::MIDI_KBD_NUMBER;
  v.midi_in_string = MIDI_Module::MIDI_IN_STRING;
  v.midi_kbd_string = MIDI_Module::MIDI_KBD_STRING;
  v.midi_out_string = MIDI_Module::MIDI_OUT_STRING;
  v.clock_on = MIDI_Module::ClockOn;
  v.real_tm_cnt = MIDI_Module::RealTmCnt;
  v.vsysex_on = MIDI_Module::VsysexOn;
  v.xp_on = Declarations::XP_ON;
  return v;
}

// Only stores the values and opens nothing. The next MIDI_DEVICE_NAMES replaces the three numbers
// with what the names match.
void ApplyPortValues(const carvelle::MidiPortValues& v) {
  // A port number from a damaged file must not wrap into another port.
  const auto to_int = [](int64_t n) {
    // For example, 4294967297 becomes 2147483647, where a plain cast to 32 bits would give port 1.
    return static_cast<int>(std::clamp<int64_t>(n, INT32_MIN, INT32_MAX));
  };
  MIDI_Module::MIDI_IN_NUMBER = to_int(v.midi_in_number);
  MIDI_Module::MIDI_OUT_NUMBER = to_int(v.midi_out_number);
  MIDI_Module::MIDI_KBD_NUMBER = to_int(v.midi_kbd_number);
  MIDI_Module::MIDI_IN_STRING = v.midi_in_string;
  MIDI_Module::MIDI_KBD_STRING = v.midi_kbd_string;
  MIDI_Module::MIDI_OUT_STRING = v.midi_out_string;
  MIDI_Module::ClockOn = v.clock_on;
  MIDI_Module::RealTmCnt = v.real_tm_cnt;
  MIDI_Module::VsysexOn = v.vsysex_on;
  Declarations::XP_ON = v.xp_on;
}

void CloseMidi() { OnThisPlatform(&MIDI_OSX_Module::KillMIDI_OSX, &MIDI_PC_Module::KillMIDI_PC); }

// Drops both hooks, after which ReadPortFile and WritePortFile do nothing; the port globals keep
// their values.
void Reset() {
  g_read_port_file = nullptr;
  g_write_port_file = nullptr;
}

namespace {
const carvelle::ModuleState kState(&Reset);
}  // namespace

}  // namespace Module_MIDI
