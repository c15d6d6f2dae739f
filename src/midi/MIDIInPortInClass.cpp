#include "midi/MIDIInPortInClass.h"

#include "midi/MIDI_Module.h"

MIDIInPortInClass::MIDIInPortInClass(carvelle::MidiService* service) {
  connect(service, &carvelle::MidiService::PacketReceived, this, &MIDIInPortInClass::Event_Read);
}

void MIDIInPortInClass::Event_Read(carvelle::PortRole role, const QByteArray& packet) {
  if (role == carvelle::PortRole::kInstrument) MIDI_Module::SysexFilter(packet);
}
