#pragma once

class EditorWindow;
class ProgramRecord;
namespace FileLoading {
class StoredFiles;
}
namespace SnapshotStore {
struct Snapshots;
}

// The snapshot list together with its stored file: the stored list is read
// the first time the list is needed, so that a snapshot added in this run
// always follows the stored ones.
namespace carvelle {

// Reads the stored snapshot list of `stored_files` unless this run read it
// already; a damaged file is told on the message line of `main_window` when
// there is one (the snapshots it still held are added).
void PreLoadSnapshots(FileLoading::StoredFiles& stored_files, EditorWindow* main_window);
// The stored list first (PreLoadSnapshots), then a copy of `program` as the
// last snapshot of `snapshots`.
void AddSnapshot(FileLoading::StoredFiles& stored_files, SnapshotStore::Snapshots& snapshots,
                 const ProgramRecord& program, EditorWindow* main_window);

}  // namespace carvelle
