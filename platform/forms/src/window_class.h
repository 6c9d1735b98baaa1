// Registering the run time's own window classes on first use.
#pragma once

#include <windows.h>

namespace forms::detail {

// Registers class_name with procedure and style unless it is registered
// already; the class has the arrow cursor and no background brush (the
// window erases its own background).
void ensure_window_class(const char* class_name, WNDPROC procedure, UINT style);

// What no window of the run time's own classes answers otherwise than
// DefWindowProcA does: their procedures send it there before looking up the
// window's object. A hit test comes with every mouse move.
inline bool left_to_default(UINT message) { return message == WM_NCHITTEST; }

// The procedure of the run time's own control classes: control_subclass_proc
// for all but what is left to DefWindowProcA.
LRESULT CALLBACK own_control_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

}  // namespace forms::detail
