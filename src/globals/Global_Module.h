#pragma once

#include <array>
#include <memory>

#include "globals/VirMainCont.h"

// The instrument's global settings, indexed by their place in the
// global-parameters dump (0..100).
namespace Global_Module {

// One control per dump index, created at start-up by
// PGlobals_Module::ConstructMain and kept until quit; only the settings the
// instrument has are defined (group 77), the others stay empty and hidden.
extern std::array<std::unique_ptr<VirMainCont>, 101> MprV;

// The values last received from the instrument; 0 until a dump arrives.
extern std::array<int, 101> MAIN_PAR;

// The channel chosen in the MIDI setup window (0 all channels, 1..16):
// tells the instrument through its "MIDI Channel:" setting (NRPN 4142, on
// the editor's current channel), then the editor sends on channel - 1
// (channel 0 for all channels). MAIN_PAR shows it after the next dump.
void SetMidiChan(int channel);

// Empties MprV and zeroes MAIN_PAR (for tests).
void Reset();

}  // namespace Global_Module
