#pragma once

#include <array>

// The instrument's global settings, indexed by their place in the
// global-parameters dump (0..100).
namespace Global_Module {

// The settings' drawn controls, Global_Module::MprV, are declared with
// their builder in globals/PGlobals_Module.h.

// The values last received from the instrument; 0 until a dump arrives.
extern std::array<int, 101> MAIN_PAR;

// The channel chosen in the MIDI setup window (0 all channels, 1..16):
// tells the instrument through its "MIDI Channel:" setting (NRPN 4142, on
// the editor's current channel), then the editor sends on channel - 1
// (channel 0 for all channels). MAIN_PAR shows it after the next dump.
void SetMidiChan(int channel);

// Zeroes MAIN_PAR (for tests).
void Reset();

}  // namespace Global_Module
