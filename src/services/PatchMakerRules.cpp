/*
 * Builds a patch in the edit buffer by copying parts of stored programs into its two layers. Each
 * column stands for a layer and each selector for one part of it, with selector 0 standing for the
 * whole layer. A pick is stored in its selector first, then Changed copies the part from the
 * stored bank. The edit buffer changes at once, but the send to the instrument waits for a timer,
 * so a quick run of picks ends in one send. Write flushes a waiting send before it asks for the
 * dump.
 */
#include "services/PatchMakerRules.h"

#include <cassert>

#include "model/BankNames.h"
#include "model/EditBuffer.h"
#include "model/ProgramBanks.h"
#include "model/ProgramRecord.h"
#include "model/Question.h"
#include "services/EditBufferRequests.h"
#include "services/LayerLibrary.h"
#include "services/ProgramLibrary.h"

namespace carvelle {

namespace {

// Indexed by selector, so the order must match the selectors. Type 0 at index 0 is what makes
// MakePatchChange copy a whole layer.
constexpr std::array<int, PatchMakerRules::kSelectors> kGroupTypes = {
    0, 1, 2, 3, 18, 4, 5, 8, 9, 104, 6, 7, 23, 22, 14, 21, 16, 25, 19, 20};

constexpr int kBanks = 12;
constexpr int kPrograms = 128;
constexpr int kLastLibraryCategory = 30;

}  // namespace

int PatchMakerRules::GroupType(int index) {
  return index >= 0 && index < kSelectors ? kGroupTypes[static_cast<size_t>(index)] : -1;
}

PatchMakerRules::PatchMakerRules(const EditorMemory::ProgramBanks& banks, EditBuffer& edit)
    : banks_(banks), edit_(edit) {
  send_timer_.setSingleShot(true);
  send_timer_.setInterval(kSendDelayMs);
  connect(&send_timer_, &QTimer::timeout, this, &PatchMakerRules::SendTimerAction);
}

bool PatchMakerRules::Valid(int column, int index) {
  return column >= 0 && column <= 1 && index >= 0 && index < kSelectors;
}

const PatchMakerRules::Selector& PatchMakerRules::At(int column, int index) const {
  // Callers test Valid first and return quietly on a bad pair; this assertion only backs them up.
  assert(Valid(column, index));
  return selectors_[static_cast<size_t>(column)][static_cast<size_t>(index)];
}

PatchMakerRules::Selector& PatchMakerRules::Mutable(int column, int index) {
  assert(Valid(column, index));
  return selectors_[static_cast<size_t>(column)][static_cast<size_t>(index)];
}

void PatchMakerRules::SetSelector(int column, int index, const Selector& selector) {
  Selector& kept = Mutable(column, index);
  // An unchanged selector raises no signal, so a listener that sets the same values again does not
  // start a loop.
  if (kept.marked == selector.marked && kept.bank == selector.bank &&
      kept.program == selector.program)
    return;
  // Stored before the signal, so a listener that reads the selector sees the new values.
  kept = selector;
  emit SelectorChanged(column, index);
}

void PatchMakerRules::ArmSend() {
  send_pending_ = true;
  // Starting a running timer restarts its delay, so the send comes kSendDelayMs after the last
  // pick rather than the first.
  send_timer_.start();
}

void PatchMakerRules::SetMarked(int column, int index, bool marked) {
  if (!Valid(column, index)) return;
  Selector selector = At(column, index);
  selector.marked = marked;
  SetSelector(column, index, selector);
  const auto unmark = [this, column](int i) {
    Selector other = At(column, i);
    other.marked = false;
    SetSelector(column, i, other);
  };
  // Selector 0 and the part selectors exclude each other within a column: marking 5 clears 0, and
  // marking 0 clears all the others. SetPatchLayer relies on this choice between a whole layer and
  // single parts.
  if (index > 0) {
    unmark(0);
    return;
  }
  for (int i = 1; i < kSelectors; ++i) unmark(i);
}

void PatchMakerRules::Pick(int column, int index, int bank, int program, bool send) {
  if (!Valid(column, index)) return;
  // The mark is kept. The pick has to be stored first, because Changed reads bank and program back
  // from the selector.
  SetSelector(column, index, {At(column, index).marked, bank, program});
  Changed(column, index, send);
}

void PatchMakerRules::Changed(int column, int index, bool send) {
  if (!Valid(column, index)) return;
  const int bank = At(column, index).bank;
  const int program = At(column, index).program;
  // A selector without a real program ends here, before an undo step is recorded or a send armed.
  if (bank < 0 || bank >= kBanks || program < 0 || program >= kPrograms) return;
  const ProgramRecord& source = banks_[static_cast<size_t>(bank)][static_cast<size_t>(program)];
  // Picks in a row (a selector's wheel turned through ten programs) are one
  // undo step; the picks a layer chosen in the list raises share the step
  // SetPatchLayer recorded.
  if (send) edit_.undo_history().AddRun(EditCommand::kPatchMaker);
  // Changes the edit buffer in place, so the undo step has to be recorded before it. The part is
  // read from from_current_layer of the source and lands in layer `column`.
  MakePatchChange(GroupType(index), column, from_current_layer, source);
  if (index == 0) {
    // The whole layer now comes from this program, so the other selectors follow it. Going through
    // SetSelector rather than Changed avoids copying each part again.
    for (int i = 1; i < kSelectors; ++i) SetSelector(column, i, {At(column, i).marked, bank, program});
  }
  if (send) ArmSend();
}

void PatchMakerRules::SetPatchLayer(int layer, int row, const std::vector<Entry>& entries) {
  // Kept even when the row is not usable, so later picks copy from the newly chosen layer.
  from_current_layer = layer;
  if (entries.empty() || row < 0 || row >= static_cast<int>(entries.size())) return;
  const Entry& entry = entries[static_cast<size_t>(row)];
  const int bank = entry.first;
  const int program = entry.second;
  bool any_selected = false;
  for (int column = 0; column < 2; ++column) {
    for (int i = 0; i < kSelectors; ++i) any_selected = any_selected || At(column, i).marked;
  }
  // One undo step covers every selector handled below, since take passes send as false and Changed
  // then records none.
  if (any_selected) edit_.undo_history().AddRun(EditCommand::kPatchMaker);
  // Each marked selector takes the program, then its part is copied.
  const auto take = [this, bank, program](int column, int i) {
    SetSelector(column, i, {true, bank, program});
    Changed(column, i, false);
  };
  for (int column = 0; column < 2; ++column) {
    if (At(column, 0).marked) {
      take(column, 0);
      // The whole layer already includes every part, and Changed has updated the other selectors
      // of this column.
      continue;
    }
    for (int i = 1; i < kSelectors; ++i) {
      if (At(column, i).marked) take(column, i);
    }
  }
  ArmSend();
}

void PatchMakerRules::MakePatchChange(int group, int layer, int from_layer,
                                      const ProgramRecord& program) {
  if (group != 0) {
    edit_.program().SetGroupFrom(layer, from_layer, group, program);
  } else {
    edit_.program().SetLayerFrom(layer, from_layer, program);
  }
}

std::optional<PatchMakerRules::ListFill> PatchMakerRules::PopulateList(
    const EditorMemory::ProgramBanks& banks, const ProgramLibrary& library, int source,
    int category) {
  // Sources 0..11 are banks. The only other source accepted is kByCategory with a category of 0 or
  // more; anything else returns no list.
  if (source >= 0 && source < kBanks) {
    return ListFill{LayerLibrary::BankEntries(source),
                    BankName(source, BankNameForm::kName) + QStringLiteral(":")};
  }
  if (source != kByCategory) return std::nullopt;
  if (category < 0) return std::nullopt;
  return ListFill{LayerLibrary::CategoryEntries(banks, category),
                  QStringLiteral("Category ") +
                      library.category_names[static_cast<size_t>(category)] + QStringLiteral(":")};
}

int PatchMakerRules::PopulateCatMenu(const carvelle::Questions& questions,
                                     const ProgramLibrary& library) {
  return questions.PopUpMenu(LayerLibrary::CategoryMenu(library), 0);
}

QString PatchMakerRules::Caption(const EditorMemory::ProgramBanks& banks, int row, int column,
                                 const Entry& entry) {
  const auto [bank, program] = entry;
  if (bank < 0 || bank >= kBanks || program < 0 || program >= kPrograms) return QString();
  const ProgramRecord& p = banks[static_cast<size_t>(bank)][static_cast<size_t>(program)];
  switch (column) {
    // Rows count from 0 but are shown from 1.
    case 0: return QString::number(row + 1);
    case 1: return QStringLiteral("A:");
    case 2: return QStringLiteral("B:");
    case 3: return p.TrimName();
    case 4: return p.LayerNameB();
    default: return QString();
  }
}

void PatchMakerRules::SendTimerAction() {
  send_pending_ = false;
  // The picks changed the edit buffer in place, each after its undo step;
  // a whole-program send would mark the history reset and refuse Undo.
  edit_.program().SendEdit();
}

void PatchMakerRules::FlushSend() {
  if (!send_pending_) return;
  // Without the stop the timer would fire later and send the same edit a second time.
  send_timer_.stop();
  SendTimerAction();
}

void PatchMakerRules::Write(EditBufferRequests& requests) {
  // Pending picks go out before the dump request; in the other order it would be made while the
  // instrument still lacked them.
  FlushSend();
  requests.ReqDumpToWRITE();
}

bool PatchMakerRules::AddToLibrary(ProgramLibrary& library) {
  const ProgramRecord& edit = edit_.program();
  int category = edit.Cat();
  // Categories outside 0..30 are filed under 0, so 31 becomes 0.
  if (category < 0 || category > kLastLibraryCategory) category = 0;
  // Taken from the edit buffer, which already holds the picks, so no flush is needed first.
  QByteArray record = edit.Data();
  return library.AddItem(record, category);
}

}  // namespace carvelle
