#include "user/atoms.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace w32::atoms {
namespace {

char fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Names hash and compare without case, and are looked up without a copy.
struct FoldedHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const {
    size_t h = 14695981039346656037ull;
    for (char c : s) h = (h ^ static_cast<unsigned char>(fold(c))) * 1099511628211ull;
    return h;
  }
};
struct FoldedEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const {
    auto same = [](char x, char y) { return fold(x) == fold(y); };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), same);
  }
};

std::unordered_map<std::string, ATOM, FoldedHash, FoldedEqual> by_name;
std::vector<std::string> names;  // index atom - kFirstStringAtom

// MAKEINTATOM values: small integers stand for themselves; values from
// kFirstStringAtom up must name an atom already in the table.
ATOM integer_atom(LPCSTR name) {
  ATOM atom = static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(name));
  if (atom >= kFirstStringAtom && atom - kFirstStringAtom >= static_cast<int>(names.size())) return 0;
  return atom;
}

}  // namespace

ATOM add(LPCSTR name) {
  if (IS_INTRESOURCE(name)) return integer_atom(name);
  if (!*name) return 0;
  auto found = by_name.find(std::string_view(name));
  if (found != by_name.end()) return found->second;
  if (names.size() >= 0x10000u - kFirstStringAtom) return 0;
  ATOM atom = static_cast<ATOM>(kFirstStringAtom + names.size());
  names.emplace_back(name);
  by_name.emplace(name, atom);
  return atom;
}

ATOM find(LPCSTR name) {
  if (IS_INTRESOURCE(name)) return integer_atom(name);
  auto found = by_name.find(std::string_view(name));
  return found == by_name.end() ? 0 : found->second;
}

const char* name_of(ATOM atom) {
  if (atom < kFirstStringAtom || atom - kFirstStringAtom >= static_cast<int>(names.size())) return "";
  return names[atom - kFirstStringAtom].c_str();
}

void clear() {
  by_name.clear();
  names.clear();
}

}  // namespace w32::atoms
