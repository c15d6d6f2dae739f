#include "resources/FactoryPrograms.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <initializer_list>

#include "format/ProgramFormat.h"
#include "model/CategoryNames.h"
#include "model/ProgramParameters.h"

namespace carvelle::FactoryPrograms {

namespace {

// Every stream starts from this seed; changing it changes every default
// bank that ships.
constexpr uint64_t kSeed = 0x5A121A2001ull;

// splitmix64: small, fast and the same numbers everywhere (the standard
// library's distributions are not).
class Dice {
 public:
  explicit Dice(uint64_t seed) : state_(seed) {}
  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // A value in lo..hi, both included.
  int Between(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<uint64_t>(hi - lo + 1)); }
  bool Chance(int percent) { return Between(0, 99) < percent; }
  template <size_t N>
  int Pick(const std::array<int, N>& values) { return values[static_cast<size_t>(Between(0, int{N} - 1))]; }

 private:
  uint64_t state_;
};

struct Range {
  int lo, hi;
};

// What makes a family of categories sound like itself: the ranges each
// parameter is drawn from.
struct Family {
  Range shape1, shape2;       // 1 Sawtooth, 2 Super Saw, 3 Pulse, 4 Triangle
  Range level2;               // oscillator 2 level (0 leaves it silent)
  Range detune;               // oscillator 2 fine tune either side of 50
  Range cutoff, resonance, drive, key_follow, filter_env;
  Range f_attack, f_decay, f_sustain, f_release;
  Range a_attack, a_decay, a_sustain, a_release;
  int effect1_percent, effect2_percent;  // chance of each effect being on
  bool arpeggiator;
};

// Oscillator 2 transpositions in semitones, shared by every family.
constexpr std::array<int, 6> kIntervals = {0, 0, 12, -12, 7, 19};

enum FamilyIndex : uint8_t { kKeys, kOrgan, kPad, kLead, kBass, kPluck, kBrass, kPerc, kFx, kArp };

constexpr std::array<Family, 10> kFamilies = {{
    // keys: quick attack, falling decay, a little sustain
    {{3, 4}, {1, 4}, {40, 100}, {0, 6}, {70, 130}, {0, 40}, {0, 30}, {40, 110}, {40, 140},
     {0, 3}, {30, 80}, {20, 70}, {20, 50}, {0, 2}, {40, 90}, {20, 80}, {20, 45}, 50, 50, false},
    // organ: held, bright, no envelope movement
    {{3, 4}, {3, 4}, {60, 120}, {0, 3}, {110, 164}, {0, 25}, {0, 60}, {60, 127}, {0, 40},
     {0, 1}, {0, 20}, {100, 127}, {5, 20}, {0, 1}, {0, 20}, {120, 127}, {5, 20}, 70, 40, false},
    // pad: slow, wide, reverberant
    {{1, 2}, {1, 4}, {60, 120}, {4, 14}, {50, 120}, {0, 50}, {0, 20}, {20, 80}, {30, 120},
     {40, 110}, {60, 120}, {60, 120}, {60, 120}, {40, 100}, {60, 120}, {80, 127}, {60, 120}, 60, 90, false},
    // lead: bright, sustained, resonant
    {{1, 3}, {1, 3}, {50, 110}, {2, 10}, {80, 150}, {30, 100}, {0, 80}, {60, 127}, {60, 160},
     {0, 10}, {20, 70}, {60, 110}, {10, 40}, {0, 8}, {20, 80}, {90, 127}, {10, 40}, 70, 40, false},
    // bass: dark, punchy, short
    {{1, 3}, {1, 3}, {60, 127}, {0, 5}, {30, 95}, {10, 85}, {10, 90}, {20, 90}, {120, 230},
     {0, 2}, {20, 70}, {10, 60}, {5, 25}, {0, 2}, {20, 70}, {60, 115}, {5, 25}, 30, 10, false},
    // plucked and bowed instruments: filter-shaped attack
    {{1, 4}, {1, 4}, {30, 100}, {0, 8}, {50, 120}, {0, 45}, {0, 40}, {40, 110}, {60, 180},
     {0, 20}, {30, 90}, {20, 80}, {20, 60}, {0, 25}, {30, 90}, {50, 120}, {20, 60}, 50, 60, false},
    // brass, winds and voices: swelling filter
    {{1, 3}, {1, 4}, {40, 110}, {2, 9}, {50, 115}, {0, 40}, {0, 50}, {40, 100}, {80, 190},
     {10, 40}, {30, 80}, {50, 100}, {20, 50}, {5, 30}, {30, 80}, {80, 127}, {20, 50}, 40, 60, false},
    // bells, percussion and drums: no sustain
    {{3, 4}, {1, 4}, {50, 120}, {0, 20}, {70, 160}, {0, 70}, {0, 70}, {50, 127}, {60, 200},
     {0, 1}, {10, 60}, {0, 20}, {10, 50}, {0, 1}, {10, 70}, {0, 10}, {10, 60}, 40, 60, false},
    // effects and experiments: anything goes within the ranges
    {{1, 4}, {1, 4}, {20, 127}, {0, 25}, {20, 164}, {0, 127}, {0, 127}, {0, 127}, {0, 254},
     {0, 127}, {0, 127}, {0, 127}, {0, 127}, {0, 90}, {0, 127}, {0, 127}, {0, 127}, 80, 70, false},
    // sequences and arpeggios: short notes, the arpeggiator on
    {{1, 3}, {1, 4}, {30, 110}, {0, 8}, {50, 130}, {20, 90}, {0, 60}, {40, 110}, {80, 200},
     {0, 3}, {15, 55}, {10, 60}, {5, 30}, {0, 2}, {15, 60}, {40, 110}, {5, 30}, 70, 40, true},
}};

// The family of each category 0..29 (0 "- Not Assigned -" is never used).
constexpr std::array<FamilyIndex, 30> kFamilyOf = {
    kKeys,  kKeys,  kOrgan, kKeys,  kPad,   kLead,  kLead,  kPluck, kPluck, kPad,
    kPad,   kBrass, kBrass, kPad,   kBrass, kPluck, kBass,  kPerc,  kPerc,  kPerc,
    kPluck, kPad,   kOrgan, kPad,   kPad,   kLead,  kFx,    kFx,    kArp,   kArp};

constexpr int kFirstCategory = 1;
constexpr int kLastCategory = 29;
constexpr int kBanks = 4;
constexpr int kSlots = 128;

// Parameter numbers (layer A) the recipe sets, each in both layers.
constexpr int kOsc1Pitch = 135;
constexpr int kOsc1Level = 137;
constexpr int kOsc1Shape = 138;
constexpr int kOsc1ShapeMod = 139;
constexpr int kOsc2Pitch = 148;
constexpr int kOsc2Fine = 149;
constexpr int kOsc2Level = 150;
constexpr int kOsc2Shape = 151;
constexpr int kOsc2ShapeMod = 152;
constexpr int kCutoff = 172;
constexpr int kResonance = 173;
constexpr int kDrive = 174;
constexpr int kKeyFollow = 175;
constexpr int kFilterEnvAmount = 202;
constexpr int kFilterAttack = 205;  // then decay, sustain, release
constexpr int kAmpAttack = 217;     // then decay, sustain, release
constexpr int kEffect1 = 182;       // on, type, mix, param 1..3
constexpr int kEffect2 = 192;
constexpr int kArpOn = 388;
constexpr int kArpMode = 389;
constexpr int kArpOctaves = 390;
constexpr int kSequencerOn = 398;
// Oscillators sit at 60 (no transposition); fine tune and shape
// modulation at their middles.
constexpr int kNoTransposition = 60;
constexpr int kFineCentre = 50;
constexpr int kShapeModCentre = 64;
// Effect 1 takes the modulation and delay types, effect 2 the reverbs.
constexpr Range kEffect1Types = {1, 9};
constexpr Range kEffect2Types = {10, 13};

// Writes `value` into parameter `n` of layer A and its twin in layer B,
// inside each parameter's range in `table`.
void Put(const ProgramParameters::ParameterTable& table, QByteArray& program, int n, int value) {
  for (const int at : {n, n + kLayerSize}) {
    const carvelle::ParamDef& def = table.param_defs[static_cast<size_t>(at)];
    const int v =
        def.max_value > def.min_value ? std::clamp(value, def.min_value, def.max_value) : value;
    program[at] = char(static_cast<uint8_t>(std::clamp(v, 0, 255)));
  }
}

int Draw(Dice& dice, Range range) { return dice.Between(range.lo, range.hi); }

void PutEffect(const ProgramParameters::ParameterTable& table, QByteArray& program, Dice& dice,
               int first, Range types, int percent) {
  const bool on = dice.Chance(percent);
  Put(table, program, first, on ? 1 : 0);
  Put(table, program, first + 1, on ? Draw(dice, types) : 0);
  Put(table, program, first + 2, on ? dice.Between(20, 70) : 0);
  for (int p = 3; p <= 5; ++p) Put(table, program, first + p, on ? dice.Between(40, 200) : 0);
}

}  // namespace

