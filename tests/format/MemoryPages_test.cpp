#include "format/MemoryPages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace carvelle {
namespace {

// Whatever the page calls do to the memory, every byte reads as before,
// in the whole pages and in the partial ones at either end.
TEST(MemoryPages, MakingPagesPresentAndFreeingKeepEveryByte) {
  constexpr size_t kBytes = 64 * 4096 + 123;
  const auto memory = std::make_unique<uint8_t[]>(kBytes);
  uint8_t* bytes = memory.get();
  const auto value = [](size_t at) { return static_cast<uint8_t>(at % 251 + 1); };
  for (size_t at = 0; at < kBytes; ++at) bytes[at] = value(at);

  // From an address inside a page, so that neither end is a page boundary.
  MakePagesPresent(bytes + 5, kBytes - 10);
  ReturnFreedPages();
  for (size_t at = 0; at < kBytes; ++at) ASSERT_EQ(bytes[at], value(at)) << "byte " << at;
}

}  // namespace
}  // namespace carvelle
