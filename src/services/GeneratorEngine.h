#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "format/Status.h"
#include "io/SavedContent.h"
#include "model/Offspring.h"
#include "model/ProgramBanks.h"
#include "model/ProgramRecord.h"
#include "model/Question.h"
#include "services/Morphing.h"

// The engine behind the sound generators: the table of the parameters that
// generation may change (one row each, addressed by row number, which is a
// stored format), the filter that says which rows and layers take part, the
// settings blocks kept in the generator's settings file, breeding of 128
// children from two parents, the 101-step morph series and the morph graph.
//
// Every exclusion filter panel owns one object, and so does the XY pad's
// preset store (for its parameter menu only). Objects are independent of
// each other; everything runs on the GUI thread. Each reads the ranges and
// groups of the parameter table it is handed, which must outlive it.
class GeneratorEngine {
 public:
  // Breeding modes, the genetics panel's button indexes.
  static constexpr int kModeMix = 0;
  static constexpr int kModeMorph = 1;
  static constexpr int kModeMutate = 2;
  static constexpr int kModeRandom = 3;

  // Settings blocks and their file.
  static constexpr int kFilterBytes = 1000;
  static constexpr int kButSetBytes = 1000;
  static constexpr int kPadSetBytes = 100;
  static constexpr int kSettingsFileBytes = kFilterBytes + kButSetBytes + kPadSetBytes;  // 2100
  static constexpr int kLastGroupBox = 121;  // group check boxes 0..121 of the filter panel
  static constexpr int kGeneticsCode = 77;   // "soundGen.prfn"
  static constexpr int kMorpherCode = 88;    // "soundMorph.prfn"

  // PadPop's answer for a menu closed without a choice ("NONE" gives -1).
  static constexpr int kMenuDismissed = 10000;

  // Builds the table (InitGenerator) with every row taking part, no layer
  // included, zeroed settings blocks and no graph picture.
  explicit GeneratorEngine(const ProgramParameters::ParameterTable& parameters);
  virtual ~GeneratorEngine() = default;

  // ---- The table ----
  std::vector<int> row_parameters;  // row → layer-A parameter number
  std::vector<QString> row_names;   // row → name, shown as stored
  std::vector<int> row_groups;      // row → group number (100: name characters)
  int last_row = 0;                 // number of the LAST row (273), not a count
  int last_pad_row = 0;             // last row an XY pad axis can take (251)
  std::vector<int> exempt_rows;     // the exempt rows, ascending

  // ---- Filter state and settings blocks ----
  // layers_included[0]: layer A takes part; layers_included[1]: layer B.
  std::array<bool, 2> layers_included{false, false};
  // One byte per row: 0 takes part, any other value excludes the row.
  QByteArray filter_bytes;
  // One byte per group check box of the filter panel: 1 checked.
  QByteArray button_set_bytes;
  // The host panel's XY pad record; kept, never looked into.
  QByteArray pad_set_bytes;
  // The settings file was tried (the view switching sets it).
  bool preferences_loaded = false;

  void SetParFilter(int row, bool excluded);
  void SetLayerFilter(int layer, bool included);
  void SetButFilter(int index, bool checked);

  // ---- Breeding ----
  // Breeds 128 children of programs (bankA, progA) and (bankB, progB) of
  // `banks` into offspring.children(0..127). Every computed byte lies
  // within its parameter's range; bytes of excluded rows, of layers not
  // included and of no row are the first parent's. The two bytes of a
  // 16-bit pair are never bred (a byte-wise mix leaves the pair's range):
  // they keep the first parent's value. Draws come from a generator seeded
  // with `seed`, or freshly from the system when there is none. Returns
  // false and replaces no child when a parent is missing or not loaded.
  bool GeneratePx(const EditorMemory::ProgramBanks& banks, EditorMemory::Offspring& offspring,
                  int mode, int bankA, int progA, int bankB, int progB,
                  std::optional<uint32_t> seed = std::nullopt);

  // ---- Morph series ----
  ProgramRecord morph_a;  // program A
  ProgramRecord morph_b;  // program B
  // Replaces morph_series().morphers(0..100) by the series from morph_a to
  // morph_b: step s holds trunc(a + (b - a) * s / 100) clamped to the
  // parameter's range, in the rows and layers that take part; every other
  // byte is program A's. Returns false and replaces nothing when either
  // program is not loaded.
  bool MorphFunction();
  // The series MorphFunction built last; empty (no slot loaded) until then.
  Morphing::MorphSeries& morph_series() { return *morph_series_; }
  const Morphing::MorphSeries& morph_series() const { return *morph_series_; }

  // ---- Settings files ----
  // Writes filter_bytes, button_set_bytes and pad_set_bytes (2100 bytes) as the file of
  // the code unless the file already holds them (as read or last written);
  // a failure keeps the old file and says why. Another code
  // writes nothing and fails.
  carvelle::Status FileSaveInstance(int code);
  // Reads the file of the code: the filter bytes of every row, the group
  // boxes 0..121 and the pad record. True when loaded. A missing or empty
  // file returns false; a shorter (damaged or foreign) or unreadable file
  // returns false too and is moved aside, so the next save cannot replace
  // what the user may still want. Nothing changes on false.
  bool FileLoadInstance(int code);
  static QString SettingsFileName(int code);  // "" for an unknown code

  // ---- Morph graph ----
  // One column of the morph graph per row that takes part in layer A, in
  // row order: the parameter's group and the heights of program A's,
  // program B's and the shown step's values (bytes of parameters reaching
  // above 127 halved).
  struct GraphColumns {
    std::vector<int> group;
    std::vector<int> program_a;
    std::vector<int> program_b;
    std::vector<int> shown;
  };
  // The columns of step `step` of the series; nothing when a program or the
  // step is missing.
  std::optional<GraphColumns> MorphGraphColumns(int step) const;

  // ---- Parameter menu of the XY pad ----
  // Builds the grouped menu, pops it up
  // at the pointer and returns the chosen row, -1 for "NONE", or
  // kMenuDismissed when it was closed without a choice. x and y are not
  // used (the pointer's position at the time of showing counts).
  int PadPop(const carvelle::Questions& questions, int x, int y);

 protected:
  // Appends the rows of the table.
  virtual void InitGenerator();

 private:
  void AddRow(const QString& name, int parameter, int group, bool exempt = false);
  // True for a row the engine computes: it takes part and its parameter is
  // no byte of a 16-bit pair.
  bool Computes(int row) const;

  // What the settings file last read or written holds: a save of the same
  // bytes writes nothing.
  carvelle::SavedContent saved_;
  // 128 programs: on the heap, so that an engine stays small.
  std::unique_ptr<Morphing::MorphSeries> morph_series_ = std::make_unique<Morphing::MorphSeries>();
  const ProgramParameters::ParameterTable& parameters_;
};
