// The snapshot list: copies, the stored list read first, change marks.
#include <gtest/gtest.h>

#include "model/QSnapShots.h"
#include "support/ProgramBytes.h"

using carvelle_test::PatternProgram;

namespace {

PX_program Named(uint32_t seed, const QString& name) {
  PX_program p;
  EXPECT_TRUE(p.SetData(PatternProgram(seed)));
  p.SetNameA(name);
  return p;
}

class QSnapShotsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QSnapShots::FileLinks links;
    // The file side as it behaves: reads once, adds each stored program.
    links.preload = [this] {
      ++preloads;
      if (preloaded) return;
      preloaded = true;
      for (const PX_program& p : stored) QSnapShots::AddSnapShot(p);
      changes = 0;  // the stored list itself is no change
    };
    links.changed = [this] { ++changes; };
    QSnapShots::SetFileLinks(links);
  }
  // Drops the links, which point into this fixture, before it goes.
  void TearDown() override { QSnapShots::State() = QSnapShots::SnapshotList{}; }

  std::vector<PX_program> stored;
  bool preloaded = false;
  int preloads = 0;
  int changes = 0;
};

TEST_F(QSnapShotsTest, TheStoredListComesFirstAndCopiesStayApart) {
  stored = {Named(1, "Stored One"), Named(2, "Stored Two")};
  PX_program edit = Named(3, "Edited");
  QSnapShots::AddSnapShot(edit);
  ASSERT_EQ(QSnapShots::State().SnapPrgCount, 3);
  EXPECT_EQ(QSnapShots::State().SnapPrg[0].trimName(), "Stored One");
  EXPECT_EQ(QSnapShots::State().SnapPrg[2].trimName(), "Edited");
  EXPECT_EQ(changes, 1);
  edit.DATA[5] = static_cast<uint8_t>(edit.DATA[5] + 1);  // a later edit of the source
  EXPECT_NE(QSnapShots::State().SnapPrg[2].DATA[5], edit.DATA[5]);
  QSnapShots::AddSnapShot(edit);
  EXPECT_EQ(QSnapShots::State().SnapPrgCount, 4);  // the stored list is read once
}

TEST_F(QSnapShotsTest, EveryChangeOfTheListIsMarked) {
  QSnapShots::AddSnapShot(Named(1, "A"));
  QSnapShots::AddSnapShot(Named(2, "B"));
  changes = 0;
  QSnapShots::Rename(1, "A name of twenty-five ch");
  EXPECT_EQ(QSnapShots::State().SnapPrg[1].Name(), "A name of twenty-fiv");
  QSnapShots::SetCategory(0, 7);
  EXPECT_EQ(QSnapShots::State().SnapPrg[0].DATA[413], 7);
  QSnapShots::Clear();
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(QSnapShots::State().SnapPrgCount, 0);
  // After a clear the next snapshot is number 1 again.
  QSnapShots::AddSnapShot(Named(4, "After"));
  EXPECT_EQ(QSnapShots::State().SnapPrgCount, 1);
  EXPECT_EQ(QSnapShots::Label(0), "001 After");
  // Nothing is renamed or marked for an index that names no snapshot.
  changes = 0;
  QSnapShots::Rename(1, "ghost");
  QSnapShots::SetCategory(-1, 3);
  EXPECT_EQ(changes, 0);
}

TEST_F(QSnapShotsTest, LabelsHaveAtLeastThreeDigits) {
  for (int i = 0; i < 12; ++i) QSnapShots::AddSnapShot(Named(static_cast<uint32_t>(i), "  Pad  "));
  EXPECT_EQ(QSnapShots::Label(0), "001 Pad");
  EXPECT_EQ(QSnapShots::Label(11), "012 Pad");
  EXPECT_EQ(QSnapShots::Label(999), "1000");  // no such snapshot: the number alone
}

}  // namespace
