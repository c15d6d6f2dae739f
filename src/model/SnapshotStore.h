#pragma once

#include <QString>
#include <vector>

#include "model/ProgramRecord.h"
#include "model/SnapshotSignals.h"

// The snapshot list: copies of programs the user keeps while editing, in
// the order they were added. Alive until quit: the Session owns the list
// with its announcer (Snapshots) and hands it to what shows or changes it.
// The file side reads the stored list into it the first time the list is
// needed, before anything else is added; every change of the list is
// announced (SnapshotSignals::ListChanged), so that the file side knows to
// write it.
namespace SnapshotStore {

struct SnapshotList {
  // Element i is snapshot i for i < snapshot_count; the vector may hold unused
  // elements beyond the count after the list was cleared.
  std::vector<ProgramRecord> snapshot_programs = std::vector<ProgramRecord>(2);
  int snapshot_count = 0;
};

// The list (empty at start) and the announcer of its changes.
struct Snapshots {
  SnapshotList list;
  carvelle::SnapshotSignals announcer;
};

// Appends a copy of `program`, announces it
// (SnapshotSignals::SnapshotAdded) and marks the list changed.
void AddSnapshot(Snapshots& snapshots, const ProgramRecord& program);
// True when `i` names a snapshot whose data is a whole program.
bool IsValid(const Snapshots& snapshots, int i);
// Gives snapshot i a name (cut or padded to 20 characters) and marks the
// list changed. Nothing for an invalid index.
void Rename(Snapshots& snapshots, int i, const QString& name);
// Gives snapshot i a category number and marks the list changed.
void SetCategory(Snapshots& snapshots, int i, int category);
// Empties the list (the rows too) and marks it changed.
void Clear(Snapshots& snapshots);

// The row label of snapshot i: its number with at least three digits, a
// blank and its trimmed name ("001 Basic Program").
QString Label(const Snapshots& snapshots, int i);

}  // namespace SnapshotStore
