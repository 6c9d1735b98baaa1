// The atom table: strings compared without case, each named by a 16-bit atom
// from 0xC000 up. Integer atoms (MAKEINTATOM) are their own value.
#pragma once

#include <array>
#include <cstdint>

#include "common/string_words.h"
#include "windows.h"

namespace w32::atoms {

constexpr ATOM kFirstStringAtom = 0xC000;

// The atom for a name, adding the name if it is new; 0 for NULL or "" or a full table.
ATOM add(LPCSTR name);
// The atoms of names looked up lately, by where the name was: a program
// passes the same literal again and again, and comparing it with the spelling
// seen there before costs less than hashing it. Short names only, kept in
// place, so that the compare reads nothing else; inline, because every
// GetPropA starts here.
struct Recent {
  const char* where = nullptr;
  uint64_t spelling[3] = {};  // the name's words, zero past the end
  ATOM atom = 0;
  uint8_t size = 0;
};
constexpr int kRecentBits = 8;
extern std::array<Recent, size_t{1} << kRecentBits> recent;

inline Recent& recent_slot(LPCSTR name) {
  return recent[(reinterpret_cast<uintptr_t>(name) * 0x9E3779B97F4A7C15ull) >> (64 - kRecentBits)];
}

// The name is spelled as the one seen. Its size tells which word ends it, so
// that each word is one compare; a word is read only when the ones before it
// matched, which means the name goes on into it. Mostly all lie in the name's
// first page, which is asked once for all of them.
inline bool spelled_as_seen(const Recent& seen, LPCSTR name) {
  const bool in_page = string_words::within_page(name, sizeof seen.spelling);
  const size_t last = seen.size / 8;
  for (size_t word = 0; word < last; ++word)
    if (string_words::word_at(name + 8 * word, in_page) != seen.spelling[word]) return false;
  const uint64_t up_to_end = ~0ull >> (8 * (7 - seen.size % 8));  // the last word's characters and its zero
  return ((string_words::word_at(name + 8 * last, in_page) ^ seen.spelling[last]) & up_to_end) == 0;
}

// find() of a MAKEINTATOM value.
ATOM integer_atom(LPCSTR name);
// find() of a name not among the recent ones; it is remembered in seen.
ATOM find_and_remember(LPCSTR name, Recent& seen);

// The atom for a name already in the table, 0 if there is none.
inline ATOM find(LPCSTR name) {
  if (IS_INTRESOURCE(name)) return integer_atom(name);
  Recent& seen = recent_slot(name);
  if (seen.where == name && spelled_as_seen(seen, name)) return seen.atom;
  return find_and_remember(name, seen);
}
// The name as first added, or "" for an unknown atom.
const char* name_of(ATOM atom);
void clear();

}  // namespace w32::atoms
