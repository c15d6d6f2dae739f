#pragma once

#include <QString>

// The texts that name parameter values: the value label of every parameter
// control, the items of the value pop-up menus and the effect names of the
// program rows.
//
// Every function is a pure selection on its arguments and returns the empty
// text for a value it has no text for (negative values included). The empty
// text also ends a list in the value menus. Texts are used character for
// character, leading and trailing blanks included: the instrument's display
// and the stored layouts of the lists rely on them.
namespace ProgramParameters {

struct ParameterTable;

// The text of `value` for the value-text kind `kind` (the control's Param).
// An unknown kind gives the empty text for every value. The only thing it
// reads of `table` is the voice count the instrument reported (kind 20, the
// Max of param_defs[124]); every other text depends on kind and value alone.
QString ValueText(const ParameterTable& table, int kind, int value);

// Computed texts with functions of their own.
QString SplitPointText(int value);  // kind 83: "C-2".. two octaves down
QString PanText(int value);         // kind 217: "-64 L".."CNT".."63 R"
// Kind 20: "1 Voice".."Chord"; voice_count is the voice count the
// instrument reported: 8, or anything else for 16.
QString UnisonModeText(int value, int voice_count);

// Modulation destinations 0..92 (short texts: kinds 7 and 77; long texts:
// the destination menu) and sources 0..28 (kind 17).
QString DestinationText(int value);
QString DestinationLongText(int value);
QString SourceText(int value);

// Oscillator, LFO, glide and timing lists.
QString OscShapeText(int value);          // kind 14, 0..32
QString OscWaveText(int value);           // kind 15, 0..11
QString PitchBendRangeText(int value);    // kind 16, 0..12
QString LfoShapeText(int value);          // kind 11, 0..4
QString GlideModeText(int value);         // kind 9, 0..3
QString LfoRateSyncText(int value);       // kind 10, 0..15
QString SyncSizeText(int value);          // kind 216, 0..15
QString DelayTimeSyncText(int value);     // kind 8, 0..11
QString FxDelayTimeSyncText(int value);   // kind 85, 0..10
QString ArpTimeSignatureText(int value);  // kind 5, 0..12

// Effect, voice, arpeggiator and sequencer lists.
QString Fx1TypeText(int value);           // kind 420, 0..13
QString Fx2TypeText(int value);           // kind 430, 0..13
QString ArpModeText(int value);           // kind 2, 0..4
QString UnisonKeyAssignText(int value);   // kind 19, 0..3
QString KeyModeText(int value);           // kind 32, 0..5
QString GateSourceText(int value);        // kind 24, 0..5
QString PlayModeText(int value);          // kind 28, 0..2
QString PlaySourceText(int value);        // kind 29, 0..6
QString PanModText(int value);            // kind 78, 0..1
QString GateSequenceModeText(int value);  // kind 79, 0..4

// Three-letter effect names for program rows and library lists, 0..13
// ("OFF", "DLY" .. "SPL"); no value-text kind leads here.
QString SmallFxText(int value);

// A program chosen in the library is always sent as the instrument's edit
// buffer and also becomes the program being edited (the copy flag of
// ProgramRecord::SendEditProgram).
inline constexpr bool kLiveEdit = true;

}  // namespace ProgramParameters
