#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

#include "format/ProgramFormat.h"
#include "model/EditCommand.h"

class ProgramRecord;
namespace carvelle {
class UndoCaptions;
}
namespace ProgramParameters {
struct ParameterTable;
}

// The undo history of the edit buffer: whole 4096-byte snapshots of the
// program it steps over (UseRecord; the edit buffer's program,
// carvelle::EditBuffer::program) with a description each. Every step is
// recorded by its command (carvelle::EditCommand) before the command changes
// a byte, so that Undo gives back exactly the program before it and Redo the
// program after it; bulk changes go through ProgramRecord::BulkEdit. Undo and
// Redo put a snapshot back and send the whole program as one edit-buffer
// dump. One instance, kept by the session's carvelle::EditBuffer
// (EditBuffer::undo_history), lives from start-up to quit; nothing is saved.
// Captions are announced through the carvelle::UndoCaptions it is handed
// (AnnounceCaptionsTo).
class UndoHistory {
 public:
  // More than this many snapshots: the oldest kDropped go at the next step.
  static constexpr int kMaxSnapshots = 100;
  static constexpr int kDropped = 10;

  // Empties both stacks and forgets everything but the announcer and the
  // program (start-up and tests).
  void Constructor();

  // Announces the captions through `captions` from now on; null (the
  // start): they reach nobody. `captions` must outlive the history or be
  // replaced before it goes.
  void AnnounceCaptionsTo(carvelle::UndoCaptions* captions) { captions_ = captions; }
  // Snapshots `record` and puts snapshots back into it from now on; set by
  // the edit buffer's announcer on its own program. Null (the start): the
  // snapshots are empty and nothing is put back.
  void UseRecord(ProgramRecord* record) { record_ = record; }

  // A step before parameter n (0..4095) changes; a run of changes to the
  // same parameter is one step. Its description is the parameter's caption
  // in `table`.
  void AddParam(const ProgramParameters::ParameterTable& table, int n);
  // A step once per run of edits with the same key, described by the
  // command's caption.
  void AddOnce(int key, carvelle::EditCommand command);
  // A step every time, described by `description`, or by the command's
  // caption when it is empty.
  void AddMParams(carvelle::EditCommand command, const QString& description = QString());
  // A step once per run of the same command (a slider swept through morph
  // steps, offspring auditioned one after another): Undo gives back the
  // program from before the run.
  //
  // Every run (of AddParam, AddOnce and AddRun) ends when another step is
  // recorded and at every Undo and Redo, so that a step is never left out
  // after a change that Undo would then take back with an older step.
  void AddRun(carvelle::EditCommand command);

  // Restores the last snapshot (the current state goes to the redo stack)
  // through the edit buffer's SendUndo. Nothing when there is none, or
  // while the history is marked reset. The captions then name the steps
  // that Undo and Redo would take next ("Can't Undo" when there is none).
  void FunctionUndo();
  // The reverse of FunctionUndo.
  void FunctionRedo();

  // Marks the history reset after a whole program replaced the edit
  // buffer: captions "Can't Undo " and "Can't Redo ", and Undo and Redo do
  // nothing until the next recorded step; the stacks stay.
  void ResetTotal();
  // Marks it reset and empties the undo stack: captions "Undo", "Redo".
  void Reset();

  int UndoCount() const { return static_cast<int>(undo_data_.size() / kSnapshotSize); }
  int RedoCount() const { return static_cast<int>(redo_data_.size() / kSnapshotSize); }
  const QString& DescriptionOf(int i) const { return Description[static_cast<size_t>(i)]; }
  bool Reseted() const { return reseted_; }

 private:
  static constexpr qsizetype kSnapshotSize = carvelle::kProgramSize;  // one whole program

  void DataUAdd();
  // The bytes of the program the history steps over (none: empty).
  QByteArray RecordBytes() const;
  void ShowCaptions();
  void SetUndoCaption(const QString& caption);
  void SetRedoCaption(const QString& caption);
  // Moves the last snapshot of `from` into the edit buffer, the buffer's
  // bytes onto `to` (undo: from the undo stack to the redo stack).
  void Step(QByteArray& from, QByteArray& to);
  void Record(const QString& description);
  void EndRuns();

  QByteArray undo_data_;
  QByteArray redo_data_;
  std::array<QString, 201> Description;
  int previous_parameter_ = -1;
  int previous_description_ = -1;
  std::optional<carvelle::EditCommand> previous_run_;
  bool reseted_ = false;
  carvelle::UndoCaptions* captions_ = nullptr;
  ProgramRecord* record_ = nullptr;
};
