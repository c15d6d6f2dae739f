/*
 * Fills a parameter table with number, range, caption, control kind and panel place for both
 * layers, and works out where the editor groups stand on a page. Constant row tables feed Define,
 * which writes one ParamDef per row; regular blocks such as modulation slots and sequencer steps
 * are computed in loops instead. ConstructPar is the full build: groups first, then layer A, then
 * layer B as a shifted copy, then the pair and envelope marks. The functions share no state but
 * the table passed in. ConstructGroupLefts reads the group widths, so ConstructGroups must have
 * filled them before a page is laid out.
 */
#include "model/ParameterLayout.h"

#include <QString>
#include <cassert>
#include <span>

#include "format/ProgramFormat.h"
#include "model/ProgramParameters.h"

namespace ParameterLayout {

namespace {

using carvelle::kInstrument2Offset;
using carvelle::ParamDef;

// One row of the table, in the argument order of ParamDef::InitializeMe;
// the NRPN number is the parameter number in every row defined this way.
struct Row {
  // Number before any shift: Define adds its offset, and the sum serves as index, param_index and
  // NRPN number alike.
  int no;
  // Used unless the caller of Define passes a group of 0 or more.
  int group;
  // Decoded as Latin-1, one byte per character, so UTF-8 text outside ASCII would come out
  // garbled.
  const char* caption;
  // Relative to the panel of the row's group. A far negative left, such as -1000, keeps a control
  // off the panel without clearing its visible flag.
  int left, top, width, height;
  // A max above 255 needs two bytes: such a row must have its number in kPairHighBytes and leave
  // number + 1 free for the low byte, as 7 (0..999) does with 8.
  int min, max;
  int kind;
  int text;
};

// Single entry point to the definitions by parameter number. The range is a precondition: the
// assert vanishes when NDEBUG is defined, and the index is then used as it is.
ParamDef& At(ProgramParameters::ParameterTable& table, int n) {
  assert(n >= 0 && n < carvelle::kParameterCount);
  return table.param_defs[static_cast<size_t>(n)];
}

// Writes one row, optionally moved to another block and group, which lets one table serve several
// like sections. Row 7 with offset 65 and group 2 becomes parameter 72 in group 2, NRPN 72. Only
// number and group can be shifted; geometry, range and text kind stay those of the row. Since
// InitializeMe sets visible, hiding a parameter has to come after this call.
void Define(ProgramParameters::ParameterTable& table, const Row& r, int offset = 0,
            int group = -1) {
  const int n = r.no + offset;
  At(table, n).InitializeMe(n, group < 0 ? r.group : group, QString::fromLatin1(r.caption), r.left,
                            r.top, r.width, r.height, r.min, r.max, r.kind, r.text, n);
}

// Rows are applied in order, so a number that occurs twice keeps the definition of its later row.
void DefineAll(ProgramParameters::ParameterTable& table, std::span<const Row> rows) {
  for (const Row& r : rows) Define(table, r);
}

// Instrument 1, group 1. Instrument 2 is the same rows at +65 in group 2.
// 7/8, 9/10, 11/12, 13/14, 15/16 are 16-bit pairs (high, low); the low
// bytes have no row. SIZE, PITCH SIZE and SYNC SIZE share one place and
// the panel shows one of them by loop mode.
constexpr Row kInstrument1[] = {
    {0, 1, "FREQUENCY", 448, 24, 78, 65, 0, 120, 3, 13},
    {1, 1, "FINE TUNE", 448, 96, 78, 65, 0, 100, 3, 22},
    {3, 1, "PITCH SHIFT", 526, 24, 78, 65, 0, 127, 3, 0},
    {4, 1, "KEY FOLLOW", 370, 107, 78, 50, 0, 1, 101, 12},
    {5, 1, "LOOP", 166, 107, 46, 50, 0, 1, 101, 12},
    {6, 1, "LOOP MODE", 370, 35, 78, 54, 0, 5, 0, 213},
    {7, 1, "START", 214, 24, 78, 65, 0, 999, 3, 0},
    {9, 1, "END", 214, 96, 78, 65, 0, 999, 3, 0},
    {11, 1, "SIZE", 292, 24, 78, 65, 0, 999, 3, 214},
    {13, 1, "PITCH SIZE", 292, 24, 78, 65, 0, 999, 3, 214},
    {15, 1, "CENTER", 292, 96, 78, 65, 0, 999, 3, 0},
    {17, 1, "EDIT SAMPLE", 82, 107, 78, 50, 0, 1, 101, 12},
    {18, 1, "STRETCH", 682, 35, 78, 50, 0, 1, 101, 12},
    {19, 1, "STRETCH VEL", 682, 96, 78, 65, 0, 127, 3, 0},
    {20, 1, "STRETCH NOTE", 604, 24, 78, 65, 0, 120, 3, 113},
    {21, 1, "FIXED VEL", 838, 35, 78, 50, 0, 1, 101, 12},
    {22, 1, "VELOCITY", 838, 96, 78, 65, 0, 127, 3, 0},
    {23, 1, "ROUND ROBIN", 916, 107, 78, 50, 0, 1, 101, 12},
    {25, 1, "REVERSE", 22, 107, 58, 50, 0, 1, 101, 12},
    {26, 1, "TONE", 604, 96, 78, 65, 0, 127, 3, 23},
    {28, 1, "SAMPLE VEL", 916, 35, 78, 50, 0, 1, 101, 12},
    {29, 1, "SYNC SIZE", 292, 24, 78, 65, 0, 15, 3, 216},
    {30, 1, "XFADE", 760, 35, 78, 50, 0, 1, 101, 12},
    {31, 1, "XFADE  RATE", 760, 96, 78, 65, 0, 127, 3, 0},
    {33, 1, "BYPASS", -1000, 24, 65, 65, 0, 1, 101, 12},
    {34, 1, "GROUP", -1000, 26, 100, 34, 0, 40, -1, 341},
    {35, 1, "SELECT", -1000, 66, 100, 34, 0, 255, 0, 32},
    {36, 1, "CATEGORY", -1000, 106, 100, 34, 0, 16, 0, 32},
    {58, 1, "BOOST", 526, 96, 78, 65, 0, 3, 3, 116},
};
// GROUP, SELECT, CATEGORY: kept off the panel and hidden; the sample
// display shows them instead.
constexpr int kInstrumentHidden[] = {34, 35, 36};

// Oscillator 2 repeats oscillator 1 at +13: PITCH is 135 and 148, KEYBOARD 142 and 155. The
// numbers skipped here, such as 137, 140 and 143, belong to the same oscillators but are drawn by
// the mixer and glide groups, so they have their rows in kMixer and kGlide.
constexpr Row kOscillators[] = {
    {135, 3, "PITCH", 200, 24, 80, 65, 0, 120, 3, 13},
    {136, 3, "FINE TUNE", 284, 24, 80, 65, 0, 100, 3, 22},
    {138, 3, "SHAPE", 120, 20, 74, 70, 0, 4, 310, 0},
    {139, 3, "SHAPE MOD", 368, 24, 80, 65, 0, 127, 3, 23},
    {141, 3, "NOTE RESET", 620, 39, 80, 46, 0, 1, 101, 12},
    {142, 3, "KEYBOARD", 536, 39, 65, 46, 0, 1, 101, 12},
    {148, 3, "PITCH", 200, 96, 80, 65, 0, 120, 3, 13},
    {149, 3, "FINE TUNE", 284, 96, 80, 65, 0, 100, 3, 22},
    {151, 3, "SHAPE", 120, 94, 74, 70, 0, 4, 310, 0},
    {152, 3, "SHAPE MOD", 368, 96, 80, 65, 0, 127, 3, 23},
    {154, 3, "NOTE RESET", 620, 111, 80, 46, 0, 1, 101, 12},
    {155, 3, "KEYBOARD", 536, 111, 65, 46, 0, 1, 101, 12},
    {161, 3, "SLOP 1&2", 452, 96, 80, 65, 0, 127, 3, 0},
    {162, 3, "SYNC 1-2", 452, 39, 80, 46, 0, 1, 101, 12},
};

// Gathered by panel, not by number: the rates come from the instrument and oscillator blocks.
// Instrument 2's rate (89 = 24 + 65) needs its own row because GroupSetInstr2 shifts only the rows
// of kInstrument1.
constexpr Row kGlide[] = {
    {24, 14, "INST 1 RATE", 130, 96, 85, 65, 0, 127, 3, 0},
    {89, 14, "INST 2 RATE", 220, 96, 85, 65, 0, 127, 3, 0},
    {140, 14, "OSC 1 RATE", 130, 24, 85, 65, 0, 127, 3, 0},
    {153, 14, "OSC 2 RATE", 220, 24, 85, 65, 0, 127, 3, 0},
    {169, 14, "OFF/ON", 40, 34, 58, 36, 0, 1, 101, 12},
    {170, 14, "MODE", 24, 108, 80, 40, 0, 3, 0, 9},
};

// Levels and pans of four sources, taken from their own number blocks: 2 and 32 for instrument 1,
// the same +65 (67 and 97) for instrument 2, 137 and 143 for oscillator 1, the same +13 (150 and
// 156) for oscillator 2. All are written out, as no shifted table covers them.
constexpr Row kMixer[] = {
    {2, 18, "INST 1 LEVEL", 140, 24, 80, 65, 0, 127, 3, 0},
    {32, 18, "INST 1 PAN", 140, 96, 80, 65, 0, 127, 3, 217},
    {67, 18, "INST 2 LEVEL", 224, 24, 80, 65, 0, 127, 3, 0},
    {97, 18, "INST 2 PAN", 224, 96, 80, 65, 0, 127, 3, 217},
    {137, 18, "OSC 1 LEVEL", 338, 24, 80, 65, 0, 127, 3, 0},
    {143, 18, "OSC 1 PAN", 338, 96, 80, 65, 0, 127, 3, 217},
    {150, 18, "OSC 2 LEVEL", 422, 24, 80, 65, 0, 127, 3, 0},
    {156, 18, "OSC 2 PAN", 422, 96, 80, 65, 0, 127, 3, 217},
    {167, 18, "HACK", 530, 54, 80, 65, 0, 15, 3, 0},
    {168, 18, "DECIMATE", 614, 54, 80, 65, 0, 127, 3, 0},
    {180, 18, "PAN SPREAD", 26, 96, 80, 65, 0, 127, 3, 0},
    {181, 18, "VCA LEVEL ", 26, 24, 80, 65, 0, 127, 3, 0},  // trailing blank intended
};

// Two number ranges on one panel: 172..177 for the filter itself and 202..209 for its envelope.
constexpr Row kFilter[] = {
    {172, 4, "CUTOFF", 16, 96, 65, 65, 0, 164, 3, 0},
    {173, 4, "RESONANCE", 80, 96, 81, 65, 0, 127, 3, 0},
    {174, 4, "DRIVE", 16, 24, 65, 65, 0, 127, 3, 0},
    {175, 4, "KEYBOARD", 80, 24, 81, 65, 0, 127, 3, 0},
    {176, 4, "STEREO SPLIT", 170, 24, 81, 65, 0, 164, 3, 117},
    {177, 4, "BYPASS", 260, 39, 65, 46, 0, 1, 101, 12},
    {202, 4, "ENV AMOUNT", 170, 96, 81, 65, 0, 254, 3, 0},
    {203, 4, "VELOCITY", 260, 111, 65, 48, 0, 1, 101, 12},
    {204, 4, "DELAY", 348, 96, 65, 65, 0, 127, 3, 0},
    {205, 4, "ATTACK", 420, 96, 65, 65, 0, 127, 3, 0},
    {206, 4, "DECAY", 492, 96, 65, 65, 0, 127, 3, 0},
    {207, 4, "SUSTAIN", 564, 96, 65, 65, 0, 127, 3, 0},
    {208, 4, "RELEASE", 636, 96, 65, 65, 0, 127, 3, 0},
    {209, 4, "REPEAT", 348, 39, 65, 46, 0, 1, 101, 12},
};

// DELAY to REPEAT take the same places as in kFilter. The two panels share a left edge and stand
// one above the other, so equal coordinates keep the envelope columns aligned.
constexpr Row kAmplifier[] = {
    {214, 5, "ENV AMOUNT", 80, 54, 81, 65, 0, 127, 3, 0},
    {215, 5, "VELOCITY", 170, 67, 81, 48, 0, 1, 101, 12},
    {216, 5, "DELAY", 348, 96, 65, 65, 0, 127, 3, 0},
    {217, 5, "ATTACK", 420, 96, 65, 65, 0, 127, 3, 0},
    {218, 5, "DECAY", 492, 96, 65, 65, 0, 127, 3, 0},
    {219, 5, "SUSTAIN", 564, 96, 65, 65, 0, 127, 3, 0},
    {220, 5, "RELEASE", 636, 96, 65, 65, 0, 127, 3, 0},
    {221, 5, "REPEAT", 348, 39, 65, 46, 0, 1, 101, 12},
};

// Envelope 4 is envelope 3 at +12 in group 7, with equal coordinates because each panel has its
// own origin. The destinations break that step: they follow as neighbours, 250 for group 6 and 251
// for group 7.
constexpr Row kAuxEnvelopes[] = {
    {226, 6, "ENV AMOUNT", 164, 54, 81, 65, 0, 254, 3, 21},
    {227, 6, "VELOCITY", 252, 54, 65, 65, 0, 127, 3, 0},
    {228, 6, "DELAY", 348, 96, 65, 65, 0, 127, 3, 0},
    {229, 6, "ATTACK", 420, 96, 65, 65, 0, 127, 3, 0},
    {230, 6, "DECAY", 492, 96, 65, 65, 0, 127, 3, 0},
    {231, 6, "SUSTAIN", 564, 96, 65, 65, 0, 127, 3, 0},
    {232, 6, "RELEASE", 636, 96, 65, 65, 0, 127, 3, 0},
    {233, 6, "REPEAT", 348, 39, 65, 46, 0, 1, 101, 12},
    {238, 7, "ENV AMOUNT", 164, 54, 81, 65, 0, 254, 3, 21},
    {239, 7, "VELOCITY", 252, 54, 65, 65, 0, 127, 3, 0},
    {240, 7, "DELAY", 348, 96, 65, 65, 0, 127, 3, 0},
    {241, 7, "ATTACK", 420, 96, 65, 65, 0, 127, 3, 0},
    {242, 7, "DECAY", 492, 96, 65, 65, 0, 127, 3, 0},
    {243, 7, "SUSTAIN", 564, 96, 65, 65, 0, 127, 3, 0},
    {244, 7, "RELEASE", 636, 96, 65, 65, 0, 127, 3, 0},
    {245, 7, "REPEAT", 348, 39, 65, 46, 0, 1, 101, 12},
    {250, 6, "DESTINATION", 60, 65, 100, 54, 0, 92, 0, 7},
    {251, 7, "DESTINATION", 60, 65, 100, 54, 0, 92, 0, 7},
};

// Effect 1, group 8. Effect 2 is the same at +10 in group 9 with its own
// value-text kinds. Both on/off switches read "OFF/ON", as glide's and
// unison's do. PARAM 1 and SYNC RATE share a place.
constexpr Row kEffect1[] = {
    {182, 8, "OFF/ON", 40, 34, 58, 36, 0, 1, 101, 12},
    {183, 8, "EFFECT TYPE", 24, 104, 104, 40, 0, 13, 0, 420},
    {184, 8, "MIX", 140, 24, 65, 65, 0, 127, 3, 0},
    {185, 8, "PARAM 1", 140, 96, 65, 65, 0, 255, 3, 421},
    {186, 8, "PARAM 2", 270, 24, 65, 65, 0, 255, 3, 422},
    {187, 8, "PARAM 3", 270, 96, 65, 65, 0, 255, 3, 423},
    {188, 8, "CLK SYNC", 210, 70, 58, 36, 0, 1, 101, 12},
    {189, 8, "SYNC RATE", 140, 96, 65, 65, 0, 10, 3, 85},
};
// Written out rather than produced by Define with offset 10, because Define cannot change the text
// kinds, which run 430..433 here against 420..423 in kEffect1.
constexpr Row kEffect2[] = {
    {192, 9, "OFF/ON", 40, 34, 58, 36, 0, 1, 101, 12},
    {193, 9, "EFFECT TYPE", 24, 104, 104, 40, 0, 13, 0, 430},
    {194, 9, "MIX", 140, 24, 65, 65, 0, 127, 3, 0},
    {195, 9, "PARAM 1", 140, 96, 65, 65, 0, 255, 3, 431},
    {196, 9, "PARAM 2", 270, 24, 65, 65, 0, 255, 3, 432},
    {197, 9, "PARAM 3", 270, 96, 65, 65, 0, 255, 3, 433},
    {198, 9, "CLK SYNC", 210, 70, 58, 36, 0, 1, 101, 12},
    {199, 9, "SYNC RATE", 140, 96, 65, 65, 0, 10, 3, 85},
};

// LFO 1 at block 252, group 10; LFO n is the same nine rows at
// 252 + 12(n - 1) in group 9 + n. FREQUENCY and SYNC FREQ share a place.
constexpr Row kLfo1[] = {
    {252, 10, "FREQUENCY", 90, 24, 82, 65, 0, 255, 3, 0},
    {253, 10, "AMOUNT", 90, 96, 82, 65, 0, 254, 3, 21},
    {254, 10, "SHAPE", 20, 24, 70, 78, 0, 4, 308, 11},
    {255, 10, "CLK SYNC", 20, 110, 65, 36, 0, 1, 101, 12},
    {256, 10, "DESTINATION", 180, 24, 100, 38, 0, 92, 0, 7},
    {257, 10, "SYNC FREQ", 90, 24, 82, 38, 0, 15, 0, 10},
    {258, 10, "SLEW RATE", 180, 96, 82, 65, 0, 127, 3, 0},
    {259, 10, "WAVE RESET", 270, 51, 82, 34, 0, 1, 101, 12},
    {260, 10, "PHASE", 270, 96, 82, 65, 0, 127, 3, 0},
};
// Distance between the first numbers of two LFOs. The nine rows use 0..8 of a block, so its last
// three numbers, such as 261..263, get no definition.
constexpr int kLfoBlock = 12;

// Five pairs, the amount on the even number and its destination on the next odd one, 140 pixels
// apart from pair to pair.
constexpr Row kControls[] = {
    {348, 22, "AMOUNT", 56, 96, 65, 65, 0, 254, 3, 21},
    {349, 22, "DESTINATION", 38, 50, 100, 38, 0, 92, 0, 7},
    {350, 22, "AMOUNT", 196, 96, 65, 65, 0, 254, 3, 21},
    {351, 22, "DESTINATION", 178, 50, 100, 38, 0, 92, 0, 7},
    {352, 22, "AMOUNT", 336, 96, 65, 65, 0, 254, 3, 21},
    {353, 22, "DESTINATION", 318, 50, 100, 38, 0, 92, 0, 7},
    {354, 22, "AMOUNT", 476, 96, 65, 65, 0, 254, 3, 21},
    {355, 22, "DESTINATION", 458, 50, 100, 38, 0, 92, 0, 7},
    {356, 22, "AMOUNT", 616, 96, 65, 65, 0, 254, 3, 21},
    {357, 22, "DESTINATION", 598, 50, 100, 38, 0, 92, 0, 7},
};

// The 212 pixel wide panel of group 21 has to hold these: GLIDE starts right after it on the page.
constexpr Row kUnison[] = {
    {358, 21, "OFF/ON", 40, 34, 58, 36, 0, 1, 101, 12},
    {359, 21, "DETUNE", 126, 59, 65, 65, 0, 16, 3, 0},
    {360, 21, "MODE", 40, 103, 65, 40, 0, 16, 0, 20},
};

// Serves three groups, 15 to 17. BPM begins at 30, so code reading the table must not take 0 as
// the lower end of every range.
constexpr Row kClockArpSeq[] = {
    {386, 15, "BPM", 16, 54, 60, 65, 30, 250, 3, 6},
    {387, 15, "DIVIDE", 84, 30, 138, 114, 0, 12, 309, 5},
    {388, 16, "ON/OFF", 24, 30, 50, 36, 0, 1, 101, 12},
    {389, 16, "MODE", 90, 30, 80, 80, 0, 4, 305, 2},
    {390, 16, "OCTAVES", 180, 30, 70, 46, 0, 2, 0, 3},
    {391, 16, "REPEATS", 180, 94, 70, 46, 0, 3, 0, 4},
    {393, 16, "RELATCH", 24, 100, 50, 36, 0, 1, 101, 12},
    {398, 17, "SEQ ON/OFF", 26, 32, 60, 36, 0, 1, 101, 12},
};

// 407..409 are drawn by the display group's panel, in its coordinates.
constexpr Row kMiscellaneous[] = {
    {371, 20, "KEY MODE", 60, 121, 90, 40, 0, 5, 0, 32},
    {372, 20, "P. B. RANGE", 60, 24, 90, 40, 0, 12, 0, 0},
    {373, 20, "P. B. RANGE DN", 60, 70, 90, 40, 0, 12, 0, 0},
    {407, 19, "A-B MODE", 34, 184, 220, 24, 0, 2, 65, 84},
    {408, 19, "16 VOICES", 146, 210, 35, 22, 0, 2, 101, 12},
    {409, 20, "SPLIT POINT", 228, 270, 40, 20, 0, 120, 0, 83},
    {411, 20, "VELOCITY CURVE", -800, 96, 90, 40, 0, 5, 0, 32},
    {414, 20, "SLIDER 1", 20, 24, 73, 65, 0, 127, 3, 0},
    {415, 20, "SLIDER 2", 20, 24, 73, 65, 0, 127, 3, 0},
};
// The display panel labels these two itself.
constexpr int kNoCaption[] = {408, 409};

// Has no row, as it has no control; ConstructPar enters it through Reserved.
constexpr int kCategory = 413;
// Twenty characters, 418..437, both ends included.
constexpr int kFirstNameChar = 418;
constexpr int kLastNameChar = 437;

// 16-bit pairs of both instruments: high byte n, low byte n + 1.
constexpr int kPairHighBytes[] = {7, 9, 11, 13, 15, 72, 74, 76, 78, 80};
// Attack, decay, sustain, release of the filter, amplifier, 3rd and 4th
// envelope (the delay stages are not marked).
constexpr int kEnvelopeFirstStages[] = {205, 217, 229, 241};
// Relies on the four stages having consecutive numbers: from 205 they are 205, 206, 207 and 208.
constexpr int kEnvelopeStageCount = 4;

// Sequencer bytes: track t (0..5) is a block of 128 bytes from 439, its 64
// note bytes followed by its 64 velocity bytes.
constexpr int kSeqNoteStart = 439;
// Must stay kSeqNoteStart + kSeqSteps (439 + 64), or notes and velocities of a track would overlap
// or leave a gap.
constexpr int kSeqVelocityStart = 503;
// Twice kSeqSteps: track 0 takes 439..566 and track 1 begins at 567. A change of the step count
// has to change this and the velocity start too.
constexpr int kSeqTrackStride = 128;
constexpr int kSeqTracks = 6;
constexpr int kSeqSteps = 64;

// Editor groups: names, then panel places and sizes (0 where unset).
struct Group {
  // Index into the group arrays of the table, not the position in kGroups.
  int no;
  const char* name;
  const char* short_name;
  // There is no left here because it depends on the page; ConstructGroupLefts computes it. The
  // tops 0 and 172 form the two rows of panels.
  int top, width, height;
};
// The widths have to agree across the two rows: effects 363 + 363 above, and unison 212 + glide
// 322 + miscellaneous 192 below, both come to 726. Changing one alone makes panels overlap or
// leaves a gap.
constexpr Group kGroups[] = {
    {1, "INSTRUMENT 1", "INST1", 0, 1006, 172},
    {2, "INSTRUMENT 2", "INST2", 172, 1006, 172},
    {3, "OSCILLATORS", "OSC", 0, 726, 172},
    {4, "LOWPASS FILTER", "LPF", 0, 726, 172},
    {5, "AMPLIFIER", "AMP", 172, 726, 172},
    {6, "ENVELOPE 3", "ENV3", 0, 726, 172},
    {7, "ENVELOPE 4", "ENV4", 172, 726, 172},
    {8, "EFFECT 1", "FX1", 0, 363, 172},
    {9, "EFFECT 2", "FX2", 0, 363, 172},
    {10, "LFO 1", "LFO 1", 0, 363, 172},
    {11, "LFO 2", "LFO 2", 0, 363, 172},
    {12, "LFO 3", "LFO 3", 172, 363, 172},
    {13, "LFO 4", "LFO 4", 172, 363, 172},
    {14, "GLIDE", "GLIDE", 172, 322, 172},
    {15, "CLOCK", "CLK", 0, 280, 172},
    {16, "ARPEGGIATOR", "ARP", 172, 280, 172},
    {17, "SEQUENCER", "SEQ", 0, 446, 341},
    {18, "MIXER", "MIX", 172, 726, 172},
    {19, "AB MODE", "AB", 0, 0, 0},
    {20, "MISCELLANEOUS", "MISC", 172, 192, 172},
    {21, "UNISON", "UNIS", 172, 212, 172},
    {22, "CONTROLS", "CNTR", 0, 726, 341},
    {23, "MODULATION", "MOD", 0, 1006, 341},
    {24, "LCD", "LCD", 0, 280, 344},
    {25, "SEQUENCER", "", 0, 0, 0},
    {104, "LFO 1 - 4", "", 0, 0, 0},
};
// Stands at the left edge on most pages; page 0 puts it behind the instruments and page 7 hides
// it.
constexpr int kDisplayGroup = 24;
// Group 104 lies outside this range and so never gets a left.
constexpr int kLaidOutGroups = 26;  // group_lefts is set for groups 0..25

}  // namespace

// Hides its three parameters after DefineAll, since defining them turns visible on again.
void GroupSetInstr1(ProgramParameters::ParameterTable& table) {
  DefineAll(table, kInstrument1);
  for (int n : kInstrumentHidden) At(table, n).visible = false;
}

// Reuses instrument 1's rows, so an edit to kInstrument1 changes both instruments. The two
// corrections below must follow the loop, which would otherwise overwrite control_type and visible
// with the row's values.
void GroupSetInstr2(ProgramParameters::ParameterTable& table) {
  for (const Row& r : kInstrument1) Define(table, r, kInstrument2Offset, 2);
  // Instrument 2's GROUP is a value box where instrument 1's is data only.
  At(table, 34 + kInstrument2Offset).control_type = ParamDef::kKindValueBox;
  // With the offset these are 99, 100 and 101.
  for (int n : kInstrumentHidden) At(table, n + kInstrument2Offset).visible = false;
}

void GroupSetOsc(ProgramParameters::ParameterTable& table) { DefineAll(table, kOscillators); }
void GroupSetGlide(ProgramParameters::ParameterTable& table) { DefineAll(table, kGlide); }
void GroupSetMix(ProgramParameters::ParameterTable& table) { DefineAll(table, kMixer); }
void GroupSetFlt(ProgramParameters::ParameterTable& table) { DefineAll(table, kFilter); }
void GroupSetAmp(ProgramParameters::ParameterTable& table) { DefineAll(table, kAmplifier); }
void GroupSetAux(ProgramParameters::ParameterTable& table) { DefineAll(table, kAuxEnvelopes); }

void GroupSetFx(ProgramParameters::ParameterTable& table) {
  DefineAll(table, kEffect1);
  DefineAll(table, kEffect2);
}

namespace {
// Takes lfo 1..4. LFO 3 shifts by 24 into group 12, so FREQUENCY becomes 276. A 5 would start at
// 300 and overwrite modulation sources under group 14, which is GLIDE.
void DefineLfo(ProgramParameters::ParameterTable& table, int lfo) {
  for (const Row& r : kLfo1) Define(table, r, kLfoBlock * (lfo - 1), 9 + lfo);
}
}  // namespace

void GroupSetLfo1(ProgramParameters::ParameterTable& table) { DefineLfo(table, 1); }
void GroupSetLfo2(ProgramParameters::ParameterTable& table) { DefineLfo(table, 2); }
void GroupSetLfo3(ProgramParameters::ParameterTable& table) { DefineLfo(table, 3); }
void GroupSetLfo4(ProgramParameters::ParameterTable& table) { DefineLfo(table, 4); }

// Numbers run by field, not by slot: 300..315 sources, 316..331 amounts, 332..347 destinations.
// Slot 10 gives c = 1, r = 1, hence source 309 at 141,186, amount 325 at 159,266 and destination
// 341 at 141,224.
void GroupSetMod(ProgramParameters::ParameterTable& table) {
  // 16 slots in two rows of eight: column pitch 125, row pitch 166.
  constexpr int kSlots = 16;
  const QString source = QStringLiteral("SOURCE");
  const QString amount = QStringLiteral("AMOUNT");
  const QString destination = QStringLiteral("DESTINATION");
  // Slots count from 1, so the base is 299 for a first number of 300, while column and row need k
  // - 1.
  for (int k = 1; k <= kSlots; ++k) {
    const int c = (k - 1) % 8;
    const int r = (k - 1) / 8;
    const int n = 299 + k;
    At(table, n).InitializeMe(n, 23, source, 16 + 125 * c, 20 + 166 * r, 100, 38, 0, 28, 0, 17, n);
  }
  for (int k = 1; k <= kSlots; ++k) {
    const int c = (k - 1) % 8;
    const int r = (k - 1) / 8;
    const int n = 315 + k;
    At(table, n).InitializeMe(n, 23, amount, 34 + 125 * c, 100 + 166 * r, 65, 65, 0, 254, 3, 21, n);
  }
  // Placed between source and amount on the panel (tops 58, 20 and 100) although its numbers come
  // last.
  for (int k = 1; k <= kSlots; ++k) {
    const int c = (k - 1) % 8;
    const int r = (k - 1) / 8;
    const int n = 331 + k;
    At(table, n).InitializeMe(n, 23, destination, 16 + 125 * c, 58 + 166 * r, 100, 38, 0, 92, 0, 7,
                              n);
  }
}

void GroupSetCnt(ProgramParameters::ParameterTable& table) { DefineAll(table, kControls); }
void GroupSetUnis(ProgramParameters::ParameterTable& table) { DefineAll(table, kUnison); }
void GroupSetCas(ProgramParameters::ParameterTable& table) { DefineAll(table, kClockArpSeq); }

// Covers two groups: 407 and 408 carry group 19, the others group 20.
void GroupSetMisc(ProgramParameters::ParameterTable& table) {
  DefineAll(table, kMiscellaneous);
  for (int n : kNoCaption) At(table, n).no_caption = true;
}

// Defines the 768 sequencer bytes 439..1206 of layer A. Step index 2 of track index 1 in the
// velocity pass gives 503 + 128 + 2 = 633, captioned "Seq Step 3 Vel 2": captions count from 1,
// the stored indexes from 0. The data-only kind keeps them undrawn although InitializeMe sets
// visible.
void GroupSetSeqPoly(ProgramParameters::ParameterTable& table) {
  // Two passes, notes then velocities; steps outer, tracks inner.
  for (int mode = 0; mode < 2; ++mode) {
    const int start = mode == 0 ? kSeqNoteStart : kSeqVelocityStart;
    const QString word = mode == 0 ? QStringLiteral(" Note ") : QStringLiteral(" Vel ");
    for (int i = 0; i < kSeqSteps; ++i) {
      // Built once per step and shared by the six tracks, which append only their number.
      const QString step = QStringLiteral("Seq Step ") + QString::number(i + 1) + word;
      for (int k = 0; k < kSeqTracks; ++k) {
        const int n = start + kSeqTrackStride * k + i;
        ParamDef& control = At(table, n);
        control.InitializeMe(n, 29, step + QString::number(k + 1), 1000, 30 * i + 40, 100, 30, 0,
                             255, ParamDef::kKindDataOnly, 0, n);
        // InitializeMe does not set these three fields; they let a reader of the table find track,
        // pass and step without undoing the number formula.
        control.sequencer_track = k;
        control.seq_mode = mode;
        control.seq_index = i;
      }
    }
  }
}

// Marks both layers itself, because the copy to layer B does not carry marks. ParameterEdit acts
// on them: an is_msb parameter takes the 16-bit path, and an is_lsb one is dropped without being
// stored or sent. A high byte missing from kPairHighBytes would be handled as a single byte.
void SetParMSBMSB(ProgramParameters::ParameterTable& table) {
  for (int base : {0, carvelle::kLayerParameterCount}) {
    for (int n : kPairHighBytes) {
      At(table, base + n).is_msb = true;
      At(table, base + n + 1).is_lsb = true;
    }
    for (int first : kEnvelopeFirstStages) {
      for (int s = 0; s < kEnvelopeStageCount; ++s) At(table, base + first + s).is_envelope = true;
    }
  }
}

// Enters names, tops and sizes, then lays out page 1. The names are written without a size check,
// so their containers must accept index 104.
void ConstructGroups(ProgramParameters::ParameterTable& table) {
  table.display_origin.oled_left = 20;
  table.display_origin.oled_top = 22;
  for (const Group& g : kGroups) {
    table.group_names[g.no] = QString::fromLatin1(g.name);
    table.group_short_names[g.no] = QString::fromLatin1(g.short_name);
  }
  for (const Group& g : kGroups) {
    // Group 104 has a name but no panel, so an array too short for its number is skipped instead
    // of overrun. The heights are guarded by the size of the widths and must be at least as long.
    if (g.no < static_cast<int>(table.group_tops.size())) table.group_tops[g.no] = g.top;
    if (g.no < static_cast<int>(table.group_widths.size())) {
      table.group_widths[g.no] = g.width;
      table.group_heights[g.no] = g.height;
    }
  }
  // Last, because the lefts are sums of the widths just stored. It also sets oled_left anew, here
  // to 20 again.
  ConstructGroupLefts(table, 1);
}

// Recomputes the lefts from nothing, so it can be called again for each page change without
// rebuilding the definitions. x is the left edge of the next free block; a block whose test fails
// neither gets a left nor advances x, which is how later blocks move up to the display.
void ConstructGroupLefts(ProgramParameters::ParameterTable& table, int page) {
  auto& left = table.group_lefts;
  const auto& width = table.group_widths;
  DisplayOrigin& origin = table.display_origin;
  // Blocks follow each other on one strip; a page shows the strip from the
  // first block whose threshold exceeds it, after the display group.
  for (int g = 0; g < kLaidOutGroups; ++g) left[g] = ProgramParameters::kHiddenLeft;
  left[kDisplayGroup] = 0;
  int x = width[kDisplayGroup];
  // Page 0 puts the stacked instruments first and the display behind them: display at 1006, next
  // block at 1286.
  if (page < 1) {
    left[1] = left[2] = 0;
    x = width[1];
    left[kDisplayGroup] = x;
    x += width[kDisplayGroup];
  }
  // Has to follow the page 0 branch, which moves the display: oled_left is 1026 there and 20
  // otherwise.
  origin.oled_left = left[kDisplayGroup] + 20;
  // On page 1 the display fills 0..279, so oscillators and mixer stand at 280, filter and
  // amplifier at 1006, the two envelopes at 1732 and the effects at 2458. On page 2 this block is
  // skipped and the filter takes 280.
  if (page < 2) {
    left[3] = left[18] = x;
    x += width[3];
  }
  if (page < 3) {
    left[4] = left[5] = x;
    x += width[4];
  }
  if (page < 4) {
    left[6] = left[7] = x;
    x += width[6];
  }
  // Effects fill the upper row, unison, glide and miscellaneous the lower one. From x = 2458 on
  // page 1 the lower lefts are 2458, 2670 and 2992, and both rows end at 3184.
  if (page < 5) {
    left[8] = x;
    left[9] = x + width[8];
    left[21] = x;
    left[14] = x + width[21];
    left[20] = left[14] + width[14];
    x += width[8] + width[9];
  }
  // Clock stands above arpeggiator; the sequencer beside them is 341 high and spans both rows.
  if (page < 6) {
    left[15] = left[16] = x;
    left[17] = x + width[16];
    x += width[16] + width[17];
  }
  // Two columns of two: LFO 1 above 3, then LFO 2 above 4, as their tops of 0 and 172 decide.
  if (page < 7) {
    left[10] = left[12] = x;
    x += width[10];
    left[11] = left[13] = x;
    x += width[11];
  }
  if (page < 8) {
    // Page 7 gives up the display so that modulation (1006 wide) starts at 0 and controls follow
    // at 1006. It undoes the display left and oled_left set above, so it must come after them.
    if (page == 7) {
      left[kDisplayGroup] = ProgramParameters::kHiddenLeft;
      origin.oled_left = ProgramParameters::kHiddenLeft;
      x = 0;
    }
    left[23] = x;
    x += width[23];
  }
  // On page 8 controls stand at 280, right of the display. From page 9 up no block passes its test
  // and only the display remains.
  if (page < 9) left[22] = x;
}

// The order matters in one respect above all: the layer B loop reads finished layer A entries, so
// a new layer A setter belongs before it, or layer B would miss its values.
void ConstructPar(ProgramParameters::ParameterTable& table) {
  ConstructGroups(table);
  GroupSetInstr1(table);
  GroupSetInstr2(table);
  GroupSetOsc(table);
  GroupSetGlide(table);
  GroupSetMix(table);
  GroupSetFlt(table);
  GroupSetAmp(table);
  GroupSetAux(table);
  GroupSetFx(table);
  GroupSetLfo1(table);
  GroupSetLfo2(table);
  GroupSetLfo3(table);
  GroupSetLfo4(table);
  GroupSetMod(table);
  GroupSetCnt(table);
  GroupSetUnis(table);
  GroupSetCas(table);
  GroupSetMisc(table);

  At(table, kCategory).Reserved(kCategory, 101, QStringLiteral("Category"), 0, 127);
  // The name characters get their fields set directly: param_index stays 0,
  // and they stay invisible.
  for (int n = kFirstNameChar; n <= kLastNameChar; ++n) {
    ParamDef& control = At(table, n);
    control.min_value = 20;
    control.max_value = 127;
    control.nrpn_number = n;
    // 417 is one below the first character, so 418 reads "Name Char 1" and 437 "Name Char 20".
    control.caption_text = QStringLiteral("Name Char ") + QString::number(n - 417);
    control.group_index = 100;
  }

  GroupSetSeqPoly(table);

  // Layer B from layer A: only the twelve definition values cross, so
  // no_caption, the sequencer fields and hidden flags stay at their defaults.
  constexpr int kB = carvelle::kLayerParameterCount;
  // Number and NRPN are both raised by kB while the group stays, so a layer B control falls on the
  // same panel and place as its layer A partner.
  for (int i = 0; i < kB; ++i) {
    const ParamDef& a = At(table, i);
    At(table, i + kB)
        .InitializeMe(a.param_index + kB, a.group_index, a.caption_text, a.left_px, a.top_px,
                      a.width_px, a.height_px, a.min_value, a.max_value, a.control_type,
                      a.text_kind, a.nrpn_number + kB);
  }

  // Works on both layers by number and does not depend on the copy having carried anything.
  SetParMSBMSB(table);
}

}  // namespace ParameterLayout
