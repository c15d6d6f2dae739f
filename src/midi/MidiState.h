#pragma once

#include <QObject>
#include <array>
#include <memory>

#include "midi/KeyboardSettings.h"
#include "midi/MidiConnection.h"
#include "midi/MidiService.h"
#include "midi/ProgramSelection.h"
#include "midi/ReceivedDataSignals.h"
#include "midi/StatusTexts.h"
#include "midi/Transport.h"
#include "model/Command.h"

namespace carvelle {

class KeyState;

// What the computer keyboard's player keeps per Mac key code: whether the key
// is held and its press was taken (a note was started, or an octave or
// velocity step made), and the note and channel its note-on used (-1 when
// nothing sounds).
struct PlayerKeys {
  static constexpr int kKeyCodes = 257;
  struct Sounding {
    int note = -1;
    int channel = -1;
  };
  std::array<bool, kKeyCodes> note_keys{};
  std::array<Sounding, kKeyCodes> sounding{};
};

// What the MIDI layer keeps for one session: the service it sends through,
// the keyboard settings, the ports, the setup window's options, the OS
// update being sent, the transport every message goes out and comes in
// through, the key state the computer keyboard's player asks and the
// player's own marks of the keys, the announcers of its status texts and of
// the shortcut keys' commands, the announcer of what the instrument sent
// beyond the edit buffer, and the MIDI setup's timers once the services
// made them. Its default member initialisers are the start-up state:
// offline, a transport listening to nothing, with no clock source and no
// connections to its signals, no key state, no key marked, no setup timers.
// The Session owns one; the MIDI layer's functions are handed it, or the
// part they use.
struct MidiState {
  MidiServiceSlot service;
  KeyboardSettings::Values keyboard;
  MidiConnection::PortSelection ports;
  MidiConnection::SetupOptions options;
  MidiConnection::OsUpdateTransfer transfer;
  Transport transport{service};  // sends through `service`, made before it
  // Announces what the instrument sent beyond the edit buffer and the
  // stored banks, as the receive path takes it in.
  ReceivedDataSignals received_data;
  // Which keys of the computer keyboard are held; null means none is. Must
  // stay alive while installed.
  const KeyState* key_state = nullptr;
  // The computer keyboard player's marks of the keys it took and the notes
  // they started.
  PlayerKeys player_keys;
  // Announces the player's octave and velocity steps to the status pop-up.
  StatusTexts status_texts;
  // Announces the commands of the keyboard's shortcut keys (the
  // arpeggiator and sequencer toggles, undo and redo) to the main window.
  Commands key_commands;
  // The instrument's current bank and program and the bank receive's
  // progress: what the instrument's program changes and dumps move and the
  // requests and bank lists read.
  ProgramSelection selection;
  // The services' MidiSetupTimers over this state, made by its first
  // MidiSetupTimers::Get and only ever set there; null until then. Declared
  // last, so that it goes first, its timers stopped, while the rest of the
  // state it reaches is still there.
  std::unique_ptr<QObject> setup_timers;
};

}  // namespace carvelle
