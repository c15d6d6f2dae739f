/*
 * Breeds and morphs synthesizer programs byte by byte. InitGenerator lays out a list of rows, each
 * naming one parameter of the first layer; the filter bytes, the settings files and the pad menu
 * use those row numbers. GeneratePx makes 128 children from two bank programs and MorphFunction
 * fills 101 steps between morph_a and morph_b. Both skip the rows Computes turns down and add
 * kLayerSize to reach the second layer. MorphGraphColumns reads a finished step, so the series has
 * to be filled first. FileSaveInstance and FileLoadInstance keep the filter, button and pad bytes
 * as one block.
 */
#include "services/GeneratorEngine.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "format/DataFileNames.h"
#include "format/ProgramFormat.h"
#include "io/FolderFiles.h"
#include "model/MenuItem.h"
#include "model/ProgramBanks.h"
#include "model/ProgramParameters.h"
#include "model/Question.h"
#include "services/DataFiles.h"

namespace {

using carvelle::kLayerSize;
using carvelle::kProgramSize;

// A row's number is its position in the table. `parameter` is the index in the first layer, with
// the same setting of the second layer kLayerSize further on; `group` is the number PadPop picks
// rows by.
struct Row {
  const char* name;
  int parameter;
  int group;
  bool exempt;  // the filter always excludes it
};

// Rows 0..203. The order and the names are part of stored settings files
// and of what the user sees: never reorder or respell.
constexpr Row kRows[] = {
    {"Instrument 1 Level", 2, 18, false},
    {"Instrument 1 Pan", 32, 18, false},
    {"Instrument 2 Level", 67, 18, false},
    {"Instrument 2 Pan", 97, 18, false},
    {"Oscillator 1 Level", 137, 18, false},
    {"Oscillator 1 Pan", 143, 18, false},
    {"Oscillator 2 Level", 150, 18, false},
    {"Oscillator 2 Pan", 156, 18, false},
    {"Hack", 167, 18, false},
    {"Decimate", 168, 18, false},
    {"Pan Spread", 180, 18, false},
    {"VCA Level ", 181, 18, false},
    {"Inst 1 Group", 34, 1, false},
    {"Inst 1 Select", 35, 1, false},
    {"Inst 1 Category", 36, 1, false},
    {"Inst 2 Group", 99, 2, false},
    {"Inst 2 Select", 100, 2, false},
    {"Inst 2 Category", 101, 2, false},
    {"Inst 1 Bypass", 33, 1, false},
    {"Inst 2 Bypass", 98, 2, false},
    {"Inst 1 Frequency", 0, 1, false},
    {"Inst 1 Fine Tune", 1, 1, false},
    {"Inst 1 Pitch Shift", 3, 1, false},
    {"Inst 2 Frequency", 65, 2, false},
    {"Inst 2 Fine Tune", 66, 2, false},
    {"Inst 2 Pitch Shift", 68, 2, false},
    {"Inst 1 Key Follow", 4, 1, false},
    {"Inst 2 Key Follow", 69, 2, false},
    {"Inst 1 Loop", 5, 1, false},
    {"Inst 1 Loop Mode", 6, 1, false},
    {"Inst 2 Loop", 70, 2, false},
    {"Inst 2 Loop Mode", 71, 2, false},
    {"Inst 1 Start", 7, 1, true},
    {"Inst 1 End", 9, 1, true},
    {"Inst 1 Center", 15, 1, true},
    {"Inst 1 Size", 11, 1, true},
    {"Inst 2 Start", 72, 2, true},
    {"Inst 2 End", 74, 2, true},
    {"Inst 2 Center", 80, 2, true},
    {"Inst 2 Size", 76, 2, true},
    {"Inst 1 Pitch Size", 13, 1, true},
    {"Inst 2 Pitch Size", 78, 2, true},
    {"Inst 1 Stretch On/Off", 18, 1, false},
    {"Inst 1 Stretch Velocity", 19, 1, false},
    {"Inst 1 Stretch Note", 20, 1, false},
    {"Inst 2 Stretch On/Off", 83, 2, false},
    {"Inst 2 Stretch Velocity", 84, 2, false},
    {"Inst 2 Stretch Note", 85, 2, false},
    {"Inst 1 Fixed Vel On/Off", 21, 1, true},
    {"Inst 1 Fixed Velocity", 22, 1, true},
    {"Inst 2 Fixed Vel  On/Off", 86, 2, true},
    {"Inst 2 Fixed Velocity", 87, 2, true},
    {"Inst 1 Xfade", 30, 1, false},
    {"Inst 1 Xfade  Rate", 31, 1, false},
    {"Inst 2 Xfade", 95, 2, false},
    {"Inst 2 Xfade  Rate", 96, 2, false},
    {"Inst 1 Round Robin", 23, 1, true},
    {"Inst 2 Round Robin", 88, 2, true},
    {"Inst 1 Reverse", 25, 1, false},
    {"Inst 2 Reverse", 90, 2, false},
    {"Inst 1 Tone", 26, 1, false},
    {"Inst 1 Sample Vel", 28, 1, false},
    {"Inst 1 Sync Size", 29, 1, false},
    {"Inst 2 Tone", 91, 2, false},
    {"Inst 2 Sample Vel", 93, 2, false},
    {"Inst 2 Sync Size", 94, 2, false},
    {"Inst 1 Edit Sample", 17, 1, false},
    {"Inst 2 Edit Sample", 82, 2, false},
    {"Osc 1 Pitch", 135, 3, false},
    {"Osc 2 Pitch", 148, 3, false},
    {"Osc 1 Fine Tune", 136, 3, false},
    {"Osc 2 Fine Tune", 149, 3, false},
    {"Osc 1 Shape", 138, 3, false},
    {"Osc 1 Shape Mod", 139, 3, false},
    {"Osc 2 Shape", 151, 3, false},
    {"Osc 2 Shape Mod", 152, 3, false},
    {"Osc 1 Note Reset", 141, 3, false},
    {"Osc 2 Note Reset", 154, 3, false},
    {"Osc 1 Keyboard", 142, 3, false},
    {"Osc 2 Keyboard", 155, 3, false},
    {"Osc Slop 1&2", 161, 3, false},
    {"Osc Sync 1-2", 162, 3, false},
    {"Filter Cutoff", 172, 4, false},
    {"Filter Resonance", 173, 4, false},
    {"Filter Drive", 174, 4, false},
    {"Filter Keyboard", 175, 4, false},
    {"Filter Stereo Split", 176, 4, false},
    {"Filter Bypass", 177, 4, false},
    {"Filter Env Amount", 202, 4, false},
    {"Filter Velocity", 203, 4, false},
    {"Filter Delay", 204, 4, false},
    {"Filter Attack", 205, 4, false},
    {"Filter Decay", 206, 4, false},
    {"Filter Sustain", 207, 4, false},
    {"Filter Release", 208, 4, false},
    {"Filter Repeat", 209, 4, false},
    {"AMP Env Amount", 214, 5, false},
    {"AMP Velocity", 215, 5, false},
    {"AMP Delay", 216, 5, false},
    {"AMP Attack", 217, 5, false},
    {"AMP Decay", 218, 5, false},
    {"AMP Sustain", 219, 5, false},
    {"AMP Release", 220, 5, false},
    {"AMP Repeat", 221, 5, false},
    {"Env 3 Amount", 226, 6, false},
    {"Env 3 Velocity", 227, 6, false},
    {"Env 3 Delay", 228, 6, false},
    {"Env 3 Attack", 229, 6, false},
    {"Env 3 Decay", 230, 6, false},
    {"Env 3 Sustain", 231, 6, false},
    {"Env 3 Release", 232, 6, false},
    {"Env 3 Repeat", 233, 6, false},
    {"Env 3 Destination", 250, 6, false},
    {"Env 4 Amount", 238, 7, false},
    {"Env 4 Velocity", 239, 7, false},
    {"Env 4 Delay", 240, 7, false},
    {"Env 4 Attack", 241, 7, false},
    {"Env 4 Decay", 242, 7, false},
    {"Env 4 Sustain", 243, 7, false},
    {"Env 4 Release", 244, 7, false},
    {"Env 4 Repeat", 245, 7, false},
    {"Env 4 Destination", 251, 7, false},
    {"Effect 1 On/Off", 182, 8, false},
    {"Effect 1 Type", 183, 8, false},
    {"Effect 1 Mix", 184, 8, false},
    {"FX 1 Parameter 1", 185, 8, false},
    {"FX 1 Parameter 2", 186, 8, false},
    {"FX 1 Parameter 3", 187, 8, false},
    {"Effect 1 Clock Sync", 188, 8, false},
    {"Effect 1 Sync Rate", 189, 8, false},
    {"Effect 2 On/Off", 192, 9, false},
    {"Effect 2 Type", 193, 9, false},
    {"Effect 2 Mix", 194, 9, false},
    {"FX 2 Parameter 1", 195, 9, false},
    {"FX 2 Parameter 2", 196, 9, false},
    {"FX 2 Parameter 3", 197, 9, false},
    {"Effect 2 Clock Sync", 198, 9, false},
    {"Effect 2 Sync Rate", 199, 9, false},
    {"LFO 1 Frequency", 252, 10, false},
    {"LFO 1 Amount", 253, 10, false},
    {"LFO 1 Shape", 254, 10, false},
    {"LFO 1 Clock Sync", 255, 10, false},
    {"LFO 1 Destination", 256, 10, false},
    {"LFO 1 Slew Rate", 258, 10, false},
    {"LFO 1 Wave Reset", 259, 10, false},
    {"LFO 1 Phase", 260, 10, false},
    {"LFO 2 Frequency", 264, 11, false},
    {"LFO 2 Amount", 265, 11, false},
    {"LFO 2 Shape", 266, 11, false},
    {"LFO 2 CLK Sync", 267, 11, false},
    {"LFO 2 Destination", 268, 11, false},
    {"LFO 2 Slew Rate", 270, 11, false},
    {"LFO 2 Wave Reset", 271, 11, false},
    {"LFO 2 Phase", 272, 11, false},
    {"LFO 3 Frequency", 276, 12, false},
    {"LFO 3 Amount", 277, 12, false},
    {"LFO 3 Shape", 278, 12, false},
    {"LFO 3 CLK Sync", 279, 12, false},
    {"LFO 3 Destination", 280, 12, false},
    {"LFO 3 Slew Rate", 282, 12, false},
    {"LFO 3 Wave Reset", 283, 12, false},
    {"LFO 3 Phase", 284, 12, false},
    {"LFO 4 Frequency", 288, 13, false},
    {"LFO 4 Amount", 289, 13, false},
    {"LFO 4 Shape", 290, 13, false},
    {"LFO 4 CLK Sync", 291, 13, false},
    {"LFO 4 Destination", 292, 13, false},
    {"LFO 4 Slew Rate", 294, 13, false},
    {"LFO 4 Wave Reset", 295, 13, false},
    {"LFO 4 Phase", 296, 13, false},
    {"Instrum 1 Glide Rate", 24, 14, false},
    {"Instrum 2 Glide Rate", 89, 14, false},
    {"Oscillator 1 Rate", 140, 14, false},
    {"Oscillator 2 Rate", 153, 14, false},
    {"Glide On/Off", 169, 14, false},
    {"Glide Mode", 170, 14, false},
    {"Clock BPM", 386, 15, false},
    {"Clock Devide", 387, 15, false},
    {"Arp On/Off", 388, 16, false},
    {"Arp Mode", 389, 16, false},
    {"Arp Octaves", 390, 16, false},
    {"Arp Repeats", 391, 16, false},
    {"Arp Relatch", 393, 16, false},
    {"Sequencer On/Off", 398, 17, false},
    {"Key Mode", 371, 20, false},
    {"P. B. Range", 372, 20, false},
    {"P. B. Range Down", 373, 20, false},
    {"A-B Mode", 407, 20, false},
    {"16 Voices", 408, 20, false},
    {"Split Point", 409, 20, false},
    {"Velocity Curve", 411, 20, false},
    {"Unison On/Off", 358, 21, false},
    {"Unison Detune", 359, 21, false},
    {"Unison Mode", 360, 21, false},
    {"Mod Wheel Amount", 348, 22, false},
    {"Mod Wheel Destination", 349, 22, false},
    {"Pressure Amount", 350, 22, false},
    {"Pressure Destination", 351, 22, false},
    {"Breath Cntr Amount", 352, 22, false},
    {"Breath Cntr Destination", 353, 22, false},
    {"Velocity Amount", 354, 22, false},
    {"Velocity Destination", 355, 22, false},
    {"Foot Ped Amount", 356, 22, false},
    {"Foot Ped Destination", 357, 22, false},
};
// InitGenerator appends its rows right behind the table, so this count fixes their numbers too:
// Mod 1 Source is row 204. One row more or less would shift them against the filter bytes in
// stored settings files.
static_assert(std::size(kRows) == 204);

constexpr int kModulationSlots = 16;
constexpr int kNameCharacters = 20;
// The two A/B rows name the A/B mode and the split point themselves.
constexpr int kABModeParameter = 407;
constexpr int kSplitPointParameter = 409;
constexpr int kABGroup = 19;
constexpr int kNameGroup = 100;
constexpr int kMorphDivisor = 127;  // breeding's Morph: child 127 is the second parent
constexpr int kLastStep = 100;      // morph series steps 0..100

// There is no range check: the table must cover the second layer as well, since n + kLayerSize is
// looked up too.
const carvelle::ParamDef& Def(const ProgramParameters::ParameterTable& table, int n) {
  return table.param_defs[static_cast<size_t>(n)];
}

// Held within the parameter's range: first down to Max, then up to Min.
int64_t Clamp(const ProgramParameters::ParameterTable& table, int64_t v, int n) {
  const carvelle::ParamDef& def = Def(table, n);
  if (v > def.max_value) v = def.max_value;
  // Min is applied last, so it wins if a definition has Min above Max.
  if (v < def.min_value) v = def.min_value;
  return v;
}

// Checks the indexes before the bank is touched, then that the slot holds a usable program. The
// last column is refused, so the highest slot accepted is kBankColumns - 2.
bool Loaded(const EditorMemory::ProgramBanks& banks, int bank, int slot) {
  if (bank < 0 || bank >= EditorMemory::kBankRows) return false;
  if (slot < 0 || slot >= EditorMemory::kBankColumns - 1) return false;
  return banks[bank][slot].OK();
}

// Packs the working values into a record. Only the low eight bits of a value survive, so 300 would
// become 44; computed values are clamped to their parameter's range before they get here.
ProgramRecord MakeProgram(const std::array<int64_t, kProgramSize>& bytes) {
  QByteArray block(kProgramSize, '\0');
  for (int n = 0; n < kProgramSize; ++n) block[n] = static_cast<char>(bytes[n] & 0xFF);
  ProgramRecord program;
  program.SetData(block);
  return program;
}

constexpr int kHalvedFrom = 128;  // parameters up to Max 127 are drawn at their value

// The parameter's Max decides, not the byte, so both programs and the morphed one share a scale
// within a row. With a Max of 254, byte 201 is drawn at 100; with a Max of 100, byte 90 stays 90.
int GraphValue(const ProgramParameters::ParameterTable& table, int n, uint8_t byte) {
  return Def(table, n).max_value >= kHalvedFrom ? byte / 2 : byte;
}

}  // namespace

