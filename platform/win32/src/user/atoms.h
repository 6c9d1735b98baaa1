// The atom table: strings compared without case, each named by a 16-bit atom
// from 0xC000 up. Integer atoms (MAKEINTATOM) are their own value.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>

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
  char spelling[24] = {};  // zero past the end
  ATOM atom = 0;
};
constexpr int kRecentBits = 8;
extern std::array<Recent, size_t{1} << kRecentBits> recent;

inline Recent& recent_slot(LPCSTR name) {
  return recent[(reinterpret_cast<uintptr_t>(name) * 0x9E3779B97F4A7C15ull) >> (64 - kRecentBits)];
}

// find() when the name is not among the recent ones, or is an integer atom.
ATOM find_and_remember(LPCSTR name);

// The atom for a name already in the table, 0 if there is none.
inline ATOM find(LPCSTR name) {
  if (!IS_INTRESOURCE(name)) {
    const Recent& seen = recent_slot(name);
    if (seen.where == name && std::strcmp(seen.spelling, name) == 0) return seen.atom;
  }
  return find_and_remember(name);
}
// The name as first added, or "" for an unknown atom.
const char* name_of(ATOM atom);
void clear();

}  // namespace w32::atoms
