// DCs that draw on the screen framebuffer, made by the window manager for
// GetDC, GetWindowDC, BeginPaint and GetDC(0). The window manager decides the
// origin and the visible region; GDI draws through them.
#pragma once

#include "gdi/region.h"
#include "windows.h"

namespace w32::gdi {

// origin: where logical (0, 0) lies, in screen pixels. clip: the pixels the DC
// may touch, in screen pixels. owner: the window the DC belongs to, 0 for the screen.
HDC open_device_dc(HWND owner, POINT origin, Region clip);
// Moves or re-clips an open device DC (its window moved, or what covers it changed).
void set_device_dc_geometry(HDC dc, POINT origin, Region clip);
// Gives a device DC back; FALSE for a handle that is not an open device DC.
bool close_device_dc(HDC dc);
// The window a device DC was opened for; 0 for the screen DC and for other handles.
HWND device_dc_window(HDC dc);

}  // namespace w32::gdi
