/*
 * Checks that the program banks are made once even when several threads ask for them together, and
 * that they can be used like a plain table. The first test holds four threads at a gate, opens it
 * and compares the addresses they were given. The second writes one byte and reads it back by
 * index, by loop and by conversion to Rows.
 */
#include <gtest/gtest.h>

#include <array>
#include <future>
#include <vector>

#include "model/ProgramBanks.h"

namespace {

using EditorMemory::ProgramBanks;

// The start-up load makes the banks on its worker while the window's thread
// may reach for them: both must find the one set, made once.
TEST(ProgramBanks, ThreadsThatReachThemAtOnceFindOneSetOfFreshPrograms) {
  for (int round = 0; round < 20; ++round) {
    // New banks in each round, since one set can be made for the first time just once; 20 rounds
    // give the threads more chances to collide.
    ProgramBanks banks;
    std::promise<void> go;
    std::shared_future<void> started = go.get_future().share();
    std::vector<std::future<const ProgramBanks::Rows*>> reached;
    for (int thread = 0; thread < 4; ++thread) {
      // The async policy forces real threads. A deferred call would run inside get(), one after
      // another, and nothing would meet.
      reached.push_back(std::async(std::launch::async, [&banks, started]() -> const ProgramBanks::Rows* {
        started.wait();
        return &banks.rows();
      }));
    }
    go.set_value();
    const ProgramBanks::Rows* first = reached.front().get();
    for (size_t i = 1; i < reached.size(); ++i) EXPECT_EQ(reached[i].get(), first);
    EXPECT_EQ(&banks[0], &first->front());
    const ProgramRecord& last =
        banks[EditorMemory::kBankRows - 1][EditorMemory::kBankColumns - 1];
    const std::array<uint8_t, carvelle::kProgramSize> fresh{};
    EXPECT_EQ(last.data_bytes, fresh);
  }
}

TEST(ProgramBanks, ReadLikeTheTableTheyReplace) {
  ProgramBanks banks;
  banks[3][5].data_bytes[7] = 9;
  const ProgramBanks& seen = banks;
  EXPECT_EQ(seen[3][5].data_bytes[7], 9);
  int rows = 0;
  for (const auto& row : seen) {
    EXPECT_EQ(row.size(), static_cast<size_t>(EditorMemory::kBankColumns));
    ++rows;
  }
  EXPECT_EQ(rows, EditorMemory::kBankRows);
  // The conversion has to give the same storage and not a copy, which the address check below
  // shows.
  const ProgramBanks::Rows& table = banks;
  EXPECT_EQ(&table[3][5], &banks[3][5]);
}

}  // namespace
