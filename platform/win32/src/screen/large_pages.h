// Storage for the framebuffer: a few megabytes written whole as the screen
// starts. Backed by large pages where the system offers them, the first write
// takes two page faults instead of hundreds.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace w32 {

template <class T>
struct LargePageAllocator {
  using value_type = T;

  LargePageAllocator() = default;
  template <class U>
  LargePageAllocator(const LargePageAllocator<U>&) {}

  T* allocate(size_t n) {
    if (!large(n)) return static_cast<T*>(::operator new(n * sizeof(T)));
    void* p = std::aligned_alloc(kLargePage, rounded(n));
    if (!p) throw std::bad_alloc();
#if defined(__linux__)
    madvise(p, rounded(n), MADV_HUGEPAGE);
#endif
    return static_cast<T*>(p);
  }

  void deallocate(T* p, size_t n) {
    if (large(n)) std::free(p);
    else ::operator delete(p);
  }

  template <class U>
  bool operator==(const LargePageAllocator<U>&) const {
    return true;
  }

 private:
  static constexpr size_t kLargePage = size_t{2} << 20;
  static bool large(size_t n) { return n * sizeof(T) >= kLargePage; }
  static size_t rounded(size_t n) { return (n * sizeof(T) + kLargePage - 1) / kLargePage * kLargePage; }
};

}  // namespace w32
