#pragma once

#include <memory>

#include "midi/WindowsMidi.h"

// The port layer the transport takes when Declarations::MACX is clear:
// devices are numbered as the service lists them and named as it names
// them; the instrument input hands every short message and every SysEx
// buffer to MIDI_Module::SysexFilter, the keyboard input passes channel
// messages (and, with MIDI_Module::ClockOn, system messages) to the output.
namespace MIDI_PC_Module {

class MyWindowsMIDIInputMBS : public carvelle::WindowsMidiInput {
 public:
  MyWindowsMIDIInputMBS() : WindowsMidiInput(carvelle::PortRole::kInstrument) {}

 protected:
  void DeviceData(int status, int data1, int data2) override;
  void DeviceLongData(const QByteArray& bytes) override;
};

class MyWindowsMIDIKeyboardMBS : public carvelle::WindowsMidiInput {
 public:
  MyWindowsMIDIKeyboardMBS() : WindowsMidiInput(carvelle::PortRole::kKeyboard) {}

 protected:
  void DeviceData(int status, int data1, int data2) override;
  // SysEx from the keyboard is dropped.
  void DeviceLongData(const QByteArray&) override {}
};

using MyWindowsMIDIOutputMBS = carvelle::WindowsMidiOutput;

extern std::unique_ptr<carvelle::WindowsMidi> MIDI_PC_CLIENT;
extern std::unique_ptr<MyWindowsMIDIInputMBS> MIDI_PC_INPUT_IN;
extern std::unique_ptr<MyWindowsMIDIKeyboardMBS> MIDI_PC_INPUT_KBD;
extern std::unique_ptr<MyWindowsMIDIOutputMBS> MIDI_PC_OUTPUT_OUT;

// Lists the devices into the transport's name lists and counts.
void GetDeviceNamesPC();
// Open the device in MIDI_IN_NUMBER / MIDI_OUT_NUMBER / MIDI_KBD_NUMBER and,
// when that works, record its name. A negative number only closes.
void MIDI_IN_PC_ACTIVATE();
void MIDI_OUT_PC_ACTIVATE();
// Does nothing when the keyboard number is negative or is the instrument's
// input device.
void MIDI_KBD_PC_ACTIVATE();
void MIDI_IN_PC_DEACTIVATE();
void MIDI_KBD_PC_DEACTIVATE();
void MIDI_OUT_PC_DEACTIVATE();
// Closes MIDI at quit: writes the port file, then closes every device.
void KillMIDI_PC();

// Drops every device object (for tests).
void Reset();

}  // namespace MIDI_PC_Module
