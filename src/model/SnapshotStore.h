#pragma once

#include <QString>

#include <functional>
#include <vector>

#include "model/ProgramRecord.h"

// The snapshot list: copies of programs the user keeps while editing, in
// the order they were added. Module state, alive until quit. The stored
// list (its file) is read by the file side through FileLinks::preload the
// first time the list is needed; every change of the list is announced
// (SnapshotSignals::ListChanged), so that the file side knows to write it.
namespace SnapshotStore {

// What the file side offers the list. preload reads the stored list unless
// it was read already (it adds each stored program with AddSnapShot).
// save_file and load_file are the Snapshots window's "Save Programs" and
// "Load Programs" (the program library file through its dialogs).
struct FileLinks {
  std::function<void()> preload;
  std::function<void()> save_file;
  std::function<void()> load_file;
};
const FileLinks& GetFileLinks();
void SetFileLinks(FileLinks links);
// Reads the stored list through the file side, when it has not been read.
void PreLoad();

struct SnapshotList {
  // Element i is snapshot i for i < snapshot_count; the vector may hold unused
  // elements beyond the count after the list was cleared.
  std::vector<ProgramRecord> snapshot_programs = std::vector<ProgramRecord>(2);
  int snapshot_count = 0;
  FileLinks links;
};

// This session's list: empty, no links at start.
SnapshotList& State();

// Appends a copy of `program` (the stored list is read first, so a new
// snapshot always follows the stored ones), announces it
// (SnapshotSignals::SnapshotAdded) and marks the list changed.
void AddSnapShot(const ProgramRecord& program);
// True when `i` names a snapshot whose data is a whole program.
bool IsValid(int i);
// Gives snapshot i a name (cut or padded to 20 characters) and marks the
// list changed. Nothing for an invalid index.
void Rename(int i, const QString& name);
// Gives snapshot i a category number and marks the list changed.
void SetCategory(int i, int category);
// Empties the list (the rows too) and marks it changed.
void Clear();

// The row label of snapshot i: its number with at least three digits, a
// blank and its trimmed name ("001 Basic Program").
QString Label(int i);

}  // namespace SnapshotStore
