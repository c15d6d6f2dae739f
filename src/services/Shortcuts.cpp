/*
 * Turns a key press into a command for the main window or into a note of the computer keyboard
 * player. IsShortcut tries undo, then the player, then the fixed keys of ShortcutMac, and stops at
 * the first that takes the key. Commands leave through the session's command object and pop-up
 * texts through the status texts.
 */
#include "services/Shortcuts.h"

#include "midi/MidiState.h"
#include "model/Command.h"
#include "model/KeyState.h"
#include "services/ComputerKeyboardPlayer.h"

namespace Shortcuts {

namespace {

// Sends the command of a shortcut key; the key is taken.
bool Send(carvelle::Commands& commands, carvelle::Command command) {
  commands.Send(command);
  return true;
}

// The first byte of the key text, 0 for an empty text.
char FirstByte(const QString& key) {
  // A non-ASCII character starts with a UTF-8 byte above 127, so it can't match a digit.
  const QByteArray bytes = key.toUtf8();
  return bytes.isEmpty() ? '\0' : bytes.at(0);
}

}  // namespace

bool CommandHeld(const carvelle::MidiState& midi, bool command) {
  if (command) return true;
  // Without a key state, only the caller's flag counts.
  const carvelle::KeyState* state = midi.key_state;
  return state != nullptr && state->CommandDown();
}

bool IsShortcut(carvelle::MidiState& midi, const QString& key, bool with_undo, bool command) {
  const bool command_held = CommandHeld(midi, command);
  // Tested before the player, which would otherwise be offered the "z" first.
  if (with_undo && command_held && key.toLower() == QLatin1String("z")) {
    return Send(midi.key_commands, carvelle::Command::kUndo);
  }
  const ComputerKeyboardPlayer::KeyPlay play = ComputerKeyboardPlayer::PlayNoteON(midi, key);
  // The text is shown even when the player did not take the key.
  if (!play.text.isEmpty()) ShowText(midi, play.text);
  if (play.taken) return true;
  return ShortcutMac(midi.key_commands, key, with_undo, command_held);
}

bool ShortcutMac(carvelle::Commands& commands, const QString& key, bool with_undo, bool command) {
  switch (FirstByte(key)) {
    case '7':
      return Send(commands, carvelle::Command::kToggleArpA);
    case '8':
      return Send(commands, carvelle::Command::kToggleArpB);
    case '9':
      return Send(commands, carvelle::Command::kToggleSequencer);
    default: break;
  }
  // The digits above need neither flag; undo and redo need both.
  if (!with_undo || !command) return false;
  const QString lower = key.toLower();
  if (lower == QLatin1String("z")) return Send(commands, carvelle::Command::kUndo);
  if (lower == QLatin1String("y")) return Send(commands, carvelle::Command::kRedo);
  return false;
}

void ShowText(carvelle::MidiState& midi, const QString& text) {
  emit midi.status_texts.TextShown(text);
}

}  // namespace Shortcuts
