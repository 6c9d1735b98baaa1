/*
 * Answers questions about window positions and converts points between screen and client
 * coordinates. Conversions go through the screen position of a client area's top left corner, and
 * frame sizes come from frame_metrics.
 */
#include "common/last_error.h"
#include "common/platform.h"
#include "user/frame_metrics.h"
#include "user/window_table.h"

using namespace w32;

namespace {

// The client origin of a window on the screen; the desktop's for NULL.
bool origin_of(HWND hwnd, POINT* origin) {
  if (!hwnd) {
    *origin = {0, 0};
    return true;
  }
  Window* w = window_or_error(hwnd);
  if (!w) return false;
  *origin = client_origin_on_screen(*w);
  return true;
}

}  // namespace

BOOL WINAPI GetWindowRect(HWND hwnd, LPRECT rect) {
  Window* w = window_or_error(hwnd);
  if (!w || !rect) return FALSE;
  *rect = window_rect_on_screen(*w);
  return TRUE;
}

BOOL WINAPI GetClientRect(HWND hwnd, LPRECT rect) {
  Window* w = window_or_error(hwnd);
  // The stored client rectangle is shifted so that its top left is (0, 0); right and bottom are
  // then the width and height.
  if (!w || !rect) return FALSE;
  *rect = {0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top};
  return TRUE;
}

BOOL WINAPI ScreenToClient(HWND hwnd, LPPOINT point) {
  Window* w = window_or_error(hwnd);
  if (!w || !point) return FALSE;
  POINT origin = client_origin_on_screen(*w);
  point->x -= origin.x;
  point->y -= origin.y;
  return TRUE;
}

BOOL WINAPI ClientToScreen(HWND hwnd, LPPOINT point) {
  Window* w = window_or_error(hwnd);
  if (!w || !point) return FALSE;
  POINT origin = client_origin_on_screen(*w);
  point->x += origin.x;
  point->y += origin.y;
  return TRUE;
}

int WINAPI MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count) {
  ensure_booted();
  POINT a, b;
  if (!origin_of(from, &a) || !origin_of(to, &b)) return 0;
  // With client origins at (100, 50) and (30, 20) the offset is (70, 30), so the point (5, 5)
  // becomes (75, 35).
  int dx = a.x - b.x, dy = a.y - b.y;
  for (UINT i = 0; points && i < count; ++i) {
    points[i].x += dx;
    points[i].y += dy;
  }
  // Windows that share an origin also give 0, so a cleared last error marks that 0 as success.
  set_last_error(ERROR_SUCCESS);
  // The result packs dx in the low word and dy in the high word, 16 bits each, while the points
  // move by the full offset.
  return MAKELONG(static_cast<WORD>(static_cast<SHORT>(dx)), static_cast<WORD>(static_cast<SHORT>(dy)));
}

BOOL WINAPI AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL, DWORD ex_style) {
  if (!rect) return FALSE;
  *rect = frame::window_from_client(*rect, style, ex_style);
  return TRUE;
}

BOOL WINAPI AdjustWindowRect(LPRECT rect, DWORD style, BOOL menu) { return AdjustWindowRectEx(rect, style, menu, 0); }
