/*
 * Checks breeding 128 children from two stored programs, the morph series of steps 0 to 100, and
 * the settings files, graph columns and parameter menu that rest on the same table of rows. A row
 * leads to a byte offset in layer A, and its twin in layer B lies kLayerSize further on; it takes
 * part when its filter byte is zero and the layer is included. Breeding reads its parents from the
 * session's banks, while the series reads morph_a and morph_b, so each kind of test must set up
 * its own pair before it calls the engine.
 */
#include "services/GeneratorEngine.h"

#include <gtest/gtest.h>

#include <QFile>
#include <random>
#include <set>

#include "format/ProgramFormat.h"
#include "model/EditBuffer.h"
#include "model/MenuItem.h"
#include "model/ProgramParameters.h"
#include "services/DataFiles.h"
#include "services/Morphing.h"
#include "support/SessionForTest.h"

namespace {

using carvelle::kLayerSize;
using carvelle::kProgramSize;

// n is a byte offset in the program, not a row; a row has to go through row_parameters first.
const carvelle::ParamDef& Def(int n) {
  return carvelle_test::CurrentSession().parameters().param_defs[static_cast<size_t>(n)];
}

QByteArray Bytes(uint8_t fill) { return QByteArray(kProgramSize, static_cast<char>(fill)); }

// Parents in bank 0, slots 0 and 1; the table is built once for all.
class Generator : public testing::Test {
 protected:
  // Tests rely on the emptied series: the graph must refuse to draw before the first morph, and a
  // refused morph must leave step 0 empty.
  void SetUp() override {
    ProgramParameters::BuildParameterTable(carvelle_test::CurrentSession().edit_buffer());
    gen.morph_series().morphers.fill(ProgramRecord{});
  }
  // Fills the places that the tests pass to GeneratePx as 0, 0 and 0, 1. A failed ASSERT_TRUE
  // leaves only this helper, and the calling test goes on.
  static void SetParents(const QByteArray& first, const QByteArray& second) {
    ASSERT_TRUE(carvelle_test::CurrentSession().banks()[0][0].SetData(first));
    ASSERT_TRUE(carvelle_test::CurrentSession().banks()[0][1].SetData(second));
  }
  uint8_t Kid(int child, int n) const {
    return offspring.children[static_cast<size_t>(child)].data_bytes[n];
  }
  uint8_t Step(int step, int n) const {
    return gen.morph_series().morphers[static_cast<size_t>(step)].data_bytes[n];
  }
  // The bytes the rows that take part name, in the included layers (16-bit
  // pairs aside).
  static std::set<int> Computed(const GeneratorEngine& g) {
    // Serves as the expected answer for which bytes the engine may change. Any nonzero filter byte
    // excludes a row, and the halves of 16-bit pairs are left out, so the tests expect those bytes
    // to stay as in the first parent. With both layers included, parameter 172 adds 172 and 172 +
    // kLayerSize.
    std::set<int> bytes;
    for (int row = 0; row <= g.last_row; ++row) {
      const int n = g.row_parameters[row];
      if (g.filter_bytes[row] != 0 || Def(n).is_msb || Def(n).is_lsb) continue;
      if (g.layers_included[0]) bytes.insert(n);
      if (g.layers_included[1]) bytes.insert(n + kLayerSize);
    }
    return bytes;
  }
  // Parents may hold values outside a parameter's range; 200 in a range of 0..127 becomes 127.
  static int Clamped(int v, int n) {
    return std::max(Def(n).min_value, std::min(v, Def(n).max_value));
  }
  GeneratorEngine gen{carvelle_test::CurrentSession().parameters()};
  // Where the children are bred to; empty at first.
  EditorMemory::Offspring offspring;
};

// Filter Cutoff (row 82, parameter 172): a plain parameter of range 0..127.
constexpr int kCutoffRow = 82;
// The offset in layer A; layer B holds the same parameter at kCutoff + kLayerSize.
constexpr int kCutoff = 172;

TEST_F(Generator, TableHoldsItsRowsInStoredOrder) {
  EXPECT_EQ(gen.row_parameters.size(), 274U);
  EXPECT_EQ(gen.row_names.size(), 274U);
  EXPECT_EQ(gen.row_groups.size(), 274U);
  EXPECT_EQ(gen.last_row, 273);
  EXPECT_EQ(gen.last_pad_row, 251);
  EXPECT_EQ(gen.exempt_rows,
            (std::vector<int>{32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 48, 49, 50, 51, 56, 57}));

  struct Case {
    int row;
    const char* name;
    int parameter;
    int group;
  };
  // Names are compared exactly, so the blank at the end of "VCA Level " and the double blanks in
  // others are part of the value. The last rows map the twenty name characters, rows 254 to 273,
  // to parameters 418 to 437.
  const Case cases[] = {
      {0, "Instrument 1 Level", 2, 18},   {11, "VCA Level ", 181, 18},
      {50, "Inst 2 Fixed Vel  On/Off", 86, 2}, {53, "Inst 1 Xfade  Rate", 31, 1},
      {55, "Inst 2 Xfade  Rate", 96, 2},  {141, "LFO 1 Clock Sync", 255, 10},
      {149, "LFO 2 CLK Sync", 267, 11},   {177, "Clock Devide", 387, 15},
      {178, "Arp On/Off", 388, 16},       {183, "Sequencer On/Off", 398, 17},
      {204, "Mod 1 Source", 300, 23},     {220, "Mod 1 Amount", 316, 23},
      {251, "Mod 16 Destination", 347, 23}, {252, "A B Mode", 407, 19},
      {253, "A B Split Point", 409, 19},  {254, "Name Char 1", 418, 100},
      {273, "Name Char 20", 437, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(gen.row_names[c.row], QString::fromLatin1(c.name));
    EXPECT_EQ(gen.row_parameters[c.row], c.parameter);
    EXPECT_EQ(gen.row_groups[c.row], c.group);
  }

  // The rows of a group need not be adjacent: the 28 rows of group 1 are spread over rows 12 to
  // 66, with rows of group 2, such as 50 and 55, in between.
  int group1 = 0;
  for (int row = 0; row <= gen.last_row; ++row) {
    if (gen.row_groups[row] != 1) continue;
    ++group1;
    EXPECT_TRUE(row >= 12 && row <= 66) << row;
  }
  EXPECT_EQ(group1, 28);

  GeneratorEngine other(carvelle_test::CurrentSession().parameters());
  EXPECT_EQ(other.row_parameters, gen.row_parameters);
  EXPECT_EQ(other.row_names, gen.row_names);
  EXPECT_EQ(other.row_groups, gen.row_groups);
}

// Child c gets a + (b - a) * c / 127, rounded down. From 0 to 10, child 12 has 0.94 and stays at
// 0, while child 13 has 1.02 and becomes 1. From 10 to 0, child 1 has 9.92 and becomes 9, so
// rounding to the nearest value would fail here.
TEST_F(Generator, MorphBreedingFloorsTowardTheSecondParent) {
  // The range must contain 0 to 10, or clamping would alter the numbers expected below.
  ASSERT_LE(Def(kCutoff).min_value, 0);
  ASSERT_GE(Def(kCutoff).max_value, 10);
  gen.SetLayerFilter(0, true);
  gen.SetLayerFilter(1, true);

  QByteArray first = Bytes(0), second = Bytes(0);
  second[kCutoff] = 10;
  second[kCutoff + kLayerSize] = 10;
  SetParents(first, second);
  ASSERT_TRUE(gen.GeneratePx(carvelle_test::CurrentSession().banks(), offspring,
                             GeneratorEngine::kModeMorph, 0, 0, 0, 1));
  for (int child = 0; child <= 12; ++child) EXPECT_EQ(Kid(child, kCutoff), 0) << child;
  EXPECT_EQ(Kid(13, kCutoff), 1);
  EXPECT_EQ(Kid(127, kCutoff), 10);
  EXPECT_EQ(Kid(127, kCutoff + kLayerSize), 10);

  SetParents(second, first);  // 10 → 0
  ASSERT_TRUE(gen.GeneratePx(carvelle_test::CurrentSession().banks(), offspring,
                             GeneratorEngine::kModeMorph, 0, 0, 0, 1));
  EXPECT_EQ(Kid(0, kCutoff), 10);
  EXPECT_EQ(Kid(1, kCutoff), 9);
  EXPECT_FALSE(offspring.children[128].OK());
}

// The parents are random bytes from a fixed seed, many of them outside their parameter's range.
// Computed bytes must come out clamped, whereas excluded bytes must equal the first parent's even
// when that value is out of range.
TEST_F(Generator, EveryModeKeepsItsBytesInRangeAndTheRestFromTheFirstParent) {
  std::mt19937 bytes(7);
  QByteArray first(kProgramSize, '\0'), second(kProgramSize, '\0');
  for (int n = 0; n < kProgramSize; ++n) {
    first[n] = static_cast<char>(bytes() & 0xFF);
    second[n] = static_cast<char>(bytes() & 0xFF);
  }
  SetParents(first, second);

  struct Filter {
    bool layer_a, layer_b;
    std::vector<std::pair<int, int>> excluded;  // row, filter byte
  };
  const Filter filters[] = {
      {true, true, {}},
      {true, false, {{kCutoffRow, 2}, {254, 1}}},
      {false, true, {{0, 1}}},
  };
  for (const Filter& f : filters) {
    // A new engine for each filter, so that exclusions set for one do not carry over to the next.
    GeneratorEngine g(carvelle_test::CurrentSession().parameters());
    g.SetLayerFilter(0, f.layer_a);
    g.SetLayerFilter(1, f.layer_b);
    for (auto [row, value] : f.excluded) g.filter_bytes[row] = static_cast<char>(value);
    const std::set<int> computed = Computed(g);
    for (int mode : {0, 1, 2, 3, 4}) {
      for (uint32_t seed : {1U, 99U}) {
        SCOPED_TRACE(testing::Message() << "mode " << mode << " seed " << seed);
        ASSERT_TRUE(g.GeneratePx(carvelle_test::CurrentSession().banks(), offspring, mode, 0, 0, 0,
                                 1, seed));
        // A copy is needed because the second GeneratePx below writes into the same offspring.
        // Every ninth child is enough for the byte checks; the comparison of equal seeds covers
        // all 128.
        const std::array<ProgramRecord, 129> children = offspring.children;
        for (int child = 0; child < 128; child += 9) {
          for (int n = 0; n < kProgramSize; ++n) {
            const int a = static_cast<uint8_t>(first[n]);
            const int b = static_cast<uint8_t>(second[n]);
            const int got = Kid(child, n);
            if (computed.count(n) == 0) {
              ASSERT_EQ(got, a) << "byte " << n;
              continue;
            }
            ASSERT_GE(got, Def(n).min_value) << "byte " << n;
            ASSERT_LE(got, Def(n).max_value) << "byte " << n;
            // Modes 0 and 2 take each byte whole from one parent or the other, so a value in
            // between is an error. In the remaining modes but 4, only the range is checked.
            if (mode == 0 || mode == 2) {
              ASSERT_TRUE(got == Clamped(a, n) || got == Clamped(b, n)) << n;
            }
            if (mode == 4) {
              ASSERT_EQ(got, Clamped(a, n)) << n;
            }
          }
        }
        ASSERT_TRUE(g.GeneratePx(carvelle_test::CurrentSession().banks(), offspring, mode, 0, 0, 0,
                                 1, seed));  // the same seed, the same children
        for (int child = 0; child < 128; ++child) {
          ASSERT_EQ(offspring.children[child].data_bytes, children[child].data_bytes) << child;
        }
      }
    }
  }
}

TEST_F(Generator, EndpointsOfBreedingAndMorphAreTheParents) {
  // Parents within every range; both layers, every row.
  std::mt19937 random(3);
  QByteArray first = Bytes(0), second = Bytes(0);
  for (int n = 0; n < kProgramSize; ++n) {
    // A maximum above 255 would not fit into one byte. Staying within the range keeps clamping out
    // of play, so the end points can be compared with the parents exactly.
    std::uniform_int_distribution<int> range(Def(n).min_value, std::min(Def(n).max_value, 255));
    first[n] = static_cast<char>(range(random));
    second[n] = static_cast<char>(range(random));
  }
  SetParents(first, second);
  gen.SetLayerFilter(0, true);
  gen.SetLayerFilter(1, true);
  const std::set<int> computed = Computed(gen);

  ASSERT_TRUE(gen.GeneratePx(carvelle_test::CurrentSession().banks(), offspring,
                             GeneratorEngine::kModeMorph, 0, 0, 0, 1));
  gen.morph_a = carvelle_test::CurrentSession().banks()[0][0];
  gen.morph_b = carvelle_test::CurrentSession().banks()[0][1];
  ASSERT_TRUE(gen.MorphFunction());
  // Child 127 and step 100 match the second parent only in computed bytes; the 16-bit pairs still
  // come from the first parent at both ends.
  for (int n = 0; n < kProgramSize; ++n) {
    const char b = computed.count(n) ? second[n] : first[n];
    ASSERT_EQ(Kid(0, n), static_cast<uint8_t>(first[n])) << n;
    ASSERT_EQ(Kid(127, n), static_cast<uint8_t>(b)) << n;
    ASSERT_EQ(Step(0, n), static_cast<uint8_t>(first[n])) << n;
    ASSERT_EQ(Step(100, n), static_cast<uint8_t>(b)) << n;
  }
  for (int slot = 101; slot < Morphing::kSlots; ++slot)
    EXPECT_FALSE(gen.morph_series().morphers[slot].OK());
  EXPECT_FALSE(offspring.children[128].OK());
}

// The first parameter of the table with the range 0..127.
int Plain127(const GeneratorEngine& g) {
  // Returns the parameter's offset in layer A, not its row, or -1 when no row fits; the caller has
  // to check for that.
  for (int row = 0; row <= g.last_row; ++row) {
    const int n = g.row_parameters[row];
    if (Def(n).min_value == 0 && Def(n).max_value == 127 && !Def(n).is_msb && !Def(n).is_lsb)
      return n;
  }
  return -1;
}

TEST_F(Generator, MorphSeriesTruncatesThenClamps) {
  // Hides the file's constant of the same name. The cases below need a maximum of exactly 127 to
  // show the clamping.
  const int kCutoff = Plain127(gen);
  ASSERT_GE(kCutoff, 0);
  gen.SetLayerFilter(0, true);
  struct Case {
    int a, b, step, expected;
  };
  // In double arithmetic 0.29 * 100 falls just below 29, so truncation gives 28; an integer
  // formula would give 29 and fail. Clamping comes after the interpolation: 200 to 0 at step 36 is
  // 128 and becomes 127, and step 50 gives 100, where clamping the parent first would give 63.
  const Case cases[] = {
      {0, 100, 29, 28}, {0, 100, 57, 56}, {0, 100, 58, 57}, {100, 0, 29, 71},
      {200, 0, 0, 127}, {200, 0, 36, 127}, {200, 0, 50, 100}, {200, 0, 100, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << "->" << c.b << " step " << c.step);
    QByteArray a = Bytes(0), b = Bytes(0);
    a[kCutoff] = static_cast<char>(c.a);
    b[kCutoff] = static_cast<char>(c.b);
    gen.morph_a.SetData(a);
    gen.morph_b.SetData(b);
    ASSERT_TRUE(gen.MorphFunction());
    EXPECT_EQ(Step(c.step, kCutoff), c.expected);
    EXPECT_EQ(Step(c.step, kCutoff + kLayerSize), 0);  // layer B not included
    EXPECT_EQ(Step(c.step, carvelle::kNameOffset), 20);  // name byte 0 → the characters' minimum
  }
}

// A refused call must leave the children of the last successful one in place, so a first
// generation is bred and kept for comparison.
TEST_F(Generator, MissingParentsReplaceNothing) {
  gen.SetLayerFilter(0, true);
  SetParents(Bytes(1), Bytes(2));
  ASSERT_TRUE(gen.GeneratePx(carvelle_test::CurrentSession().banks(), offspring,
                             GeneratorEngine::kModeMix, 0, 0, 0, 1, 5U));
  const auto before = offspring.children;
  carvelle_test::CurrentSession().banks()[0][2] = ProgramRecord{};
  EXPECT_FALSE(gen.GeneratePx(carvelle_test::CurrentSession().banks(), offspring,
                              GeneratorEngine::kModeMix, 0, 0, 0, 2));
  EXPECT_FALSE(gen.GeneratePx(carvelle_test::CurrentSession().banks(), offspring,
                              GeneratorEngine::kModeMix, 13, 0, 0, 1));
  for (int child = 0; child < 128; ++child)
    EXPECT_EQ(offspring.children[child].data_bytes, before[child].data_bytes);

  gen.morph_a.SetData(Bytes(1));
  // One empty parent is enough for a refusal, even though morph_a holds a program.
  gen.morph_b = ProgramRecord{};
  EXPECT_FALSE(gen.MorphFunction());
  EXPECT_FALSE(gen.morph_series().morphers[0].OK());
}

// ---- Settings files ----

QString DataFile(const QString& name) { return DataFiles::PathPreferences() + name; }

// Takes the bare file name, as the DataFiles calls do; DataFile adds the folder for the checks
// made directly through QFile.
void WriteDataFile(const QString& name, const QByteArray& bytes) {
  ASSERT_TRUE(DataFiles::PreferenceFileSaveBin(name, bytes));
}

TEST_F(Generator, SettingsFilesRoundTripAndRefuseShortFiles) {
  const QString gen_file = GeneratorEngine::SettingsFileName(GeneratorEngine::kGeneticsCode);
  const QString morph_file = GeneratorEngine::SettingsFileName(GeneratorEngine::kMorpherCode);
  EXPECT_EQ(gen_file, "soundGen.prfn");
  EXPECT_EQ(morph_file, "soundMorph.prfn");
  // Files left by an earlier run would make the load below succeed, so both go first.
  QFile::remove(DataFile(gen_file));
  QFile::remove(DataFile(morph_file));

  EXPECT_FALSE(gen.FileLoadInstance(GeneratorEngine::kGeneticsCode));  // no file yet
  ASSERT_TRUE(gen.FileSaveInstance(GeneratorEngine::kGeneticsCode));
  QByteArray saved;
  ASSERT_TRUE(DataFiles::PreferenceFileLoadBin(gen_file, &saved));
  // 1000 filter bytes, 1000 button bytes and 100 pad bytes make 2100, and a new engine has all of
  // them at zero.
  EXPECT_EQ(saved, QByteArray(2100, '\0'));
  EXPECT_FALSE(QFile::exists(DataFile(morph_file)));

  gen.SetParFilter(0, true);
  gen.SetParFilter(273, true);
  gen.SetButFilter(0, true);
  gen.SetButFilter(121, true);
  gen.pad_set_bytes[99] = 7;
  ASSERT_TRUE(gen.FileSaveInstance(GeneratorEngine::kMorpherCode));
  GeneratorEngine loaded(carvelle_test::CurrentSession().parameters());
  ASSERT_TRUE(loaded.FileLoadInstance(GeneratorEngine::kMorpherCode));
  EXPECT_EQ(loaded.filter_bytes, gen.filter_bytes);
  EXPECT_EQ(loaded.button_set_bytes, gen.button_set_bytes);  // box 121 comes back too
  EXPECT_EQ(loaded.pad_set_bytes, gen.pad_set_bytes);
  // The genetics file still holds the zeros saved first, which shows that saving under the morpher
  // code did not touch it.
  GeneratorEngine other_code(carvelle_test::CurrentSession().parameters());
  ASSERT_TRUE(other_code.FileLoadInstance(GeneratorEngine::kGeneticsCode));
  EXPECT_EQ(other_code.filter_bytes, QByteArray(1000, '\0'));

  // A longer file: what follows byte 2099 changes nothing.
  QByteArray longer(2200, '\x05');
  WriteDataFile(gen_file, longer);
  GeneratorEngine from_long(carvelle_test::CurrentSession().parameters());
  ASSERT_TRUE(from_long.FileLoadInstance(GeneratorEngine::kGeneticsCode));
  EXPECT_EQ(from_long.pad_set_bytes, QByteArray(100, '\x05'));
  EXPECT_EQ(from_long.filter_bytes.at(274), 0);  // bytes past the last row are not rows

  // Shorter files are refused, change nothing and are kept aside.
  for (int size : {999, 1500, 2099}) {
    SCOPED_TRACE(size);
    WriteDataFile(gen_file, QByteArray(size, '\x01'));
    // A new engine has only zeros, so any byte taken from the short file, which is filled with 1,
    // would show.
    GeneratorEngine refused(carvelle_test::CurrentSession().parameters());
    EXPECT_FALSE(refused.FileLoadInstance(GeneratorEngine::kGeneticsCode));
    EXPECT_EQ(refused.filter_bytes, QByteArray(1000, '\0'));
    EXPECT_EQ(refused.button_set_bytes, QByteArray(1000, '\0'));
    EXPECT_FALSE(QFile::exists(DataFile(gen_file)));
    EXPECT_TRUE(QFile::exists(DataFile(gen_file + ".damaged")));
    // Removed so that the next size cannot pass on the copy kept aside for this one.
    QFile::remove(DataFile(gen_file + ".damaged"));
  }
}

// ---- Graph ----

// Keeps the rows given, excludes every other.
void KeepOnly(GeneratorEngine& g, std::initializer_list<int> rows) {
  // Fills every filter byte, including those past the last row, and then clears the rows to keep,
  // since zero means taking part.
  g.filter_bytes.fill(1);
  for (int row : rows) g.filter_bytes[row] = 0;
}

TEST_F(Generator, GraphHasAColumnPerRowThatTakesPart) {
  QByteArray a = Bytes(0), b = Bytes(0);
  a[carvelle::kNameOffset] = 40;
  a[carvelle::kNameOffset + 1] = 40;
  b[kCutoff] = 100;
  EXPECT_FALSE(gen.MorphGraphColumns(0));  // no series yet
  gen.morph_a.SetData(a);
  gen.morph_b.SetData(b);
  gen.SetLayerFilter(0, true);
  ASSERT_TRUE(gen.MorphFunction());
  EXPECT_FALSE(gen.MorphGraphColumns(-1));
  EXPECT_FALSE(gen.MorphGraphColumns(101));

  // The filter changes only after the series is made, so here it decides just which columns are
  // drawn. Columns follow the order of the rows.
  KeepOnly(gen, {kCutoffRow, 254, 255});  // cutoff and the first two name characters
  const auto first = gen.MorphGraphColumns(0);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->group, (std::vector<int>{Def(kCutoff).group_index, 100, 100}));
  EXPECT_EQ(first->program_a, (std::vector<int>{0, 40, 40}));
  EXPECT_EQ(first->program_b, (std::vector<int>{50, 0, 0}));  // the cutoff's range reaches above 127: drawn halved
  EXPECT_EQ(first->shown, first->program_a);
  // At step 50 the cutoff is halfway from 0 to 100, and that 50 is drawn halved as 25; the names
  // go from 40 to 0 and stand at 20.
  EXPECT_EQ(gen.MorphGraphColumns(50)->shown, (std::vector<int>{25, 20, 20}));
  // The name columns differ from program_b here: that one shows the parent's stored 0, while the
  // step holds the value raised to the characters' minimum.
  EXPECT_EQ(gen.MorphGraphColumns(100)->shown,
            (std::vector<int>{50, Step(100, carvelle::kNameOffset), Step(100, carvelle::kNameOffset + 1)}));
}

// ---- Parameter menu ----

class MenuUser : public carvelle::MenuPresenter {
 public:
  // Registers itself for as long as it lives. The destructor sets the presenter to null, so each
  // user needs a block of its own: with two alive at once, the first to go would leave none
  // registered.
  explicit MenuUser(std::function<int(const carvelle::MenuItem&)> choose) : choose_(std::move(choose)) {
    carvelle_test::CurrentSession().questions().SetMenuPresenter(this);
  }
  ~MenuUser() override { carvelle_test::CurrentSession().questions().SetMenuPresenter(nullptr); }
  QPoint PointerPosition() const override { return {10, 10}; }
  int PopUp(const carvelle::MenuItem& root, QPoint) override { return choose_(root); }

