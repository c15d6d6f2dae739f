/*
 * Exercises the queue that sends programs to the instrument, against a simulated rig. A paste or
 * initialize call fills and opens the queue, TransmitStartPrg sends entry 0, and each tick of the
 * spool timer sends the next one through TransmitContinuePrg. The tests play the clock themselves
 * by stopping the timer and calling the continue step, or let the rig run the queue out. The queue
 * is looked up in the current session on each call, and each test builds its rig before touching
 * it. Results are read back from the recorded writes, the stored programs and the view's labels
 * and counters.
 */
#include "services/ProgramWriteQueue.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "services/DumpPacing.h"
#include "services/ProgramLibrary.h"
#include "support/MidiTestRig.h"
#include "support/SessionForTest.h"
#include "support/TransferRig.h"

namespace {

using carvelle_test::Hex;
using carvelle_test::TransferRig;
using Writes = std::vector<std::pair<int, int>>;

carvelle::ProgramWriteQueue& WriteQueue() { return carvelle_test::CurrentSession().write_queue(); }

// Entry k carries the content of editor program (11, k). No test here writes to bank 11, so
// finding that content in a target slot proves the slot was overwritten and not left at its
// starting content.
std::vector<ProgramRecord> Clipboard(int count) {
  std::vector<ProgramRecord> programs(static_cast<size_t>(count));
  for (int k = 0; k < count; ++k) (void)programs[static_cast<size_t>(k)].SetData(TransferRig::EditorProgram(11, k));
  return programs;
}

TEST(WriteQueue, SendsOnePerTickAndStoresExactlyWhatWasSent) {
  struct Case {
    const char* name;
    int entries;
    bool expanded;
    int ticks;       // timer ticks until the window closes (or stays)
    bool closes;     // at the end without DONE
  };
  // With three entries, OK sends the first, ticks 1 and 2 send the others, and tick 3 finds
  // nothing left and ends the run. A single entry is finished by OK itself, so the timer never
  // starts and even the expanded view closes.
  const Case cases[] = {
      {"one entry closes at OK", 1, false, 0, true},
      {"one entry, expanded view", 1, true, 0, true},
      {"three entries", 3, false, 3, true},
      {"three entries, expanded view waits for DONE", 3, true, 3, false},
      {"no entries", 0, false, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TransferRig rig;
    // The last slot is inclusive: three entries give 10 to 12. No entries give 10 to 9, an empty
    // range.
    WriteQueue().ExePasteToProgramBank(5, 10, 10 + c.entries - 1,
                                       "Write/Replace Programs: ", "line 2", Clipboard(c.entries));
    EXPECT_EQ(rig.queue_view.shows, 1);
    EXPECT_EQ(rig.queue_view.label_a, "Write/Replace Programs: ");
    if (c.expanded) WriteQueue().MoreClicked();
    WriteQueue().TransmitStartPrg();
    int ticks = 0;
    // The timer is stopped by hand before each continue step, so it counts as active again only if
    // that step restarted it. That is what ends the loop.
    while (WriteQueue().SpoolTimer().isActive()) {
      ++ticks;
      WriteQueue().SpoolTimer().stop();
      WriteQueue().TransmitContinuePrg();
    }
    EXPECT_EQ(ticks, c.ticks);
    EXPECT_EQ(rig.queue_view.closes, c.closes ? 1 : 0);
    Writes expected;
    for (int k = 0; k < c.entries; ++k) expected.emplace_back(5, 10 + k);
    EXPECT_EQ(rig.TakeWrites(), expected);
    if (!c.closes) WriteQueue().TransmitStopPrg();  // DONE
    EXPECT_FALSE(WriteQueue().IsOpen());
    for (int k = 0; k < c.entries; ++k) {
      EXPECT_EQ(rig.Stored(5, 10 + k), TransferRig::EditorProgram(11, k));
      EXPECT_EQ(rig.Instrument(5, 10 + k), TransferRig::EditorProgram(11, k));
    }
    // The slot just past the range must keep its starting content. With no entries this is slot 10
    // itself.
    EXPECT_EQ(rig.Stored(5, 10 + c.entries), TransferRig::EditorProgram(5, 10 + c.entries));
  }
}

TEST(WriteQueue, LinesNameSlotsFromOneAndTheStatusComesFromTheEntry) {
  TransferRig rig;
  // The slot list has a gap and counts from zero, so slot 4 must show up as P5 in the texts and as
  // 4 in the writes.
  WriteQueue().ExeInitializeProgramsInBank(carvelle_test::SessionIo().resource_files, 0,
                                           "Initialize", "U1  P1", {0, 4});
  ASSERT_EQ(WriteQueue().DataCount(), 2);
  EXPECT_EQ(WriteQueue().DataNam()[0], "Transmitting... U1  P1  Basic Program");
  WriteQueue().TransmitStartPrg();
  EXPECT_EQ(rig.queue_view.label_a, "To:  U1  P1  Transmitting... U1  P1  Basic Program");
  EXPECT_EQ(rig.queue_view.label_b, "U1  P1") << "line 2 stays while entry 0 goes out";
  rig.RunQueue();
  EXPECT_EQ(rig.queue_view.rows.size(), 2);
  EXPECT_EQ(rig.queue_view.rows[1], "To:  U1  P5  Transmitting... U1  P5  Basic Program");
  EXPECT_EQ(rig.TakeWrites(), (Writes{{0, 0}, {0, 4}}));
}

TEST(WriteQueue, CancelWhileSendingIsIgnoredAndOkStartsAgain) {
  TransferRig rig;
  WriteQueue().ExePasteToProgramBank(1, 0, 3, "a", "b", Clipboard(4));
  WriteQueue().TransmitStartPrg();
  WriteQueue().SpoolTimer().stop();
  WriteQueue().TransmitContinuePrg();
  WriteQueue().CancelClicked();
  EXPECT_TRUE(WriteQueue().IsOpen());
  WriteQueue().TransmitStartPrg();  // OK again: from entry 0
  // Starting again clears the rows of the interrupted run, leaving just the row for entry 0.
  EXPECT_EQ(rig.queue_view.rows.size(), 1);
  rig.RunQueue();
  // The first two writes come from the interrupted run, OK plus one tick; the restart then sends
  // all four.
  EXPECT_EQ(rig.TakeWrites(), (Writes{{1, 0}, {1, 1}, {1, 0}, {1, 1}, {1, 2}, {1, 3}}));
  EXPECT_FALSE(WriteQueue().IsOpen());
}

TEST(WriteQueue, ClosingBeforeOrAfterSendingStoresOnlySentPrograms) {
  {
    SCOPED_TRACE("DONE before OK");
    TransferRig rig;
    WriteQueue().ExePasteToProgramBank(2, 0, 1, "a", "b", Clipboard(2));
    WriteQueue().SetExpanded(true);
    EXPECT_TRUE(rig.queue_view.done_visible);
    WriteQueue().TransmitStopPrg();
    EXPECT_FALSE(WriteQueue().IsOpen());
    // Nothing was sent before DONE, so the slot still holds its own starting program.
    EXPECT_EQ(rig.Stored(2, 0), TransferRig::EditorProgram(2, 0));
  }
  {
    SCOPED_TRACE("Cancel after a finished transfer in the expanded view");
    TransferRig rig;
    WriteQueue().ExePasteToProgramBank(2, 0, 1, "a", "b", Clipboard(2));
    WriteQueue().SetExpanded(true);
    WriteQueue().TransmitStartPrg();
    rig.RunQueue();
    EXPECT_TRUE(rig.queue_view.done_visible);
    WriteQueue().CancelClicked();
    EXPECT_FALSE(WriteQueue().IsOpen());
    EXPECT_EQ(rig.Stored(2, 1), TransferRig::EditorProgram(11, 1));
  }
}

TEST(WriteQueue, KeepsItsBankWhenTheInstrumentSelectsAnother) {
  TransferRig rig;
  carvelle_test::SessionMidi().selection.current_bank = 3;
  WriteQueue().ExePasteToProgramBank(3, 7, 8, "a", "b", Clipboard(2));
  WriteQueue().TransmitStartPrg();
  // Controller 32 (hex 20) is the bank select LSB, here on the first MIDI channel, so the
  // instrument reports bank 5 in mid-transfer.
  rig.midi.Receive({Hex("B0 20 05")});
  EXPECT_EQ(carvelle_test::SessionMidi().selection.current_bank, 5);
  rig.midi.Receive({Hex("B0 20 64")});  // bank 100: no such bank
  EXPECT_EQ(carvelle_test::SessionMidi().selection.current_bank, 5);
  rig.RunQueue();
  EXPECT_EQ(rig.Stored(3, 8), TransferRig::EditorProgram(11, 1));
  EXPECT_EQ(rig.Stored(5, 8), TransferRig::EditorProgram(5, 8));
  // The refresh must name the bank that was written, not the one selected since.
  EXPECT_EQ(rig.refreshes.banks.back(), 3);
}

TEST(WriteQueue, ClipboardPasteEndsAtTheLastSlotOfTheBankItWasGiven) {
  TransferRig rig;
  // The current bank differs from the target bank 5, so the check on bank 0 below shows that the
  // paste follows its argument and not the selection.
  carvelle_test::SessionMidi().selection.current_bank = 0;
  carvelle_test::CurrentSession().library().clipboard = Clipboard(5);
  carvelle_test::CurrentSession().library().CopyPasteToBank(
      WriteQueue(), carvelle_test::CurrentSession().bank_signals(), 5, 126);
  EXPECT_EQ(rig.queue_view.label_a, "Write/Replace Programs: ");
  EXPECT_EQ(rig.queue_view.label_b, "F2  P127  . . . F2  P128 in the Bank?");
  // Five programs from slot 126 would reach slot 130; the bank ends at 127, so two entries remain.
  ASSERT_EQ(WriteQueue().DataCount(), 2);
  WriteQueue().TransmitStartPrg();
  rig.RunQueue();
  EXPECT_EQ(rig.TakeWrites(), (Writes{{5, 126}, {5, 127}}));
  EXPECT_EQ(rig.Stored(5, 127), TransferRig::EditorProgram(11, 1));
  EXPECT_EQ(rig.Stored(0, 127), TransferRig::EditorProgram(0, 127));

  carvelle_test::CurrentSession().library().clipboard = Clipboard(1);
  carvelle_test::CurrentSession().library().CopyPasteToBank(
      WriteQueue(), carvelle_test::CurrentSession().bank_signals(), 2, 0);
  EXPECT_EQ(rig.queue_view.label_a, "Write/Replace Program: ");
  // For a single program the line names the slot's present occupant, Ed 2 0, and not the clipboard
  // program that would replace it.
  EXPECT_EQ(rig.queue_view.label_b, "U3  P1 Ed 2 0 in the Bank?");
  WriteQueue().CancelClicked();
  EXPECT_TRUE(rig.TakeWrites().empty());
}

TEST(WriteQueue, RefusesBanksTheInstrumentTakesNoDumpsFor) {
  TransferRig rig;
  rig.asker.answers = {carvelle::Answer::kOk};
  WriteQueue().ExePasteToProgramBank(9, 0, 0, "a", "b", Clipboard(1));
  EXPECT_EQ(rig.queue_view.shows, 0);
  EXPECT_EQ(rig.asker.Texts().size(), 1);
  // The refused paste left the queue unopened, so OK has nothing to send.
  WriteQueue().TransmitStartPrg();
  EXPECT_TRUE(rig.TakeWrites().empty());
  EXPECT_EQ(rig.Stored(9, 0), TransferRig::EditorProgram(9, 0));
}

TEST(WriteQueue, SliderKeepsThePeriodInItsRange) {
  // Opening the queue turns a period of 0 into 150 and leaves 10 and 1000 as they are.
  for (auto [before, after] : {std::pair{0, 150}, std::pair{1000, 1000}, std::pair{10, 10}}) {
    TransferRig rig;
    carvelle_test::CurrentSession().spool_pace().SetSpoolPeriod(before);
    WriteQueue().ExePasteToProgramBank(0, 0, 1, "a", "b", Clipboard(2));
    EXPECT_EQ(carvelle_test::CurrentSession().spool_pace().spool_period_ms(), after);
    EXPECT_EQ(rig.queue_view.spool, after);
    WriteQueue().TransmitStartPrg();
    // A slider move during a transfer takes effect when the next tick restarts the timer.
    WriteQueue().TmValueChanged(33);
    WriteQueue().SpoolTimer().stop();
    WriteQueue().TransmitContinuePrg();
    EXPECT_TRUE(WriteQueue().SpoolTimer().isActive());
    EXPECT_EQ(WriteQueue().SpoolTimer().interval(), 33);
    rig.RunQueue();
  }
}

}  // namespace
