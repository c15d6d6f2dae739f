/*
 * Turns letters typed on the computer keyboard into MIDI notes and into octave and velocity steps.
 * PlayNoteON looks up the typed character, and PlayKeyNoteOn sends the note, marks its key code
 * and arms the timer. From then on PollKeys compares the marks with the real key state and passes
 * released codes to PlayNoteOff. Two arrays in player_keys, indexed by key code, link the halves:
 * note_keys holds the press marks, and sounding holds the note and channel to be ended.
 */
#include "services/ComputerKeyboardPlayer.h"

#include <algorithm>

#include "midi/KeyboardSettings.h"
#include "midi/MidiConnection.h"
#include "midi/MidiState.h"
#include "model/KeyState.h"
#include "services/MidiSetupTimers.h"

namespace ComputerKeyboardPlayer {

namespace {

constexpr int kControlChange = 0xB0;
constexpr int kAllNotesOff = 123;
constexpr int kChannels = 16;
constexpr int kNoteOn = 0x90;
constexpr int kNoteOff = 0x80;
constexpr int kHighestNote = 127;
constexpr int kPolledCodes = 128;

// Octave and velocity steps and their limits.
constexpr int kOctaveStep = 12;
constexpr int kHighestOctaveToRaise = 115;  // so the octave stops at 120
constexpr int kVelocityStep = 5;
constexpr int kLowestVelocityToLower = 4;    // so the velocity stops at 0
constexpr int kHighestVelocityToRaise = 122;  // stops at 125 (126 from 121)

constexpr int kKeyOctaveDown = 31;  // "o"
constexpr int kKeyOctaveUp = 35;    // "p"
constexpr int kKeyVelocityDown = 32;  // "u"
constexpr int kKeyVelocityUp = 34;    // "i"

// One playable key: `character` finds it on a press, `code` on a release, and `semitone` (0 to 11)
// is added to the octave.
struct NoteKey {
  char character;
  int code;
  int semitone;
};

// Characters and codes must stay unique here, since both lookups return the first match, and the
// codes must differ from the four step keys, whose release sends no note-off.
constexpr NoteKey kNoteKeys[] = {
    {'z', 6, 0}, {'s', 1, 1},  {'x', 7, 2},  {'d', 2, 3},   {'c', 8, 4},   {'v', 9, 5},
    {'g', 5, 6}, {'b', 11, 7}, {'h', 4, 8},  {'n', 45, 9},  {'j', 38, 10}, {'m', 46, 11},
};

constexpr int kKeyCodes = carvelle::PlayerKeys::kKeyCodes;
using Sounding = carvelle::PlayerKeys::Sounding;

const NoteKey* NoteKeyOfCharacter(char c) {
  for (const NoteKey& key : kNoteKeys) {
    if (key.character == c) return &key;
  }
  return nullptr;
}

const NoteKey* NoteKeyOfCode(int code) {
  for (const NoteKey& key : kNoteKeys) {
    if (key.code == code) return &key;
  }
  return nullptr;
}

// Guards the arrays in player_keys, which are indexed by key code.
bool ValidCode(int code) { return code >= 0 && code < kKeyCodes; }

void ArmPoll(carvelle::MidiState& midi) {
  QTimer& timer = MidiSetupTimers::Get(midi).note_timer;
  // Starting a QTimer that already runs restarts its interval, so further key presses would keep
  // putting off the next poll.
  if (!timer.isActive()) timer.start();
}

QString OctaveText(const KeyboardSettings::Values& keyboard) {
  // Octave 0 reads as -2, 48 as 2 and 120 as 8.
  return QStringLiteral("Octave ") + QString::number(keyboard.octave / kOctaveStep - 2);
}

QString VelocityText(const KeyboardSettings::Values& keyboard) {
  return QStringLiteral("Note Velocity: ") + QString::number(keyboard.midi_volume);
}

// Takes the press of an octave or velocity key once per hold: false on the
// repeats of a held key.
bool TakeStepKey(carvelle::MidiState& midi, int code) {
  if (midi.player_keys.note_keys[code]) return false;
  midi.player_keys.note_keys[code] = true;
  ArmPoll(midi);
  return true;
}

}  // namespace

KeyPlay PlayNoteON(carvelle::MidiState& midi, const QString& key) {
  const QByteArray bytes = key.toUtf8();
  if (bytes.isEmpty()) return {};
  // Only the first UTF-8 byte counts; a non-ASCII character starts with a byte above 127 and so
  // matches no key.
  const char c = bytes.at(0);
  if (c == ' ') {
    ComputerKeyboardPlayer::SetSilence(midi);
    return {.taken = true, .text = {}};
  }
  if (const NoteKey* note_key = NoteKeyOfCharacter(c)) {
    // The mark is still set on an auto-repeat, so the repeat is reported as taken without a second
    // note-on.
    if (!midi.player_keys.note_keys[note_key->code])
      PlayKeyNoteOn(midi, note_key->semitone, note_key->code);
    return {.taken = true, .text = {}};
  }
  // The octave and velocity keys: each steps its value while it stays
  // short of its limit.
  struct StepKey {
    char key;
    int code;
    // Points into midi.keyboard, so a step applies to the next note-on.
    int* value;
    int delta;
    int limit;
    QString (*text)(const KeyboardSettings::Values&);
  };
  KeyboardSettings::Values& keyboard = midi.keyboard;
  const StepKey steps[] = {
      {'o', kKeyOctaveDown, &keyboard.octave, -kOctaveStep, 0, &OctaveText},
      {'p', kKeyOctaveUp, &keyboard.octave, kOctaveStep, kHighestOctaveToRaise, &OctaveText},
      {'u', kKeyVelocityDown, &keyboard.midi_volume, -kVelocityStep, kLowestVelocityToLower,
       &VelocityText},
      {'i', kKeyVelocityUp, &keyboard.midi_volume, kVelocityStep, kHighestVelocityToRaise,
       &VelocityText},
  };
  for (const StepKey& step : steps) {
    if (c != step.key) continue;
    if (!TakeStepKey(midi, step.code)) return {};
    int& value = *step.value;
    // The limit is tested before the step, so it is a threshold and not the final value: velocity
    // 5 drops to 0 while 4 stays, and octave 108 rises to 120 while 120 stays.
    if (step.delta < 0 ? value > step.limit : value < step.limit) value += step.delta;
    // The text is returned even when the limit stopped the step, so the user still sees the
    // current value.
    return {.taken = true, .text = step.text(keyboard)};
  }
  return {};
}

void PlayNoteOff(carvelle::MidiState& midi, int code) {
  if (!ValidCode(code)) return;
  midi.player_keys.note_keys[code] = false;
  // A step key has no entry in the note table, so its release only clears the mark.
  if (const NoteKey* note_key = NoteKeyOfCode(code)) PlayKeyNoteOff(midi, note_key->semitone, code);
}

void PlayKeyNoteOn(carvelle::MidiState& midi, int semitone, int code) {
  if (!ValidCode(code)) return;
  const KeyboardSettings::Values& keyboard = midi.keyboard;
  // At octave 120 the key "m" gives 120 + 11 = 131, which is sent as 127, the highest MIDI note.
  const int note = std::min(semitone + keyboard.octave, kHighestNote);
  const int channel = keyboard.midi_channel;
  midi.transport.SendPlayedNote(kNoteOn + channel, note, keyboard.midi_volume);
  midi.player_keys.note_keys[code] = true;
  // Kept because the octave and channel may change before the release.
  midi.player_keys.sounding[code] = {note, channel};
  ArmPoll(midi);
}

void PlayKeyNoteOff(carvelle::MidiState& midi, int semitone, int code) {
  (void)semitone;  // the note is the one the note-on sent
  if (!ValidCode(code)) return;
  const Sounding started = midi.player_keys.sounding[code];
  if (started.note < 0) return;
  // Cleared before sending, so a second release of the same key ends nothing twice.
  midi.player_keys.sounding[code] = Sounding();
  midi.transport.SendPlayedNote(kNoteOff + started.channel, started.note,
                                midi.keyboard.midi_volume);
}

bool PollKeys(carvelle::MidiState& midi) {
  // Without a key state every marked key counts as released, so its note ends on this tick.
  const carvelle::KeyState* state = midi.key_state;
  bool any_held = false;
  for (int code = 0; code < kPolledCodes; ++code) {
    if (state != nullptr && state->IsKeyDown(code)) {
      any_held = true;
    } else if (midi.player_keys.note_keys[code]) {
      PlayNoteOff(midi, code);
    }
  }
  return any_held;
}

void SetSilence(carvelle::MidiState& midi) {
  for (int channel = 0; channel < kChannels; ++channel) {
    MidiConnection::SendCc(midi, kControlChange + channel, kAllNotesOff, 0);
  }
}

}  // namespace ComputerKeyboardPlayer