// The buffers start as zeros, which means that no row is excluded and no button is checked. The
// row lists are built here because the other methods index them by row number.
GeneratorEngine::GeneratorEngine(const ProgramParameters::ParameterTable& parameters)
    : filter_bytes(kFilterBytes, '\0'),
      button_set_bytes(kButSetBytes, '\0'),
      pad_set_bytes(kPadSetBytes, '\0'),
      parameters_(parameters) {
  InitGenerator();
}

// Extends three parallel lists by one entry each. They must stay equally long, because one row
// number indexes them all.
void GeneratorEngine::AddRow(const QString& name, int parameter, int group, bool exempt) {
  row_names.push_back(name);
  row_parameters.push_back(parameter);
  row_groups.push_back(group);
  // The row has already been appended, so its number is the size minus one: Inst 1 Start is the
  // 33rd row and is noted as 32.
  if (exempt) exempt_rows.push_back(static_cast<int>(row_parameters.size()) - 1);
}

// Appends without clearing, so a second call would double the rows. The order of the blocks sets
// the numbers: the table is 0 to 203, modulation 204 to 251, the A/B rows 252 and 253, and the
// name characters 254 to 273.
void GeneratorEngine::InitGenerator() {
  for (const Row& row : kRows) AddRow(QString::fromLatin1(row.name), row.parameter, row.group, row.exempt);
  constexpr int kModulationGroup = 23;
  // The three loops go by kind, not by slot: sources use parameters 300 to 315, amounts 316 to 331
  // and destinations 332 to 347. Mod 1 therefore has the rows 204, 220 and 236.
  for (int n = 1; n <= kModulationSlots; ++n) {
    AddRow(QStringLiteral("Mod %1 Source").arg(n), 299 + n, kModulationGroup);
  }
  for (int n = 1; n <= kModulationSlots; ++n) {
    AddRow(QStringLiteral("Mod %1 Amount").arg(n), 315 + n, kModulationGroup);
  }
  for (int n = 1; n <= kModulationSlots; ++n) {
    AddRow(QStringLiteral("Mod %1 Destination").arg(n), 331 + n, kModulationGroup);
  }
  // Has to be taken at this point, while the last modulation row, 251, is still the end of the
  // list.
  last_pad_row = static_cast<int>(row_parameters.size()) - 1;
  // Parameters 407 and 409 already have the table rows 187 and 189. Each of the two is computed as
  // long as either of its rows is enabled, so keeping one fixed takes excluding both rows.
  AddRow(QStringLiteral("A B Mode"), kABModeParameter, kABGroup);
  AddRow(QStringLiteral("A B Split Point"), kSplitPointParameter, kABGroup);
  for (int n = 1; n <= kNameCharacters; ++n) {
    // Name Char 1 lies at kNameOffset itself and Name Char 20 at kNameOffset + 19. Unless these
    // rows are excluded, the letters of the name are bred and morphed like other values.
    AddRow(QStringLiteral("Name Char %1").arg(n), carvelle::kNameOffset - 1 + n, kNameGroup);
  }
  last_row = static_cast<int>(row_parameters.size()) - 1;
}

