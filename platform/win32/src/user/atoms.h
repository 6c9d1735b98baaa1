// The atom table: strings compared without case, each named by a 16-bit atom
// from 0xC000 up. Integer atoms (MAKEINTATOM) are their own value.
#pragma once

#include "windows.h"

namespace w32::atoms {

constexpr ATOM kFirstStringAtom = 0xC000;

// The atom for a name, adding the name if it is new; 0 for NULL or "" or a full table.
ATOM add(LPCSTR name);
// The atom for a name already in the table, 0 if there is none.
ATOM find(LPCSTR name);
// The name as first added, or "" for an unknown atom.
const char* name_of(ATOM atom);
void clear();

}  // namespace w32::atoms
