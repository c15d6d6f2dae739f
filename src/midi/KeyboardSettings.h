#pragma once

// The keyboard settings the whole program shares. Key_Piano_Module.cpp, with
// the shortcut keys, restores them.
namespace Key_Piano_Module {

// The MIDI channel of every channel message the editor sends and of the
// notes it listens to: 0..15, shown to the user as MIDI_CH + 1.
extern int MIDI_CH;
// Velocity of the notes played from the computer keyboard and the on-screen
// piano: 0..127 (100 at start-up, then the INI file's).
extern int MIDIVolume;
// Note number of the computer keyboard's "z": a multiple of 12 in 0..120
// (48 at start-up, not saved).
extern int octave;

// The octave and the velocity at start-up (the velocity is also the
// settings file's default, carvelle::kDefaultVelocity).
inline constexpr int kDefaultOctave = 48;
inline constexpr int kStartVelocity = 100;

}  // namespace Key_Piano_Module
