// An allocator for node containers (std::set, std::map) whose nodes come and
// go all the time: a freed node is kept for the next one of its type, so that
// a set that empties and fills again around the same size allocates nothing.
// Like the lists of scratch.h, for the thread that works on windows.
#pragma once

#include <cstddef>
#include <new>

namespace w32 {

template <class T>
class NodePool {
 public:
  using value_type = T;

  NodePool() noexcept = default;
  template <class U>
  NodePool(const NodePool<U>&) noexcept {}

  T* allocate(size_t n) {
    if (n == 1 && pool().head) {
      Free* node = pool().head;
      pool().head = node->next;
      --pool().kept;
      return reinterpret_cast<T*>(node);
    }
    return static_cast<T*>(::operator new(n * sizeof(T)));
  }

  void deallocate(T* p, size_t n) noexcept {
    static_assert(sizeof(T) >= sizeof(void*) && alignof(T) <= alignof(std::max_align_t));
    if (n == 1 && pool().kept < kMostKept) {
      pool().head = ::new (static_cast<void*>(p)) Free{pool().head};
      ++pool().kept;
      return;
    }
    ::operator delete(p);
  }

  friend bool operator==(const NodePool&, const NodePool&) noexcept { return true; }

 private:
  // Beyond this many, freed nodes go back to the heap.
  static constexpr size_t kMostKept = 4096;

  struct Free {
    Free* next;
  };
  struct Pool {
    Free* head = nullptr;
    size_t kept = 0;
  };
  static Pool& pool() {
    static Pool kept;
    return kept;
  }
};

}  // namespace w32
