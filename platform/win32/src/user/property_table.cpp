#include "user/property_table.h"

#include <utility>

namespace w32 {

bool PropertyTable::set(ATOM atom, HANDLE data) {
  if (HANDLE* found = find(atom)) {
    *found = data;
    return false;
  }
  if ((count_ + 1) * 4 > slots_.size() * 3) grow();
  slots_[free_slot_for(atom)] = Slot{atom, data};
  ++count_;
  return true;
}

// The slots after the freed one move back to where their probe would find
// them, so no probe ever stops short at a hole.
bool PropertyTable::remove(ATOM atom, HANDLE* data) {
  size_t hole = slot_of(atom);
  if (hole == kNone) return false;
  *data = slots_[hole].data;
  for (size_t i = (hole + 1) & mask(); slots_[i].atom; i = (i + 1) & mask()) {
    const size_t home = slots_[i].atom & mask();
    // A slot whose home lies cyclically in (hole, i] is found before the hole.
    const bool stays = hole <= i ? (hole < home && home <= i) : (hole < home || home <= i);
    if (stays) continue;
    slots_[hole] = slots_[i];
    hole = i;
  }
  slots_[hole] = Slot{};
  --count_;
  return true;
}

void PropertyTable::clear() {
  std::vector<Slot>().swap(slots_);
  count_ = 0;
}

size_t PropertyTable::free_slot_for(ATOM atom) const {
  size_t i = atom & mask();
  while (slots_[i].atom) i = (i + 1) & mask();
  return i;
}

void PropertyTable::grow() {
  const size_t size = slots_.empty() ? 4 : slots_.size() * 2;
  std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(size));
  for (const Slot& slot : old)
    if (slot.atom) slots_[free_slot_for(slot.atom)] = slot;
}

}  // namespace w32
