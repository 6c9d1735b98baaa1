// The window procedures of the standard classes.
#pragma once

#include "windows.h"

namespace w32::controls {

// Only instantiates control_proc for Button, so the window class must reserve kControlExtraBytes,
// where the pointer to the object is kept from WM_NCCREATE to WM_NCDESTROY.
LRESULT CALLBACK button_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK edit_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK static_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK list_box_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK scroll_bar_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

}  // namespace w32::controls
