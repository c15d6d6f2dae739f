#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

#include "model/Question.h"

class GeneratorEngine;
namespace ProgramParameters {
struct ParameterTable;
}

// The presets of one XY pad: a name and four axis assignments each (the
// generator table row that X drives in layer A and in layer B, and the
// rows Y drives), six factory presets first, then presets read from
// 100-byte records. A row is an index into the object's own generator
// table `GPC`; -1 means the axis drives nothing.
//
// The record (`PadCollect`, `PadAdd`, `PadApply`): bytes 0..59 the name
// (00 after it), then big-endian rows at 60 (X A), 70 (Y A), 80 (X B) and
// 90 (Y B), FF FF for none, every other byte 00. A row above 10000 reads
// as none. Records come from files: a row the generator table lacks drives
// nothing (Par_Pad_*), and DropUnknownRows turns it into none.
class PadPresetList {
 public:
  static constexpr int kRecordSize = 100;
  static constexpr int kNameBytes = 60;
  static constexpr int kOffsetXA = 60;
  static constexpr int kOffsetYA = 70;
  static constexpr int kOffsetXB = 80;
  static constexpr int kOffsetYB = 90;
  static constexpr int kLargestRow = 10000;
  static constexpr int kLineBytes = 300;

  // Builds the generator table over `parameters` (which must outlive the
  // list), then the six factory presets; current_preset 0.
  explicit PadPresetList(const ProgramParameters::ParameterTable& parameters);
  ~PadPresetList();
  PadPresetList(const PadPresetList&) = delete;
  PadPresetList& operator=(const PadPresetList&) = delete;

  std::vector<QByteArray> preset_names;
  std::vector<int> preset_x_a;
  std::vector<int> preset_x_b;
  std::vector<int> preset_y_a;
  std::vector<int> preset_y_b;
  int last_factory_preset = -1;  // index of the last factory preset
  int current_preset = 0;

  GeneratorEngine& GPC() { return *gpc_; }
  const GeneratorEngine& GPC() const { return *gpc_; }

  void AddPreset(const QByteArray& name, int xA, int xB, int yA, int yB);
  // The highest preset index, -1 when there is none.
  int Size() const { return static_cast<int>(preset_names.size()) - 1; }
  void Factory();
  // The preset menu at screen point (x, y): the chosen index, or -1.
  int SelectPreset(const carvelle::Questions& questions, int x, int y);
  void PstClear();
  // One 300-byte line per preset read from a record: the name made 100
  // bytes long, the rows X A, X B, Y A, Y B as "0000" (-1 as "-0001"),
  // blanks to 300. Empty with only the factory presets.
  QByteArray CollectXYPresets() const;

  // A block a pad may restore from: at least 100 bytes, its padding bytes
  // 00 as the format has them, and not all zero (a settings block that was
  // never written).
  static bool LooksLikeRecord(const QByteArray& block);

  // The current preset as a new record.
  QByteArray PadCollect() const;
  // Appends the preset of `record` and makes it current; false and
  // nothing changed for a record shorter than 100 bytes.
  bool PadAdd(const QByteArray& record);
  // Replaces preset `index` with the preset of `record`; false and nothing
  // changed for a short record or an index that is no preset.
  bool PadApply(const QByteArray& record, int index);

  // Rows of preset `index` that the generator table lacks become -1.
  void DropUnknownRows(int index);

  // The layer-A parameter number the axis drives in the current preset;
  // negative when it drives nothing (also for a row beyond the table).
  int XaParameter() const { return ParameterOfRow(XaRow()); }
  int XbParameter() const { return ParameterOfRow(XbRow()); }
  int YaParameter() const { return ParameterOfRow(YaRow()); }
  int YbParameter() const { return ParameterOfRow(YbRow()); }
  // The layer-A parameter number of a row: the row itself when negative,
  // -1 beyond the table.
  int ParameterOfRow(int row) const;
  // The highest row of the table.
  int LastRow() const;

  QString PresetName() const;
  int XaRow() const { return Row(preset_x_a); }
  int XbRow() const { return Row(preset_x_b); }
  int YaRow() const { return Row(preset_y_a); }
  int YbRow() const { return Row(preset_y_b); }
  void SetXaRow(int row) { SetRow(preset_x_a, row); }
  void SetXbRow(int row) { SetRow(preset_x_b, row); }
  void SetYaRow(int row) { SetRow(preset_y_a, row); }
  void SetYbRow(int row) { SetRow(preset_y_b, row); }
  void SetCurrentPad(int index) { current_preset = index; }

 private:
  struct Preset {
    QByteArray name;
    int x_a, x_b, y_a, y_b;
  };
  // The preset of a record, or nothing for a short one.
  bool ReadRecord(const QByteArray& record, Preset* preset) const;
  bool CurrentValid() const { return current_preset >= 0 && current_preset <= Size(); }
  int Row(const std::vector<int>& rows) const;
  void SetRow(std::vector<int>& rows, int row);

  std::unique_ptr<GeneratorEngine> gpc_;
};