int CategoryOf(int bank, int slot) {
  constexpr int kCount = kLastCategory - kFirstCategory + 1;
  // Each bank starts its run of categories elsewhere, so that slot 001 of
  // the four banks holds four kinds of sound.
  return kFirstCategory + (slot + 7 * bank) % kCount;
}

QByteArray NameOf(int bank, int slot) {
  const QString name = QStringLiteral("F%1 %2 %3")
                           .arg(bank + 1)
                           .arg(slot + 1, 3, 10, QLatin1Char('0'))
                           .arg(DefaultCategoryName(CategoryOf(bank, slot)));
  return name.toLatin1().left(kNameLength);
}

QByteArray Program(const ProgramParameters::ParameterTable& table, const QByteArray& basic,
                   int bank, int slot) {
  assert(basic.size() == kProgramSize);
  assert(bank >= 0 && bank < kBanks && slot >= 0 && slot < kSlots);
  const int category = CategoryOf(bank, slot);
  const Family& f = kFamilies[kFamilyOf[static_cast<size_t>(category)]];
  Dice dice(kSeed ^ (static_cast<uint64_t>(bank * kSlots + slot) << 32));
  QByteArray program = basic;

  Put(table, program, kOsc1Pitch, kNoTransposition);
  Put(table, program, kOsc1Shape, Draw(dice, f.shape1));
  Put(table, program, kOsc1Level, dice.Between(90, 120));
  Put(table, program, kOsc1ShapeMod, kShapeModCentre + dice.Between(-30, 30));
  Put(table, program, kOsc2Shape, Draw(dice, f.shape2));
  Put(table, program, kOsc2Level, Draw(dice, f.level2));
  Put(table, program, kOsc2Pitch, kNoTransposition + dice.Pick(kIntervals));
  const int detune = Draw(dice, f.detune);
  Put(table, program, kOsc2Fine, kFineCentre + (dice.Chance(50) ? detune : -detune));
  Put(table, program, kOsc2ShapeMod, kShapeModCentre + dice.Between(-30, 30));

  Put(table, program, kCutoff, Draw(dice, f.cutoff));
  Put(table, program, kResonance, Draw(dice, f.resonance));
  Put(table, program, kDrive, Draw(dice, f.drive));
  Put(table, program, kKeyFollow, Draw(dice, f.key_follow));
  Put(table, program, kFilterEnvAmount, Draw(dice, f.filter_env));
  int stage = 0;
  for (const Range& r : {f.f_attack, f.f_decay, f.f_sustain, f.f_release}) {
    Put(table, program, kFilterAttack + stage++, Draw(dice, r));
  }
  stage = 0;
  for (const Range& r : {f.a_attack, f.a_decay, f.a_sustain, f.a_release}) {
    Put(table, program, kAmpAttack + stage++, Draw(dice, r));
  }

  PutEffect(table, program, dice, kEffect1, kEffect1Types, f.effect1_percent);
  PutEffect(table, program, dice, kEffect2, kEffect2Types, f.effect2_percent);

  if (f.arpeggiator) {
    Put(table, program, kArpOn, 1);
    Put(table, program, kArpMode, dice.Between(0, 3));
    Put(table, program, kArpOctaves, dice.Between(0, 2));
  }
  Put(table, program, kSequencerOn, 0);

  const QByteArray name = NameOf(bank, slot).leftJustified(kNameLength, ' ');
  for (const int layer : {0, kLayerSize}) program.replace(layer + kNameOffset, kNameLength, name);
  program[kCategoryByte] = char(category);
  return program;
}

}  // namespace carvelle::FactoryPrograms
