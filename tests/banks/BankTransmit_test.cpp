/*
 * Follows a bank transfer from the menu command to the closed window, and checks the texts that
 * name banks and programs. A command may first ask a question, then opens the transmit view; Start
 * sends the first program, and each tick of the program timer deals with the next slot. The end
 * timer covers the pause after a bank, and Close ends the transfer at any of these stages.
 * TransferRig supplies the answers, the view and the instrument, and its RunTransmit plays the
 * timers to the end. Answers have to be set before the command runs, and TakeWrites returns only
 * the writes since its last call.
 */
#include "services/BankTransmit.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "io/ResourceFiles.h"
#include "model/BankNames.h"
#include "model/ProgramBanks.h"
#include "services/BankNaming.h"
#include "services/BankTransmitCommands.h"
#include "services/DumpPacing.h"
#include "services/OutgoingBank.h"
#include "services/ProgramListViews.h"
#include "services/TransferStaging.h"
#include "support/SessionForTest.h"
#include "support/TransferRig.h"

namespace {

using carvelle::TransmitSession;
using carvelle_test::TransferRig;
using Writes = std::vector<std::pair<int, int>>;

TransmitSession& Transmit() { return carvelle_test::CurrentSession().transmit(); }

// Builds the expected writes: slots 0 to 127 of each bank, with the banks in the order given.
Writes WholeBanks(std::vector<int> banks) {
  Writes writes;
  for (int bank : banks) {
    for (int slot = 0; slot < 128; ++slot) writes.emplace_back(bank, slot);
  }
  return writes;
}

// The data has 13 bytes in front, then the factory banks from bank 4 on, each 0x80000 long. Bank
// 4, slot 2 therefore starts at 13 + 0 + 8192 = 8205.
QByteArray ShippedProgram(int factory_bank, int slot) {
  return DefaultBanksData(carvelle_test::SessionIo().resource_files)
      .mid(13 + (factory_bank - 4) * 0x80000 + slot * 4096, 4096);
}

class BankWrite : public ::testing::Test {
 protected:
  TransferRig rig_;
};

TEST_F(BankWrite, OneBankGoesOutInSlotOrderAfterStartAndSkipsEmptySlots) {
  carvelle_test::CurrentSession().banks()[2][5] = ProgramRecord();  // never filled
  // Read before the transfer, because the skipped slot must keep what the instrument had in it.
  const QByteArray instruments_slot5 = rig_.Instrument(2, 5);
  rig_.asker.answers = {carvelle::Answer::kYes};

  BankTransmitCommands::MenuTransmitBank(Transmit(), 2);
  EXPECT_EQ(rig_.asker.Texts(), QStringList{"This will replace Bank User 3. Are you sure?"});
  EXPECT_EQ(rig_.transmit_view.title, "Transmit Program  Bank User 3");
  EXPECT_EQ(rig_.transmit_view.shows, 1);
  EXPECT_TRUE(rig_.TakeWrites().empty()) << "nothing goes out before Start";

  // Cleared just before Start so that the index of a status line equals its slot: statuses[1]
  // belongs to slot 1, and statuses[5] to the empty one.
  rig_.transmit_view.statuses.clear();
  Transmit().StartComAction();
  EXPECT_EQ(rig_.TakeWrites(), (Writes{{2, 0}})) << "program 0 goes out at Start";
  EXPECT_FALSE(rig_.transmit_view.start_enabled);
  EXPECT_TRUE(Transmit().FireTimer().isActive());
  EXPECT_EQ(Transmit().FireTimer().interval(), 10);
  Transmit().StartComAction();  // a second press does nothing
  rig_.RunTransmit();

  Writes expected = WholeBanks({2});
  expected.erase(expected.begin());            // slot 0 went out at Start
  // With slot 0 already removed, slot 5 stands at index 4.
  expected.erase(expected.begin() + 4);        // slot 5 is empty
  EXPECT_EQ(rig_.TakeWrites(), expected);
  // Progress counts the slots gone through, so it reaches 128 although only 127 programs were
  // sent.
  EXPECT_EQ(rig_.transmit_view.progress, 128);
  // The program number after P counts from 1, while the two numbers after Ed count bank and slot
  // from 0.
  EXPECT_EQ(rig_.transmit_view.statuses[1], "Writing  to: U3  P2   Ed 2 1");
  EXPECT_EQ(rig_.transmit_view.statuses[5], "...");
  EXPECT_EQ(rig_.transmit_view.closes, 1);
  EXPECT_FALSE(Transmit().IsOpen());
  EXPECT_EQ(rig_.refreshes.banks.size(), 12u) << "closing refreshes all twelve banks";
  for (int slot = 0; slot < 128; ++slot) {
    SCOPED_TRACE(slot);
    if (slot == 5) {
      EXPECT_EQ(rig_.Instrument(2, 5), instruments_slot5);
      EXPECT_TRUE(rig_.Stored(2, 5).isEmpty());
    } else {
      EXPECT_EQ(rig_.Instrument(2, slot), TransferRig::EditorProgram(2, slot));
      EXPECT_EQ(rig_.Stored(2, slot), TransferRig::EditorProgram(2, slot));
    }
  }
}

// Unlike the command for a single bank, this one asks nothing. One Start is enough for all 4 x 128
// = 512 programs, since the pause between banks leads on to the next bank by itself.
TEST_F(BankWrite, AllUserBanksFollowOneAnotherAfterOneStart) {
  BankTransmitCommands::MenuTransmitAllUser(Transmit());
  EXPECT_TRUE(rig_.asker.Texts().isEmpty());
  EXPECT_EQ(rig_.transmit_view.title, "Transmit All User Program  Banks");
  Transmit().StartComAction();
  rig_.RunTransmit();
  EXPECT_EQ(rig_.TakeWrites(), WholeBanks({0, 1, 2, 3}));
  for (int bank = 0; bank < 4; ++bank) {
    EXPECT_EQ(rig_.Instrument(bank, 127), TransferRig::EditorProgram(bank, 127));
  }
  EXPECT_FALSE(Transmit().IsOpen());
}

TEST_F(BankWrite, CloseStopsTheTransferWhereverItIs) {
  struct Case {
    const char* name;
    // With -1 Start is not pressed at all, which differs from 0, where program 0 would already
    // have gone out.
    int programs_before_close;  // program-timer ticks after Start
    bool in_pause;              // close while the end timer runs
    Writes sent;
  };
  const Case cases[] = {
      {"before Start", -1, false, {}},
      {"mid-bank", 3, false, {{0, 0}, {0, 1}, {0, 2}, {0, 3}}},
      {"in the pause between banks", 128, true, WholeBanks({0})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new rig for each case, so writes, closes and refreshes are counted from zero.
    TransferRig rig;
    BankTransmitCommands::MenuTransmitAllUser(Transmit());
    if (c.programs_before_close >= 0) {
      Transmit().StartComAction();
      // Start sends slot 0, so 3 ticks bring the total to 4 programs. After 127 ticks the bank is
      // complete; tick 128 finds nothing left in it and starts the pause.
      for (int i = 0; i < c.programs_before_close; ++i) {
        // The timer is stopped before its action is called by hand, so that the event loop cannot
        // deliver the same tick again.
        Transmit().FireTimer().stop();
        Transmit().FireTimerAction();
      }
      ASSERT_EQ(Transmit().CloseTimer().isActive(), c.in_pause);
    }
    Transmit().PushCloseAction();
    // Running on after Close shows that no timer is left that would still send.
    rig.RunTransmit();
    EXPECT_EQ(rig.TakeWrites(), c.sent);
    EXPECT_FALSE(Transmit().IsOpen());
    EXPECT_EQ(rig.transmit_view.closes, 1);
    EXPECT_EQ(rig.refreshes.banks.size(), 12u);
  }
}

// Each command must ask or inform exactly once and then leave the view closed, the instrument
// without writes and the editor's banks as they were.
TEST_F(BankWrite, DeclinedOrAddOnCommandsSendAndChangeNothing) {
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything and fetch the
    // session when they are called.
    void (*command)();
    std::deque<carvelle::Answer> answers;  // a refused bank is refused even after a yes
    const char* asked;
  };
  using carvelle::Answer;
  const Case cases[] = {
      {"No to one bank",
       [] { BankTransmitCommands::MenuTransmitBank(Transmit(), 4); },
       {Answer::kNo},
       "This will replace Bank Factory 1. Are you sure?"},
      {"Add-on bank",
       [] { BankTransmitCommands::MenuTransmitBank(Transmit(), 9); },
       {Answer::kYes},
       "Bank A-2 cannot be written into the instrument"},
      {"Add-on group",
       [] { OutgoingBank(8).WriteBanksAddon(Transmit(), true); },
       {Answer::kYes},
       "Only the User"},
      {"Cancel to factory presets",
       [] {
         BankTransmitCommands::MenuTransmitAllFactoryBanksCategorized(
             Transmit(), carvelle_test::SessionIo().resource_files);
       },
       {Answer::kCancel},
       "Send Banks to Zizirar I? "},
      {"NO to factory presets",
       [] {
         BankTransmitCommands::MenuTransmitAllFactoryBanksCategorized(
             Transmit(), carvelle_test::SessionIo().resource_files);
       },
       {Answer::kNo},
       "Send Banks to Zizirar I? "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TransferRig rig;
    rig.asker.answers = c.answers;
    c.command();
    ASSERT_EQ(rig.asker.Texts().size(), 1);
    // Only the beginning is compared, so the table can hold the first words of a longer message.
    EXPECT_TRUE(rig.asker.Texts()[0].startsWith(c.asked)) << rig.asker.Texts()[0].toStdString();
    EXPECT_EQ(rig.transmit_view.shows, 0);
    // Start is pressed although no view was shown, to prove that the refused command left no
    // transfer ready to run.
    Transmit().StartComAction();
    rig.RunTransmit();
    EXPECT_TRUE(rig.TakeWrites().empty());
    // One slot from the middle of each bank serves as a sample.
    for (int bank = 0; bank < 12; ++bank) {
      EXPECT_EQ(rig.Stored(bank, 64), TransferRig::EditorProgram(bank, 64));
    }
  }
}

TEST_F(BankWrite, FactoryPresetsComeFromTheShippedDataAndLandOnlyAsSent) {
  rig_.asker.answers = {carvelle::Answer::kOk};
  BankTransmitCommands::MenuTransmitAllFactoryBanksCategorized(
      Transmit(), carvelle_test::SessionIo().resource_files);
  EXPECT_EQ(rig_.transmit_view.title, "Transmit Factory Program  Banks");
  // Opening the transfer must not yet put the shipped programs into the editor's bank; each one is
  // stored there only when it is sent.
  EXPECT_EQ(rig_.Stored(4, 0), TransferRig::EditorProgram(4, 0)) << "F1 is unchanged before Start";
  Transmit().StartComAction();
  // Start and two ticks send slots 0, 1 and 2. Closing then leaves slot 3 and the later factory
  // banks with the editor's own programs.
  for (int i = 0; i < 2; ++i) {
    Transmit().FireTimer().stop();
    Transmit().FireTimerAction();
  }
  Transmit().PushCloseAction();
  rig_.RunTransmit();
  EXPECT_EQ(rig_.TakeWrites(), (Writes{{4, 0}, {4, 1}, {4, 2}}));
  EXPECT_EQ(rig_.Stored(4, 2), ShippedProgram(4, 2));
  EXPECT_EQ(rig_.Instrument(4, 2), ShippedProgram(4, 2));
  EXPECT_EQ(rig_.Stored(4, 3), TransferRig::EditorProgram(4, 3));
  EXPECT_EQ(rig_.Stored(7, 0), TransferRig::EditorProgram(7, 0));
}

TEST_F(BankWrite, WritingABankLeavesTheLoadersStagedBankAlone) {
  // Slot 7 gets the contents of another bank's program, so it cannot be mistaken for what the
  // editor holds in bank 1.
  auto staged = std::make_unique<OutgoingBank>(1);
  (void)staged->programs[7].SetData(TransferRig::EditorProgram(9, 9));
  // Staging owns the bank from here on; the local pointer is empty after the move.
  carvelle_test::CurrentSession().staging().staged_banks[1] = std::move(staged);
  rig_.asker.answers = {carvelle::Answer::kYes};
  BankTransmitCommands::MenuTransmitBank(Transmit(), 1);
  // Closed without Start: opening and closing a bank write must already leave the staged bank in
  // place.
  Transmit().PushCloseAction();
  ASSERT_NE(carvelle_test::CurrentSession().staging().staged_banks[1], nullptr);
  EXPECT_EQ(carvelle_test::CurrentSession().staging().staged_banks[1]->programs[7].Data(),
            TransferRig::EditorProgram(9, 9));

  // The loader's own send takes the staged bank; its empty slots send nothing.
  OutgoingBank(1).SendSelected(Transmit(), carvelle_test::CurrentSession().staging(), {1}, {4},
                               true);
  EXPECT_EQ(rig_.transmit_view.title, "Transmit Programs to Banks U-2 , ");
  Transmit().StartComAction();
  rig_.RunTransmit();
  // The staged bank 1 is sent to bank 4 and the slot number is kept. Of its 128 slots only slot 7
  // holds a program, so there is a single write.
  EXPECT_EQ(rig_.TakeWrites(), (Writes{{4, 7}}));
  EXPECT_EQ(rig_.Instrument(4, 7), TransferRig::EditorProgram(9, 9));
}

TEST_F(BankWrite, SpoolPeriodIsKeptInTheSliderRangeAndReadAtEveryProgram) {
  BankTransmitCommands::MenuTransmitAllUser(Transmit());
  Transmit().StartComAction();
  // The timer is already running with the old period. The new one takes effect when the next
  // program restarts the timer.
  Transmit().TmValueChanged(40);
  EXPECT_EQ(rig_.transmit_view.spool, 40);
  Transmit().FireTimer().stop();
  Transmit().FireTimerAction();
  EXPECT_TRUE(Transmit().FireTimer().isActive());
  EXPECT_EQ(Transmit().FireTimer().interval(), 40) << "the next pause already uses the new period";
  Transmit().PushCloseAction();
  rig_.RunTransmit();

  struct Case {
    int before, after;
  };
  // 0 to 100 is the allowed range and both ends are valid. A value outside it becomes 100, and
  // that includes a negative one: -5 gives 100, not 0.
  for (const Case& c : {Case{150, 100}, Case{10, 10}, Case{0, 0}, Case{-5, 100}}) {
    SCOPED_TRACE(c.before);
    TransferRig rig;
    carvelle_test::CurrentSession().spool_pace().SetSpoolPeriod(c.before);
    BankTransmitCommands::MenuTransmitAllUser(Transmit());
    EXPECT_EQ(carvelle_test::CurrentSession().spool_pace().spool_period_ms(), c.after);
    EXPECT_EQ(rig.transmit_view.spool, c.after);
    // Closes the transfer so that the next case opens a new one.
    Transmit().PushCloseAction();
  }
}

// Four banks share each letter, and the number starts again at 1 in every group, so bank 7 is F-4.
// Banks outside 0 to 11 are not refused but counted on from the nearest group: -1 gives U-0 and 12
// gives A-5.
TEST(BankNames, EveryWindowNamesABankInOneOfItsForms) {
  struct Case {
    int bank;
    const char *label, *menu, *name, *tag, *file;
  };
  const Case cases[] = {
      {0, "U-1", "Bank U-1", "Bank User 1", "U1", "Zizirar I Bank U1"},
      {3, "U-4", "Bank U-4", "Bank User 4", "U4", "Zizirar I Bank U4"},
      {4, "F-1", "Bank F-1", "Bank Factory 1", "F1", "Zizirar I Bank F1"},
      {7, "F-4", "Bank F-4", "Bank Factory 4", "F4", "Zizirar I Bank F4"},
      {8, "A-1", "Bank A-1", "Bank Add-on 1", "A1", "Zizirar I Bank A1"},
      {11, "A-4", "Bank A-4", "Bank Add-on 4", "A4", "Zizirar I Bank A4"},
      {-1, "U-0", "Bank U-0", "Bank User 0", "U0", "Zizirar I Bank U0"},
      {12, "A-5", "Bank A-5", "Bank Add-on 5", "A5", "Zizirar I Bank A5"},
  };
  using carvelle::BankName;
  using carvelle::BankNameForm;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bank);
    EXPECT_EQ(BankName(c.bank, BankNameForm::kLabel), c.label);
    EXPECT_EQ(BankName(c.bank, BankNameForm::kMenuName), c.menu);
    EXPECT_EQ(BankName(c.bank, BankNameForm::kName), c.name);
    EXPECT_EQ(BankName(c.bank, BankNameForm::kFileTag), c.tag);
    EXPECT_EQ(BankName(c.bank, BankNameForm::kSynthFile), c.file);
    // Buttons and short captions show the label, titles the name.
    EXPECT_EQ(BankNaming::GetBankName(c.bank), c.label);
    EXPECT_EQ(TransferStaging::BankShortName(c.bank), c.label);
    EXPECT_EQ(TransferStaging::BankCaption(c.bank), c.label);
    EXPECT_EQ(TransferStaging::BankLongName(c.bank), c.name);
    EXPECT_EQ(BankNaming::GetSynthBankName(c.bank), c.file);
  }
}

