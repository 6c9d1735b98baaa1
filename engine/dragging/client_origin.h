// Where a window's client area starts on the screen. Rectangles that host
// code may have pushed to any value are moved by this offset with saturating
// arithmetic rather than through OffsetRect.
#pragma once

#include <windows.h>

namespace m_Tolvane {

inline POINT ClientOrigin(HWND window) {
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  return origin;
}

}  // namespace m_Tolvane
