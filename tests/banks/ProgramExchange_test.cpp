#include "services/ProgramExchange.h"

#include <gtest/gtest.h>

#include <QTimer>
#include <vector>

#include "io/ResourceFiles.h"
#include "model/BankListSignals.h"
#include "model/ProgramBanks.h"
#include "support/ScriptedAsker.h"
#include "support/SessionForTest.h"

namespace {

// The test session's slot exchange.
ProgramExchange::SlotExchange& Exchange() { return carvelle_test::CurrentSession().exchange(); }

struct Written {
  int bank;
  int slot;
  QString name;
  bool operator==(const Written&) const = default;
};

class ProgramExchangeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Exchange().SetProgramWriter([this](const ProgramRecord& program, int bank, int slot) {
      written.push_back({bank, slot, program.TrimName()});
    });
  }
  // The writer points into this fixture: drop it before the fixture goes.
  void TearDown() override { Exchange().SetProgramWriter(nullptr); }

  // Loads slot (bank, slot) with a program of that name.
  static void Fill(int bank, int slot, const QString& name) {
    ProgramRecord& p = carvelle_test::CurrentSession().banks()[bank][slot];
    p.InitializeFrom(BasicProgramA(carvelle_test::SessionIo().resource_files));
    p.SetNameA(name);
  }
  static QString NameAt(int bank, int slot) {
    return carvelle_test::CurrentSession().banks()[bank][slot].TrimName();
  }

  std::vector<Written> written;
};

