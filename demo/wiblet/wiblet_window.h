// The Wiblet's window class: its look and its lamp, kept in window
// properties so the window works whichever code has subclassed it.
#pragma once

#include <windows.h>

namespace wiblet {

inline constexpr const char* kWindowClass = "FerndockWiblet";

// Registers the class once; later calls do nothing.
void register_window_class();
HWND create_wiblet_window(HWND parent, int width, int height);

bool window_lit(HWND window);
void set_window_lit(HWND window, bool lit);

}  // namespace wiblet