// A 1 means excluded, the opposite sense of SetLayerFilter. The change counts from the next run;
// children and morph steps already built stay as they are.
void GeneratorEngine::SetParFilter(int row, bool excluded) {
  if (row < 0 || row >= kFilterBytes) return;
  filter_bytes[row] = excluded ? 1 : 0;
}

// With both layers off nothing is computed, and GeneratePx still succeeds with 128 plain copies of
// the first parent.
void GeneratorEngine::SetLayerFilter(int layer, bool included) {
  if (layer < 0 || layer > 1) return;
  layers_included[static_cast<size_t>(layer)] = included;
}

// Kept for the settings file. Computes looks at the row filter alone, so a button flag by itself
// does not change what is bred.
void GeneratorEngine::SetButFilter(int index, bool checked) {
  if (index < 0 || index >= kButSetBytes) return;
  button_set_bytes[index] = checked ? 1 : 0;
}

// Answers for both layers at once, from the definition in the first. A parameter marked is_msb or
// is_lsb is left out whatever the filter says, so its byte keeps the first program's value.
bool GeneratorEngine::Computes(int row) const {
  if (filter_bytes[row] != 0) return false;
  const carvelle::ParamDef& def = Def(parameters_, row_parameters[static_cast<size_t>(row)]);
  return !def.is_msb && !def.is_lsb;
}

