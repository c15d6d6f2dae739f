#pragma once

#include <QString>

// The editor's MIDI channel, the on-screen keyboard's window flag, All
// Notes Off and the computer keyboard's shortcuts.
namespace Key_Piano_Module {

// The MIDI channel the editor sends on and listens to for notes: 0..15.
extern int MIDI_CH;
// True while the on-screen keyboard window exists.
extern bool VPiano_Win;

// All Notes Off (CC 123) on each of the 16 MIDI channels.
void Set_Silence();

// Offers a typed key to the editor's toggle keys: "7" switches
// arpeggiator A, "8" arpeggiator B, "9" the sequencer (as their menu
// items do); with `with_undo` and `command` held, "z" undoes and "y"
// redoes. Answers true when the key was used. Playing notes from the
// computer keyboard comes with the on-screen keyboard.
bool isShortcut(const QString& key, bool with_undo, bool command = false);

// Restores the start-up values (for tests).
void Reset();

}  // namespace Key_Piano_Module
