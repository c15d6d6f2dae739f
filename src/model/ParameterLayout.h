#pragma once

// The rows of the parameter table (ProgramParameters::param_defs) and the layout of the
// editor groups and pages. Every function here fills or reads the fresh
// definitions ProgramParameters::LoadP6Parameters provides; only
// LoadP6Parameters and the page choice call into it.
namespace ParameterLayout {

struct DisplayOrigin {
  // Where the imitation of the instrument's display (240 x 62) sits in the
  // page area: 20, 10 before the groups are built, 20, 22 after; oled_left
  // follows the display group's left edge + 20 (-2000 while that group is
  // off the page).
  int oled_left = 20;
  int oled_top = 10;
};

// Defines every parameter control, in this order: resets the NRPN receiver,
// ConstructGroups, the group builders (instruments, oscillators, glide,
// mixer, filter, amplifier, envelopes 3/4, effects, LFOs 1..4, modulation,
// controls, unison, clock/arpeggiator/sequencer, miscellaneous), the
// category row 413, the name characters 418..437, the sequencer bytes, the
// layer-B copy of all 2048 layer-A definitions and SetParMSBMSB. The
// global settings' controls are built by their own module
// (GlobalSettingsTable::ConstructMain) when the controls follow the table.
void ConstructPar();

// Marks the 16-bit pairs (is_msb on the high byte, is_lsb on the low one)
// and the envelope stages (is_envelope) in both layers.
void SetParMSBMSB();

// Group names, panel sizes and rows, display position, then page 1.
void ConstructGroups();

// Lays out editor page `page` (0..8): group_lefts of groups 0..25 and
// oled_left. A page of 9 or more shows only the display group; a negative
// page lays out as page 0.
void ConstructGroupLefts(int page);

// The group builders, each defining its layer-A rows.
void GroupSetInstr1();
void GroupSetInstr2();
void GroupSetOsc();
void GroupSetGlide();
void GroupSetMix();
void GroupSetFlt();
void GroupSetAmp();
void GroupSetAux();
void GroupSetFx();
void GroupSetLfo1();
void GroupSetLfo2();
void GroupSetLfo3();
void GroupSetLfo4();
void GroupSetMod();
void GroupSetCnt();
void GroupSetUnis();
void GroupSetCas();
void GroupSetMisc();
void GroupSetSeqPoly();

}  // namespace ParameterLayout
