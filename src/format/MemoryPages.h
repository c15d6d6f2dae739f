#pragma once

#include <cstddef>

namespace carvelle {

// Makes the memory pages that lie whole within [begin, begin + bytes)
// present, as writes would, in one system call instead of one page fault
// per page. Every byte keeps its value, so it may run on one thread while
// others read or write the same memory. Where the system cannot, it does
// nothing and the first writes make the pages as before.
void MakePagesPresent(const void* begin, size_t bytes);

// Hands the whole pages of the memory freed so far back to the system,
// which the allocator otherwise keeps for later allocations. Where the
// allocator has no way to, it does nothing.
void ReturnFreedPages();

}  // namespace carvelle
