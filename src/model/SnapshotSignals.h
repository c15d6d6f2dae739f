#pragma once

#include <QObject>

namespace carvelle {

// Announces changes of the snapshot list (SnapshotStore). The session's
// snapshots (SnapshotStore::Snapshots) hold one; the Snapshots window is
// connected to it once it was opened, the file side (which writes the list
// at quit) from the start.
class SnapshotSignals : public QObject {
  Q_OBJECT

 public:
  explicit SnapshotSignals(QObject* parent = nullptr) : QObject(parent) {}

 signals:
  // Snapshot `row` was appended to the list.
  void SnapshotAdded(int row);
  // The list changed (added to, renamed, recategorised, cleared): its
  // file is to be written at quit.
  void ListChanged();
};

}  // namespace carvelle
