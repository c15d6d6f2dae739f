#include "services/PadPresetList.h"

#include <algorithm>

#include "format/Clamping.h"
#include "model/EditorMemory.h"
#include "model/MenuItem.h"
#include "services/GeneratorEngine.h"

namespace {

struct FactoryPreset {
  const char* name;
  int xA, xB, yA, yB;
};

constexpr FactoryPreset kFactory[] = {
    {"Cutoff / Resonance", 82, 82, 83, 83}, {"FX 1 Parameters", 125, 125, 126, 126},
    {"FX 1 Mix", 124, 124, 132, 132},       {"Sweet Point", 82, 88, 83, 96},
    {"LFO 1", 138, 139, 138, 139},          {"Clock Devide", 177, -1, -1, 177},
};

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
  return static_cast<uint8_t>(record[offset]) * 256 + static_cast<uint8_t>(record[offset + 1]);
}

QByteArray FourDigits(int value) {
  QByteArray digits = QByteArray::number(value < 0 ? -value : value).rightJustified(4, '0');
  return value < 0 ? "-" + digits : digits;
}

}  // namespace

PadPresetList::PadPresetList() : gpc_(std::make_unique<GeneratorEngine>()) { Factory(); }

PadPresetList::~PadPresetList() = default;

void PadPresetList::AddPreset(const QByteArray& name, int xA, int xB, int yA, int yB) {
  PST_Name.push_back(name);
  PST_XA.push_back(xA);
  PST_XB.push_back(xB);
  PST_YA.push_back(yA);
  PST_YB.push_back(yB);
}

void PadPresetList::Factory() {
  for (const FactoryPreset& p : kFactory) AddPreset(p.name, p.xA, p.xB, p.yA, p.yB);
  PST_Factory_Size = Size();
}

int PadPresetList::SelectPreset(int x, int y) {
  carvelle::MenuItem root;
  for (int i = 0; i <= Size(); ++i) root.AddItem(QString::fromLatin1(PST_Name[static_cast<size_t>(i)]), i);
  EditorMemory::State().BaseMenu = root;
  return carvelle::PopUpMenuAt(EditorMemory::State().BaseMenu, QPoint(x, y));
}

void PadPresetList::PstClear() {
  PST_Name.clear();
  PST_XA.clear();
  PST_XB.clear();
  PST_YA.clear();
  PST_YB.clear();
}

QByteArray PadPresetList::CollectXYPresets() const {
  QByteArray text;
  for (int i = PST_Factory_Size + 1; i <= Size(); ++i) {
    const auto k = static_cast<size_t>(i);
    QByteArray line = carvelle::AssertString(PST_Name[k], 100) + FourDigits(PST_XA[k]) +
                      FourDigits(PST_XB[k]) + FourDigits(PST_YA[k]) + FourDigits(PST_YB[k]);
    text += carvelle::AssertString(line, kLineBytes);
  }
  return text;
}

QByteArray PadPresetList::PadCollect() const {
  QByteArray record(kRecordSize, '\0');
  if (!CurrentValid()) return record;
  const QByteArray& name = PST_Name[static_cast<size_t>(Cur_Pad)];
  for (int i = 0; i < std::min<int>(static_cast<int>(name.size()), kNameBytes); ++i) record[i] = name[i];
  PutRow(record, kOffsetXA, GetPadXa());
  PutRow(record, kOffsetYA, GetPadYa());
  PutRow(record, kOffsetXB, GetPadXb());
  PutRow(record, kOffsetYB, GetPadYb());
  return record;
}

bool PadPresetList::LooksLikeRecord(const QByteArray& block) {
  if (block.size() < kRecordSize) return false;
  bool any = false;
  for (int i = 0; i < kRecordSize; ++i) {
    const bool padding = i >= kNameBytes && (i - kNameBytes) % 10 >= 2;
    if (padding && block[i] != '\0') return false;
    any = any || block[i] != '\0';
  }
  return any;
}

bool PadPresetList::ReadRecord(const QByteArray& record, Preset* preset) const {
  if (record.size() < kRecordSize) return false;
  int last = -1;
  for (int i = 0; i < kNameBytes; ++i) {
    if (record[i] != '\0') last = i;
  }
  preset->name = record.left(last + 1);
  auto row = [&](int offset) {
    const int v = GetRow(record, offset);
    return v > kLargestRow ? -1 : v;
  };
  preset->xA = row(kOffsetXA);
  preset->yA = row(kOffsetYA);
  preset->xB = row(kOffsetXB);
  preset->yB = row(kOffsetYB);
  return true;
}

bool PadPresetList::PadAdd(const QByteArray& record) {
  Preset p;
  if (!ReadRecord(record, &p)) return false;
  AddPreset(p.name, p.xA, p.xB, p.yA, p.yB);
  Cur_Pad = Size();
  return true;
}

bool PadPresetList::PadApply(const QByteArray& record, int index) {
  Preset p;
  if (index < 0 || index > Size() || !ReadRecord(record, &p)) return false;
  const auto k = static_cast<size_t>(index);
  PST_Name[k] = p.name;
  PST_XA[k] = p.xA;
  PST_XB[k] = p.xB;
  PST_YA[k] = p.yA;
  PST_YB[k] = p.yB;
  return true;
}

void PadPresetList::DropUnknownRows(int index) {
  if (index < 0 || index > Size()) return;
  const auto k = static_cast<size_t>(index);
  for (std::vector<int>* rows : {&PST_XA, &PST_XB, &PST_YA, &PST_YB}) {
    if ((*rows)[k] > LastRow()) (*rows)[k] = -1;
  }
}

int PadPresetList::LastRow() const { return static_cast<int>(gpc_->GenPar_Inx.size()) - 1; }

int PadPresetList::ParameterOfRow(int row) const {
  if (row < 0) return row;
  if (row > LastRow()) return -1;
  return gpc_->GenPar_Inx[static_cast<size_t>(row)];
}

QString PadPresetList::GetPadName() const {
  return CurrentValid() ? QString::fromLatin1(PST_Name[static_cast<size_t>(Cur_Pad)]) : QString();
}

int PadPresetList::Row(const std::vector<int>& rows) const {
  return CurrentValid() ? rows[static_cast<size_t>(Cur_Pad)] : -1;
}

void PadPresetList::SetRow(std::vector<int>& rows, int row) {
  if (CurrentValid()) rows[static_cast<size_t>(Cur_Pad)] = row;
}
