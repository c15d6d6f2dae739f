#include "midi/MIDIInPortInClass.h"

#include "midi/MIDI_Module.h"
#include "model/Declarations.h"

MIDIInPortInClass::MIDIInPortInClass(carvelle::MidiService* service) {
  connect(service, &carvelle::MidiService::PacketReceived, this, &MIDIInPortInClass::Event_Read);
}

void MIDIInPortInClass::Event_Read(carvelle::PortRole role, const QByteArray& packet) {
  // The macOS path only; the Windows path has input devices of its own.
  if (!Declarations::MACX) return;
  if (role == carvelle::PortRole::kInstrument) MIDI_Module::SysexFilter(packet);
}
