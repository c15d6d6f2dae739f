
/*
 * Selects a bank program through ProgramListViews::SelectBankProgram and checks each trace it
 * leaves: the marked bank and slot, the edit buffer's bytes, the signals raised and the MIDI sent.
 * The fixture puts a known pattern in bank 3, slot 9, resets the edit buffer and sets the channel
 * before a test acts. Session, banks and selection are reached through shared accessors, so a test
 * reads its results there rather than from a return value.
 */
#include <gtest/gtest.h>

#include "io/ResourceFiles.h"
#include "midi/KeyboardSettings.h"
#include "model/BankListSignals.h"
#include "model/EditBuffer.h"
#include "services/ProgramListViews.h"
#include "support/MidiTestRig.h"
#include "support/ProgramBytes.h"
#include "support/SessionForTest.h"

namespace {

using carvelle_test::Hex;
using carvelle_test::MidiTestRig;

// Signals are kept as text in one list, so a test sees their order and any extra one. Passing this
// as the context object ends the connections with the recorder, so no lambda writes to calls after
// it is gone.
struct BankListsRecorder : QObject {
  BankListsRecorder() {
    const carvelle::BankListSignals& banks = carvelle_test::CurrentSession().bank_signals();
    connect(&banks, &carvelle::BankListSignals::BankChanged, this,
            [this](int bank) { calls.push_back(QString("update %1").arg(bank)); });
    connect(&banks, &carvelle::BankListSignals::ProgramSelected, this, [this](int bank, int slot) {
      calls.push_back(QString("select %1/%2").arg(bank).arg(slot));
    });
  }
  std::vector<QString> calls;
};

class BankSelection : public ::testing::Test {
 protected:
  BankSelection() {
    (void)carvelle_test::CurrentSession().banks()[3][9].SetData(carvelle_test::PatternProgram(39));
    carvelle_test::CurrentSession().edit_buffer().program().InitializeFrom(
        BasicProgramA(carvelle_test::SessionIo().resource_files));
    carvelle_test::SessionMidi().keyboard.midi_channel = 5;
    // Drops whatever the set-up sent. Members are built before this body runs, so lists_ is
    // already listening during the set-up and is not cleared here.
    rig_.TakeSent();
  }
  MidiTestRig rig_;
  BankListsRecorder lists_;
};

TEST_F(BankSelection, SelectingCopiesTheProgramMarksItAndSwitchesTheInstrument) {
  // An outside origin stops echoes, never a selection.
  const carvelle::ChangeOriginScope received(&carvelle_test::CurrentSession().edit_buffer(),
                                             carvelle::ChangeOrigin::kInstrument);
  ProgramListViews::SelectBankProgram(
      carvelle_test::CurrentSession().banks(), carvelle_test::CurrentSession().edit_buffer(),
      carvelle_test::CurrentSession().output(), carvelle_test::SessionMidi().selection,
      carvelle_test::CurrentSession().bank_signals(), 3, 9, true);
  EXPECT_EQ(carvelle_test::SessionMidi().selection.current_bank, 3);
  EXPECT_EQ(carvelle_test::SessionMidi().selection.current_program, 9);
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().program().Data(),
            carvelle_test::PatternProgram(39));
  EXPECT_EQ(lists_.calls, std::vector<QString>{"select 3/9"});
  // With channel 5 in the status bytes, B5 20 03 is controller 32 (the low byte of bank select)
  // with value 3, and C5 09 is the program change to 9. Bank select has to come first, because the
  // program change picks from the bank selected before it.
  EXPECT_EQ(rig_.TakeSent(),
            (std::vector<QByteArray>{Hex("B5 20 03"), Hex("C5 09"), Hex("F0 01 30 05 03 09 F7")}));
}

TEST_F(BankSelection, WithoutSendNothingGoesOutAndSlotMinusOneDoesNothing) {
  ProgramListViews::SelectBankProgram(
      carvelle_test::CurrentSession().banks(), carvelle_test::CurrentSession().edit_buffer(),
      carvelle_test::CurrentSession().output(), carvelle_test::SessionMidi().selection,
      carvelle_test::CurrentSession().bank_signals(), 3, 9, false);
  EXPECT_EQ(carvelle_test::SessionMidi().selection.current_program, 9);
  EXPECT_TRUE(rig_.TakeSent().empty());

  const QByteArray edit = carvelle_test::CurrentSession().edit_buffer().program().Data();
  // Each pair breaks one bound: a slot below 0, a bank that is refused, and slot 128, one past the
  // last.
  for (const auto& [bank, slot] : {std::pair{2, -1}, std::pair{12, 0}, std::pair{0, 128}}) {
    ProgramListViews::SelectBankProgram(
        carvelle_test::CurrentSession().banks(), carvelle_test::CurrentSession().edit_buffer(),
        carvelle_test::CurrentSession().output(), carvelle_test::SessionMidi().selection,
        carvelle_test::CurrentSession().bank_signals(), bank, slot, true);
  }
  // Still 3, not 2, 12 or 0: a refused pair is turned away before the selection is marked.
  EXPECT_EQ(carvelle_test::SessionMidi().selection.current_bank, 3);
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().program().Data(), edit);
  EXPECT_TRUE(rig_.TakeSent().empty());
  // The one signal comes from the valid selection above, which is announced even without sending.
  EXPECT_EQ(lists_.calls.size(), 1u);
}

}  // namespace
