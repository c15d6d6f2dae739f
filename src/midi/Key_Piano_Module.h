#pragma once

// What the transport needs of the on-screen keyboard's module: the editor's
// MIDI channel and whether the keyboard window exists.
namespace Key_Piano_Module {

// The MIDI channel the editor sends on and listens to for notes: 0..15.
extern int MIDI_CH;
// True while the on-screen keyboard window exists.
extern bool VPiano_Win;

// Restores the start-up values (for tests).
void Reset();

}  // namespace Key_Piano_Module
