#include "format/MemoryPages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace carvelle {
namespace {

// Whatever the page calls do to the memory, every byte reads as before:
// pages of zeros handed back read as zeros, written again hold what is
// written, and no page holding anything else is handed back.
TEST(MemoryPages, HandingPagesBackKeepsEveryByte) {
  constexpr size_t kBytes = 64 * 4096 + 123;
  const auto memory = std::make_unique<uint8_t[]>(kBytes);
  uint8_t* bytes = memory.get();
  MakePagesPresent(bytes, kBytes);
  std::fill(bytes, bytes + kBytes, uint8_t{0});
  // A few scattered values among the zeros, one in the last partial page.
  const std::vector<size_t> marked = {5, 4096 * 3 + 17, 4096 * 20 + 4095, 4096 * 40, kBytes - 1};
  for (size_t at : marked) bytes[at] = static_cast<uint8_t>(at % 251 + 1);

  ReturnZeroPages(bytes, kBytes);
  for (size_t at = 0; at < kBytes; ++at) {
    const bool is_marked = std::find(marked.begin(), marked.end(), at) != marked.end();
    ASSERT_EQ(bytes[at], is_marked ? static_cast<uint8_t>(at % 251 + 1) : 0) << "byte " << at;
  }

  // Pages handed back take writes again.
  bytes[4096 * 10 + 1] = 7;
  EXPECT_EQ(bytes[4096 * 10 + 1], 7);
  EXPECT_EQ(bytes[4096 * 10], 0);
  ReturnFreedPages();
  EXPECT_EQ(bytes[4096 * 10 + 1], 7);
}

}  // namespace
}  // namespace carvelle
