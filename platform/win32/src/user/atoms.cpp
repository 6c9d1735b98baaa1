#include "user/atoms.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace w32::atoms {
namespace {

constexpr uint64_t kOnes = 0x0101010101010101ull;

// Eight characters at once with A-Z turned into a-z and every other byte kept.
uint64_t folded(uint64_t word) {
  const uint64_t low = word & (0x7F * kOnes);
  const uint64_t from_a = low + (0x80 - 'A') * kOnes;     // top bit: low >= 'A'
  const uint64_t past_z = low + (0x80 - 'Z' - 1) * kOnes; // top bit: low > 'Z'
  const uint64_t upper = from_a & ~past_z & ~word & (0x80 * kOnes);
  return word | (upper >> 2);
}

template <class T>
uint64_t load(const char* at) {
  T value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

// Eight characters of name from at, padded with zeros past its end. The last
// few are read in loads that overlap, never past the name.
inline uint64_t word_at(std::string_view name, size_t at) {
  const char* text = name.data();
  const size_t size = name.size(), left = size - at;
  if (left >= 8) return load<uint64_t>(text + at);
  if (size >= 8) return load<uint64_t>(text + size - 8) >> (64 - 8 * left);
  if (size >= 4) return load<uint32_t>(text) | load<uint32_t>(text + size - 4) << (8 * (size - 4));
  return load<uint8_t>(text) | load<uint8_t>(text + size / 2) << (8 * (size / 2)) |
         load<uint8_t>(text + size - 1) << (8 * (size - 1));
}

uint32_t folded_hash(std::string_view name) {
  uint64_t h = name.size();
  for (size_t at = 0; at < name.size(); at += 8) h = (h ^ folded(word_at(name, at))) * 0x9E3779B97F4A7C15ull;
  h = (h ^ (h >> 29)) * 0xBF58476D1CE4E5B9ull;
  return static_cast<uint32_t>(h ^ (h >> 32));
}

bool same_folded(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t at = 0; at < a.size(); at += 8)
    if (folded(word_at(a, at)) != folded(word_at(b, at))) return false;
  return true;
}

struct Slot {
  uint32_t hash = 0;
  ATOM atom = 0;  // 0: free
};

std::vector<std::string> names;  // index atom - kFirstStringAtom
std::vector<Slot> slots;         // open addressing by folded hash, a power of two long, at most half full

size_t slot_of(std::string_view name, uint32_t hash) {
  const size_t mask = slots.size() - 1;
  size_t i = hash & mask;
  for (; slots[i].atom; i = (i + 1) & mask)
    if (slots[i].hash == hash && same_folded(names[slots[i].atom - kFirstStringAtom], name)) break;
  return i;
}

void grow() {
  std::vector<Slot> old(slots.empty() ? 64 : slots.size() * 2);
  old.swap(slots);
  const size_t mask = slots.size() - 1;
  for (const Slot& slot : old) {
    if (!slot.atom) continue;
    size_t i = slot.hash & mask;
    while (slots[i].atom) i = (i + 1) & mask;
    slots[i] = slot;
  }
}

// MAKEINTATOM values: small integers stand for themselves; values from
// kFirstStringAtom up must name an atom already in the table.
ATOM integer_atom(LPCSTR name) {
  ATOM atom = static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(name));
  if (atom >= kFirstStringAtom && atom - kFirstStringAtom >= static_cast<int>(names.size())) return 0;
  return atom;
}

}  // namespace

std::array<Recent, size_t{1} << kRecentBits> recent;

ATOM add(LPCSTR name) {
  if (IS_INTRESOURCE(name)) return integer_atom(name);
  if (!*name) return 0;
  if (ATOM atom = find(name)) return atom;
  if (names.size() >= 0x10000u - kFirstStringAtom) return 0;
  if ((names.size() + 1) * 2 > slots.size()) grow();
  const std::string_view text(name);
  const uint32_t hash = folded_hash(text);
  ATOM atom = static_cast<ATOM>(kFirstStringAtom + names.size());
  names.emplace_back(text);
  slots[slot_of(text, hash)] = Slot{hash, atom};
  return atom;
}

ATOM find_and_remember(LPCSTR name) {
  if (IS_INTRESOURCE(name)) return integer_atom(name);
  if (slots.empty()) return 0;
  const std::string_view text(name);
  const ATOM atom = slots[slot_of(text, folded_hash(text))].atom;
  Recent& seen = recent_slot(name);
  if (atom && text.size() < sizeof seen.spelling) {
    seen.where = name;
    std::memcpy(seen.spelling, name, text.size() + 1);
    seen.atom = atom;
  }
  return atom;
}

const char* name_of(ATOM atom) {
  if (atom < kFirstStringAtom || atom - kFirstStringAtom >= static_cast<int>(names.size())) return "";
  return names[atom - kFirstStringAtom].c_str();
}

void clear() {
  names.clear();
  slots.clear();
  for (Recent& seen : recent) seen = Recent{};
}

}  // namespace w32::atoms
