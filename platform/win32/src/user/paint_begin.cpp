// BeginPaint and EndPaint.
#include <cstring>

#include "common/platform.h"
#include "user/paint_lock.h"
#include "user/paint_update.h"
#include "user/window_dc.h"

using namespace w32;
using namespace w32::paint;

// The frame is painted first; then the background is erased while the update
// region still stands, so that a WM_ERASEBKGND handler can ask GetUpdateRect
// what to paint, as it can when RedrawWindow erases; then the region is
// validated and the window paints through a DC clipped to it.
HDC WINAPI BeginPaint(HWND hWnd, LPPAINTSTRUCT lpPaint) {
  ensure_booted();
  Window* window = window_from_handle(hWnd);
  if (!window || !lpPaint) return nullptr;
  std::memset(lpPaint, 0, sizeof *lpPaint);
  if (window->paint.frame && !is_locked(*window)) {
    window->paint.frame = false;
    note_paint_state(*window);
    SendMessageA(hWnd, WM_NCPAINT, 1, 0);
    if (!(window = window_from_handle(hWnd))) return nullptr;
  }

  const Region painted = window->paint.update;
  window->paint.internal = false;
  DcRequest request = styled_request(*window, Area::client);
  request.intersect = painted;
  HDC dc = open_window_dc(*window, std::move(request));
  if (!dc) return nullptr;

  BOOL erase_left = window->paint.erase_declined;
  if (window->paint.erase && !painted.empty()) {
    window->paint.erase = false;
    erase_left = SendMessageA(hWnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) == 0;
    if (!(window = window_from_handle(hWnd))) {
      close_dc(dc);
      return nullptr;
    }
  }
  window->paint.update.subtract(painted);
  if (window->paint.update.empty()) window->paint.erase = false;
  window->paint.erase_declined = false;
  note_paint_state(*window);

  lpPaint->hdc = dc;
  lpPaint->fErase = erase_left;
  lpPaint->rcPaint = painted.bounds();
  return dc;
}

BOOL WINAPI EndPaint(HWND, const PAINTSTRUCT* lpPaint) {
  ensure_booted();
  if (lpPaint) close_dc(lpPaint->hdc);
  return TRUE;
}
