// RedrawWindow and the functions Win32 defines in its terms.
#include <vector>

#include "common/platform.h"
#include "screen/framebuffer.h"
#include "user/paint_geometry.h"
#include "user/paint_now.h"
#include "user/paint_regions.h"
#include "user/paint_update.h"

namespace w32::paint {
namespace {

// Only these flags alter a window's stored paint state. RDW_ERASE and RDW_FRAME are absent because
// apply reads them only along with RDW_INVALIDATE. A call with RDW_UPDATENOW alone therefore skips
// redraw and just paints what was already pending.
constexpr UINT kChangesRegion =
    RDW_INVALIDATE | RDW_VALIDATE | RDW_INTERNALPAINT | RDW_NOINTERNALPAINT | RDW_NOERASE | RDW_NOFRAME;

// Redrawing everything, as InvalidateRect(NULL, ...) asks.
constexpr UINT kEverything = RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ERASENOW | RDW_ALLCHILDREN;

// RDW_UPDATENOW wins when both flags are set: update_now sends WM_PAINT, and the erase still owed
// comes from that window's BeginPaint.
void run_synchronous_part(HWND window, UINT flags) {
  if (flags & RDW_UPDATENOW)
    update_now(window, flags);
  else if (flags & RDW_ERASENOW)
    erase_now(window, flags);
}

// The desktop: its client area is the screen, and it clips its children, so
// only RDW_ALLCHILDREN reaches the top-level windows.
BOOL redraw_desktop(const Region& area, UINT flags) {
  std::vector<HWND> tops;
  if (flags & RDW_ALLCHILDREN)
    for (const Window* top : top_level_windows()) tops.push_back(top->handle);
  // Handles are kept instead of pointers because the synchronous part below runs window
  // procedures, which may destroy windows or reorder them.
  for (HWND handle : tops) {
    Window* top = window_from_handle(handle);
    if (!top || !(flags & kChangesRegion)) continue;
    const POINT origin = client_origin_on_screen(*top);
    // The area arrives in screen pixels and redraw wants client pixels: with the client origin at
    // (100, 80), a left edge of 150 becomes 50. RDW_FRAME is added because a top-level frame lies
    // inside the desktop's client area.
    redraw(*top, shifted(area, negated(origin)), flags | RDW_FRAME);
  }
  // Bare desktop is filled at once instead of being marked for a later WM_PAINT.
  if (flags & RDW_INVALIDATE) repaint_desktop(area);
  for (HWND handle : tops) run_synchronous_part(handle, flags);
  return TRUE;
}

}  // namespace
}  // namespace w32::paint

using namespace w32;
using namespace w32::paint;

BOOL WINAPI RedrawWindow(HWND hWnd, const RECT* lprcUpdate, HRGN hrgnUpdate, UINT flags) {
  ensure_booted();
  if (hWnd == GetDesktopWindow()) hWnd = nullptr;
  Window* window = hWnd ? window_from_handle(hWnd) : nullptr;
  if (hWnd && !window) return FALSE;
  std::optional<Region> area;
  // A region takes precedence over a rectangle, and a handle that names no region fails before any
  // state has changed.
  if (hrgnUpdate) {
    if (!(area = region_of(hrgnUpdate))) return FALSE;
  } else if (lprcUpdate) {
    area = Region(*lprcUpdate);
  }
  if (!window) return redraw_desktop(area ? *area : Region(framebuffer().bounds()), flags);
  // With RDW_FRAME the default area reaches past the client area, to negative coordinates at the
  // left and top where there is a frame.
  if (!area)
    area = (flags & RDW_FRAME) ? whole_window_area(*window)
                               : Region(box_of(window->client));
  if (flags & kChangesRegion) redraw(*window, *area, flags);
  // Window procedures may run here, so the window pointer must not be used afterwards.
  run_synchronous_part(hWnd, flags);
  return TRUE;
}

BOOL WINAPI InvalidateRect(HWND hWnd, const RECT* lpRect, BOOL bErase) {
  // For a null window bErase has no say, since kEverything already includes RDW_ERASE, and lpRect
  // is taken in screen pixels.
  if (!hWnd) return RedrawWindow(nullptr, lpRect, nullptr, kEverything);
  return RedrawWindow(hWnd, lpRect, nullptr, RDW_INVALIDATE | (bErase ? RDW_ERASE : 0));
}

BOOL WINAPI InvalidateRgn(HWND hWnd, HRGN hRgn, BOOL bErase) {
  if (!hWnd) return RedrawWindow(nullptr, nullptr, hRgn, kEverything);
  return RedrawWindow(hWnd, nullptr, hRgn, RDW_INVALIDATE | (bErase ? RDW_ERASE : 0));
}

BOOL WINAPI ValidateRect(HWND hWnd, const RECT* lpRect) {
  // A null window validates nothing: it invalidates and erases instead, as Win32 defines it.
  // ValidateRgn fails in that case.
  if (!hWnd) return RedrawWindow(nullptr, lpRect, nullptr, kEverything);
  return RedrawWindow(hWnd, lpRect, nullptr, RDW_VALIDATE);
}

BOOL WINAPI ValidateRgn(HWND hWnd, HRGN hRgn) {
  if (!hWnd) return FALSE;
  return RedrawWindow(hWnd, nullptr, hRgn, RDW_VALIDATE);
}

BOOL WINAPI GetUpdateRect(HWND hWnd, LPRECT lpRect, BOOL bErase) {
  ensure_booted();
  if (!window_from_handle(hWnd)) return FALSE;
  if (bErase) erase_now(hWnd, RDW_NOCHILDREN);
  // The erase handler may have destroyed the window, so it is looked up a second time.
  const Window* window = window_from_handle(hWnd);
  if (!window) return FALSE;
  const RECT bounds = window->paint.update.bounds();
  if (lpRect) *lpRect = bounds;
  return !window->paint.update.empty();
}

int WINAPI GetUpdateRgn(HWND hWnd, HRGN hRgn, BOOL bErase) {
  ensure_booted();
  if (!window_from_handle(hWnd)) return ERROR;
  if (bErase) erase_now(hWnd, RDW_NOCHILDREN);
  const Window* window = window_from_handle(hWnd);
  if (!window || !store_region(hRgn, window->paint.update)) return ERROR;
  return region_type(window->paint.update);
}

BOOL WINAPI UpdateWindow(HWND hWnd) {
  ensure_booted();
  if (!window_from_handle(hWnd)) return FALSE;
  // RDW_ALLCHILDREN makes the walk enter children even below a WS_CLIPCHILDREN window; those with
  // neither an update region nor an internal paint get no WM_PAINT.
  update_now(hWnd, RDW_ALLCHILDREN);
  return TRUE;
}