// Computes the enabled parameters in a work row for each child and packs the row into a record.
// Positions that are not computed carry the first parent's byte in every child, so the order of
// the parents matters even for Mix. When either parent is not loaded it returns false and leaves
// `offspring` as it was.
bool GeneratorEngine::GeneratePx(const EditorMemory::ProgramBanks& banks,
                                 EditorMemory::Offspring& offspring, int mode, int bankA, int progA,
                                 int bankB, int progB, std::optional<uint32_t> seed) {
  if (!Loaded(banks, bankA, progA) || !Loaded(banks, bankB, progB)) return false;
  // A given seed repeats the same children for the same parents, mode, filter and layers. Numbers
  // are drawn in row order, so in the drawing modes switching one row off changes the draws for
  // the rows behind it and for all later children.
  std::mt19937 random(seed ? *seed : std::random_device{}());
  // Both ends can be drawn. The distribution requires its low end not to exceed its high end,
  // hence the min and max.
  auto draw = [&random](int low, int high) {
    return std::uniform_int_distribution<int>(std::min(low, high), std::max(low, high))(random);
  };

  // The parents are read once: nothing that changes `banks` later reaches
  // the children of this call. The parents, the work row and the 128
  // children are about half a megabyte: they live on the heap.
  using Values = std::array<int64_t, kProgramSize>;
  const auto parents = std::make_unique<std::array<Values, 2>>();
  auto& parent = *parents;
  const ProgramRecord& first = banks[bankA][progA];
  const ProgramRecord& second = banks[bankB][progB];
  for (int n = 0; n < kProgramSize; ++n) {
    parent[0][n] = first.data_bytes[n];
    parent[1][n] = second.data_bytes[n];
  }
  // The row is not reset between children. It need not be, as Mix, Mutate, Morph and Random work
  // from the parents or a fresh draw and not from the child before.
  const auto work_row = std::make_unique<Values>(parent[0]);
  Values& work = *work_row;

  auto compute = [&](int n, int child) {
    switch (mode) {
      case kModeMix:
      case kModeMutate:  // draws a parent for each byte, as Mix does
        work[n] = parent[draw(0, 1)][n];
        break;
      case kModeMorph: {
        const double step = static_cast<double>(parent[1][n] - parent[0][n]) *
                            (child / static_cast<double>(kMorphDivisor));
        // Child 0 gives the first parent and child 127 the second. The step is rounded down for
        // falling values too: from 100 to 0, child 1 moves by -0.79, which becomes -1 and gives
        // 99.
        work[n] = parent[0][n] + static_cast<int64_t>(std::floor(step));
        break;
      }
      case kModeRandom:
        // The parents play no part here. `n` may lie in the second layer, which then uses its own
        // definition's range.
        work[n] = draw(Def(parameters_, n).min_value, Def(parameters_, n).max_value);
        break;
      default:
        break;  // keeps its value, only clamped
    }
    // Applies to inherited bytes as well: a parent's byte outside the range comes out at the
    // nearest limit, while rows that are skipped pass it on unchanged.
    work[n] = Clamp(parameters_, work[n], n);
  };

  // The whole litter is built aside, so `offspring` keeps its former children until all 128 new
  // ones exist.
  std::vector<ProgramRecord> children(128);
  for (int child = 0; child < 128; ++child) {
    for (int row = 0; row <= last_row; ++row) {
      if (!Computes(row)) continue;
      const int n = row_parameters[static_cast<size_t>(row)];
      if (layers_included[0]) compute(n, child);
      if (layers_included[1]) compute(n + kLayerSize, child);
    }
    children[static_cast<size_t>(child)] = MakeProgram(work);
  }
  std::copy(children.begin(), children.end(), offspring.children.begin());
  return true;
}

