// The thread's hook chains. Each chain is called newest first; a hook passes
// on with CallNextHookEx.
#pragma once

#include <windows.h>

namespace w32::hooks {

// Calls the chain of id from its newest hook; 0 when there is none.
LRESULT call(int id, int code, WPARAM wparam, LPARAM lparam);

void reset();

}  // namespace w32::hooks
