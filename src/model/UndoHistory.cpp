#include "model/UndoHistory.h"

#include "format/SessionState.h"
#include "model/EditorMemory.h"
#include "model/ProgramParameters.h"
#include "model/SessionHistory.h"
#include "model/UndoCaptions.h"

namespace SessionHistory {
EditHistory& State() { return carvelle::SessionState::Of<EditHistory>(); }
}  // namespace SessionHistory

namespace {

void SetUndoCaption(const QString& caption) {
  emit carvelle::UndoCaptions::Current().UndoCaptionChanged(caption);
}

void SetRedoCaption(const QString& caption) {
  emit carvelle::UndoCaptions::Current().RedoCaptionChanged(caption);
}

QByteArray EditBufferBytes() { return EditorMemory::State().EVL_EDIT.getData(); }

}  // namespace

void UndoHistory::Constructor() { *this = UndoHistory(); }

void UndoHistory::DataUAdd() {
  if (DATA_U.size() > kMaxSnapshots * kSnapshotSize) {
    DATA_U.remove(0, kDropped * kSnapshotSize);
    for (size_t i = 0; i + kDropped < Description.size(); ++i) {
      Description[i] = Description[i + kDropped];
    }
  }
  if (!DATA_R.isEmpty()) {
    DATA_R.clear();
    SetRedoCaption(QStringLiteral("Can't Redo"));
  }
  DATA_U.append(EditBufferBytes());
}

void UndoHistory::Record(const QString& description) {
  DataUAdd();
  Description[static_cast<size_t>(UndoCount() - 1)] = description;
  SetUndoCaption(QStringLiteral("Undo ") + description);
}

void UndoHistory::EndRuns() {
  previous_ParNo = -1;
  previous_Desc = -1;
  previous_run_.reset();
}

void UndoHistory::AddParam(int n) {
  reseted_ = false;
  if (n == previous_ParNo) return;
  EndRuns();
  previous_ParNo = n;
  QString caption;
  if (n >= 0 && n < static_cast<int>(ProgramParameters::Table().ParD.size())) {
    caption = ProgramParameters::Table().ParD[static_cast<size_t>(n)].Caption;
  }
  Record(caption);
}

void UndoHistory::AddOnce(int key, carvelle::EditCommand command) {
  reseted_ = false;
  if (key == previous_Desc) return;
  EndRuns();
  previous_Desc = key;
  Record(carvelle::EditCommandCaption(command));
}

void UndoHistory::AddMParams(carvelle::EditCommand command, const QString& description) {
  reseted_ = false;
  EndRuns();
  Record(description.isEmpty() ? carvelle::EditCommandCaption(command) : description);
}

void UndoHistory::AddRun(carvelle::EditCommand command) {
  reseted_ = false;
  if (previous_run_ == command) return;
  EndRuns();
  previous_run_ = command;
  Record(carvelle::EditCommandCaption(command));
}

void UndoHistory::FunctionUndo() { Step(DATA_U, DATA_R); }

void UndoHistory::FunctionRedo() { Step(DATA_R, DATA_U); }

void UndoHistory::Step(QByteArray& from, QByteArray& to) {
  EndRuns();
  // After a whole program replaced the edit buffer the menu reads "Can't
  // Undo": undo stays refused until the next recorded step.
  if (reseted_) return;
  const auto k = static_cast<int>(from.size() / kSnapshotSize);
  if (k == 0) return;
  const QByteArray snapshot = from.right(kSnapshotSize);
  from.truncate((k - 1) * kSnapshotSize);
  to.append(EditBufferBytes());
  EditorMemory::State().EVL_EDIT.SendUndo(snapshot);
  ShowCaptions();
}

void UndoHistory::ShowCaptions() {
  // Each caption names the step its command would take, or says there is
  // none: the step on top of a stack is described at its undo index.
  const int undo = UndoCount();
  SetUndoCaption(undo > 0 ? QStringLiteral("Undo ") + Description[static_cast<size_t>(undo - 1)]
                          : QStringLiteral("Can't Undo"));
  SetRedoCaption(RedoCount() > 0 ? QStringLiteral("Redo ") + Description[static_cast<size_t>(undo)]
                                 : QStringLiteral("Can't Redo"));
}

void UndoHistory::ResetTotal() {
  if (reseted_) return;
  reseted_ = true;
  SetUndoCaption(QStringLiteral("Can't Undo "));
  SetRedoCaption(QStringLiteral("Can't Redo "));
}

void UndoHistory::Reset() {
  if (reseted_) return;
  reseted_ = true;
  DATA_U.clear();
  EndRuns();
  SetRedoCaption(QStringLiteral("Redo"));
  SetUndoCaption(QStringLiteral("Undo"));
}
