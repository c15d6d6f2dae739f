#include "services/PhantomRows.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <vector>

#include "model/EditBuffer.h"
#include "support/FreshState.h"
#include "support/SessionForTest.h"
#include "support/TransferRig.h"

namespace {

using carvelle_test::TransferRig;

QByteArray BankOf(int seed) {
  QByteArray bank;
  for (int s = 0; s < 128; ++s) bank += TransferRig::EditorProgram(seed, s);
  return bank;
}

class PhantomStore : public ::testing::Test {
 protected:
  PhantomStore() {
    carvelle_test::CurrentSession().phantoms().phantom_banks = {{"Pads", BankOf(0)},
                                                                {"Leads", BankOf(1)}};
    (void)carvelle_test::CurrentSession().edit_buffer().program().SetData(
        TransferRig::EditorProgram(6, 6));
  }
  PhantomRows& store() { return carvelle_test::CurrentSession().phantoms(); }
  // A window takes the lists and has them filled.
  void Bind() {
    (void)store().BindLists();
    store().Populate();
  }
  const carvelle::PhantomListing& banks() { return store().bank_listing; }
  const carvelle::PhantomListing& programs() { return store().slot_listing; }
  TransferRig rig_;
};

TEST_F(PhantomStore, PopulateSelectsTheFirstBankAndNoSlotThenRemembers) {
  Bind();
  ASSERT_EQ(banks().rows.size(), 2u);
  EXPECT_EQ(banks().rows[1], (QStringList{"2.", "Leads"}));
  EXPECT_EQ(banks().selected, std::vector<int>{0});
  EXPECT_EQ(programs().rows.size(), 128u);
  EXPECT_EQ(programs().rows[4][0], "005");
  EXPECT_EQ(programs().rows[4][1].trimmed(), "Ed 0 4");
  EXPECT_TRUE(programs().selected.empty());
  EXPECT_EQ(store().phantom_slot, -1);

  store().SelectBank(1);
  store().SetSlotSelection({9});
  store().phantom_slot = 9;
  // Another window takes the lists: they show the same bank and slot.
  Bind();
  EXPECT_EQ(banks().selected, std::vector<int>{1});
  EXPECT_EQ(programs().selected, std::vector<int>{9});
  EXPECT_EQ(programs().rows[9][1].trimmed(), "Ed 1 9");
}

// A window shows only what it is told: every change of the lists' rows or
// selections is announced.
TEST_F(PhantomStore, EveryListChangeIsAnnounced) {
  QList<QString> heard;
  QObject::connect(&store(), &PhantomRows::BankListChanged, [&] { heard << "banks"; });
  QObject::connect(&store(), &PhantomRows::SlotListChanged, [&] { heard << "program_slots"; });
  QObject::connect(&store(), &PhantomRows::SlotRowChanged,
                   [&](int row) { heard << "row " + QString::number(row); });
  QObject::connect(&store(), &PhantomRows::SlotSelectionChanged, [&] { heard << "selection"; });
  Bind();
  EXPECT_EQ(heard, (QList<QString>{"banks", "program_slots"}));
  heard.clear();
  store().SelectBank(1);
  EXPECT_EQ(heard, QList<QString>{"program_slots"});
  heard.clear();
  store().SetSlotSelection({4});
  EXPECT_TRUE(heard.isEmpty()) << "the list already shows the user's selection";
  store().phantom_shown = true;
  store().phantom_slot = 4;
  rig_.asker.answers = {carvelle::Answer::kYes};
  ASSERT_TRUE(store().ExeAddCurrentProg("New", 3, false));
  EXPECT_EQ(heard, (QList<QString>{"row 4", "selection"}));
  heard.clear();
  ASSERT_TRUE(store().ExeAddInitializedBank());
  EXPECT_EQ(heard, (QList<QString>{"banks", "program_slots"}));
  EXPECT_EQ(banks().selected, std::vector<int>{2});
  EXPECT_EQ(programs().selected, std::vector<int>{0});

  // Without bound lists nothing is listed or announced.
  heard.clear();
  store().Unbind(store().BindLists());
  ASSERT_TRUE(store().ExeAddInitializedBank());
  store().Populate();
  EXPECT_TRUE(heard.isEmpty());
  EXPECT_EQ(banks().RowCount(), 3);
}

// A window that gave the lists up after another took them leaves them
// bound to the other.
TEST_F(PhantomStore, OnlyTheLatestBindingUnbinds) {
  const int first = store().BindLists();
  const int second = store().BindLists();
  store().Unbind(first);
  EXPECT_TRUE(store().ListsBoundTo(second));
  EXPECT_FALSE(store().ListsBoundTo(first));
  store().Unbind(second);
  EXPECT_FALSE(store().ListsBound());
}

TEST_F(PhantomStore, StoresTheEditBufferOnlyWhenActiveSelectedAndConfirmed) {
  Bind();
  EXPECT_FALSE(store().ExeAddCurrentProg("New", 3, false)) << "not active";
  store().phantom_shown = true;
  EXPECT_FALSE(store().ExeAddCurrentProg("New", 3, false)) << "no slot";
  EXPECT_TRUE(rig_.asker.Texts().isEmpty());

  store().phantom_slot = 2;
  rig_.asker.answers = {carvelle::Answer::kNo};
  EXPECT_FALSE(store().ExeAddCurrentProg("New", 3, false));
  EXPECT_EQ(rig_.asker.Texts(), QStringList{"Replace 003  Ed 0 2?"});
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().program().TrimName(), "Ed 6 6")
      << "No changes nothing";
  EXPECT_EQ(store().phantom_banks[0].data.mid(2 * 4096, 4096), TransferRig::EditorProgram(0, 2));

