#pragma once

namespace ProgramParameters {
struct ParameterTable;
}

// The rows of the parameter table (ProgramParameters::param_defs) and the layout of the
// editor groups and pages. Every function here fills or reads the fresh
// definitions of the table it is handed, which
// ProgramParameters::BuildParameterTable provides; only BuildParameterTable and
// the page choice call into it.
namespace ParameterLayout {

struct DisplayOrigin {
  // Where the imitation of the instrument's display (240 x 62) sits in the
  // page area: 20, 10 before the groups are built, 20, 22 after; oled_left
  // follows the display group's left edge + 20 (-2000 while that group is
  // off the page).
  int oled_left = 20;
  int oled_top = 10;
};

// Defines every parameter control, in this order: ConstructGroups, the
// group builders (instruments, oscillators, glide, mixer, filter,
// amplifier, envelopes 3/4, effects, LFOs 1..4, modulation, controls,
// unison, clock/arpeggiator/sequencer, miscellaneous), the category row
// 413, the name characters 418..437, the sequencer bytes, the layer-B copy
// of all 2048 layer-A definitions and SetParMSBMSB. The global settings'
// controls are built by their own module (GlobalSettingsTable::ConstructMain)
// when the controls follow the table.
void ConstructPar(ProgramParameters::ParameterTable& table);

// Marks the 16-bit pairs (is_msb on the high byte, is_lsb on the low one)
// and the envelope stages (is_envelope) in both layers.
void SetParMSBMSB(ProgramParameters::ParameterTable& table);

// Group names, panel sizes and rows, display position, then page 1.
void ConstructGroups(ProgramParameters::ParameterTable& table);

// Lays out editor page `page` (0..8): group_lefts of groups 0..25 and
// oled_left. A page of 9 or more shows only the display group; a negative
// page lays out as page 0.
void ConstructGroupLefts(ProgramParameters::ParameterTable& table, int page);

// The group builders, each defining its layer-A rows.
void GroupSetInstr1(ProgramParameters::ParameterTable& table);
void GroupSetInstr2(ProgramParameters::ParameterTable& table);
void GroupSetOsc(ProgramParameters::ParameterTable& table);
void GroupSetGlide(ProgramParameters::ParameterTable& table);
void GroupSetMix(ProgramParameters::ParameterTable& table);
void GroupSetFlt(ProgramParameters::ParameterTable& table);
void GroupSetAmp(ProgramParameters::ParameterTable& table);
void GroupSetAux(ProgramParameters::ParameterTable& table);
void GroupSetFx(ProgramParameters::ParameterTable& table);
void GroupSetLfo1(ProgramParameters::ParameterTable& table);
void GroupSetLfo2(ProgramParameters::ParameterTable& table);
void GroupSetLfo3(ProgramParameters::ParameterTable& table);
void GroupSetLfo4(ProgramParameters::ParameterTable& table);
void GroupSetMod(ProgramParameters::ParameterTable& table);
void GroupSetCnt(ProgramParameters::ParameterTable& table);
void GroupSetUnis(ProgramParameters::ParameterTable& table);
void GroupSetCas(ProgramParameters::ParameterTable& table);
void GroupSetMisc(ProgramParameters::ParameterTable& table);
void GroupSetSeqPoly(ProgramParameters::ParameterTable& table);

}  // namespace ParameterLayout
