/*
 * Keeps the snapshot list and its announcer in step: each change that is carried out ends in
 * MarkChanged, while refused ones announce nothing. IsValid guards the access to a single
 * snapshot.
 */
#include "model/SnapshotStore.h"

namespace SnapshotStore {

namespace {

void MarkChanged(Snapshots& snapshots) { snapshots.announcer.ListChanged(); }

}  // namespace

void AddSnapshot(Snapshots& snapshots, const ProgramRecord& program) {
  SnapshotList& list = snapshots.list;
  const int row = list.snapshot_count;
  // After Clear the vector can be longer than this; with five old elements and row 0 it is cut to
  // one, which CopyFrom then overwrites.
  list.snapshot_programs.resize(static_cast<size_t>(row) + 1);
  list.snapshot_programs[static_cast<size_t>(row)].CopyFrom(program);
  // Counted before the announcement, so that a slot asking for this row finds it inside the list.
  ++list.snapshot_count;
  snapshots.announcer.SnapshotAdded(row);
  MarkChanged(snapshots);
}

bool IsValid(const Snapshots& snapshots, int i) {
  const SnapshotList& list = snapshots.list;
  return i >= 0 && i < list.snapshot_count && list.snapshot_programs[static_cast<size_t>(i)].OK();
}

void Rename(Snapshots& snapshots, int i, const QString& name) {
  if (!IsValid(snapshots, i)) return;
  snapshots.list.snapshot_programs[static_cast<size_t>(i)].SetNameA(name);
  MarkChanged(snapshots);
}

void SetCategory(Snapshots& snapshots, int i, int category) {
  if (!IsValid(snapshots, i) || category < 0 || category > 255) return;
  snapshots.list.snapshot_programs[static_cast<size_t>(i)].SetCat(category);
  MarkChanged(snapshots);
}

void Clear(Snapshots& snapshots) {
  snapshots.list.snapshot_count = 0;
  MarkChanged(snapshots);
}

QString Label(const Snapshots& snapshots, int i) {
  // Index 0 gives "001" and index 999 gives "1000"; an invalid index gets its number alone.
  const QString number = QString::number(i + 1).rightJustified(3, QLatin1Char('0'));
  if (!IsValid(snapshots, i)) return number;
  return number + QLatin1Char(' ') +
         snapshots.list.snapshot_programs[static_cast<size_t>(i)].TrimName();
}

}  // namespace SnapshotStore
