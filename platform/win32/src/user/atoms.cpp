#include "user/atoms.h"

#include <cctype>
#include <string>
#include <unordered_map>
#include <vector>

namespace w32::atoms {
namespace {

std::unordered_map<std::string, ATOM> by_name;  // keys folded to lower case
std::vector<std::string> names;                 // index atom - kFirstStringAtom

std::string folded(LPCSTR name) {
  std::string key(name);
  for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return key;
}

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
  std::string key = folded(name);
  auto found = by_name.find(key);
  if (found != by_name.end()) return found->second;
  if (names.size() >= 0x10000u - kFirstStringAtom) return 0;
  ATOM atom = static_cast<ATOM>(kFirstStringAtom + names.size());
  names.emplace_back(name);
  by_name.emplace(std::move(key), atom);
  return atom;
}

ATOM find(LPCSTR name) {
  if (IS_INTRESOURCE(name)) return integer_atom(name);
  auto found = by_name.find(folded(name));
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
