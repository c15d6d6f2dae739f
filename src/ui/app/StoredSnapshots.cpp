#include "ui/app/StoredSnapshots.h"

#include "model/SnapshotStore.h"
#include "services/FileLoading.h"
#include "ui/app/EditorWindow.h"

namespace carvelle {

void PreLoadSnapshots(EditorWindow* main_window) {
  const Status loaded = FileLoading::PreLoadSnapShots();
  if (!loaded.ok() && main_window != nullptr) main_window->ShowMessage(loaded.reason());
}

void AddSnapshot(SnapshotStore::Snapshots& snapshots, const ProgramRecord& program,
                 EditorWindow* main_window) {
  PreLoadSnapshots(main_window);
  SnapshotStore::AddSnapshot(snapshots, program);
}

}  // namespace carvelle
