// BeginPaint and EndPaint.
#include <cstring>

#include "common/platform.h"
#include "user/paint_lock.h"
#include "user/paint_update.h"
#include "user/window_dc.h"

using namespace w32;
using namespace w32::paint;

// The frame is painted first; then the update region is validated and only
// then is the background erased, through the same DC clipped to that region:
// inside WM_ERASEBKGND GetUpdateRect is empty and the DC's clip box is the
// area to erase. What the erase handler invalidates anew stays for later.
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

  PaintState& state = window->paint;
  Region painted = std::move(state.update);
  state.update.clear();
  const RECT painted_bounds = painted.bounds();
  const bool erase = state.erase && !painted.empty();
  BOOL erase_left = state.erase_declined;
  state.erase = state.erase_declined = state.internal = false;
  note_paint_state(*window);

  DcRequest request = styled_request(*window, Area::client);
  request.intersect = std::move(painted);
  HDC dc = open_window_dc(*window, std::move(request));
  if (!dc) return nullptr;
  if (erase) {
    erase_left = SendMessageA(hWnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) == 0;
    if (!window_from_handle(hWnd)) {
      close_dc(dc);
      return nullptr;
    }
  }

  lpPaint->hdc = dc;
  lpPaint->fErase = erase_left;
  lpPaint->rcPaint = painted_bounds;
  return dc;
}

BOOL WINAPI EndPaint(HWND, const PAINTSTRUCT* lpPaint) {
  ensure_booted();
  if (lpPaint) close_dc(lpPaint->hdc);
  return TRUE;
}
