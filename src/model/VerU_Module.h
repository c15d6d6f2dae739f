#pragma once

#include <QString>
#include <array>
#include <memory>

#include "controls/param/KvoVirCont.h"

namespace carvelle {

// A program is 4096 parameters, one byte each: layer A 0..2047, layer B
// 2048..4095. A parameter's number is its byte offset and, as a rule, its
// NRPN number; layer B's numbers are layer A's plus 2048.
inline constexpr int kParameterCount = 4096;
inline constexpr int kLayerParameterCount = 2048;
static_assert(kParameterCount == 2 * kLayerParameterCount);

}  // namespace carvelle

// The parameter table: one KvoVirCont per program parameter, the map from
// NRPN numbers back to parameters, and the editor groups' names and panel
// geometry. Built once at start-up by Load_P6_Parameters and read by
// everything that shows, edits, sends or receives a parameter. The row
// definitions themselves are in VerU_Par_Module.
namespace VerU_Module {

// Entries 0..4095 hold the parameter controls, index = parameter number,
// created by Load_P6_Parameters and kept until quit; 4096..4100 stay empty.
extern std::array<std::unique_ptr<KvoVirCont>, 4101> ParV;

// The knobs of the sequencer and template knob groups, by the parameter
// number they edit; empty after start-up, filled by those groups.
extern std::array<std::unique_ptr<KvoVirCont>, 4101> GateV;

// Reverse map: PAMP[nrpn] is the parameter whose control carries that NRPN
// number, 0 where none does. Entries from 4096 up stay 0; receivers look up
// only numbers below 4096.
extern std::array<int, 6001> PAMP;

// Editor groups by group number (1..24 the panels, 25, 104 names only).
extern std::array<QString, 201> GrpName;   // long name, the panel caption
extern std::array<QString, 201> GrpNameS;  // short name, put before a caption
extern std::array<int, 31> GrpLeft;        // x on the current page; -2000 when not shown
extern std::array<int, 31> GrpTop;         // 0 upper row, 172 lower row
extern std::array<int, 101> GrpWidth;      // panel size in pixels
extern std::array<int, 101> GrpHeight;

// x of a group panel that the current page does not show.
inline constexpr int kHiddenLeft = -2000;

// Builds the whole table: 4096 new controls in ParV, their definitions
// (VerU_Par_Module::ConstructPar, which also lays out page 1 and builds the
// global-parameter table), then PAMP. Called once at start-up, before any
// window exists and before MIDI is opened. Calling it again rebuilds the
// table from new objects: pointers taken from ParV before stay invalid.
void Load_P6_Parameters();

// Empties ParV, GateV, PAMP, the group arrays and the global-setting
// controls the build made (for tests).
void Reset();

}  // namespace VerU_Module