// One program gives one name, two neighbours are joined with "and", and a longer range shows its
// two ends. Values out of range are pulled to the nearest valid one: bank -3 becomes 0, slot -1
// becomes 0 and slot 200 becomes 127.
TEST_F(BankWrite, ProgramRangesNameTheirEnds) {
  struct Case {
    int bank, first, last;
    const char* text;
  };
  const Case cases[] = {
      {0, 9, 9, "U1  P10  Ed 0 9"},
      {0, 9, 10, "U1  P10  Ed 0 9 and U1  P11  Ed 0 10"},
      {0, 9, 20, "U1  P10  Ed 0 9... to U1  P21  Ed 0 20"},
      {-3, -1, 200, "U1  P1  Ed 0 0... to U1  P128  Ed 0 127"},
      {9, 0, 1, "A2  P1  Ed 9 0 and A2  P2  Ed 9 1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BankNaming::StringProgramRange(carvelle_test::CurrentSession().banks(), c.bank,
                                             c.first, c.bank, c.last),
              c.text);
  }
}

// Column -1 asks for the indices of the selected rows, and a column from 0 up for the numbers
// written in its cells.
TEST(ProgramRange, SelectedRowsOrTheirNumbers) {
  struct List : ProgramListViews::ProgramRangeList {
    std::vector<bool> selected;
    QStringList numbers;
    int RowCount() const override { return static_cast<int>(selected.size()); }
    // The first selected row, or -1 if none is selected.
    int ListIndex() const override {
      for (size_t i = 0; i < selected.size(); ++i) {
        if (selected[i]) return static_cast<int>(i);
      }
      return -1;
    }
    bool Selected(int row) const override { return selected[static_cast<size_t>(row)]; }
    // The column is ignored, so every column shows the same numbers.
    QString Cell(int row, int) const override { return numbers.value(row); }
  };
  List list;
  list.selected = {false, false, true, false, false, true, true};
  list.numbers = {"0", "1", "12.9", "3", "4", "x", "-7.5"};
  EXPECT_EQ(ProgramListViews::GetProgramRange(list, -1), (std::vector<int>{2, 5, 6}));
  // Rows 2, 5 and 6 are read. The fraction is cut off toward zero, so "12.9" gives 12 and "-7.5"
  // gives -7, and text that is no number gives 0.
  EXPECT_EQ(ProgramListViews::GetProgramRange(list, 0), (std::vector<int>{12, 0, -7}));
  list.selected.assign(7, false);
  EXPECT_TRUE(ProgramListViews::GetProgramRange(list, -1).empty());
}

}  // namespace
