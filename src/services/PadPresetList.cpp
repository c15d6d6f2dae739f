/*
 * Keeps pad presets in five parallel vectors and converts them to and from fixed-size records and
 * text lines. Presets enter through Factory or PadAdd, both by way of AddPreset, and
 * current_preset selects the one that the row and parameter getters read. Axis assignments are
 * stored as table rows and looked up in the generator table only when a parameter number is
 * wanted, so a row that the table lacks can sit in a preset harmlessly. Size() is the highest
 * index and not a count, which is why the loops here run to `<= Size()`.
 */
#include "services/PadPresetList.h"

#include <algorithm>

#include "format/Clamping.h"
#include "model/MenuItem.h"
#include "model/Question.h"
#include "services/GeneratorEngine.h"

namespace {

// The rows stand as X A, X B, Y A, Y B, the argument order of AddPreset. A record orders them X A,
// Y A, X B, Y B instead.
struct FactoryPreset {
  const char* name;
  int xA, xB, yA, yB;
};

constexpr FactoryPreset kFactory[] = {
    {"Cutoff / Resonance", 82, 82, 83, 83}, {"FX 1 Parameters", 125, 125, 126, 126},
    {"FX 1 Mix", 124, 124, 132, 132},       {"Sweet Point", 82, 88, 83, 96},
    {"LFO 1", 138, 139, 138, 139},          {"Clock Devide", 177, -1, -1, 177},
};

// Writes a row high byte first: 177 becomes 00 B1, 300 becomes 01 2C, and -1 becomes FF FF.
void PutRow(QByteArray& record, int offset, int row) {
  if (row == -1) {
    record[offset] = static_cast<char>(0xFF);
    record[offset + 1] = static_cast<char>(0xFF);
    return;
  }
  record[offset] = static_cast<char>((row / 256) & 0xFF);
  record[offset + 1] = static_cast<char>(row % 256);
}

int GetRow(const QByteArray& record, int offset) {
  // The casts matter where char is signed: byte B1 would otherwise count as -79 instead of 177. FF
  // FF reads as 65535, which ReadRecord turns into -1.
  return static_cast<uint8_t>(record[offset]) * 256 + static_cast<uint8_t>(record[offset + 1]);
}

// The sign comes on top of the four digits: 82 gives "0082" and -1 gives "-0001", five characters.
QByteArray FourDigits(int value) {
  QByteArray digits = QByteArray::number(value < 0 ? -value : value).rightJustified(4, '0');
  return value < 0 ? "-" + digits : digits;
}

}  // namespace

PadPresetList::PadPresetList(const ProgramParameters::ParameterTable& parameters)
    : gpc_(std::make_unique<GeneratorEngine>(parameters)) {
  Factory();
}

// Defined here because the header only declares GeneratorEngine, and unique_ptr needs the complete
// type to delete it.
PadPresetList::~PadPresetList() = default;

// The five vectors must grow together, since one index addresses all of them.
void PadPresetList::AddPreset(const QByteArray& name, int xA, int xB, int yA, int yB) {
  preset_names.push_back(name);
  preset_x_a.push_back(xA);
  preset_x_b.push_back(xB);
  preset_y_a.push_back(yA);
  preset_y_b.push_back(yB);
}

// Appends without clearing. On an empty list last_factory_preset becomes 5, and CollectXYPresets
// starts after it.
void PadPresetList::Factory() {
  for (const FactoryPreset& p : kFactory) AddPreset(p.name, p.xA, p.xB, p.yA, p.yB);
  last_factory_preset = Size();
}

int PadPresetList::SelectPreset(const carvelle::Questions& questions, int x, int y) {
  carvelle::MenuItem root;
  for (int i = 0; i <= Size(); ++i)
    root.AddItem(QString::fromLatin1(preset_names[static_cast<size_t>(i)]), i);
  return questions.PopUpMenuAt(root, QPoint(x, y));
}

// current_preset is left as it is; with the list empty CurrentValid() fails, so the row getters
// give -1 and the name is empty.
void PadPresetList::PstClear() {
  preset_names.clear();
  preset_x_a.clear();
  preset_x_b.clear();
  preset_y_a.clear();
  preset_y_b.clear();
}

