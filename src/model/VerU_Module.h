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

// Layer, sequencer, arpeggiator and sync switches (VerU_Module_Switches.cpp).
// Each makes every view that shows the state agree and, when asked, tells
// the instrument: NRPN 4188 (sequencer run, 0 or 1) and 4190 (layer being
// edited, 0 or 1).

// Layer sync as switched in the editor, and on an XY pad. Never both true.
extern bool PAR_SYNC;
extern bool PadLayer_SYNC;

// Runs (state > 0) or stops the poly sequencer of both layers: state > 0
// first switches both arpeggiators off; the sequencer buttons show it, the
// edit buffer's SequencerState takes it, the clock followers start or stop,
// and with `send` NRPN 4188 goes out. `layer` is not used.
void Set_Sequencer_OnOff(int layer, int state, bool send);
// Makes `layer` (0 A, 1 B; anything else counts as B) the edited layer.
void Set_Current_Layer(int layer, bool send);
// The edit buffer's SetArp(layer, state, apply).
void Set_Arp_OnOff(int layer, int state, bool apply);
// "Layer A" for 0, "Layer B" for any other value.
QString LayerName(int layer);
// Sets one sync flag, clears the other, updates the pads' check boxes and
// the sync lamp.
void set_PAR_SYNC(bool on);
void set_PAD_SYNC(bool on);
// Both flags off (tests).
void ResetSwitches();

}  // namespace VerU_Module
