/*
 * Backs global operator new and delete with malloc and free, counting as it allocates.
 */
#include "allocation_count.h"

#include <cstdlib>
#include <new>

namespace {
size_t count = 0;
}  // namespace

size_t bench::allocations() { return count; }

// Size 0 becomes 1, since malloc(0) may return null, which would throw here.
[[gnu::noinline]] void* operator new(size_t size) {
  ++count;
  if (void* block = std::malloc(size ? size : 1)) return block;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* block) noexcept { std::free(block); }
[[gnu::noinline]] void operator delete(void* block, size_t) noexcept { std::free(block); }