  rig_.asker.answers = {carvelle::Answer::kYes};
  EXPECT_TRUE(store().ExeAddCurrentProg("New", 3, false));
  const QByteArray written = store().phantom_banks[0].data.mid(2 * 4096, 4096);
  EXPECT_EQ(written, carvelle_test::CurrentSession().edit_buffer().program().Data());
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().program().TrimName(), "New");
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().program().Cat(), 3);
  EXPECT_EQ(programs().rows[2][1].trimmed(), "New");
  EXPECT_EQ(programs().selected, std::vector<int>{2});
  EXPECT_TRUE(rig_.TakeWrites().empty()) << "nothing goes to the instrument";
}

TEST_F(PhantomStore, AskingCallersAreToldWhyNothingWasStored) {
  store().phantom_shown = true;
  rig_.asker.answers = {carvelle::Answer::kOk, carvelle::Answer::kOk};
  carvelle_test::CurrentSession().phantoms().phantom_banks.clear();
  Bind();
  EXPECT_FALSE(store().ExeAddCurrentProg("New", 0, true));
  carvelle_test::CurrentSession().phantoms().phantom_banks = {{"Pads", BankOf(0)}};
  Bind();
  EXPECT_FALSE(store().ExeAddCurrentProg("New", 0, true));
  EXPECT_EQ(rig_.asker.Texts(), (QStringList{"No banks avaiable!", "Select program destination."}));

  // The menu's Add Current Program without the instrument says only what
  // is missing: the instrument's word would be followed by a refusal.
  rig_.InstrumentOffLine();
  rig_.asker.Forget();
  rig_.asker.answers = {carvelle::Answer::kOk};
  store().MenuEditAddCurrentProgram(carvelle_test::CurrentSession().edit_buffer_requests());
  EXPECT_EQ(rig_.asker.Texts(), QStringList{"Select program destination."});
  EXPECT_EQ(store().phantom_banks[0].data, BankOf(0));
}

// The programs on show are blank before any bank is shown and blank again
// after a reset, in every slot.
TEST_F(PhantomStore, ProgramsOnShowAreBlankUntilABankIsShownAndAfterAReset) {
  const QByteArray blank_bank(128 * 4096, '\0');
  EXPECT_EQ(store().slots_on_show.size(), 128u);
  EXPECT_FALSE(store().slots_on_show[127].OK());
  EXPECT_EQ(store().CollectPhantomBank(), blank_bank);

  Bind();
  EXPECT_EQ(store().CollectPhantomBank(), BankOf(0));
  carvelle_test::Renew(carvelle_test::CurrentSession().phantoms());
  EXPECT_EQ(store().slots_on_show.size(), 128u);
  EXPECT_EQ(store().CollectPhantomBank(), blank_bank);
  for (size_t slot : {size_t{0}, size_t{127}})
    EXPECT_FALSE(store().slots_on_show[slot].OK()) << slot;
}

// A store the session has not handed its data files to (one outside a
// session) reads the compiled-in basic program instead of failing.
TEST(PhantomRowsFiles, WithoutTheSessionsFilesTheCompiledInBasicProgramServes) {
  PhantomRows unwired;
  EXPECT_FALSE(unwired.InitialisedName().isEmpty());
  EXPECT_EQ(unwired.InitialisedName(),
            carvelle_test::CurrentSession().phantoms().InitialisedName());
}

// The session's store reads the basic program from the session's data
// files, here from built-in data that differs from the compiled-in file.
TEST(PhantomRowsFiles, TheSessionsStoreReadsTheSessionsFiles) {
  QTemporaryDir empty;  // no data files: the session's built-in data serves
  carvelle::ResourceFiles::BuiltInData marked;
  marked.basic_program = [] { return QByteArray(carvelle::kProgramSize, '\x11'); };
  carvelle_test::SessionForTest made(marked);
  carvelle::ResourceFiles::SetSourceFolderForTesting(made.session().io().resource_files,
                                                     empty.path());
  ProgramRecord marked_program;
  marked_program.InitializeFrom(QByteArray(carvelle::kProgramSize, '\x11'));
  EXPECT_EQ(carvelle_test::CurrentSession().phantoms().InitialisedName(),
            marked_program.TrimName());
  EXPECT_NE(carvelle_test::CurrentSession().phantoms().InitialisedName(),
            PhantomRows().InitialisedName());
}

}  // namespace
