// Registering the run time's own window classes on first use.
#pragma once

#include <windows.h>

namespace forms::detail {

// Registers class_name with procedure and style unless it is registered
// already; the class has the arrow cursor and no background brush (the
// window erases its own background).
void ensure_window_class(const char* class_name, WNDPROC procedure, UINT style);

}  // namespace forms::detail