TEST_F(ProgramExchangeTest, ReadinessNeedsTwoDifferentNamedSlots) {
  struct Case {
    const char* name;
    int64_t bank_a, slot_a, bank_b, slot_b;
    bool ready;
  };
  const Case cases[] = {
      {"two slot_list", 0, 5, 5, 9, true},
      {"same bank, other slot", 2, 1, 2, 2, true},
      {"no source bank", -1, 5, 5, 9, false},
      {"no target slot", 0, 5, 5, -1, false},
      {"the same slot twice", 3, 7, 3, 7, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Exchange().pair().exchanging = true;
    Exchange().SetSourceA(c.bank_a, c.slot_a);
    Exchange().SetSourceB(c.bank_b, c.slot_b);
    EXPECT_EQ(Exchange().IsReady(), c.ready);
  }
  // The same slot twice also ends the guard on incoming messages.
  EXPECT_FALSE(Exchange().pair().exchanging);
}

TEST_F(ProgramExchangeTest, ExchangeSwapsBothSlotsWritesThemAndForgetsThePair) {
  Fill(0, 4, "Glass Pad");
  Fill(5, 9, "Deep Bass");
  Exchange().SetSourceA(0, 4);
  Exchange().SetSourceB(5, 9);
  EXPECT_EQ(Exchange().TwoProgramNames(), "Exchange Glass Pad <-> Deep Bass");
  Exchange().ExecuteExchange();
  EXPECT_EQ(NameAt(0, 4), "Deep Bass");
  EXPECT_EQ(NameAt(5, 9), "Glass Pad");
  EXPECT_TRUE(Exchange().pair().exchanging);
  EXPECT_TRUE(Exchange().guard_timer().isActive());
  EXPECT_EQ(Exchange().guard_timer().interval(), 500);
  EXPECT_EQ(Exchange().pair().exchange_bank_a, -1);
  EXPECT_EQ(Exchange().pair().exchange_slot_b, -1);
  EXPECT_EQ(Exchange().TwoProgramNames(), "");
  Exchange().GuardTimerAction();  // the timer's tick ends the guard
  EXPECT_FALSE(Exchange().pair().exchanging);
  // Target slot first, each with the other's former program.
  EXPECT_EQ(written, (std::vector<Written>{{5, 9, "Glass Pad"},
                                           {0, 4, "Deep Bass"}}));
}

// A pair with an Add-on slot is refused up front, by exchange and by a
// replace onto it: the instrument cannot take the Add-on slot, so the
// editor's copy must not change either.
TEST_F(ProgramExchangeTest, AddOnSlotsAreRefusedWithOneMessageAndNothingChanges) {
  carvelle_test::ScriptedAsker asker{carvelle_test::CurrentSession().questions()};
  asker.standing = carvelle::Answer::kYes;
  Fill(1, 0, "User One");
  Fill(9, 3, "Add On");
  struct Case {
    const char* name;
    int64_t bank_a, slot_a, bank_b, slot_b;
    bool replace;
  };
  const Case cases[] = {
      {"exchange add-on to user", 9, 3, 1, 0, false},
      {"exchange user to add-on", 1, 0, 9, 3, false},
      {"replace onto add-on", 1, 0, 9, 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    asker.Forget();
    Exchange().SetSourceA(c.bank_a, c.slot_a);
    Exchange().SetSourceB(c.bank_b, c.slot_b);
    c.replace ? Exchange().ExecuteReplace() : Exchange().ExecuteExchange();
    ASSERT_EQ(asker.asked.size(), 1u) << "refused before the question";
    EXPECT_EQ(asker.asked[0].choices, carvelle::Choices::kOk);
    EXPECT_TRUE(asker.asked[0].text.startsWith("Programs of the Add-On banks cannot be"));
    EXPECT_EQ(NameAt(1, 0), "User One");
    EXPECT_EQ(NameAt(9, 3), "Add On");
    EXPECT_FALSE(Exchange().pair().exchanging);
    EXPECT_EQ(Exchange().pair().exchange_bank_a, c.bank_a);  // the pair stays named
    EXPECT_TRUE(written.empty());
  }
  // An Add-on program may replace a User slot: only the User slot changes.
  Exchange().SetSourceA(9, 3);
  Exchange().SetSourceB(1, 0);
  Exchange().ExecuteReplace();
  EXPECT_EQ(NameAt(1, 0), "Add On");
  EXPECT_EQ(written, (std::vector<Written>{{1, 0, "Add On"}}));
}

TEST_F(ProgramExchangeTest, ReplaceAsksNamingBothSlotsAndWritesOnlyTheTargetOnYes) {
  Fill(0, 4, "Glass Pad");
  Fill(5, 9, "Deep Bass");
  carvelle_test::ScriptedAsker asker{carvelle_test::CurrentSession().questions()};
  asker.answers = {carvelle::Answer::kNo, carvelle::Answer::kYes};
  Exchange().SetSourceA(0, 4);
  Exchange().SetSourceB(5, 9);
  Exchange().ExecuteReplace();
  EXPECT_EQ(asker.asked, (std::vector<carvelle::Question>{
                             {"Replace: F2  P10 Deep Bass with U1  P5 Glass Pad?", carvelle::Choices::kYesNo}}));
  EXPECT_EQ(NameAt(5, 9), "Deep Bass");  // No changes nothing
  EXPECT_EQ(Exchange().pair().exchange_bank_b, 5);
  EXPECT_FALSE(Exchange().pair().exchanging);

  Exchange().ExecuteReplace();
  EXPECT_EQ(NameAt(5, 9), "Glass Pad");
  EXPECT_EQ(NameAt(0, 4), "Glass Pad");
  EXPECT_TRUE(Exchange().pair().exchanging);
  EXPECT_EQ(written, (std::vector<Written>{{5, 9, "Glass Pad"}}));
  EXPECT_EQ(Exchange().pair().exchange_bank_a, -1);
  ASSERT_GE(asker.asked.size(), 2u);
  EXPECT_EQ(asker.asked[1], asker.asked[0]);  // asked again, answered Yes
}

// Without a writer of its own, an exchange stores both programs and tells
// the session's bank lists, also after a renew made the exchange again.
TEST_F(ProgramExchangeTest, TheDefaultWriterTellsTheSessionsBankListsAfterARenew) {
  Exchange().SetProgramWriter(nullptr);
  carvelle_test::ScriptedAsker asker{carvelle_test::CurrentSession().questions()};
  asker.standing = carvelle::Answer::kOk;
  std::vector<int> told;
  QObject listener;
  QObject::connect(&carvelle_test::CurrentSession().bank_signals(),
                   &carvelle::BankListSignals::BankChanged, &listener,
                   [&told](int bank) { told.push_back(bank); });
  carvelle_test::CurrentSession().RenewForTesting();
  Fill(0, 4, "Glass Pad");
  Fill(5, 9, "Deep Bass");
  Exchange().SetSourceA(0, 4);
  Exchange().SetSourceB(5, 9);
  Exchange().ExecuteExchange();
  EXPECT_EQ(NameAt(0, 4), "Deep Bass");
  EXPECT_EQ(NameAt(5, 9), "Glass Pad");
  EXPECT_EQ(told, (std::vector<int>{5, 0}));
  EXPECT_TRUE(written.empty());
}

using Pairs = std::vector<std::pair<int64_t, int64_t>>;

Pairs PairsOf(const ProgramExchange::ProgramRows& rows) {
  EXPECT_EQ(rows.bank_list.size(), rows.slot_list.size());
  Pairs pairs;
  for (size_t i = 0; i < rows.bank_list.size(); ++i)
    pairs.emplace_back(rows.bank_list[i], rows.slot_list[i]);
  return pairs;
}

// The filtered fillers walk U1..U4 then F1..F4, slot by slot; Add-on
// banks never, layer B's arpeggiator never.
TEST_F(ProgramExchangeTest, FillersListUserThenFactoryInSlotOrderAndSkipAddOns) {
  auto set = [](int bank, int slot, int byte, int value) {
    ProgramRecord& p = carvelle_test::CurrentSession().banks()[bank][slot];
    if (!p.OK()) p.InitializeFrom(BasicProgramA(carvelle_test::SessionIo().resource_files));
    p.data_bytes[static_cast<size_t>(byte)] = static_cast<uint8_t>(value);
  };
  for (int bank = 0; bank < 12; ++bank) {
    for (int slot = 0; slot < 128; ++slot) {
      set(bank, slot, 413, 0);
      set(bank, slot, 388, 0);
      set(bank, slot, 2436, 0);
      set(bank, slot, 358, 0);
    }
  }
  set(1, 0, 413, 4);
  set(0, 9, 413, 4);
  set(0, 5, 413, 4);
  set(5, 127, 413, 4);
  set(9, 1, 413, 4);   // add-on: never listed
  set(2, 2, 413, 30);  // no button's category
  set(6, 3, 388, 1);
  set(0, 7, 388, 200);
  set(3, 3, 2436, 1);  // layer B only
  set(10, 0, 388, 1);
  set(4, 4, 358, 1);
  EXPECT_EQ(PairsOf(ProgramExchange::PopulateCat(carvelle_test::CurrentSession().banks(), 4)),
            (Pairs{{0, 5}, {0, 9}, {1, 0}, {5, 127}}));
  EXPECT_EQ(PairsOf(ProgramExchange::PopulateArp(carvelle_test::CurrentSession().banks())),
            (Pairs{{0, 7}, {6, 3}}));
  EXPECT_EQ(PairsOf(ProgramExchange::PopulateUnison(carvelle_test::CurrentSession().banks())),
            (Pairs{{4, 4}}));
  EXPECT_TRUE(
      PairsOf(ProgramExchange::PopulateCat(carvelle_test::CurrentSession().banks(), 17)).empty());
  EXPECT_EQ(
      PairsOf(ProgramExchange::PopulateCat(carvelle_test::CurrentSession().banks(), 0)).size(),
      8u * 128u - 5u);
  const Pairs bank = PairsOf(ProgramExchange::PopulateBank(10));
  ASSERT_EQ(bank.size(), 128u);
  EXPECT_EQ(bank.front(), std::make_pair(int64_t{10}, int64_t{0}));
  EXPECT_EQ(bank.back(), std::make_pair(int64_t{10}, int64_t{127}));
  // No offspring yet: no rows, so a list keeps the ones it shows.
  EXPECT_FALSE(ProgramExchange::PopulateFromKids(carvelle_test::CurrentSession().banks(),
                                                 carvelle_test::CurrentSession().offspring())
                   .has_value());
}

TEST_F(ProgramExchangeTest, PairNotReadyChangesNothing) {
  Fill(0, 1, "Keep");
  Exchange().SetSourceA(0, 1);
  Exchange().ExecuteExchange();
  EXPECT_EQ(NameAt(0, 1), "Keep");
  EXPECT_FALSE(Exchange().pair().exchanging);
  EXPECT_EQ(Exchange().pair().exchange_bank_a, 0);
  EXPECT_TRUE(written.empty());
}

}  // namespace
