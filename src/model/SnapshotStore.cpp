#include "model/SnapshotStore.h"

#include "format/SessionState.h"
#include "model/SnapshotSignals.h"

namespace SnapshotStore {

SnapshotList& State() { return carvelle::SessionState::Of<SnapshotList>(); }

namespace {

void MarkChanged() { carvelle::SnapshotSignals::Current().ListChanged(); }

}  // namespace

void AddSnapshot(const ProgramRecord& program) {
  const int row = State().snapshot_count;
  State().snapshot_programs.resize(static_cast<size_t>(row) + 1);
  State().snapshot_programs[static_cast<size_t>(row)].CopyFrom(program);
  ++State().snapshot_count;
  carvelle::SnapshotSignals::Current().SnapshotAdded(row);
  MarkChanged();
}

bool IsValid(int i) {
  return i >= 0 && i < State().snapshot_count &&
         State().snapshot_programs[static_cast<size_t>(i)].OK();
}

void Rename(int i, const QString& name) {
  if (!IsValid(i)) return;
  State().snapshot_programs[static_cast<size_t>(i)].SetNameA(name);
  MarkChanged();
}

void SetCategory(int i, int category) {
  if (!IsValid(i) || category < 0 || category > 255) return;
  State().snapshot_programs[static_cast<size_t>(i)].SetCat(category);
  MarkChanged();
}

void Clear() {
  State().snapshot_count = 0;
  MarkChanged();
}

QString Label(int i) {
  const QString number = QString::number(i + 1).rightJustified(3, QLatin1Char('0'));
  if (!IsValid(i)) return number;
  return number + QLatin1Char(' ') + State().snapshot_programs[static_cast<size_t>(i)].TrimName();
}

}  // namespace SnapshotStore
