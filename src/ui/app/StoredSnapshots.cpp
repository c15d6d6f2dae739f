#include "ui/app/StoredSnapshots.h"

#include "model/SnapshotStore.h"
#include "services/FileLoading.h"
#include "ui/app/EditorWindow.h"

namespace carvelle {

void PreLoadSnapshots() {
  const Status loaded = FileLoading::PreLoadSnapShots();
  if (!loaded.ok() && EditorWindow::Get() != nullptr) EditorWindow::Get()->ShowMessage(loaded.reason());
}

void AddSnapshot(SnapshotStore::Snapshots& snapshots, const ProgramRecord& program) {
  PreLoadSnapshots();
  SnapshotStore::AddSnapshot(snapshots, program);
}

}  // namespace carvelle
