// The snapshot list: copies, change marks.
#include "model/SnapshotStore.h"

#include <gtest/gtest.h>

#include "support/ProgramBytes.h"

using carvelle_test::PatternProgram;

namespace {

// The name is set after the pattern bytes are loaded. SetData is checked with EXPECT_TRUE because
// the ASSERT macros cannot be used in a function that returns a value.
ProgramRecord Named(uint32_t seed, const QString& name) {
  ProgramRecord p;
  EXPECT_TRUE(p.SetData(PatternProgram(seed)));
  p.SetNameA(name);
  return p;
}

// Each test gets a new fixture, so it starts with its own empty list and with `changes` at 0.
class SnapshotStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Emitter and listener live in one thread, so the lambda runs inside the call that changes the
    // list and `changes` is up to date when that call returns.
    QObject::connect(&snapshots.announcer, &carvelle::SnapshotSignals::ListChanged, &listener,
                     [this] { ++changes; });
  }

  SnapshotStore::Snapshots snapshots;
  // Ends the connection, which points into this fixture, with it.
  QObject listener;
  int changes = 0;
};

TEST_F(SnapshotStoreTest, AnAddedSnapshotIsACopyAtTheEnd) {
  SnapshotStore::AddSnapshot(snapshots, Named(1, "First"));
  std::vector<int> added;
  // Connected only after the first add, so `added` holds just row 1, while `changes` has counted
  // both adds.
  QObject::connect(&snapshots.announcer, &carvelle::SnapshotSignals::SnapshotAdded, &listener,
                   [&added](int row) { added.push_back(row); });
  ProgramRecord edit = Named(3, "Edited");
  SnapshotStore::AddSnapshot(snapshots, edit);
  ASSERT_EQ(snapshots.list.snapshot_count, 2);
  EXPECT_EQ(snapshots.list.snapshot_programs[0].TrimName(), "First");
  EXPECT_EQ(snapshots.list.snapshot_programs[1].TrimName(), "Edited");
  EXPECT_EQ(added, std::vector<int>{1});
  EXPECT_EQ(changes, 2);
  // Adding 1 and casting back wraps 255 to 0, so the byte differs from the stored copy whatever
  // the pattern gave.
  edit.data_bytes[5] = static_cast<uint8_t>(edit.data_bytes[5] + 1);  // a later edit of the source
  EXPECT_NE(snapshots.list.snapshot_programs[1].data_bytes[5], edit.data_bytes[5]);
}

TEST_F(SnapshotStoreTest, EveryChangeOfTheListIsMarked) {
  SnapshotStore::AddSnapshot(snapshots, Named(1, "A"));
  SnapshotStore::AddSnapshot(snapshots, Named(2, "B"));
  changes = 0;
  // The name has 24 characters and is cut to its first 20.
  SnapshotStore::Rename(snapshots, 1, "A name of twenty-five ch");
  EXPECT_EQ(snapshots.list.snapshot_programs[1].Name(), "A name of twenty-fiv");
  SnapshotStore::SetCategory(snapshots, 0, 7);
  EXPECT_EQ(snapshots.list.snapshot_programs[0].data_bytes[413], 7);
  SnapshotStore::Clear(snapshots);
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(snapshots.list.snapshot_count, 0);
  // After a clear the next snapshot is number 1 again.
  SnapshotStore::AddSnapshot(snapshots, Named(4, "After"));
  EXPECT_EQ(snapshots.list.snapshot_count, 1);
  EXPECT_EQ(SnapshotStore::Label(snapshots, 0), "001 After");
  // Nothing is renamed or marked for an index that names no snapshot.
  changes = 0;
  // One snapshot is left, so row 1 is just past the end.
  SnapshotStore::Rename(snapshots, 1, "ghost");
  SnapshotStore::SetCategory(snapshots, -1, 3);
  EXPECT_EQ(changes, 0);
}

TEST_F(SnapshotStoreTest, LabelsHaveAtLeastThreeDigits) {
  for (int i = 0; i < 12; ++i)
    SnapshotStore::AddSnapshot(snapshots, Named(static_cast<uint32_t>(i), "  Pad  "));
  // The number is the row plus 1, padded with zeros to three digits, and the blanks around the
  // name are dropped.
  EXPECT_EQ(SnapshotStore::Label(snapshots, 0), "001 Pad");
  EXPECT_EQ(SnapshotStore::Label(snapshots, 11), "012 Pad");
  EXPECT_EQ(SnapshotStore::Label(snapshots, 999), "1000");  // no such snapshot: the number alone
}

}  // namespace
