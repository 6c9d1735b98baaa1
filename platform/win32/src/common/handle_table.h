// Handles are 32-bit values that are never dereferenced: a slot index, a reuse
// counter and a kind tag. A handle whose slot has been freed and reused carries
// the old counter, so it is stale rather than someone else's object.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace w32 {

template <class T>
class HandleTable {
 public:
  // tag: 1 to 127, kept in bits 24..30 so values of different tables never meet
  // and every value is positive as a signed 32-bit number. Constant, so that a
  // table may live in a global that is ready before any code runs.
  explicit constexpr HandleTable(uint32_t tag) : tag_(tag << 24) {}

  uint32_t add(std::unique_ptr<T> object) {
    uint32_t index;
    if (free_count() > kReuseDelay || slots_.size() >= kMaxSlots) {
      if (!free_count()) return 0;
      index = take_oldest_free();
    } else {
      index = static_cast<uint32_t>(slots_.size());
      slots_.push_back({});
    }
    Slot& slot = slots_[index];
    slot.generation = slot.generation % 0xFF + 1;
    slot.value = value_of(index, slot.generation);
    slot.object = std::move(object);
    ++live_;
    return slot.value;
  }

  // One compare of the whole value checks tag, reuse counter and that the
  // slot is taken; a value with no index wraps past every slot.
  T* get(uint32_t value) const {
    const uint32_t index = (value & 0xFFFF) - 1;
    if (index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[index];
    return slot.value == value ? slot.object.get() : nullptr;
  }

  std::unique_ptr<T> remove(uint32_t value) {
    if (!get(value)) return nullptr;
    Slot& slot = slots_[index_of(value)];
    slot.value = 0;
    free_.push_back(index_of(value));
    --live_;
    return std::move(slot.object);
  }

  size_t size() const { return live_; }

  template <class F>
  void for_each(F&& f) const {
    for (const Slot& slot : slots_)
      if (slot.object) f(*slot.object);
  }

  void clear() {
    slots_.clear();
    free_.clear();
    free_head_ = 0;
    live_ = 0;
  }

 private:
  static constexpr uint32_t kMaxSlots = 0xFFFF;
  static constexpr size_t kReuseDelay = 1024;

  struct Slot {
    uint32_t generation = 0;
    uint32_t value = 0;  // the handle while taken, 0 while free
    std::unique_ptr<T> object;
  };

  // Freed slots wait in free_ from free_head_ on, the longest freed first.
  size_t free_count() const { return free_.size() - free_head_; }
  uint32_t take_oldest_free() {
    const uint32_t index = free_[free_head_++];
    if (free_head_ * 2 > free_.size()) {
      free_.erase(free_.begin(), free_.begin() + static_cast<std::ptrdiff_t>(free_head_));
      free_head_ = 0;
    }
    return index;
  }

  uint32_t value_of(uint32_t index, uint32_t generation) const {
    return tag_ | (generation << 16) | (index + 1);
  }
  static uint32_t index_of(uint32_t value) { return (value & 0xFFFF) - 1; }

  uint32_t tag_;
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
  size_t free_head_ = 0;
  size_t live_ = 0;
};

// Handles travel as pointer-typed values holding the 32-bit number.
template <class H>
inline H to_handle(uint32_t value) {
  return reinterpret_cast<H>(static_cast<uintptr_t>(value));
}
template <class H>
inline uint32_t handle_value(H handle) {
  uintptr_t v = reinterpret_cast<uintptr_t>(handle);
  return v > 0xFFFFFFFFu ? 0 : static_cast<uint32_t>(v);
}

}  // namespace w32
