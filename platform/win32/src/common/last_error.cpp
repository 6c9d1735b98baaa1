/*
 * Keeps a separate error code per thread, shared by the layer's internals and SetLastError.
 */
#include "common/last_error.h"

namespace w32 {
namespace {
thread_local DWORD last_error = ERROR_SUCCESS;
}

void set_last_error(DWORD code) { last_error = code; }

}  // namespace w32

DWORD WINAPI GetLastError(void) { return w32::last_error; }
VOID WINAPI SetLastError(DWORD code) { w32::set_last_error(code); }