// Fills the series from morph_a at step 0 to morph_b at step 100. If either program is not usable
// it returns false and the earlier series stays.
bool GeneratorEngine::MorphFunction() {
  if (!morph_a.OK() || !morph_b.OK()) return false;
  std::array<int64_t, kProgramSize> result{};
  // Positions that are never computed keep program A's byte through all the steps, even at step
  // 100.
  for (int n = 0; n < kProgramSize; ++n) result[n] = morph_a.data_bytes[n];

  auto interpolate = [&](int n, int step) {
    const double f = step / 100.0;
    const auto d =
        static_cast<double>(static_cast<int>(morph_b.data_bytes[n]) - morph_a.data_bytes[n]);
    // Each step starts from program A again and not from the step before, so rounding does not add
    // up. From 10 to 61, step 50 gives 35.5, which is cut to 35; step 100 gives exactly 61.
    const double v = static_cast<double>(morph_a.data_bytes[n]) + d * f;
    result[n] = Clamp(parameters_, static_cast<int64_t>(std::trunc(v)), n);
  };

  for (int step = 0; step <= kLastStep; ++step) {
    for (int row = 0; row <= last_row; ++row) {
      if (!Computes(row)) continue;
      const int n = row_parameters[static_cast<size_t>(row)];
      if (layers_included[0]) interpolate(n, step);
      if (layers_included[1]) interpolate(n + kLayerSize, step);
    }
    morph_series_->morphers[static_cast<size_t>(step)] = MakeProgram(result);
  }
  return true;
}

