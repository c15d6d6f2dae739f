#pragma once

// The keyboard settings the whole program shares. Defined with the shortcut
// keys in Key_Piano_Module.cpp, which also restores them.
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

// The octave at start-up (the velocity's is carvelle::kDefaultVelocity).
inline constexpr int kDefaultOctave = 48;

}  // namespace Key_Piano_Module