 private:
  std::function<int(const carvelle::MenuItem&)> choose_;
};

// Items() reaches into submenus as well, while entries() gives one level only. -99 stands for a
// caption that is not in the menu.
int TagOf(const carvelle::MenuItem& root, const QString& caption) {
  for (const carvelle::MenuItem* item : root.Items()) {
    if (item->caption() == caption) return item->tag();
  }
  return -99;
}

TEST_F(Generator, PadMenuOffersRowsByGroup) {
  carvelle::MenuItem shown;
  // The menu is copied into shown so that its tree can be examined after PadPop returns. The
  // caption is captured by value because the inner function outlives this call.
  auto chooser = [&](const QString& caption) {
    return [&shown, caption](const carvelle::MenuItem& root) {
      shown = root;
      return caption.isEmpty() ? -1 : TagOf(root, caption);
    };
  };
  {
    MenuUser user(chooser(""));
    // An empty caption makes the presenter answer -1, as for a menu closed without a choice, and
    // PadPop turns that into kMenuDismissed. Choosing NONE, below, makes PadPop return -1.
    EXPECT_EQ(gen.PadPop(carvelle_test::CurrentSession().questions(), 0, 0),
              GeneratorEngine::kMenuDismissed);
  }
  {
    MenuUser user(chooser("NONE"));
    EXPECT_EQ(gen.PadPop(carvelle_test::CurrentSession().questions(), 5, 5), -1);
  }
  {
    MenuUser user(chooser("Oscillator 1 Rate"));
    // The result is a row, not a parameter: "Mod 1 Amount" below has tag 220, its row, while its
    // parameter is 316. The 172 here therefore has nothing to do with kCutoff.
    EXPECT_EQ(gen.PadPop(carvelle_test::CurrentSession().questions(), 0, 0), 172);
  }
  // shown holds the menu from the last PadPop. Entries 17 and 18 are rows offered directly at the
  // top level, whereas entry 3 is a submenu with the twelve rows 0 to 11.
  const auto& entries = shown.entries();
  ASSERT_EQ(entries.size(), 19U);
  EXPECT_EQ(entries.front().caption(), "NONE");
  EXPECT_EQ(entries[1].caption(), "INSTRUMENT");
  EXPECT_EQ(entries[3].caption(), carvelle_test::CurrentSession().parameters().group_names[18]);
  ASSERT_EQ(entries[3].entries().size(), 12U);
  EXPECT_EQ(entries[3].entries().front().caption(), "Instrument 1 Level");
  EXPECT_EQ(entries[3].entries().back().caption(), "VCA Level ");
  EXPECT_EQ(entries[10].caption(), "LFO");
  EXPECT_EQ(entries[17].tag(), 172);
  EXPECT_EQ(entries[18].tag(), 173);
  EXPECT_EQ(entries[11].entries().size(), 16U);  // "Mod n Amount" only
  EXPECT_EQ(entries[12].entries().size(), 5U);
  // The limit last_pad_row, 251, accounts for "A B Mode" at row 252 and "Name Char 1" at 254.
  // "Sequencer On/Off" at 183 and "Mod 1 Source" at 204 lie below it and must be left out all the
  // same.
  for (const char* absent : {"Mod 1 Source", "Mod 1 Destination", "Mod Wheel Destination", "Sequencer On/Off",
                             "Key Mode", "A B Mode", "Name Char 1"}) {
    EXPECT_EQ(TagOf(shown, absent), -99) << absent;
  }
  EXPECT_EQ(TagOf(shown, "Env 3 Amount"), 104);
  EXPECT_EQ(TagOf(shown, "Mod 1 Amount"), 220);
}

}  // namespace