// An unknown code gives empty text, which the save and the load both check before they touch a
// file.
QString GeneratorEngine::SettingsFileName(int code) {
  if (code == kGeneticsCode) return QString::fromLatin1(carvelle::DataFileNames::kGeneticsSettings);
  if (code == kMorpherCode) return QString::fromLatin1(carvelle::DataFileNames::kMorpherSettings);
  return {};
}

// The code picks only the file name; both kinds of settings come from the same three buffers. The
// order of filter, button and pad bytes must match the offsets FileLoadInstance reads.
carvelle::Status GeneratorEngine::FileSaveInstance(int code) {
  const QString name = SettingsFileName(code);
  if (name.isEmpty()) return carvelle::Status::Error(QStringLiteral("No generator settings file has the code %1.").arg(code));
  return DataFiles::PreferenceFileSaveBin(name, filter_bytes + button_set_bytes + pad_set_bytes,
                                          &saved_);
}

// Checks everything before the first byte is copied, so whenever it returns false the current
// settings are still in place.
bool GeneratorEngine::FileLoadInstance(int code) {
  const QString name = SettingsFileName(code);
  if (name.isEmpty()) return false;
  QByteArray bytes;
  const bool read = DataFiles::PreferenceFileLoadBin(name, &bytes).ok();
  if (read && bytes.isEmpty()) return false;  // no file yet
  // Only a file that is too short is refused. A longer one is accepted, and whatever follows the
  // pad bytes is not read.
  if (!read || bytes.size() < kSettingsFileBytes) {
    // Damaged, foreign or unreadable: keep it for the user, away from the
    // next save.
    (void)FolderFiles::SetAside(name);
    return false;
  }
  // Takes over just the rows that exist, 0 to 273. Filter bytes beyond last_row, like button bytes
  // beyond kLastGroupBox below, keep the value they have in memory.
  for (int row = 0; row <= last_row; ++row) filter_bytes[row] = bytes.at(row);
  for (int box = 0; box <= kLastGroupBox; ++box)
    button_set_bytes[box] = bytes.at(kFilterBytes + box);
  for (int k = 0; k < kPadSetBytes; ++k)
    pad_set_bytes[k] = bytes.at(kFilterBytes + kButSetBytes + k);
  // Reached only after a complete load. FileSaveInstance passes the same saved_ object along when
  // it writes.
  saved_.Note(DataFiles::PathPreferences() + name, bytes);
  return true;
}

