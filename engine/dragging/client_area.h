// Whether a child placed at a rectangle can still be seen and picked up: some
// of it lies in its container's client area. A width or height of 0 (or a
// reversed edge pair a host stored) counts as one pixel at its left or top.
#pragma once

#include <windows.h>

namespace m_Tolvane {

// rect: client pixels of container.
bool ShowsInClientArea(HWND container, const RECT& rect);

// Moves a rectangle that lies wholly outside the client area along each axis
// on which it misses it, as far in as it fits; its size stays.
void BringIntoClientArea(HWND container, RECT& rect);

}  // namespace m_Tolvane
