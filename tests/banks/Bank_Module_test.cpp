/*
 * Checks the exchange of two program slots: both slots are named, the programs trade places in the
 * editor's banks, and both are handed to a writer. During this a guard flag, EXCH_ENA, is raised,
 * and it falls again when the exchange timer ticks. The pair, the flag and the banks are static
 * state of two modules, so the fixture resets both before and after each test. Timer and writer
 * are replaced by functions of the test, which makes every step run at once and in a known order.
 */
#include "banks/Bank_Module.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/Declaration_Module.h"

namespace {

// The generated comparison lets a whole list of writes be checked in one expectation, including
// its order.
struct Written {
  int bank;
  int slot;
  QString name;
  bool operator==(const Written&) const = default;
};

class BankModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Bank_Module::Reset();
    Declaration_Module::Reset();
    // No real timer is started, so the guard stays up until a test calls TimerEX_Action itself.
    Bank_Module::SetExchangeTimerStarter([] {});
    Bank_Module::SetProgramWriter(
        [this](const PX_program& program, int bank, int slot) {
          // The name is read at the moment of writing, so it shows which program was sent to the
          // slot and not what the slot holds later.
          written.push_back({bank, slot, program.trimName()});
        });
  }
  void TearDown() override {
    Bank_Module::Reset();
    Declaration_Module::Reset();
  }

  // Loads slot (bank, slot) with a program of that name.
  static void Fill(int bank, int slot, const QString& name) {
    PX_program& p = Declaration_Module::PX_PROG[bank][slot];
    p.INITIALIZE();
    p.SetNameA(name);
  }
  static QString NameAt(int bank, int slot) {
    return Declaration_Module::PX_PROG[bank][slot].trimName();
  }

  std::vector<Written> written;
};

TEST_F(BankModuleTest, ReadinessNeedsTwoDifferentNamedSlots) {
  struct Case {
    const char* name;
    // -1 stands for a bank or slot that has not been chosen.
    int64_t bank_a, slot_a, bank_b, slot_b;
    bool ready;
  };
  const Case cases[] = {
      {"two slots", 0, 5, 5, 9, true},
      {"same bank, other slot", 2, 1, 2, 2, true},
      {"no source bank", -1, 5, 5, 9, false},
      {"no target slot", 0, 5, 5, -1, false},
      {"the same slot twice", 3, 7, 3, 7, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Raised again for every case, so that the check after the loop shows the last case lowering
    // it.
    Bank_Module::EXCH_ENA = true;
    Bank_Module::Exchange_SetSource_A(c.bank_a, c.slot_a);
    Bank_Module::Exchange_SetSource_B(c.bank_b, c.slot_b);
    EXPECT_EQ(Bank_Module::is_Exchange_Ready(), c.ready);
  }
  // The same slot twice also ends the guard on incoming messages.
  EXPECT_FALSE(Bank_Module::EXCH_ENA);
}

TEST_F(BankModuleTest, ExchangeSwapsBothSlotsWritesThemAndForgetsThePair) {
  Fill(0, 4, "Glass Pad");
  Fill(5, 9, "Deep Bass");
  int timer_starts = 0;
  Bank_Module::SetExchangeTimerStarter([&] { ++timer_starts; });
  Bank_Module::Exchange_SetSource_A(0, 4);
  Bank_Module::Exchange_SetSource_B(5, 9);
  EXPECT_EQ(Bank_Module::ExchangeTwoProgNames(),
            "Exchange Glass Pad <-> Deep Bass");
  Bank_Module::Exchange_Execute();
  EXPECT_EQ(NameAt(0, 4), "Deep Bass");
  EXPECT_EQ(NameAt(5, 9), "Glass Pad");
  EXPECT_TRUE(Bank_Module::EXCH_ENA);
  EXPECT_EQ(timer_starts, 1);
  // With the pair back at -1, a second exchange needs both slots to be named again.
  EXPECT_EQ(Bank_Module::Exch_Bn_A, -1);
  EXPECT_EQ(Bank_Module::Exch_Pr_B, -1);
  EXPECT_EQ(Bank_Module::ExchangeTwoProgNames(), "");
  Bank_Module::TimerEX_Action();  // the timer's tick ends the guard
  EXPECT_FALSE(Bank_Module::EXCH_ENA);
  // Target slot first, each with the other's former program.
  EXPECT_EQ(written, (std::vector<Written>{{5, 9, "Glass Pad"},
                                           {0, 4, "Deep Bass"}}));
}

// Without a writer of its own the exchange writes through the program
// dump path: only user and factory slots reach the instrument.
TEST_F(BankModuleTest, AddOnSlotChangesInTheEditorOnly) {
  // Without a writer the output goes to MIDIOutXBuffer, where the test can read the bytes.
  Bank_Module::SetProgramWriter(nullptr);
  Fill(1, 0, "User One");
  Fill(9, 3, "Add On");
  Bank_Module::Exchange_SetSource_A(9, 3);
  Bank_Module::Exchange_SetSource_B(1, 0);
  // Emptied right before the exchange, so that the bytes read below come from it.
  Declaration_Module::MIDIOutXBuffer.clear();
  Bank_Module::Exchange_Execute();
  EXPECT_EQ(NameAt(1, 0), "Add On");
  EXPECT_EQ(NameAt(9, 3), "User One");
  // One program dump, to bank 1 (the add-on slot sends nothing).
  const QByteArray dump = Declaration_Module::MIDIOutXBuffer;
  // Bytes up to index 5 are read next. Bytes 4 and 5 are the bank and slot of the target, here 1
  // and 0.
  ASSERT_GT(dump.size(), 5);
  EXPECT_EQ(static_cast<uint8_t>(dump[3]), 0x02);
  EXPECT_EQ(static_cast<uint8_t>(dump[4]), 1);
  EXPECT_EQ(static_cast<uint8_t>(dump[5]), 0);
}

// Only the first slot is named. The refused exchange moves and writes nothing, leaves the guard
// down and keeps the first choice, so the second slot can still be added.
TEST_F(BankModuleTest, PairNotReadyChangesNothing) {
  Fill(0, 1, "Keep");
  Bank_Module::Exchange_SetSource_A(0, 1);
  Bank_Module::Exchange_Execute();
  EXPECT_EQ(NameAt(0, 1), "Keep");
  EXPECT_FALSE(Bank_Module::EXCH_ENA);
  EXPECT_EQ(Bank_Module::Exch_Bn_A, 0);
  EXPECT_TRUE(written.empty());
}

}  // namespace