// Builds parallel columns with one entry for each row that is not excluded, from the first layer
// only. Gives nothing for a step outside 0 to 100, or while program A, program B or the step
// itself is not usable.
std::optional<GeneratorEngine::GraphColumns> GeneratorEngine::MorphGraphColumns(int step) const {
  if (step < 0 || step > kLastStep) return std::nullopt;
  const ProgramRecord& shown = morph_series_->morphers[static_cast<size_t>(step)];
  if (!morph_a.OK() || !morph_b.OK() || !shown.OK()) return std::nullopt;
  GraphColumns columns;
  for (int row = 0; row <= last_row; ++row) {
    // Tests the filter alone and not Computes, so is_msb and is_lsb rows are drawn too, although
    // MorphFunction leaves them at program A's value.
    if (filter_bytes[row] != 0) continue;
    const int n = row_parameters[static_cast<size_t>(row)];
    // The group comes from the parameter table here, not from row_groups, which PadPop uses.
    columns.group.push_back(Def(parameters_, n).group_index);
    columns.program_a.push_back(GraphValue(parameters_, n, morph_a.data_bytes[n]));
    columns.program_b.push_back(GraphValue(parameters_, n, morph_b.data_bytes[n]));
    columns.shown.push_back(GraphValue(parameters_, n, shown.data_bytes[n]));
  }
  return columns;
}

