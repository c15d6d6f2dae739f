#include "services/PhantomRows.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/EditorMemory.h"
#include "services/PhantomFiles.h"
#include "support/FreshState.h"
#include "support/TransferRig.h"

namespace {

using carvelle_test::TransferRig;

// A list as the phantom store fills it.
struct FakeList : carvelle::PhantomListView {
  std::vector<QStringList> rows;
  int selected = -1;
  void ClearRows() override { rows.clear(), selected = -1; }
  void AddRow(const QStringList& cells) override { rows.push_back(cells); }
  void SetRow(int row, const QStringList& cells) override { rows[static_cast<size_t>(row)] = cells; }
  int RowCount() const override { return static_cast<int>(rows.size()); }
  int SelectedRow() const override { return selected; }
  void SelectRow(int row) override { selected = row < RowCount() ? row : -1; }
};

QByteArray BankOf(int seed) {
  QByteArray bank;
  for (int s = 0; s < 128; ++s) bank += TransferRig::EditorProgram(seed, s);
  return bank;
}

class PhantomStore : public ::testing::Test {
 protected:
  PhantomStore() {
    PhantomFiles::Phantoms().phantom_banks = {{"Pads", BankOf(0)}, {"Leads", BankOf(1)}};
    (void)EditorMemory::State().edit_buffer.SetData(TransferRig::EditorProgram(6, 6));
  }
  PhantomRows& store() { return PhantomFiles::Phantoms(); }
  TransferRig rig_;
  FakeList banks_, programs_;
};

TEST_F(PhantomStore, PopulateSelectsTheFirstBankAndNoSlotThenRemembers) {
  store().populate(&banks_, &programs_);
  ASSERT_EQ(banks_.rows.size(), 2u);
  EXPECT_EQ(banks_.rows[1], (QStringList{"2.", "Leads"}));
  EXPECT_EQ(banks_.selected, 0);
  EXPECT_EQ(programs_.rows.size(), 128u);
  EXPECT_EQ(programs_.rows[4][0], "005");
  EXPECT_EQ(programs_.rows[4][1].trimmed(), "Ed 0 4");
  EXPECT_EQ(store().phantom_slot, -1);

  banks_.selected = 1;
  store().SelectBank();
  programs_.selected = 9;
  store().phantom_slot = 9;
  FakeList other_banks, other_programs;
  store().populate(&other_banks, &other_programs);
  EXPECT_EQ(other_banks.selected, 1);
  EXPECT_EQ(other_programs.selected, 9);
  EXPECT_EQ(other_programs.rows[9][1].trimmed(), "Ed 1 9");
}

TEST_F(PhantomStore, StoresTheEditBufferOnlyWhenActiveSelectedAndConfirmed) {
  store().populate(&banks_, &programs_);
  EXPECT_FALSE(store().ExeAddCurrentProg("New", 3, false)) << "not active";
  store().phantom_shown = true;
  EXPECT_FALSE(store().ExeAddCurrentProg("New", 3, false)) << "no slot";
  EXPECT_TRUE(rig_.asker.Texts().isEmpty());

  store().phantom_slot = 2;
  rig_.asker.answers = {carvelle::Answer::kNo};
  EXPECT_FALSE(store().ExeAddCurrentProg("New", 3, false));
  EXPECT_EQ(rig_.asker.Texts(), QStringList{"Replace 003  Ed 0 2?"});
  EXPECT_EQ(EditorMemory::State().edit_buffer.trimName(), "Ed 6 6") << "No changes nothing";
  EXPECT_EQ(store().phantom_banks[0].data.mid(2 * 4096, 4096), TransferRig::EditorProgram(0, 2));

  rig_.asker.answers = {carvelle::Answer::kYes};
  EXPECT_TRUE(store().ExeAddCurrentProg("New", 3, false));
  const QByteArray written = store().phantom_banks[0].data.mid(2 * 4096, 4096);
  EXPECT_EQ(written, EditorMemory::State().edit_buffer.getData());
  EXPECT_EQ(EditorMemory::State().edit_buffer.trimName(), "New");
  EXPECT_EQ(EditorMemory::State().edit_buffer.Cat(), 3);
  EXPECT_EQ(programs_.rows[2][1].trimmed(), "New");
  EXPECT_EQ(programs_.selected, 2);
  EXPECT_TRUE(rig_.TakeWrites().empty()) << "nothing goes to the instrument";
}

TEST_F(PhantomStore, AskingCallersAreToldWhyNothingWasStored) {
  store().phantom_shown = true;
  rig_.asker.answers = {carvelle::Answer::kOk, carvelle::Answer::kOk};
  PhantomFiles::Phantoms().phantom_banks.clear();
  store().populate(&banks_, &programs_);
  EXPECT_FALSE(store().ExeAddCurrentProg("New", 0, true));
  PhantomFiles::Phantoms().phantom_banks = {{"Pads", BankOf(0)}};
  store().populate(&banks_, &programs_);
  EXPECT_FALSE(store().ExeAddCurrentProg("New", 0, true));
  EXPECT_EQ(rig_.asker.Texts(), (QStringList{"No banks avaiable!", "Select program destination."}));
}

// The programs on show are blank before any bank is shown and blank again
// after a reset, in every slot.
TEST_F(PhantomStore, ProgramsOnShowAreBlankUntilABankIsShownAndAfterAReset) {
  const QByteArray blank_bank(128 * 4096, '\0');
  EXPECT_EQ(store().slots_on_show.size(), 128u);
  EXPECT_FALSE(store().slots_on_show[127].OK());
  EXPECT_EQ(store().collectPhantomBank(), blank_bank);

  store().populate(&banks_, &programs_);
  EXPECT_EQ(store().collectPhantomBank(), BankOf(0));
  carvelle_test::Renew<PhantomRows>();
  EXPECT_EQ(store().slots_on_show.size(), 128u);
  EXPECT_EQ(store().collectPhantomBank(), blank_bank);
  for (size_t slot : {size_t{0}, size_t{127}})
    EXPECT_FALSE(store().slots_on_show[slot].OK()) << slot;
}

}  // namespace
