#pragma once

#include <QByteArray>
#include <QString>
#include <array>

#include "model/ProgramFormat.h"

// The undo history of the edit buffer: whole 4096-byte snapshots of
// Declaration_Module::EVL_EDIT with a description each. A caller records a
// step before it changes the edit buffer (after it, for Add_Data from
// PX_program::Send_Edit); Undo and Redo put a snapshot back and send the
// whole program as one edit-buffer dump. One instance,
// newUpdateModule::UNDO_PARAM, lives from start-up to quit; nothing is
// saved. Captions go to the registered carvelle::UndoMenuView.
class UndoClass {
 public:
  // More than this many snapshots: the oldest kDropped go at the next step.
  static constexpr int kMaxSnapshots = 100;
  static constexpr int kDropped = 10;

  // Empties both stacks and forgets everything (start-up and tests).
  void Constructor();

  // A step before parameter n (0..4095) changes; a run of changes to the
  // same parameter is one step. Its description is the parameter's caption.
  void Add_Param(int n);
  // A step once per run of edits with the same key.
  void Add_Once(int key, const QString& description);
  // A step every time (the first argument is not used).
  void Add_mParams(int unused, const QString& description);
  void Add_Data(const QString& description);

  // Restores the last snapshot (the current state goes to the redo stack)
  // through the edit buffer's Send_UNDO. Nothing when there is none, or
  // while the history is marked reset. The captions then name the steps
  // that Undo and Redo would take next ("Can't Undo" when there is none).
  void Function_Undo();
  // The reverse of Function_Undo.
  void Function_Redo();

  // Marks the history reset after a whole program replaced the edit
  // buffer: captions "Can't Undo " and "Can't Redo ", and Undo and Redo do
  // nothing until the next recorded step; the stacks stay.
  void ResetTotal();
  // Marks it reset and empties the undo stack: captions "Undo", "Redo".
  void Reset();

  int UndoCount() const { return static_cast<int>(DATA_U.size() / kSnapshotSize); }
  int RedoCount() const { return static_cast<int>(DATA_R.size() / kSnapshotSize); }
  const QString& DescriptionOf(int i) const { return Description[static_cast<size_t>(i)]; }
  bool Reseted() const { return reseted_; }

 private:
  static constexpr qsizetype kSnapshotSize = carvelle::kProgramSize;  // one whole program

  void Data_U_Add();
  void ShowCaptions();
  // Moves the last snapshot of `from` into the edit buffer, the buffer's
  // bytes onto `to` (undo: from the undo stack to the redo stack).
  void Step(QByteArray& from, QByteArray& to, bool undo);
  void Record(const QString& description);

  QByteArray DATA_U;
  QByteArray DATA_R;
  std::array<QString, 201> Description;
  int previous_ParNo = -1;
  int previous_Desc = -1;
  bool reseted_ = false;
};
