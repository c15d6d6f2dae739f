#include "format/MemoryPages.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace carvelle {

#ifdef MADV_POPULATE_WRITE
namespace {

// The whole pages within [begin, begin + bytes): the first one's address,
// the address just past the last one, and the page size.
struct WholePages {
  uintptr_t first;
  uintptr_t last;
  uintptr_t page;
};

WholePages WholePagesWithin(const void* begin, size_t bytes) {
  const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto start = reinterpret_cast<uintptr_t>(begin);
  return {(start + page - 1) / page * page, (start + bytes) / page * page, page};
}

}  // namespace
#endif

void MakePagesPresent(const void* begin, size_t bytes) {
#ifdef MADV_POPULATE_WRITE
  const WholePages pages = WholePagesWithin(begin, bytes);
  if (pages.last > pages.first)
    (void)madvise(reinterpret_cast<void*>(pages.first), pages.last - pages.first, MADV_POPULATE_WRITE);
#else
  (void)begin, (void)bytes;
#endif
}

void ReturnFreedPages() {
#ifdef __GLIBC__
  (void)malloc_trim(0);
#endif
}

}  // namespace carvelle
