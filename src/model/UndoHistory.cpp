/*
 * Keeps two stacks of whole-program snapshots, each one byte array with the newest snapshot at its
 * end. The Add methods decide whether an edit opens a new step or continues a run, then Record
 * pushes the program's present bytes and names the step. Step moves one snapshot between the
 * stacks for both undo and redo. Descriptions are not moved with it: they stay at their undo index
 * and serve both directions.
 */
#include "model/UndoHistory.h"

#include "model/ProgramParameters.h"
#include "model/ProgramRecord.h"
#include "model/UndoCaptions.h"

void UndoHistory::Constructor() {
  // The assignment below resets every field, so the two pointers handed in from outside are
  // carried across it.
  carvelle::UndoCaptions* captions = captions_;
  ProgramRecord* record = record_;
  *this = UndoHistory();
  captions_ = captions;
  record_ = record;
}

QByteArray UndoHistory::RecordBytes() const {
  return record_ != nullptr ? record_->Data() : QByteArray();
}

void UndoHistory::SetUndoCaption(const QString& caption) {
  if (captions_ != nullptr) emit captions_->UndoCaptionChanged(caption);
}

void UndoHistory::SetRedoCaption(const QString& caption) {
  if (captions_ != nullptr) emit captions_->RedoCaptionChanged(caption);
}

void UndoHistory::DataUAdd() {
  // Trimming waits until 101 snapshots are held: ten go, 91 stay, and the new one becomes number
  // 92.
  if (undo_data_.size() > kMaxSnapshots * kSnapshotSize) {
    undo_data_.remove(0, kDropped * kSnapshotSize);
    // Descriptions shift by the same ten places, so that entry i still names snapshot i.
    for (size_t i = 0; i + kDropped < Description.size(); ++i) {
      Description[i] = Description[i + kDropped];
    }
  }
  // The redo snapshots continue from a state that the new edit departs from, so they are dropped.
  if (!redo_data_.isEmpty()) {
    redo_data_.clear();
    SetRedoCaption(QStringLiteral("Can't Redo"));
  }
  undo_data_.append(RecordBytes());
}

void UndoHistory::Record(const QString& description) {
  DataUAdd();
  // DataUAdd has already appended the snapshot, so its index is the count less one.
  Description[static_cast<size_t>(UndoCount() - 1)] = description;
  SetUndoCaption(QStringLiteral("Undo ") + description);
}

// Each Add method calls this before noting its own run, so at most one run is open. Editing
// parameters 7, 7, 9, 7 therefore records three steps.
void UndoHistory::EndRuns() {
  previous_parameter_ = -1;
  previous_description_ = -1;
  previous_run_.reset();
}

void UndoHistory::AddParam(const ProgramParameters::ParameterTable& table, int n) {
  reseted_ = false;
  if (n == previous_parameter_) return;
  EndRuns();
  previous_parameter_ = n;
  // A number outside the table still records a step, with an empty description.
  QString caption;
  if (n >= 0 && n < static_cast<int>(table.param_defs.size())) {
    caption = table.param_defs[static_cast<size_t>(n)].caption_text;
  }
  Record(caption);
}

void UndoHistory::AddOnce(int key, carvelle::EditCommand command) {
  reseted_ = false;
  if (key == previous_description_) return;
  EndRuns();
  previous_description_ = key;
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

void UndoHistory::FunctionUndo() { Step(undo_data_, redo_data_); }

void UndoHistory::FunctionRedo() { Step(redo_data_, undo_data_); }

void UndoHistory::Step(QByteArray& from, QByteArray& to) {
  EndRuns();
  // After a whole program replaced the edit buffer the menu reads "Can't
  // Undo": undo stays refused until the next recorded step.
  if (reseted_) return;
  const auto k = static_cast<int>(from.size() / kSnapshotSize);
  if (k == 0) return;
  // Copied out before the truncation below removes it from the stack.
  const QByteArray snapshot = from.right(kSnapshotSize);
  from.truncate((k - 1) * kSnapshotSize);
  // The present bytes must be saved before SendUndo puts the snapshot in their place; otherwise
  // the opposite command would have nothing to return to.
  to.append(RecordBytes());
  if (record_ != nullptr) record_->SendUndo(snapshot);
  ShowCaptions();
}

void UndoHistory::ShowCaptions() {
  // Each caption names the step its command would take, or says there is
  // none: the step on top of a stack is described at its undo index.
  const int undo = UndoCount();
  SetUndoCaption(undo > 0 ? QStringLiteral("Undo ") + Description[static_cast<size_t>(undo - 1)]
                          : QStringLiteral("Can't Undo"));
  // With three steps and one undone, undo is 2 and Description[2] still names the step that Redo
  // would take.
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
  undo_data_.clear();
  EndRuns();
  SetRedoCaption(QStringLiteral("Redo"));
  SetUndoCaption(QStringLiteral("Undo"));
}
