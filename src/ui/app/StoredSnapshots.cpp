/*
 * Adds a snapshot to the list only after asking for the stored list, and reports a failed read on
 * the main window.
 */
#include "ui/app/StoredSnapshots.h"

#include "model/SnapshotStore.h"
#include "services/FileLoading.h"
#include "ui/app/EditorWindow.h"

namespace carvelle {

void PreLoadSnapshots(FileLoading::StoredFiles& stored_files, EditorWindow* main_window) {
  const Status loaded = stored_files.PreLoadSnapShots();
  // Without a main window a failed read is not reported.
  if (!loaded.ok() && main_window != nullptr) main_window->ShowMessage(loaded.reason());
}

void AddSnapshot(FileLoading::StoredFiles& stored_files, SnapshotStore::Snapshots& snapshots,
                 const ProgramRecord& program, EditorWindow* main_window) {
  PreLoadSnapshots(stored_files, main_window);
  SnapshotStore::AddSnapshot(snapshots, program);
}

}  // namespace carvelle
