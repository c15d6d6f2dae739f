/*
 * Checks how program dumps and raw bank data are sorted into the twelve staging banks of the
 * session, and that sending a bank to the instrument does not touch them. Dumps carry their own
 * bank and slot, while raw data is cut into whole banks and placed from a given bank onward. Each
 * load replaces the staging of the one before, which the tests use by loading several times in a
 * row. The program contents are patterns made from bank and slot, so the bytes found in a slot
 * tell which program landed there.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <vector>

#include "services/BankTransmit.h"
#include "services/BankTransmitCommands.h"
#include "services/FileLoading.h"
#include "services/TransferStaging.h"
#include "support/SessionForTest.h"
#include "support/SimulatedInstrument.h"
#include "support/TransferRig.h"

namespace {

using carvelle_test::SimulatedInstrument;
using carvelle_test::TransferRig;

TransferStaging::StagingBanks& Staging() { return carvelle_test::CurrentSession().staging(); }

// The version gives one slot different contents by borrowing the pattern of another: slot 5 in
// version 1 uses pattern (5 + 37) % 128 = 42.
QByteArray Program(int bank, int slot, int version = 0) {
  return TransferRig::Bytes(SimulatedInstrument::PatternProgram(bank, (slot + 37 * version) % 128));
}

// The dump is addressed to the given slot whatever the version, so two versions compete for the
// same place.
QByteArray Dump(int bank, int slot, int version = 0) {
  return SimulatedInstrument::ProgramDump(
      bank, slot, SimulatedInstrument::PatternProgram(bank, (slot + 37 * version) % 128));
}

// Count of programs and has_program of each of the twelve staging banks.
std::vector<int> Counts() {
  std::vector<int> counts;
  for (int bank = 0; bank < 12; ++bank) {
    const OutgoingBank& staged = *Staging().staged_banks[static_cast<size_t>(bank)];
    EXPECT_EQ(staged.has_program, staged.program_count > 0) << bank;
    EXPECT_EQ(staged.bank_index, bank);
    counts.push_back(staged.program_count);
  }
  // The array has an entry beyond the twelve banks, which must stay null.
  EXPECT_EQ(Staging().staged_banks[12], nullptr);
  return counts;
}

std::vector<int> Only(int bank, int count) {
  std::vector<int> counts(12, 0);
  counts[static_cast<size_t>(bank)] = count;
  return counts;
}

TEST(Staging, SysexCollectionsFileEachDumpByItsOwnBankAndSlot) {
  struct Case {
    const char* name;
    QList<QByteArray> messages;
    // Counts the dumps filed, not the slots filled: slots 0 to 9 and a second dump for slot 5 make
    // 11.
    std::vector<int> counts;
    int skipped;
  };
  QList<QByteArray> user3;
  for (int slot = 0; slot < 10; ++slot) user3 << Dump(2, slot);
  user3 << Dump(2, 5, 1);
  QByteArray foreign = Dump(1, 1);
  // Bank 1 and slot 1 are valid, so only the changed header can be the reason for skipping this
  // dump.
  foreign[1] = 0x41;
  QByteArray edit = SimulatedInstrument::EditBufferDump(SimulatedInstrument::PatternProgram(0, 0));
  const std::vector<Case> cases = {
      {"empty", {}, std::vector<int>(12, 0), 0},
      {"U3 0..9 and slot 5 again", user3, Only(2, 11), 0},
      {"bank byte 12, slot 200, foreign header",
       {Dump(12, 0), Dump(0, 200), foreign},
       std::vector<int>(12, 0),
       3},
      {"an Add-on dump", {Dump(8, 8)}, Only(8, 1), 0},
      {"an edit-buffer dump", {edit}, std::vector<int>(12, 0), 1},
  };
  // The cases share the same staging banks, so each one also shows that the banks filled by the
  // case before are emptied.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The return value is the number of messages that were not filed.
    EXPECT_EQ(Staging().LoadSysexColection(c.messages), c.skipped);
    EXPECT_EQ(Counts(), c.counts);
  }
  (void)Staging().LoadSysexColection(user3);
  const OutgoingBank& u3 = *Staging().staged_banks[2];
  EXPECT_EQ(u3.programs[5].Data(), Program(2, 5, 1));  // the later dump is kept
  EXPECT_EQ(u3.programs[9].Data(), Program(2, 9));
  EXPECT_FALSE(u3.programs[10].OK());
  (void)Staging().LoadSysexColection({Dump(8, 8)});
  EXPECT_EQ(Staging().staged_banks[8]->programs[8].Data(), Program(8, 8));
  // Nothing of the earlier load is left in the banks it filled.
  const ProgramRecord& was_u3 = Staging().staged_banks[2]->programs[5];
  // An emptied slot still returns 4096 zero bytes, so whether it holds a program must be asked
  // with OK() and not judged by the data size.
  EXPECT_FALSE(was_u3.OK());
  EXPECT_EQ(was_u3.Data(), QByteArray(4096, '\0'));
}

TEST(Staging, BankDataIsStagedInWholeBanksFromTheFirstSlot) {
  QByteArray bank;
  for (int slot = 0; slot < 128; ++slot) bank += Program(5, slot);
  // 128 programs of 4096 bytes make 524288 bytes, which is 0x80000.
  ASSERT_EQ(bank.size(), 0x80000);

  // The 100 extra bytes are no whole bank. They are dropped and do not count in the result.
  EXPECT_EQ(Staging().LoadBankColection(bank + QByteArray(100, '\x7f')), 0);
  // The patterns were made for bank 5, but raw data names no bank and so it is staged in bank 0.
  EXPECT_EQ(Counts(), Only(0, 128));
  EXPECT_EQ(Staging().staged_banks[0]->programs[127].Data(), Program(5, 127));

  // Less than a bank stages nothing, and the earlier staging is gone.
  EXPECT_EQ(Staging().LoadBankColection(bank.left(0x7FFFF)), 0);
  EXPECT_EQ(Counts(), std::vector<int>(12, 0));
  EXPECT_FALSE(Staging().staged_banks[0]->programs[127].OK());

  // Four banks proposed for the Factory banks stand at F-1..F-4; banks with
  // no place beyond the twelfth are counted, not staged.
  const QByteArray four = bank + bank + bank + bank;
  EXPECT_EQ(Staging().LoadBankColection(four, 4), 0);
  EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 0, 0, 128, 128, 128, 128, 0, 0, 0, 0}));
  // From bank 10 on, the four banks would take 10 to 13. The first two are staged, and the result
  // 2 counts those for 12 and 13.
  EXPECT_EQ(Staging().LoadBankColection(four, 10), 2);
  EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 128, 128}));
}

// Staging holds the patterns of bank 3 while the editor's own bank 0 is sent, so slot 9 shows
// which of the two reached the instrument.
TEST(Staging, ABankWriteLeavesTheStagedBanksAlone) {
  TransferRig rig;
  QByteArray bank;
  for (int slot = 0; slot < 128; ++slot) bank += Program(3, slot);
  (void)Staging().LoadBankColection(bank);
  // The answer must be waiting before the command, which asks before it replaces a bank.
  rig.asker.answers = {carvelle::Answer::kYes};
  BankTransmitCommands::MenuTransmitBank(carvelle_test::CurrentSession().transmit(), 0);
  carvelle_test::CurrentSession().transmit().StartComAction();
  rig.RunTransmit();
  EXPECT_EQ(rig.Instrument(0, 9), TransferRig::EditorProgram(0, 9));
  ASSERT_NE(Staging().staged_banks[0], nullptr);
  EXPECT_EQ(Staging().staged_banks[0]->program_count, 128);
  EXPECT_EQ(Staging().staged_banks[0]->programs[9].Data(), Program(3, 9));
}

}  // namespace
