#include "services/PatchMakerRules.h"

#include "model/BankNames.h"
#include "model/EditorMemory.h"
#include "model/ProgramRecord.h"
#include "model/SessionHistory.h"
#include "services/EditBufferRequests.h"
#include "services/LayerLibrary.h"
#include "services/LibraryStore.h"

namespace carvelle {

namespace {

constexpr std::array<int, PatchMakerRules::kSelectors> kGroupTypes = {
    0, 1, 2, 3, 18, 4, 5, 8, 9, 104, 6, 7, 23, 22, 14, 21, 16, 25, 19, 20};

constexpr int kBanks = 12;
constexpr int kPrograms = 128;
constexpr int kLastLibraryCategory = 30;

}  // namespace

int PatchMakerRules::GroupType(int index) {
  return index >= 0 && index < kSelectors ? kGroupTypes[static_cast<size_t>(index)] : -1;
}

PatchMakerRules::PatchMakerRules(Column a, Column b, std::function<void()> arm_send,
                                 std::function<void()> stop_send)
    : columns_{a, b}, arm_send_(std::move(arm_send)), stop_send_(std::move(stop_send)) {}

PatchSelectorView* PatchMakerRules::At(int column, int index) const {
  if (column < 0 || column > 1 || index < 0 || index >= kSelectors) return nullptr;
  return columns_[static_cast<size_t>(column)][static_cast<size_t>(index)];
}

void PatchMakerRules::ArmSend() {
  send_pending_ = true;
  if (arm_send_) arm_send_();
}

void PatchMakerRules::SelectChange(int column, int index) {
  PatchSelectorView* whole = At(column, 0);
  if (whole == nullptr || At(column, index) == nullptr) return;
  if (index > 0) {
    if (whole->Selected()) whole->SetSelected(false);
    return;
  }
  for (int i = 1; i < kSelectors; ++i) {
    if (At(column, i)->Selected()) At(column, i)->SetSelected(false);
  }
}

void PatchMakerRules::Changed(int column, int index, bool send) {
  PatchSelectorView* selector = At(column, index);
  if (selector == nullptr) return;
  const int bank = selector->Bank();
  const int program = selector->Program();
  if (bank < 0 || bank >= kBanks || program < 0 || program >= kPrograms) return;
  const ProgramRecord& source =
      EditorMemory::State().stored_banks[static_cast<size_t>(bank)][static_cast<size_t>(program)];
  // Picks in a row (a selector's wheel turned through ten programs) are one
  // undo step; the picks a layer chosen in the list raises share the step
  // SetPatchLayer recorded.
  if (send) SessionHistory::State().undo_history.AddRun(EditCommand::kPatchMaker);
  MakePatchChange(GroupType(index), column, fromCurLayer, source);
  if (index == 0) {
    for (int i = 1; i < kSelectors; ++i) At(column, i)->SelectItem(bank, program, false, false);
  }
  if (send) ArmSend();
}

void PatchMakerRules::SetPatchLayer(int layer, int row, const std::vector<Entry>& entries) {
  fromCurLayer = layer;
  if (entries.empty() || row < 0 || row >= static_cast<int>(entries.size())) return;
  const auto [bank, program] = entries[static_cast<size_t>(row)];
  bool any_selected = false;
  for (int column = 0; column < 2; ++column) {
    for (int i = 0; i < kSelectors; ++i) any_selected = any_selected || At(column, i)->Selected();
  }
  if (any_selected) SessionHistory::State().undo_history.AddRun(EditCommand::kPatchMaker);
  for (int column = 0; column < 2; ++column) {
    if (At(column, 0)->Selected()) {
      At(column, 0)->SelectItem(bank, program, true, false);
      continue;
    }
    for (int i = 1; i < kSelectors; ++i) {
      if (At(column, i)->Selected()) At(column, i)->SelectItem(bank, program, true, false);
    }
  }
  ArmSend();
}

void PatchMakerRules::MakePatchChange(int group, int layer, int from_layer,
                                      const ProgramRecord& program) {
  if (group != 0) {
    EditorMemory::State().edit_buffer.FunSetGroup(layer, from_layer, group, program);
  } else {
    EditorMemory::State().edit_buffer.FunSetLayer(layer, from_layer, program);
  }
}

std::optional<PatchMakerRules::ListFill> PatchMakerRules::PopulateList(
    int source, const std::function<int()>& choose_category) {
  if (source >= 0 && source < kBanks) {
    return ListFill{LayerLibrary::BankEntries(source),
                    BankName(source, BankNameForm::kName) + QStringLiteral(":")};
  }
  if (source != kByCategory) return std::nullopt;
  const int category = choose_category ? choose_category() : -1;
  if (category < 0) return std::nullopt;
  return ListFill{LayerLibrary::CategoryEntries(category),
                  QStringLiteral("Category ") +
                      LibraryStore::State().library.category_names[static_cast<size_t>(category)] +
                      QStringLiteral(":")};
}

int PatchMakerRules::PopulateCatMenu() {
  EditorMemory::State().base_menu = LayerLibrary::CategoryMenu();
  return PopUpMenu(EditorMemory::State().base_menu, 0);
}

QString PatchMakerRules::Caption(int row, int column, const Entry& entry) {
  const auto [bank, program] = entry;
  if (bank < 0 || bank >= kBanks || program < 0 || program >= kPrograms) return QString();
  const ProgramRecord& p =
      EditorMemory::State().stored_banks[static_cast<size_t>(bank)][static_cast<size_t>(program)];
  switch (column) {
    case 0: return QString::number(row + 1);
    case 1: return QStringLiteral("A:");
    case 2: return QStringLiteral("B:");
    case 3: return p.trimName();
    case 4: return p.LayerNameB();
    default: return QString();
  }
}

void PatchMakerRules::TimerSendAction() {
  send_pending_ = false;
  // The picks changed the edit buffer in place, each after its undo step;
  // a whole-program send would mark the history reset and refuse Undo.
  EditorMemory::State().edit_buffer.SendEdit();
}

void PatchMakerRules::FlushSend() {
  if (!send_pending_) return;
  if (stop_send_) stop_send_();
  TimerSendAction();
}

void PatchMakerRules::Write() {
  FlushSend();
  EditBufferRequests::ReqDumpToWRITE();
}

bool PatchMakerRules::AddToLibrary() {
  ProgramRecord& edit = EditorMemory::State().edit_buffer;
  int category = edit.Cat();
  if (category < 0 || category > kLastLibraryCategory) category = 0;
  QByteArray record = edit.getData();
  return LibraryStore::State().library.AddItem(record, category);
}

}  // namespace carvelle
