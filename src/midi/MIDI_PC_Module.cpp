#include "midi/MIDI_PC_Module.h"

#include <algorithm>

#include "midi/Key_Piano_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/Module_MIDI.h"
#include "model/ModuleState.h"

namespace MIDI_PC_Module {

std::unique_ptr<carvelle::WindowsMidi> MIDI_PC_CLIENT;
std::unique_ptr<MyWindowsMIDIInputMBS> MIDI_PC_INPUT_IN;
std::unique_ptr<MyWindowsMIDIKeyboardMBS> MIDI_PC_INPUT_KBD;
std::unique_ptr<MyWindowsMIDIOutputMBS> MIDI_PC_OUTPUT_OUT;

namespace {

void Flash(void (carvelle::MidiActivityView::*light)()) {
  if (carvelle::MidiActivityView* view = MIDI_Module::ActivityView()) (view->*light)();
}

// Opens device `number` in a fresh `port`; `open` opens it (and starts an
// input). While the device reports no error, `shown` takes its name.
template <typename Port, typename Open>
void ActivatePort(std::unique_ptr<Port>& port, int number, Open open,
                  const std::array<QString, MIDI_Module::kMaxPorts + 1>& names, QString& shown) {
  port = std::make_unique<Port>();
  open(*port);
  if (port->Lasterror() == 0 && number < MIDI_Module::kMaxPorts) shown = names[number + 1];
}

// Opens and starts an input; a failed open is not started.
auto OpenInput(int number, int buffer_size) {
  return [number, buffer_size](carvelle::WindowsMidiInput& port) {
    port.Open(number, buffer_size);
    if (port.Lasterror() == 0) port.Start();
  };
}

}  // namespace

void MyWindowsMIDIInputMBS::DeviceData(int status, int data1, int data2) {
  const uint8_t buffer[3] = {static_cast<uint8_t>(status), static_cast<uint8_t>(data1),
                             static_cast<uint8_t>(data2)};
  // Only the bytes the message has: a padding byte would read as a second
  // message under running status (a program change 0 after every one).
  const size_t length =
      status >= 0x80 ? 1 + carvelle::MidiStreamSplitter::DataLength(static_cast<uint8_t>(status)) : 3;
  MIDI_Module::SysexFilter(std::span<const uint8_t>(buffer, length));
}

void MyWindowsMIDIInputMBS::DeviceLongData(const QByteArray& bytes) {
  MIDI_Module::SysexFilter(bytes);
}

void MyWindowsMIDIKeyboardMBS::DeviceData(int status, int data1, int data2) {
  if (status >= 0xF0) {
    if (status != 0xF0 && status != 0xF7 && MIDI_Module::ClockOn && MIDI_PC_OUTPUT_OUT) {
      MIDI_PC_OUTPUT_OUT->SendMessage(status, data1, data2);
    }
    return;
  }
  if (MIDI_PC_OUTPUT_OUT) {
    MIDI_PC_OUTPUT_OUT->SendMessage(status, data1, data2);
    Flash(&carvelle::MidiActivityView::Trigger_OUT);
  }
  const int kind = status & 0xF0;
  if ((kind == 0x80 || kind == 0x90) && Key_Piano_Module::VPiano_Win &&
      (status & 0x0F) == Key_Piano_Module::MIDI_CH) {
    if (carvelle::KeyboardView* keys = MIDI_Module::KeyboardViewOrNull()) {
      // A note-on with velocity 0 is a note-off.
      if (kind == 0x90 && data2 != 0) {
        keys->NoteON_R(data1);
      } else {
        keys->NoteOFF_R(data1);
      }
    }
  }
  Flash(&carvelle::MidiActivityView::Trigger_KBD);
}

void GetDeviceNamesPC() {
  MIDI_PC_CLIENT = std::make_unique<carvelle::WindowsMidi>();
  const int inputs = std::min(MIDI_PC_CLIENT->NumberOfMidiInputDevices(), MIDI_Module::kMaxPorts);
  MIDI_Module::MIDIPORT_IN_COUNT = inputs;
  for (int i = 0; i < inputs; ++i) {
    MIDI_Module::MIDIPORT_IN_NAME[i + 1] = MIDI_PC_CLIENT->InputDeviceName(i);
  }
  const int outputs = std::min(MIDI_PC_CLIENT->NumberOfMidiOutputDevices(), MIDI_Module::kMaxPorts);
  MIDI_Module::MIDIPORT_OUT_COUNT = outputs;
  for (int i = 0; i < outputs; ++i) {
    MIDI_Module::MIDIPORT_OUT_NAME[i + 1] = MIDI_PC_CLIENT->OutputDeviceName(i);
  }
}

void MIDI_IN_PC_ACTIVATE() {
  MIDI_IN_PC_DEACTIVATE();
  const int number = MIDI_Module::MIDI_IN_NUMBER;
  if (number < 0) return;
  ActivatePort(MIDI_PC_INPUT_IN, number, OpenInput(number, 65536), MIDI_Module::MIDIPORT_IN_NAME,
               MIDI_Module::MIDI_IN_STRING);
}

void MIDI_OUT_PC_ACTIVATE() {
  MIDI_OUT_PC_DEACTIVATE();
  const int number = MIDI_Module::MIDI_OUT_NUMBER;
  if (number < 0) return;
  ActivatePort(
      MIDI_PC_OUTPUT_OUT, number,
      [number](carvelle::WindowsMidiOutput& port) { port.Open(number); },
      MIDI_Module::MIDIPORT_OUT_NAME, MIDI_Module::MIDI_OUT_STRING);
}

void MIDI_KBD_PC_ACTIVATE() {
  const int number = MIDI_Module::MIDI_KBD_NUMBER;
  if (number < 0 || number == MIDI_Module::MIDI_IN_NUMBER) return;
  MIDI_KBD_PC_DEACTIVATE();
  // The handler passes the keyboard's messages on itself; linking the input
  // to the output in the driver as well would send every message twice.
  ActivatePort(MIDI_PC_INPUT_KBD, number, OpenInput(number, 1024), MIDI_Module::MIDIPORT_IN_NAME,
               MIDI_Module::MIDI_KBD_STRING);
}

void MIDI_IN_PC_DEACTIVATE() {
  if (MIDI_PC_INPUT_IN) MIDI_PC_INPUT_IN->Close();
}

void MIDI_KBD_PC_DEACTIVATE() {
  if (MIDI_PC_INPUT_KBD) MIDI_PC_INPUT_KBD->Close();
}

void MIDI_OUT_PC_DEACTIVATE() {
  if (MIDI_PC_OUTPUT_OUT) MIDI_PC_OUTPUT_OUT->Close();
}

void KillMIDI_PC() {
  Module_MIDI::WritePortFile();
  MIDI_IN_PC_DEACTIVATE();
  MIDI_OUT_PC_DEACTIVATE();
  MIDI_KBD_PC_DEACTIVATE();
}

void Reset() {
  MIDI_PC_INPUT_IN.reset();
  MIDI_PC_INPUT_KBD.reset();
  MIDI_PC_OUTPUT_OUT.reset();
  MIDI_PC_CLIENT.reset();
}

namespace {
const carvelle::ModuleState kState(&Reset);
}  // namespace

}  // namespace MIDI_PC_Module
