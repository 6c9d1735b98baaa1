// A window's properties: handles under atoms, in one small open-addressed
// array. Atoms are handed out in sequence, so the low bits alone spread them
// over the slots; a window with no properties allocates nothing.
#pragma once

#include <cstddef>
#include <vector>

#include "windows.h"

namespace w32 {

class PropertyTable {
 public:
  // The handle stored under atom, or nullptr when there is none.
  HANDLE* find(ATOM atom) {
    const size_t i = slot_of(atom);
    return i == kNone ? nullptr : &slots_[i].data;
  }

  // Stores data under atom; true when the atom was new.
  bool set(ATOM atom, HANDLE data);
  // Takes the atom's handle out; false when there was none.
  bool remove(ATOM atom, HANDLE* data);
  size_t size() const { return count_; }
  void clear();

 private:
  struct Slot {
    ATOM atom = 0;  // 0: free
    HANDLE data = nullptr;
  };

  static constexpr size_t kNone = ~size_t{0};

  size_t mask() const { return slots_.size() - 1; }
  size_t slot_of(ATOM atom) const {
    if (slots_.empty()) return kNone;
    for (size_t i = atom & mask();; i = (i + 1) & mask()) {
      if (slots_[i].atom == atom) return i;
      if (!slots_[i].atom) return kNone;
    }
  }
  // The free slot where a new atom goes.
  size_t free_slot_for(ATOM atom) const;
  void grow();

  std::vector<Slot> slots_;  // a power of two long, at most three quarters full
  size_t count_ = 0;
};

}  // namespace w32
