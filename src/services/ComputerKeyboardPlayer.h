#pragma once

#include <QString>

namespace carvelle {
struct MidiState;
}

// The computer keyboard as a small MIDI keyboard: twelve lower-case letters
// play one octave of notes ("z" C ... "m" B), "o"/"p" step the octave, "u"/"i"
// the note velocity, the space bar silences the instrument. A note is not
// ended by a key-up event: the player marks the physical key (by its Mac
// virtual key code) that started it, and MidiSetupTimers::note_timer polls the key
// state every 10 ms while a marked key may be held and ends the notes of
// released keys. The marks also make auto-repeat harmless: a held key plays
// once. The notes go out through the MIDI state each function is handed,
// with its keyboard settings; the marks are that state's player_keys.
namespace ComputerKeyboardPlayer {

// What the player made of a key.
struct KeyPlay {
  // The key was taken. A held note key is taken on every repeat and sends
  // nothing more; a held octave or velocity key is not taken on its repeats.
  bool taken = false;
  // The status pop-up's text for an octave or velocity step ("Octave 2",
  // "Note Velocity: 100"), else empty.
  QString text;
};
KeyPlay PlayNoteON(carvelle::MidiState& midi, const QString& key);
// Ends what the released key `code` started; the note-off poll calls it.
void PlayNoteOff(carvelle::MidiState& midi, int code);
// Sends the note-on of a player key: semitone + octave (at most 127) at
// midi_volume on midi_channel (announced by the transport's NotePlayed, which
// lights the piano), marks the key, arms the poll.
void PlayKeyNoteOn(carvelle::MidiState& midi, int semitone, int code);
// Sends the note-off of a player key: for the note and channel its note-on
// used, so changing the octave or the channel while a key is held leaves no
// note hanging. Release velocity: the current midi_volume. `semitone` is the
// key's; a key with no note sounding sends nothing.
void PlayKeyNoteOff(carvelle::MidiState& midi, int semitone, int code);

// One tick of the note-off poll: asks the key state for codes 0..127, ends
// the notes of marked keys that are no longer held, and answers whether any
// key at all was held (the poll stops when none was).
bool PollKeys(carvelle::MidiState& midi);

// All Notes Off (CC 123) on each of the 16 MIDI channels, 0 first. Leaves
// the held-key marks and the piano's lit keys as they are.
void SetSilence(carvelle::MidiState& midi);

}  // namespace ComputerKeyboardPlayer
