#include "services/ComputerKeyboardPlayer.h"

#include <algorithm>

#include "format/SessionState.h"
#include "midi/KeyboardSettings.h"
#include "midi/MidiConnection.h"
#include "model/KeyState.h"
#include "services/LayerState.h"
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

struct NoteKey {
  char character;
  int code;
  int semitone;
};

constexpr NoteKey kNoteKeys[] = {
    {'z', 6, 0}, {'s', 1, 1},  {'x', 7, 2},  {'d', 2, 3},   {'c', 8, 4},   {'v', 9, 5},
    {'g', 5, 6}, {'b', 11, 7}, {'h', 4, 8},  {'n', 45, 9},  {'j', 38, 10}, {'m', 46, 11},
};

// What each key code started: note and channel, -1 when nothing sounds.
struct Sounding {
  int note = -1;
  int channel = -1;
};
struct SoundingNotes {
  std::array<Sounding, kKeyCodes> sounding{};
};
SoundingNotes& S() { return carvelle::SessionState::Of<SoundingNotes>(); }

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

bool ValidCode(int code) { return code >= 0 && code < kKeyCodes; }

void ArmPoll() {
  QTimer& timer = MidiSetupTimers::Get().TimerNote;
  if (!timer.isActive()) timer.start();
}

QString OctaveText() {
  return QStringLiteral("Octave ") +
         QString::number(carvelle::CurrentMidi().keyboard.octave / kOctaveStep - 2);
}

QString VelocityText() {
  return QStringLiteral("Note Velocity: ") +
         QString::number(carvelle::CurrentMidi().keyboard.MIDIVolume);
}

// Takes the press of an octave or velocity key once per hold: false on the
// repeats of a held key.
bool TakeStepKey(int code) {
  if (State().note_keys[code]) return false;
  State().note_keys[code] = true;
  ArmPoll();
  return true;
}

}  // namespace

KeyPlay PlayNoteON(const QString& key) {
  const QByteArray bytes = key.toUtf8();
  if (bytes.isEmpty()) return {};
  const char c = bytes.at(0);
  if (c == ' ') {
    ComputerKeyboardPlayer::SetSilence();
    return {.taken = true, .text = {}};
  }
  if (const NoteKey* note_key = NoteKeyOfCharacter(c)) {
    if (!State().note_keys[note_key->code]) PlayKeyNoteOn(note_key->semitone, note_key->code);
    return {.taken = true, .text = {}};
  }
  // The octave and velocity keys: each steps its value while it stays
  // short of its limit.
  struct StepKey {
    char key;
    int code;
    int* value;
    int delta;
    int limit;
    QString (*text)();
  };
  KeyboardSettings::Values& keyboard = carvelle::CurrentMidi().keyboard;
  const StepKey steps[] = {
      {'o', kKeyOctaveDown, &keyboard.octave, -kOctaveStep, 0, &OctaveText},
      {'p', kKeyOctaveUp, &keyboard.octave, kOctaveStep, kHighestOctaveToRaise, &OctaveText},
      {'u', kKeyVelocityDown, &keyboard.MIDIVolume, -kVelocityStep, kLowestVelocityToLower, &VelocityText},
      {'i', kKeyVelocityUp, &keyboard.MIDIVolume, kVelocityStep, kHighestVelocityToRaise, &VelocityText},
  };
  for (const StepKey& step : steps) {
    if (c != step.key) continue;
    if (!TakeStepKey(step.code)) return {};
    int& value = *step.value;
    if (step.delta < 0 ? value > step.limit : value < step.limit) value += step.delta;
    return {.taken = true, .text = step.text()};
  }
  return {};
}

void PlayNoteOff(int code) {
  if (!ValidCode(code)) return;
  State().note_keys[code] = false;
  if (const NoteKey* note_key = NoteKeyOfCode(code)) PlayKeyNoteOff(note_key->semitone, code);
}

void PlayKeyNoteOn(int semitone, int code) {
  if (!ValidCode(code)) return;
  const KeyboardSettings::Values& keyboard = carvelle::CurrentMidi().keyboard;
  const int note = std::min(semitone + keyboard.octave, kHighestNote);
  const int channel = keyboard.midi_channel;
  carvelle::CurrentMidi().transport.SendPlayedNote(kNoteOn + channel, note, keyboard.MIDIVolume);
  State().note_keys[code] = true;
  S().sounding[code] = {note, channel};
  ArmPoll();
}

void PlayKeyNoteOff(int semitone, int code) {
  (void)semitone;  // the note is the one the note-on sent
  if (!ValidCode(code)) return;
  const Sounding started = S().sounding[code];
  if (started.note < 0) return;
  S().sounding[code] = Sounding();
  carvelle::CurrentMidi().transport.SendPlayedNote(kNoteOff + started.channel, started.note,
                                                   carvelle::CurrentMidi().keyboard.MIDIVolume);
}

int SoundingNote(int code) { return ValidCode(code) ? S().sounding[code].note : -1; }
int SoundingChannel(int code) { return ValidCode(code) ? S().sounding[code].channel : -1; }

bool PollKeys() {
  const carvelle::KeyState* state = carvelle::CurrentKeyState();
  bool any_held = false;
  for (int code = 0; code < kPolledCodes; ++code) {
    if (state != nullptr && state->IsKeyDown(code)) {
      any_held = true;
    } else if (State().note_keys[code]) {
      PlayNoteOff(code);
    }
  }
  return any_held;
}

KeyMarks& State() { return carvelle::SessionState::Of<KeyMarks>(); }

void SetSilence() {
  for (int channel = 0; channel < kChannels; ++channel) {
    MidiConnection::SendCc(carvelle::CurrentMidi(), kControlChange + channel, kAllNotesOff, 0);
  }
}

}  // namespace ComputerKeyboardPlayer
