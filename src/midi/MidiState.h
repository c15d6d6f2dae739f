#pragma once

#include "midi/KeyboardSettings.h"
#include "midi/MidiConnection.h"
#include "midi/MidiService.h"
#include "midi/Transport.h"

namespace carvelle {

class KeyState;

// What the MIDI layer keeps for one session: the service it sends through,
// the keyboard settings, the ports, the setup window's options, the OS
// update being sent, the transport every message goes out and comes in
// through, and the key state the computer keyboard's player asks. Its
// default member initialisers are the start-up state: offline, a transport
// listening to nothing, with no clock source and no connections to its
// signals, and no key state. The Session owns one; the MIDI layer's
// functions are handed it, or the part they use.
struct MidiState {
  MidiServiceSlot service;
  KeyboardSettings::Values keyboard;
  MidiConnection::PortSelection ports;
  MidiConnection::SetupOptions options;
  MidiConnection::OsUpdateTransfer transfer;
  Transport transport{service};  // sends through `service`, made before it
  // Which keys of the computer keyboard are held; null means none is. Must
  // stay alive while installed.
  const KeyState* key_state = nullptr;
};

}  // namespace carvelle
