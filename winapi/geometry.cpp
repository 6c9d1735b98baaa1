/*
 * Changes rectangles in place and tests points against them. The two window conversions share one
 * routine and differ only in the Win32 function they hand to it.
 */
#include "winapi/geometry.h"

#include "winapi/host_bool.h"

namespace m_API {

namespace {

using CornerConversion = BOOL(WINAPI*)(HWND, LPPOINT);

// The result of convert needs no check: on failure corner still holds the rectangle's own left and
// top, so the offset is 0. With a client origin at x = 155, left 200 converts to 45 and both
// vertical edges move by -155.
void MoveByCorner(HWND window, RECT& rect, CornerConversion convert) {
  POINT corner{rect.left, rect.top};
  convert(window, &corner);
  OffsetRect(&rect, corner.x - rect.left, corner.y - rect.top);
}

}  // namespace

void ScreenRectToClient(HWND window, RECT& rect) { MoveByCorner(window, rect, ScreenToClient); }

void ClientRectToScreen(HWND window, RECT& rect) { MoveByCorner(window, rect, ClientToScreen); }

BOOL PointInRect(const POINT& point, const RECT& rect) {
  return HostBool(rect.left <= point.x && point.x <= rect.right && rect.top <= point.y &&
                  point.y <= rect.bottom);
}

void NormalizeRect(RECT& rect) {
  if (rect.right < rect.left) SwapLongs(rect.right, rect.left);
  if (rect.bottom < rect.top) SwapLongs(rect.bottom, rect.top);
}

void SwapLongs(LONG& first, LONG& second) {
  const LONG old_first = first;
  first = second;
  second = old_first;
}

}  // namespace m_API
