// Rectangle and point arithmetic. Each helper works on the caller's record in
// place; none reports an error.
#pragma once

#include <windows.h>

namespace m_API {

// Moves a rectangle by the offset of the window's client origin; only the
// top-left corner is converted, so width and height never change. An invalid
// window leaves the rectangle as it was.
void ScreenRectToClient(HWND window, RECT& rect);
void ClientRectToScreen(HWND window, RECT& rect);

// Inclusive on all four edges, unlike PtInRect; a rectangle whose right lies
// left of its left contains nothing.
BOOL PointInRect(const POINT& point, const RECT& rect);

// Swaps left/right and top/bottom where they are reversed (strictly).
void NormalizeRect(RECT& rect);
void SwapLongs(LONG& first, LONG& second);

}  // namespace m_API
