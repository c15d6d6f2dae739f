#pragma once

// Joins the keyboard windows to the program: the one carvelle::KeyboardView
// of the MIDI transport (notes on MIDI_CH light the on-screen piano's keys;
// note-ons reach the split-point window while it is open) and the display
// panel's link that opens the split-point window. Neither window is created
// by incoming notes. Call once at start-up.
namespace carvelle {

void InstallKeyboardWindows();

}  // namespace carvelle
