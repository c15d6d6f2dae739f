#pragma once

// The keyboard settings the whole program shares, kept in the session's
// MidiState.
namespace KeyboardSettings {

// The octave and the velocity at start-up (the velocity is also the
// settings file's default, carvelle::kDefaultVelocity).
inline constexpr int kDefaultOctave = 48;
inline constexpr int kStartVelocity = 100;

struct Values {
  // The MIDI channel of every channel message the editor sends and of the
  // notes it listens to: 0..15, shown to the user as midi_channel + 1.
  int midi_channel = 0;
  // Velocity of the notes played from the computer keyboard and the
  // on-screen piano: 0..127 (100 at start-up, then the INI file's).
  int midi_volume = kStartVelocity;
  // Note number of the computer keyboard's "z": a multiple of 12 in 0..120
  // (48 at start-up, not saved).
  int octave = kDefaultOctave;
};

}  // namespace KeyboardSettings
