#pragma once

#include <QString>

namespace carvelle {
struct MidiState;
class Commands;
}

// The shortcut keys every window hands its key presses to: the player keys
// of the computer keyboard, the toggles and undo.
namespace Shortcuts {

// The entry point of every window's key-down: answers true when the key was
// used. `key` is the typed text (letters in lower case unless Shift or Caps
// Lock). `with_undo` says whether Command-z and Command-y undo and redo in
// the calling window. The Command key counts as held when `command` is true
// or the key state of `midi` says it is held.
// In order: Command-z undoes (with `with_undo`); a player key plays
// (ComputerKeyboardPlayer::PlayNoteON); then the toggle and undo keys
// (ShortcutMac). The player's notes go out through `midi`.
bool IsShortcut(carvelle::MidiState& midi, const QString& key, bool with_undo,
                bool command = false);

// "7" toggles arpeggiator A, "8" arpeggiator B, "9" the sequencer, with any
// modifiers; with `with_undo` and Command held (`command`), "z"/"Z" undoes
// and "y"/"Y" redoes. Each sends its command through `commands`. True when
// one of them was sent.
bool ShortcutMac(carvelle::Commands& commands, const QString& key, bool with_undo,
                 bool command = false);

// True when the Command key is held now, by `command` or the key state of
// `midi`.
bool CommandHeld(const carvelle::MidiState& midi, bool command);

// Shows a short text in the status pop-up (the octave and velocity steps),
// through the status texts of `midi`.
void ShowText(carvelle::MidiState& midi, const QString& text);

}  // namespace Shortcuts
