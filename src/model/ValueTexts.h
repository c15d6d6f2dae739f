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

// The text of `value` for the value-text kind `kind` (the control's Param).
// An unknown kind gives the empty text for every value. The only state it
// reads is the voice count the instrument reported (kind 20, the Max of
// param_defs[124]); every other text depends on kind and value alone.
QString ValueText(int kind, int value);

// Computed texts with functions of their own.
QString ValDesSplitPoint(int value);  // kind 83: "C-2".. two octaves down
QString ValDesPan(int value);         // kind 217: "-64 L".."CNT".."63 R"
QString ValDesUnisonMode(int value);  // kind 20: "1 Voice".."Chord"

// Modulation destinations 0..92 (short texts: kinds 7 and 77; long texts:
// the destination menu) and sources 0..28 (kind 17).
QString ValDesDestination(int value);
QString ValDesDestinationLg(int value);
QString ValDesSources(int value);

// Oscillator, LFO, glide and timing lists.
QString ValDesOscShape(int value);     // kind 14, 0..32
QString ValDesOscWaveLR(int value);    // kind 15, 0..11
QString ValDesPitchBR(int value);      // kind 16, 0..12
QString ValDesLfoShape(int value);     // kind 11, 0..4
QString ValDesGlideMode(int value);    // kind 9, 0..3
QString ValDesLfoFrqSync(int value);   // kind 10, 0..15
QString ValDesSyncSize(int value);     // kind 216, 0..15
QString ValDesDlyTmSync(int value);    // kind 8, 0..11
QString ValDesFXDlyTmSync(int value);  // kind 85, 0..10
QString ValDesArpTimeSig(int value);   // kind 5, 0..12

// Effect, voice, arpeggiator and sequencer lists.
QString ValDesFx1Type(int value);     // kind 420, 0..13
QString ValDesFx2Type(int value);     // kind 430, 0..13
QString ValDesArpmode(int value);       // kind 2, 0..4
QString ValDesUKeyAss(int value);       // kind 19, 0..3
QString ValDesKeyMode(int value);       // kind 32, 0..5
QString ValDesGateSource(int value);    // kind 24, 0..5
QString ValDesPlayMode(int value);      // kind 28, 0..2
QString ValDesPlaySource(int value);    // kind 29, 0..6
QString ValDesPanMod(int value);        // kind 78, 0..1
QString ValDesGatesSeqMode(int value);  // kind 79, 0..4

}  // namespace ProgramParameters

namespace Miscellinous {

// Three-letter effect names for program rows and library lists, 0..13
// ("OFF", "DLY" .. "SPL"); no value-text kind leads here.
QString ValDesSmallFx(int value);

// A program chosen in the library is always sent as the instrument's edit
// buffer and also becomes the program being edited (the copy flag of
// ProgramRecord::SendEditProgram).
inline constexpr bool kLiveEdit = true;

}  // namespace Miscellinous