// Lets the user pick a row and returns its number, -1 for "NONE", or kMenuDismissed when nothing
// was picked. The position arguments are not read.
int GeneratorEngine::PadPop(const carvelle::Questions& questions, int /*x*/, int /*y*/) {
  // "NONE" travels under a tag of its own: the presenter answers -1 for a
  // dismissed menu.
  constexpr int kNoneTag = 1 << 20;

  // Unused places in `groups` hold -1, which matches nothing because no row has that group.
  struct Submenu {
    QString caption;
    int groups[4];
    bool amounts_only;
  };
  // The table must have names up to group 23, the highest one asked for below.
  auto name = [this](int group) { return parameters_.group_names[static_cast<size_t>(group)]; };
  // Groups 17, 19, 20 and 100 appear in no submenu, so their rows cannot be chosen for a pad.
  const Submenu submenus[] = {
      {QStringLiteral("INSTRUMENT"), {1, 2, -1, -1}, false},
      {QStringLiteral("OSCILLATORS"), {3, -1, -1, -1}, false},
      {name(18), {18, -1, -1, -1}, false},
      {name(4), {4, -1, -1, -1}, false},
      {name(5), {5, -1, -1, -1}, false},
      {name(6), {6, -1, -1, -1}, false},
      {name(7), {7, -1, -1, -1}, false},
      {name(8), {8, -1, -1, -1}, false},
      {name(9), {9, -1, -1, -1}, false},
      {QStringLiteral("LFO"), {10, 11, 12, 13}, false},
      {name(23), {23, -1, -1, -1}, true},
      {name(22), {22, -1, -1, -1}, true},
      {name(14), {14, -1, -1, -1}, false},
      {name(21), {21, -1, -1, -1}, false},
      {name(15), {15, -1, -1, -1}, false},
      {name(16), {16, -1, -1, -1}, false},
  };

  carvelle::MenuItem root;
  root.AddItem(QStringLiteral("NONE"), kNoneTag);
  for (const Submenu& submenu : submenus) {
    carvelle::MenuItem& entry = root.AddSubmenu(submenu.caption);
    for (int row = 0; row <= last_row; ++row) {
      const int group = row_groups[static_cast<size_t>(row)];
      if (std::find(std::begin(submenu.groups), std::end(submenu.groups), group) == std::end(submenu.groups)) {
        continue;
      }
      const QString& caption = row_names[static_cast<size_t>(row)];
      // Goes by the spelling of the caption: Mod 1 Amount stays, while Mod 1 Source and Mod 1
      // Destination drop out. Renaming such a row would take it off the menu.
      if (submenu.amounts_only && !caption.endsWith(QLatin1String("Amount"))) continue;
      entry.AddItem(caption, row);
    }
  }
  // These are row numbers, not parameters: Oscillator 1 Rate and Oscillator 2 Rate. They belong to
  // group 14 and so also stand in its submenu; moving table rows would make these entries point
  // elsewhere.
  constexpr int kOscillatorRates[] = {172, 173};
  for (int row : kOscillatorRates) root.AddItem(row_names[static_cast<size_t>(row)], row);
  const int chosen = questions.PopUpMenu(root, 0);
  if (chosen == kNoneTag) return -1;
  // Tested after the "NONE" tag, so a negative answer can only mean that the menu was closed.
  // Other answers are the row numbers handed to AddItem.
  if (chosen < 0) return kMenuDismissed;
  return chosen;
}
