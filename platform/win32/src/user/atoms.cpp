#include "user/atoms.h"

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace w32::atoms {
namespace {

using string_words::kOnes;
constexpr uint64_t kCaseBits = 0x20 * kOnes;  // a letter's cases differ in this bit alone

// The top bit of each byte of word that lies in [first, last], both below 0x80.
uint64_t bytes_between(uint64_t word, char first, char last) {
  const uint64_t low = word & (0x7F * kOnes);
  const uint64_t from_first = low + (0x80 - first) * kOnes;  // top bit: low >= first
  const uint64_t past_last = low + (0x7F - last) * kOnes;    // top bit: low > last
  return from_first & ~past_last & ~word & (0x80 * kOnes);
}

// Eight characters at once with A-Z turned into a-z and every other byte kept.
uint64_t folded(uint64_t word) { return word | (bytes_between(word, 'A', 'Z') >> 2); }

// A name as it is looked up: its size, its first words as spelled (zero past
// the end), and a hash that ignores case.
constexpr size_t kWordsInPlace = std::size(Recent{}.spelling);  // names of up to 24 characters compare in place

struct Key {
  size_t size = 0;
  uint32_t hash = 0;
  uint64_t words[kWordsInPlace] = {};
};

// A key is read once, eight characters at a time. The words are hashed as
// they come with the case bit set in every byte, each multiplied on its own so
// that the products overlap, and mixed once at the end.
struct KeyReader {
  LPCSTR name;
  Key key;
  uint64_t h = 0;

  // Takes the word'th word into chars; true when the name ends in it.
  // in_page: the caller asked within_page for it.
  [[gnu::always_inline]] bool take(size_t word, uint64_t& chars, bool in_page = false) {
    const uint64_t read = string_words::word_at(name + 8 * word, in_page);
    const bool ends = string_words::zero_bytes(read);
    chars = ends ? string_words::before_end(read) : read;
    h = std::rotl(h, 23) + (chars | kCaseBits) * 0x9E3779B97F4A7C15ull;
    if (!ends) return false;
    key.size = 8 * word + string_words::chars_in(read);
    return true;
  }
  // The words in place, one by one so that they stay in registers; false
  // when the name goes on past them. Mostly they lie in the name's first
  // page, which is asked once for all of them.
  [[gnu::always_inline]] bool take_words_in_place() {
    static_assert(kWordsInPlace == 3);
    const bool in_page = string_words::within_page(name, 8 * kWordsInPlace);
    return take(0, key.words[0], in_page) || take(1, key.words[1], in_page) || take(2, key.words[2], in_page);
  }
  void take_words_beyond() {
    uint64_t chars = 0;
    for (size_t word = kWordsInPlace; !take(word, chars); ++word) {
    }
  }
  [[gnu::always_inline]] Key finish() {
    key.hash = static_cast<uint32_t>((h * 0xBF58476D1CE4E5B9ull) >> 32);
    return key;
  }
};

Key key_of(LPCSTR name) {
  KeyReader reader{name, {}};
  if (!reader.take_words_in_place()) reader.take_words_beyond();
  return reader.finish();
}

// Two names of the same size alike but for case.
bool same_folded(const char* a, const char* b) {
  for (;; a += 8, b += 8) {
    const uint64_t word = string_words::word_at(a);
    if (folded(string_words::before_end(word)) != folded(string_words::before_end(string_words::word_at(b))))
      return false;
    if (string_words::zero_bytes(word)) return true;
  }
}

// A name in the table. Its first words are kept in lower case beside where
// their letters are, so that a name compares in a few operations a word: it
// differs from the name kept only in the case bit of letters.
struct Slot {
  size_t size = 0;
  uint32_t hash = 0;
  ATOM atom = 0;  // 0: free
  uint64_t folded[kWordsInPlace] = {};
  uint64_t letters[kWordsInPlace] = {};  // the case bit of each byte of folded that is a-z
};

Slot slot_for(const Key& key, ATOM atom) {
  Slot slot{key.size, key.hash, atom, {}, {}};
  for (size_t word = 0; word < kWordsInPlace; ++word) {
    slot.folded[word] = folded(key.words[word]);
    slot.letters[word] = bytes_between(slot.folded[word], 'a', 'z') >> 2;
  }
  return slot;
}

std::vector<std::string> names;  // index atom - kFirstStringAtom
std::vector<Slot> slots;         // open addressing by hash, a power of two long, at most half full

// short_name: the name ends within the words in place, so they tell it all.
template <bool short_name>
[[gnu::always_inline]] inline bool matches(const Slot& slot, const Key& key, LPCSTR name) {
  if (slot.hash != key.hash || slot.size != key.size) return false;
  uint64_t differ = 0;
  for (size_t word = 0; word < kWordsInPlace; ++word)
    differ |= (key.words[word] ^ slot.folded[word]) & ~slot.letters[word];
  if (short_name || key.size <= 8 * kWordsInPlace) return !differ;
  return !differ && same_folded(names[slot.atom - kFirstStringAtom].c_str(), name);
}

// The slot that holds the name, or the free one where the probe for it ends.
template <bool short_name = false>
[[gnu::always_inline]] inline size_t slot_of(LPCSTR name, const Key& key) {
  const size_t mask = slots.size() - 1;
  size_t i = key.hash & mask;
  for (; slots[i].atom; i = (i + 1) & mask)
    if (matches<short_name>(slots[i], key, name)) break;
  return i;
}

[[gnu::noinline]] ATOM find_long(LPCSTR name) { return slots[slot_of(name, key_of(name))].atom; }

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

}  // namespace

std::array<Recent, size_t{1} << kRecentBits> recent;

// Small integers stand for themselves; values from kFirstStringAtom up must
// name an atom already in the table.
ATOM integer_atom(LPCSTR name) {
  ATOM atom = static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(name));
  if (atom >= kFirstStringAtom && atom - kFirstStringAtom >= static_cast<int>(names.size())) return 0;
  return atom;
}

ATOM add(LPCSTR name) {
  if (IS_INTRESOURCE(name)) return integer_atom(name);
  if (!*name) return 0;
  if (ATOM atom = find(name)) return atom;
  if (names.size() >= 0x10000u - kFirstStringAtom) return 0;
  if ((names.size() + 1) * 2 > slots.size()) grow();
  const Key key = key_of(name);
  ATOM atom = static_cast<ATOM>(kFirstStringAtom + names.size());
  names.emplace_back(name, key.size);
  slots[slot_of(name, key)] = slot_for(key, atom);
  return atom;
}

ATOM find_and_remember(LPCSTR name, Recent& seen) {
  if (slots.empty()) return 0;
  KeyReader reader{name, {}};
  if (!reader.take_words_in_place()) return find_long(name);
  const Key key = reader.finish();
  const ATOM atom = slots[slot_of<true>(name, key)].atom;
  if (atom) {
    seen.where = name;
    for (size_t word = 0; word < kWordsInPlace; ++word) seen.spelling[word] = key.words[word];
    seen.atom = atom;
    seen.size = static_cast<uint8_t>(key.size);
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