QByteArray PadPresetList::CollectXYPresets() const {
  QByteArray text;
  for (int i = last_factory_preset + 1; i <= Size(); ++i) {
    const auto k = static_cast<size_t>(i);
    QByteArray line = carvelle::AssertString(preset_names[k], 100) + FourDigits(preset_x_a[k]) +
                      FourDigits(preset_x_b[k]) + FourDigits(preset_y_a[k]) +
                      FourDigits(preset_y_b[k]);
    text += carvelle::AssertString(line, kLineBytes);
  }
  return text;
}

QByteArray PadPresetList::PadCollect() const {
  // Starting from zeros supplies the bytes after the name and the padding between rows, which
  // LooksLikeRecord insists on. A name over 60 bytes is cut.
  QByteArray record(kRecordSize, '\0');
  if (!CurrentValid()) return record;
  const QByteArray& name = preset_names[static_cast<size_t>(current_preset)];
  for (int i = 0; i < std::min<int>(static_cast<int>(name.size()), kNameBytes); ++i) record[i] = name[i];
  PutRow(record, kOffsetXA, XaRow());
  PutRow(record, kOffsetYA, YaRow());
  PutRow(record, kOffsetXB, XbRow());
  PutRow(record, kOffsetYB, YbRow());
  return record;
}

bool PadPresetList::LooksLikeRecord(const QByteArray& block) {
  if (block.size() < kRecordSize) return false;
  bool any = false;
  for (int i = 0; i < kRecordSize; ++i) {
    // From byte 60 on, each group of ten holds a two-byte row and eight padding bytes: 60 and 61
    // are a row, 62..69 must be 00, and so on to 99.
    const bool padding = i >= kNameBytes && (i - kNameBytes) % 10 >= 2;
    if (padding && block[i] != '\0') return false;
    any = any || block[i] != '\0';
  }
  return any;
}

bool PadPresetList::ReadRecord(const QByteArray& record, Preset* preset) const {
  if (record.size() < kRecordSize) return false;
  // The name ends at its last non-zero byte, so a 00 in the middle stays part of it.
  int last = -1;
  for (int i = 0; i < kNameBytes; ++i) {
    if (record[i] != '\0') last = i;
  }
  preset->name = record.left(last + 1);
  auto row = [&](int offset) {
    const int v = GetRow(record, offset);
    return v > kLargestRow ? -1 : v;
  };
  preset->x_a = row(kOffsetXA);
  preset->y_a = row(kOffsetYA);
  preset->x_b = row(kOffsetXB);
  preset->y_b = row(kOffsetYB);
  return true;
}

bool PadPresetList::PadAdd(const QByteArray& record) {
  Preset p;
  if (!ReadRecord(record, &p)) return false;
  AddPreset(p.name, p.x_a, p.x_b, p.y_a, p.y_b);
  // Size() now gives the index of the preset just added. Its rows are not checked against the
  // table here; DropUnknownRows does that.
  current_preset = Size();
  return true;
}

bool PadPresetList::PadApply(const QByteArray& record, int index) {
  Preset p;
  if (index < 0 || index > Size() || !ReadRecord(record, &p)) return false;
  const auto k = static_cast<size_t>(index);
  preset_names[k] = p.name;
  preset_x_a[k] = p.x_a;
  preset_x_b[k] = p.x_b;
  preset_y_a[k] = p.y_a;
  preset_y_b[k] = p.y_b;
  return true;
}

void PadPresetList::DropUnknownRows(int index) {
  if (index < 0 || index > Size()) return;
  const auto k = static_cast<size_t>(index);
  for (std::vector<int>* rows : {&preset_x_a, &preset_x_b, &preset_y_a, &preset_y_b}) {
    // With a last row of 199, row 250 becomes -1, while an existing -1 passes unchanged.
    if ((*rows)[k] > LastRow()) (*rows)[k] = -1;
  }
}

int PadPresetList::LastRow() const { return static_cast<int>(gpc_->row_parameters.size()) - 1; }

int PadPresetList::ParameterOfRow(int row) const {
  if (row < 0) return row;
  if (row > LastRow()) return -1;
  return gpc_->row_parameters[static_cast<size_t>(row)];
}

QString PadPresetList::PresetName() const {
  return CurrentValid() ? QString::fromLatin1(preset_names[static_cast<size_t>(current_preset)])
                        : QString();
}

int PadPresetList::Row(const std::vector<int>& rows) const {
  return CurrentValid() ? rows[static_cast<size_t>(current_preset)] : -1;
}

void PadPresetList::SetRow(std::vector<int>& rows, int row) {
  if (CurrentValid()) rows[static_cast<size_t>(current_preset)] = row;
}
