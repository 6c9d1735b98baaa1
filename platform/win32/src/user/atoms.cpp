#include "user/atoms.h"

#include <algorithm>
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

// A name as the table compares it: its size, its first words folded to lower
// case, and its hash. Slots keep the same, so that a lookup of a short name
// reads nothing beyond the slots.
constexpr size_t kWordsInPlace = 3;  // names of up to 24 characters compare in place

struct Key {
  size_t size = 0;
  uint64_t words[kWordsInPlace] = {};
  uint32_t hash = 0;
};

// spelled, when given, takes the first words as they are, zero past the end.
Key key_of(std::string_view name, uint64_t (*spelled)[kWordsInPlace] = nullptr) {
  Key key;
  key.size = name.size();
  uint64_t h = name.size();
  if (spelled) std::fill(std::begin(*spelled), std::end(*spelled), 0);
  for (size_t at = 0, word = 0; at < name.size(); at += 8, ++word) {
    const uint64_t as_spelled = word_at(name, at), folded_word = folded(as_spelled);
    if (word < kWordsInPlace) {
      key.words[word] = folded_word;
      if (spelled) (*spelled)[word] = as_spelled;
    }
    h = (h ^ folded_word) * 0x9E3779B97F4A7C15ull;
  }
  h = (h ^ (h >> 29)) * 0xBF58476D1CE4E5B9ull;
  key.hash = static_cast<uint32_t>(h ^ (h >> 32));
  return key;
}

bool same_folded(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t at = 0; at < a.size(); at += 8)
    if (folded(word_at(a, at)) != folded(word_at(b, at))) return false;
  return true;
}

struct Slot {
  Key key;
  ATOM atom = 0;  // 0: free
};

std::vector<std::string> names;  // index atom - kFirstStringAtom
std::vector<Slot> slots;         // open addressing by folded hash, a power of two long, at most half full

bool matches(const Slot& slot, const Key& key, std::string_view name) {
  if (slot.key.hash != key.hash || slot.key.size != key.size) return false;
  for (size_t word = 0; word < kWordsInPlace; ++word)
    if (slot.key.words[word] != key.words[word]) return false;
  return key.size <= 8 * kWordsInPlace || same_folded(names[slot.atom - kFirstStringAtom], name);
}

size_t slot_of(std::string_view name, const Key& key) {
  const size_t mask = slots.size() - 1;
  size_t i = key.hash & mask;
  for (; slots[i].atom; i = (i + 1) & mask)
    if (matches(slots[i], key, name)) break;
  return i;
}

void grow() {
  std::vector<Slot> old(slots.empty() ? 64 : slots.size() * 2);
  old.swap(slots);
  const size_t mask = slots.size() - 1;
  for (const Slot& slot : old) {
    if (!slot.atom) continue;
    size_t i = slot.key.hash & mask;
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
  const Key key = key_of(text);
  ATOM atom = static_cast<ATOM>(kFirstStringAtom + names.size());
  names.emplace_back(text);
  slots[slot_of(text, key)] = Slot{key, atom};
  return atom;
}

ATOM find_and_remember(LPCSTR name) {
  if (IS_INTRESOURCE(name)) return integer_atom(name);
  if (slots.empty()) return 0;
  const std::string_view text(name);
  uint64_t spelled[kWordsInPlace];
  const ATOM atom = slots[slot_of(text, key_of(text, &spelled))].atom;
  Recent& seen = recent_slot(name);
  static_assert(sizeof seen.spelling == sizeof spelled);
  if (atom && text.size() < sizeof seen.spelling) {
    seen.where = name;
    std::memcpy(seen.spelling, spelled, sizeof spelled);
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
