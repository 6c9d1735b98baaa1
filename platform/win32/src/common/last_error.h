// The calling thread's last-error code, as GetLastError reads it.
#pragma once

#include "windows.h"

namespace w32 {

void set_last_error(DWORD code);

}  // namespace w32
