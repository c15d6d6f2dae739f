/*
 * Turns a parameter value into the text shown for it. ValueText is the way in by kind number: its
 * switch sends the value to a fixed list, a small formula, or the note-name, sample and
 * program-format modules. Fixed lists are read through Pick, which answers an index outside the
 * list with the empty text, and that empty text is also where a value menu stops. The position of
 * an entry in its list is the parameter value itself, so entries can't be reordered or inserted
 * without renaming stored values. Nothing here keeps state; the one outside input is the voice
 * count read from the table for kind 20.
 */
#include "model/ValueTexts.h"

#include <array>
#include <cstddef>

#include "format/ProgramFormat.h"
#include "model/NoteNames.h"
#include "model/ProgramParameters.h"
#include "model/SampleCatalog.h"

namespace ProgramParameters {

namespace {

// The entry of a fixed list, or the empty text outside it.
template <std::size_t N>
QString Pick(const std::array<const char*, N>& list, int value) {
  // The sign is tested first because a negative int cast to size_t becomes a huge number. N comes
  // from the array type, so the bound follows the list when its declared size changes.
  if (value < 0 || static_cast<std::size_t>(value) >= N) return QString();
  // A list declared longer than its initialisers ends in null pointers, which fromLatin1 turns
  // into an empty text, so a wrong size shows up as missing names and not as a crash.
  return QString::fromLatin1(list[static_cast<std::size_t>(value)]);
}

// "0" at the centre, "+n" above it, "-n" below it.
QString OffsetFrom(int centre, int value) {
  // With centre 50, value 53 gives "+3", 50 gives "0" and 47 gives "-3". Only the plus has to be
  // added by hand, since QString::number writes the minus itself. There is no range check, so
  // every value gets a text.
  const int offset = value - centre;
  if (offset > 0) return QLatin1Char('+') + QString::number(offset);
  return QString::number(offset);
}

// Short names, indexed by destination number. Kind 7 uses all of them, kind 77 only 0 to 52. The
// order must stay the same as in kDestinationsLong, because a value picked under its long name is
// afterwards labelled from this list.
constexpr std::array<const char*, 93> kDestinations = {
    "Off",           "Inst 1 Freq",     "Inst 2 Freq",     "Inst 1 Start",    "Inst 2 Start",
    "Inst 1 End",    "Inst 2 End",      "Inst 1 Size",     "Inst 2 Size",     "Inst 1 Center",
    "Inst 2 Center", "Inst 1 Delay",    "Inst 2 Delay",    "Osc 1 Freq",      "Osc 2 Freq",
    "Osc All Freq",  "Osc 1 Shape",     "Osc 2 Shape",     "Osc All Shape",   "Osc Slop",
    "Inst 1 Level",  "Inst 2 Level",    "Osc 1 Level",     "Osc 2 Level",     "Osc All Level",
    "Inst 1 Pan",    "Inst 2 Pan",      "Osc 1 Pan",       "Osc 2 Pan",       "Cutoff",
    "Resonance",     "Drive",           "Cutoff Left",     "Cutoff Right",    "VCA",
    "Pan Spread",    "Pan",             "Hack",            "Decimate",        "LFO 1 Freq",
    "LFO 2 Freq",    "LFO 3 Freq",      "LFO 4 Freq",      "LFO All Freq",    "LFO 1 Amt",
    "LFO 2 Amt",     "LFO 3 Amt",       "LFO 4 Amt",       "LFO All Amt",     "LPF Env Amt",
    "LPF VCA Amt",   "Env 3 Amt",       "Env 4 Amt",       "Env All Amt",     "Env LPF Attack",
    "Env VCA Attack", "Env 3 Attack",   "Env 4 Attack",    "Env All Attack",  "Env LPF Decay",
    "Env VCA Decay", "Env 3 Decay",     "Env 4 Decay",     "Env All Decay",   "Env LPF Release",
    "Env VCA Release", "Env 3 Release", "Env 4 Release",   "Env All Release", "Mod 1 Amt",
    "Mod 2 Amt",     "Mod 3 Amt",       "Mod 4 Amt",       "Mod 5 Amt",       "Mod 6 Amt",
    "Mod 7 Amt",     "Mod 8 Amt",       "Mod 9 Amt",       "Mod 10 Amt",      "Mod 11 Amt",
    "Mod 12 Amt",    "Mod 13 Amt",      "Mod 14 Amt",      "Mod 15 Amt",      "Mod 16 Amt",
    "FX1 Mix",       "FX2 Mix",         "FX1 Param 1",     "FX2 Param 1",     "FX1 Param 2",
    "FX2 Param 2",   "FX1 Param 3",     "FX2 Param 3",
};

// Long names for the same numbers as kDestinations: 29 is "Cutoff" there and "LPF Cutoff" here. A
// change to one list needs the matching change at the same index in the other.
constexpr std::array<const char*, 93> kDestinationsLong = {
    "Off",
    "Instrument 1 Frequency",
    "Instrument 2 Frequency",
    "Instrument 1 Start",
    "Instrument 2 Start",
    "Instrument 1 End",
    "Instrument 2 End",
    "Instrument 1 Size",
    "Instrument 2 Size",
    "Instrument 1 Center",
    "Instrument 2 Center",
    "Instrument 1 Delay",
    "Instrument 2 Delay",
    "Oscillator 1 Frequency",
    "Oscillator 2 Frequency",
    "Oscillator All Frequency",
    "Oscillator 1 Shape",
    "Oscillator 2 Shape",
    "Oscillator All Shape",
    "Oscillator Slop",
    "Instrument 1 Level",
    "Instrument 2 Level",
    "Oscillator 1 Level",
    "Oscillator 2 Level",
    "Oscillator All Level",
    "Instrument 1 Pan",
    "Instrument 2 Pan",
    "Oscillator 1 Pan",
    "Oscillator 2 Pan",
    "LPF Cutoff",
    "LPF Resonance",
    "Filter Drive",
    "LPF Cutoff Left",
    "LPF Cutoff Right",
    "VCA",
    "Pan Spread",
    "Pan",
    "Hack",
    "Decimate",
    "LFO 1 Frequency",
    "LFO 2 Frequency",
    "LFO 3 Frequency",
    "LFO 4 Frequency",
    "LFO All Frequency",
    "LFO 1 Amount",
    "LFO 2 Amount",
    "LFO 3 Amount",
    "LFO 4 Amount",
    "LFO All Amount",
    "LPF Envelope Amount",
    "VCA Envelope Amount",
    "Aux Envelope 3 Amount",
    "Aux Envelope 4 Amount",
    "Envelope All Amount",
    "LPF Envelope Attack",
    "Amp Envelope Attack",
    "Aux Envelope 3 Attack",
    "Aux Envelope 4 Attack",
    "Envelope All Attack",
    "LPF Envelope Decay",
    "Amp Envelope Decay",
    "Aux Envelope 3 Decay",
    "Aux Envelope 4 Decay",
    "Envelope All Decay",
    "LPF Envelope Release",
    "Amp Envelope Release",
    "Aux Envelope 3 Release",
    "Aux Envelope 4 Release",
    "Envelope All Release",
    "Mod Slot 1 Amount",
    "Mod Slot 2 Amount",
    "Mod Slot 3 Amount",
    "Mod Slot 4 Amount",
    "Mod Slot 5 Amount",
    "Mod Slot 6 Amount",
    "Mod Slot 7 Amount",
    "Mod Slot 8 Amount",
    "Mod Slot 9 Amount",
    "Mod Slot 10 Amount",
    "Mod Slot 11 Amount",
    "Mod Slot 12 Amount",
    "Mod Slot 13 Amount",
    "Mod Slot 14 Amount",
    "Mod Slot 15 Amount",
    "Mod Slot 16 Amount",
    "FX1 Mix",
    "FX2 Mix",
    "FX1 Parameter 1",
    "FX2 Parameter 1",
    "FX1 Parameter 2",
    "FX2 Parameter 2",
    "FX1 Parameter 3",
    "FX2 Parameter 3",
};

// Source numbers 0 to 28 for kind 17. These numbers are unrelated to the destination numbers: 5 is
// "LFO 1" here but "Inst 1 End" among the destinations.
constexpr std::array<const char*, 29> kSources = {
    "Off",         "Instrument 1", "Instrument 2",   "Oscillator 1",   "Oscillator 2",
    "LFO 1",       "LFO 2",        "LFO 3",          "LFO 4",          "LPF Envelope",
    "VCA Envelope", "Aux Envelope 3", "Aux Envelope 4", "Slider 1",     "Slider 2",
    "Pitch Bend",  "Mod Wheel",    "Pressure",       "Breath",         "Foot",
    "Expression",  "Velocity",     "Note Number",    "Slop Osc 1",     "Slop Osc 2",
    "Slop 3",      "Slop 4",       "Noise",          "DC Offset",
};

// Entries 6 to 17 are the twelve waves of kOscWaves, and 18 to 29 are their "Super" forms in the
// same order, so a wave n sits at n + 6 and n + 18. For example, "Church" is wave 2, shape 8, and
// "Super Church" is shape 20.
constexpr std::array<const char*, 33> kOscShapes = {
    "Off",          "Sawtooth",     "Super Saw",    "Pulse",        "Triangle",
    "Sine",         "Tines",        "Mellow",       "Church",       "Muted",
    "Nasal",        "Boing",        "Gothic",       "Ahhh",         "Shrill",
    "Ohhhh",        "Buzzzz",       "Meh",          "Super Tines",  "Super Mellow",
    "Super Church", "Super Muted",  "Super Nasal",  "Super Boing",  "Super Gothic",
    "Super Ahhh",   "Super Shrll",  "Super Ohhh",   "SuperBuzzz",   "SuperMeh",
    "Red Noise",    "White Noise",  "Violet Noise",
};

// The same waves as in kOscShapes but counted from 0, without "Off", the basic shapes or the
// noises. A value of kind 15 therefore can't be looked up in the kind 14 list without adding 6.
constexpr std::array<const char*, 12> kOscWaves = {
    "Tines", "Mellow", "Church", "Muted",  "Nasal",  "Boing",
    "Gothic", "Ahhh",  "Shrill", "Ohhhh",  "Buzzzz", "Meh",
};

// Kind 11. Its numbering is its own: "Triangle" is 0 here and 4 in kOscShapes.
constexpr std::array<const char*, 5> kLfoShapes = {"Triangle", "Sawtooth", "Rev. Saw", "Square",
                                                   "Random"};

// Entries 2 and 3 are the "A" forms of 0 and 1, so the fixed-rate and fixed-time choices
// alternate.
constexpr std::array<const char*, 4> kGlideModes = {"FixRate", "FixTime", "FixRate A",
                                                    "FixTime A"};

// Note the trailing blank of "3 Steps ".
constexpr std::array<const char*, 16> kLfoSyncFrequencies = {
    "32 Steps",  "16 Steps", "8 Steps",  "6 Steps",  "4 Steps",  "3 Steps ",
    "2 Steps",   "1.5 Steps", "1 Step",  "2/3 Step", "1/2 Step", "1/3 Step",
    "1/4 Step",  "1/6 Step", "1/8 Step", "1/16 Step",
};

// The LFO list reversed, but "3 Steps" has no trailing blank and index 14
// reads "16 Step": both as the instrument shows them.
constexpr std::array<const char*, 16> kSyncSizes = {
    "1/16 Step", "1/8 Step", "1/6 Step", "1/4 Step", "1/3 Step", "1/2 Step",
    "2/3 Step",  "1 Step",   "1.5 Steps", "2 Steps", "3 Steps",  "4 Steps",
    "6 Steps",   "8 Steps",  "16 Step",  "32 Steps",
};

// Kind 8, running from short to long notes. It isn't interchangeable with kEffectSyncRates:
// "Whole" is 11 here and 10 there, and "16th" is 3 here and 0 there.
constexpr std::array<const char*, 12> kDelayTimeSyncs = {
    "64th", "32nd", "32nd.", "16th", "16th.", "8th",
    "8th.", "1/4",  "Dotted 1/4.", "1/2", "1/2.", "Whole",
};

// Kind 85, the effects' own note lengths. It starts at "16th" and has triplet entries that
// kDelayTimeSyncs lacks, so the same number means a different length in the two lists.
constexpr std::array<const char*, 11> kEffectSyncRates = {
    "16th",    "16th Dot",    "8th Trip", "8th",      "8th Dot", "Quarter T",
    "Quarter", "Quarter Dot", "Half",     "Half Dot", "Whole",
};

// "1/8 ", "1/16 " and "32nd " carry a trailing blank.
constexpr std::array<const char*, 13> kArpClockDivides = {
    "Half Note",  "Quarter Note", "1/8 ",         "1/8 Half",     "1/8 Swing",
    "1/8 Triplet", "1/16 ",       "1/16 Half",    "1/16 Swing",   "1/16 Triplet",
    "32nd ",      "32nd Triplet", "64th Triplet",
};

// Shared by both effects, kinds 420 and 430. kSmallEffectNames below abbreviates the same entries
// in the same order, so a new or moved effect has to be changed in both lists.
constexpr std::array<const char*, 14> kEffectTypes = {
    "OFF",           "DELAY STEREO",  "BBD DELAY",     "CHORUS",      "FLANGER",
    "PHASER",        "HP FILTER",     "DISTORTION",    "RING MODULATION", "ROTATING SPKR",
    "SPRING REVERB", "ROOM REVERB",   "HALL REVERB",   "SUPER PLATE",
};

// Kind 2.
constexpr std::array<const char*, 5> kArpModes = {"Up", "Down", "Up + Down", "Random", "Assign"};

// Kind 19. Its first three entries resemble those of kKeyModes, but the fourth differs,
// "Paraphonic" against "Low Retrig", so the two lists stay separate.
constexpr std::array<const char*, 4> kUnisonKeyAssigns = {"Low Note", "High Note", "Last Note",
                                                          "Paraphonic"};

// Kind 32. Adding 3 to one of the first three values gives its retriggering form: "High" is 1 and
// "High Retrig" is 4.
constexpr std::array<const char*, 6> kKeyModes = {"Low",        "High",        "Last",
                                                  "Low Retrig", "High Retrig", "Last Retrig"};

// Kind 24. "CV 1" is 2 here but 3 in kPlaySources, which has one more entry in front of it.
constexpr std::array<const char*, 6> kGateSources = {"Keyboard", "Ext Audio", "CV 1",
                                                     "CV 2",     "CV 3",      "CV 4"};

// Kind 28.
constexpr std::array<const char*, 3> kPlayModes = {"Normal", "Step", "Play Once"};

// Kind 29, numbered independently of the similar kGateSources.
constexpr std::array<const char*, 7> kPlaySources = {"Sequencer", "Key",  "Ext In", "CV 1",
                                                     "CV 2",      "CV 3", "CV 4"};

// Kind 78.
constexpr std::array<const char*, 2> kPanModes = {"Alternate", "Fixed"};

// Kind 79.
constexpr std::array<const char*, 5> kGatedSeqModes = {"Normal", "No Reset", "No Gate",
                                                       "No Gate/Rst", "Key Step"};

// Small fixed lists that have no function of their own.
constexpr std::array<const char*, 3> kOctaves = {"1 Octave", "2 Octaves", "3 Octaves"};
constexpr std::array<const char*, 2> kOnOff = {"ON", "OFF"};  // 0 is ON: kind 121 is the other way
// The blank in front of " F1 + F2" belongs to the text, so trimming it would change what is shown.
constexpr std::array<const char*, 4> kFilterRouting = {"Flt 1", "Filt 2", " F1 + F2", "Osc Split"};
constexpr std::array<const char*, 2> kLongShort = {"Long", "Short"};
constexpr std::array<const char*, 2> kDirections = {"Forward", "Reverse"};
constexpr std::array<const char*, 2> kTrackLayouts = {"16 x 16", "32 x 8"};
constexpr std::array<const char*, 2> kSequencerKinds = {"Gated Seq", "Poly Seq"};
// "0 dB " ends in a blank that is part of the text, which makes it as long as the other three.
constexpr std::array<const char*, 4> kBoosts = {"0 dB ", "+3 dB", "+6 dB", "+9 dB"};
// Entries 3 to 5 are 0 to 2 with forward play added, in the same order: "Pitched" is 1 and
// "Pitch+FwdPlay" is 4.
constexpr std::array<const char*, 6> kLoopModes = {"Regular",     "Pitched",       "Sync",
                                                   "Reg+FwdPlay", "Pitch+FwdPlay", "Sync+FwdPlay"};

// The voice count the instrument reported (8 or 16), kept as the Max of
// row 124 of `table`, which defines no parameter; 0 until reported.
int VoiceCountSwitch(const ParameterTable& table) { return table.param_defs[124].max_value; }

}  // namespace

// Negative values are stopped here, before the note function sees them. Kind 113 calls that same
// note function directly, without this test.
QString SplitPointText(int value) {
  if (value < 0) return QString();
  return NoteNames::KeyListColStretchNote(value);
}

// Value 0 gives "-64 L", 64 gives "CNT" and 127 gives "63 R". The left side keeps its minus sign
// although the letter already names the side. Nothing is checked against a range, so limits have
// to come from the caller.
QString PanText(int value) {
  if (value < 64) return QString::number(value - 64) + QStringLiteral(" L");
  if (value == 64) return QStringLiteral("CNT");
  return QString::number(value - 64) + QStringLiteral(" R");
}

// The value of "Chord" moves with the voice count, as it follows the last number of voices. With 8
// voices, 7 is "8 Voices", 8 is "Chord" and 9 has no text; with 16 voices, 8 is "9 Voices" and
// "Chord" is 16. The same stored value can therefore change its text once the count is reported.
QString UnisonModeText(int value, int voice_count) {
  // Until the instrument reports its voice count the switch holds 0, which
  // counts as 16 voices.
  const int voices = voice_count == 8 ? 8 : 16;
  if (value == 0) return QStringLiteral("1 Voice");
  // The value counts extra voices, hence the + 1: value 1 reads "2 Voices".
  if (value >= 1 && value < voices) return QString::number(value + 1) + QStringLiteral(" Voices");
  if (value == voices) return QStringLiteral("Chord");
  return QString();
}

QString DestinationText(int value) { return Pick(kDestinations, value); }
QString DestinationLongText(int value) { return Pick(kDestinationsLong, value); }
QString SourceText(int value) { return Pick(kSources, value); }

QString OscShapeText(int value) { return Pick(kOscShapes, value); }
QString OscWaveText(int value) { return Pick(kOscWaves, value); }

// The value is the range in semitones, so 7 gives "7 Semitones", while both ends have words of
// their own. From 13 on there is no text, which ends the menu at "1 Octave".
QString PitchBendRangeText(int value) {
  if (value == 0) return QStringLiteral("OFF");
  if (value >= 1 && value <= 11) return QString::number(value) + QStringLiteral(" Semitones");
  if (value == 12) return QStringLiteral("1 Octave");
  return QString();
}

QString LfoShapeText(int value) { return Pick(kLfoShapes, value); }
QString GlideModeText(int value) { return Pick(kGlideModes, value); }
QString LfoRateSyncText(int value) { return Pick(kLfoSyncFrequencies, value); }
QString SyncSizeText(int value) { return Pick(kSyncSizes, value); }
QString DelayTimeSyncText(int value) { return Pick(kDelayTimeSyncs, value); }
QString FxDelayTimeSyncText(int value) { return Pick(kEffectSyncRates, value); }
QString ArpTimeSignatureText(int value) { return Pick(kArpClockDivides, value); }

// Both effects read one list, yet keep separate functions because they belong to separate kinds,
// 420 and 430.
QString Fx1TypeText(int value) { return Pick(kEffectTypes, value); }
QString Fx2TypeText(int value) { return Pick(kEffectTypes, value); }
QString ArpModeText(int value) { return Pick(kArpModes, value); }
QString UnisonKeyAssignText(int value) { return Pick(kUnisonKeyAssigns, value); }
QString KeyModeText(int value) { return Pick(kKeyModes, value); }
QString GateSourceText(int value) { return Pick(kGateSources, value); }
QString PlayModeText(int value) { return Pick(kPlayModes, value); }
QString PlaySourceText(int value) { return Pick(kPlaySources, value); }
QString PanModText(int value) { return Pick(kPanModes, value); }
QString GateSequenceModeText(int value) { return Pick(kGatedSeqModes, value); }

// Kinds backed by a list have a last value, after which the empty text ends their menu. Kinds that
// compute a number, such as 0, 6, 21 to 23, 25, 117 and 214, have a text for every value, so only
// the max given by the caller or kMenuLastValue ends theirs. A new kind needs its own case here,
// or it stays without texts.
QString ValueText(const ParameterTable& table, int kind, int value) {
  switch (kind) {
    case 0:
    case 421:
    case 422:
    case 423:
    case 431:
    case 432:
    case 433:
      return QString::number(value);
    case 2:
      return ArpModeText(value);
    case 3:
      return Pick(kOctaves, value);
    case 4:
      // The value 4 is the first without a text, so a menu of this kind stops at "3".
      return value < 4 ? QString::number(value) : QString();
    case 5:
      return ArpTimeSignatureText(value);
    case 6:
      return QString::number(value) + QStringLiteral(" bpm");
    case 7:
      return DestinationText(value);
    case 8:
      return DelayTimeSyncText(value);
    case 9:
      return GlideModeText(value);
    case 10:
      return LfoRateSyncText(value);
    case 11:
      return LfoShapeText(value);
    case 12:
      return Pick(kOnOff, value);
    case 13:
      return NoteNames::KeyListCol(value);
    case 14:
      return OscShapeText(value);
    case 15:
      return OscWaveText(value);
    case 16:
      return PitchBendRangeText(value);
    case 17:
      return SourceText(value);
    case 19:
      return UnisonKeyAssignText(value);
    case 20:
      // The only case that reads the table. The count is fetched anew for each text, so a count
      // reported later takes effect without anything being rebuilt.
      return UnisonModeText(value, VoiceCountSwitch(table));
    case 21:
      // The three offset kinds differ only in the stored value that counts as zero: 130 of kind
      // 21, 53 of kind 22 and 67 of kind 23 all read "+3".
      return OffsetFrom(127, value);
    case 22:
      return OffsetFrom(50, value);
    case 23:
      return OffsetFrom(64, value);
    case 24:
      return GateSourceText(value);
    case 25:
      // One value holds both shares, which add up to 127: value 27 reads "S: 100 P: 27".
      return QStringLiteral("S: ") + QString::number(127 - value) + QStringLiteral(" P: ") +
             QString::number(value);
    case 26:
      return Pick(kFilterRouting, value);
    case 27:
      return Pick(kLongShort, value);
    case 28:
      return PlayModeText(value);
    case 29:
      return PlaySourceText(value);
    case 30:
      return Pick(kDirections, value);
    case 31:
      return Pick(kTrackLayouts, value);
    case 32:
      return KeyModeText(value);
    case 77:
      // The destinations up to 52, then the sequencer's own slew.
      if (value <= 52) return DestinationText(value);
      // Value 53 is "Env All Amt" under kind 7 but "Seq Slew" under kind 77, so the two kinds
      // can't share one case. From 54 on kind 77 has no text, although kDestinations goes further.
      return value == 53 ? QStringLiteral("Seq Slew") : QString();
    case 78:
      return PanModText(value);
    case 79:
      return GateSequenceModeText(value);
    case 81:
      return Pick(kSequencerKinds, value);
    case 83:
      return SplitPointText(value);
    case 84:
      // These texts live with the program format's own table of modes, so the bound is taken from
      // that table and follows it when it grows.
      if (value < 0 || static_cast<std::size_t>(value) >= carvelle::kAbModes.size()) return QString();
      return QString::fromLatin1(carvelle::kAbModes[static_cast<std::size_t>(value)].value_text);
    case 85:
      return FxDelayTimeSyncText(value);
    case 113:
      return NoteNames::KeyListColStretchNote(value);
    case 116:
      return Pick(kBoosts, value);
    case 117:
      // Zero lies at 82 for this kind, so 80 reads "-2".
      return OffsetFrom(82, value);
    case 121:
      // Any value other than 0 reads "ON", so this list has no end of its own and a menu needs a
      // max of 1 to offer just the two choices.
      return value == 0 ? QStringLiteral("OFF") : QStringLiteral("ON");
    case 213:
      return Pick(kLoopModes, value);
    case 214:
      // 16-bit sizes are stored one below what the instrument shows.
      return QString::number(value + 1);
    case 216:
      return SyncSizeText(value);
    case 217:
      return PanText(value);
    case 341:
      return SampleCatalog::SampleGroup(value);
    case 420:
      return Fx1TypeText(value);
    case 430:
      return Fx2TypeText(value);
    default:
      // With no text even for the first value, the value menu of an unknown kind gets no items.
      return QString();
  }
}

namespace {

// Abbreviations of kEffectTypes, index for index: 7 is "DISTORTION" there and "DST" here.
constexpr std::array<const char*, 14> kSmallEffectNames = {
    "OFF", "DLY", "BBD", "CHO", "FLG", "PHR", "HPF", "DST", "RGM", "RSR", "SRB", "RRB", "HRB", "SPL",
};

}  // namespace

// Applies the same bounds rule as Pick, so an effect number from 14 on leaves the label empty.
QString SmallFxText(int value) {
  if (value < 0 || value >= static_cast<int>(kSmallEffectNames.size())) return QString();
  return QString::fromLatin1(kSmallEffectNames[static_cast<std::size_t>(value)]);
}

}  // namespace ProgramParameters
