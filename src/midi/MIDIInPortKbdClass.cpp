/*
 * Splits packets from the controller keyboard into single MIDI messages and routes each one. A
 * packet from the service reaches Event_Read, whose splitter callback sends the message on through
 * MIDI_OSX_Module and mirrors notes on the on-screen keyboard. The keyboard light follows once the
 * whole packet is through.
 */
#include "midi/MIDIInPortKbdClass.h"

#include "midi/Key_Piano_Module.h"
#include "midi/MIDI_Module.h"
#include "model/Declarations.h"
#include "midi/MIDI_OSX_Module.h"

MIDIInPortKbdClass::MIDIInPortKbdClass(carvelle::MidiService* service) {
  connect(service, &carvelle::MidiService::PacketReceived, this, &MIDIInPortKbdClass::Event_Read);
}

void MIDIInPortKbdClass::Event_Read(carvelle::PortRole role, const QByteArray& packet) {
  // The macOS path only; the Windows path has input devices of its own.
  if (role != carvelle::PortRole::kKeyboard || !Declarations::MACX) return;
  // One flag per packet, so several notes in it flash the light once.
  bool channel_message = false;
  // The splitter is a member, so a message cut off at the end of one packet continues in the next
  // call. The role test above keeps other ports' bytes out of it.
  splitter_.Feed(
      std::span(reinterpret_cast<const uint8_t*>(packet.constData()), static_cast<size_t>(packet.size())),
      [&channel_message](std::span<const uint8_t> m) {
        const uint8_t st = m[0];
        if (st >= 0xF0) {
          if (st != 0xF0 && MIDI_Module::ClockOn) {
            MIDI_OSX_Module::MSBMIDIActionTHRU(
                QByteArray(reinterpret_cast<const char*>(m.data()), static_cast<qsizetype>(m.size())));
          }
          return;
        }
        channel_message = true;
        MIDI_OSX_Module::MSBMIDIActionTHRU(
            QByteArray(reinterpret_cast<const char*>(m.data()), static_cast<qsizetype>(m.size())));
        // For 0x93 the kind is 0x90 and the channel 3, counted from 0.
        const int kind = st & 0xF0;
        if ((kind != 0x80 && kind != 0x90) || !Key_Piano_Module::VPiano_Win ||
            (st & 0x0F) != Key_Piano_Module::MIDI_CH) {
          return;
        }
        if (carvelle::KeyboardView* keys = MIDI_Module::KeyboardViewOrNull()) {
          // A note-on with velocity 0 is a note-off.
          if (kind == 0x90 && m[2] != 0) {
            keys->NoteON_R(m[1]);
          } else {
            keys->NoteOFF_R(m[1]);
          }
        }
      });
  if (channel_message) {
    if (carvelle::MidiActivityView* view = MIDI_Module::ActivityView()) view->Trigger_KBD();
  }
}
