#pragma once

#include <QString>
#include <array>
#include <memory>

#include "model/ParamDef.h"
#include "model/ParameterLayout.h"

namespace carvelle {

class EditBuffer;
struct SyncSwitches;

// A program is 4096 parameters, one byte each: layer A 0..2047, layer B
// 2048..4095. A parameter's number is its byte offset and, as a rule, its
// NRPN number; layer B's numbers are layer A's plus 2048.
inline constexpr int kParameterCount = 4096;
inline constexpr int kLayerParameterCount = 2048;
static_assert(kParameterCount == 2 * kLayerParameterCount);

}  // namespace carvelle

// The parameter table: one definition per program parameter, the map from
// NRPN numbers back to parameters, and the editor groups' names and panel
// geometry. Built once at start-up by BuildParameterTable and read by
// everything that shows, edits, sends or receives a parameter. The row
// definitions themselves are in ParameterLayout. The drawn controls of the
// parameters (carvelle::ParameterControls, which follow the table's
// announcements) are declared in ui/widgets/param/ParameterControls.h.
namespace ProgramParameters {

// The session's edit buffer's announcer keeps the one of the program
// (carvelle::EditBuffer::parameters, Session::parameters), on the heap: it
// takes over 400 KB. It is handed to what reads it, and the edit
// path reaches it through the edit buffer it edits. Not copied: everything
// takes it by reference.
struct ParameterTable {
  ParameterTable() = default;
  ParameterTable(const ParameterTable&) = delete;
  ParameterTable& operator=(const ParameterTable&) = delete;

  // Entries 0..4095 hold the parameter definitions, index = parameter
  // number, set by BuildParameterTable; 4096..4100 stay empty.
  std::array<carvelle::ParamDef, 4101> param_defs;

  // Reverse map: nrpn_parameters[nrpn] is the parameter whose control carries that
  // NRPN number, 0 where none does. Entries from 4096 up stay 0; receivers
  // look up only numbers below 4096.
  std::array<int, 6001> nrpn_parameters{};

  // Editor groups by group number (1..24 the panels, 25, 104 names only).
  std::array<QString, 201> group_names;        // long name, the panel caption
  std::array<QString, 201> group_short_names;  // short name, put before a caption
  std::array<int, 31> group_lefts{};           // x on the current page; -2000 when not shown
  std::array<int, 31> group_tops{};            // 0 upper row, 172 lower row
  std::array<int, 101> group_widths{};         // panel size in pixels
  std::array<int, 101> group_heights{};
  // Where the display sits on the current page.
  ParameterLayout::DisplayOrigin display_origin;
};

// x of a group panel that the current page does not show.
inline constexpr int kHiddenLeft = -2000;

// Resets the NRPN receiver (no number has arrived yet) and builds the whole
// table `announcer` keeps (carvelle::EditBuffer::parameters):
// the definitions (ParameterLayout::ConstructPar, which also lays out page
// 1), then nrpn_parameters; then announces it through `announcer`
// (ParameterSignals::TableBuilt), and the controls build theirs
// (the parameter controls and the global-setting controls). Called once at
// start-up, before any window exists and before MIDI is opened. Calling it
// again rebuilds the table: pointers taken from the parameter controls
// before stay invalid.
void BuildParameterTable(carvelle::EditBuffer& announcer);

// Brings `table` back to its state before a build, in place, announcing
// nothing.
void Empty(ParameterTable& table);

// Empties param_defs, nrpn_parameters and the group arrays of the table
// `announcer` keeps and announces it (ParameterSignals::TableReset): the
// parameter controls and the global-setting controls empty theirs (for
// tests).
void Reset(carvelle::EditBuffer& announcer);

// Layer, sequencer, arpeggiator and sync switches (ProgramParametersSwitches.cpp).
// Each makes every view that shows the state agree and, when asked, tells
// the instrument: NRPN 4188 (sequencer run, 0 or 1) and 4190 (layer being
// edited, 0 or 1). They switch the program of `edit` and tell its views and
// the instrument through it (EditBuffer::output).

// Runs (state > 0) or stops the poly sequencer of both layers: state > 0
// first switches both arpeggiators off; the sequencer buttons show it, the
// edit buffer's sequencer_state takes it, the clock followers start or stop,
// and with `send` NRPN 4188 goes out. `layer` is not used.
void SetSequencerOnOff(carvelle::EditBuffer& edit, int layer, int state, bool send);
// Makes `layer` (0 A, 1 B; anything else counts as B) the edited layer.
void SetCurrentLayer(carvelle::EditBuffer& edit, int layer, bool send);
// The edit buffer's SetArp(layer, state, apply).
void SetArpOnOff(carvelle::EditBuffer& edit, int layer, int state, bool apply);
// The "Arp A On/Off" and "Arp B On/Off" commands: switches the arpeggiator
// of `layer` (0 A, anything else B) of the edit buffer over: 0 when it was
// on (its byte above 0), else 1. The value goes into that layer only, layer
// sync notwithstanding, with the parameter's side effects (switching on
// switches the sequencer off, unsent), then out as the parameter's NRPN.
// Records no undo step.
void ToggleArp(carvelle::EditBuffer& edit, int layer);
// "Layer A" for 0, "Layer B" for any other value.
QString LayerName(int layer);
// Sets one of the sync flags of `edit` (EditBuffer::sync_switches), clears
// the other, updates the pads' check boxes and the sync lamp.
void SetParSync(carvelle::EditBuffer& edit, bool on);
void SetPadSync(carvelle::EditBuffer& edit, bool on);

}  // namespace ProgramParameters
