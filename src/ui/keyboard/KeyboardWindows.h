#pragma once

// Joins the keyboard windows to the program: they follow the notes of the
// program's MIDI transport (notes on midi_channel from the instrument and the
// controller keyboard, and the notes played on the computer keyboard, light
// the on-screen piano's keys while it exists, and a played note-on shows in
// its status line as a click on its keys does; the instrument's note-ons
// reach the split-point window while it is open). Neither window is
// created by notes; both are those `windows` keeps.
// Installing again replaces the earlier connections. `midi` and `windows`
// must outlive the connections.
namespace carvelle {

class KeptWindows;
struct MidiState;

void InstallKeyboardWindows(MidiState& midi, KeptWindows& windows);

}  // namespace carvelle
