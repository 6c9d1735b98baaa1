#include "user/paint_now.h"

#include "common/scratch.h"
#include "user/paint_geometry.h"
#include "user/paint_lock.h"
#include "user/paint_update.h"
#include "user/window_dc.h"

namespace w32::paint {
namespace {

// Window procedures may destroy windows, so each step looks its window up
// again. Returns the window when it is still there to be painted.
Window* paint_frame(HWND handle) {
  Window* window = window_from_handle(handle);
  if (!window || !is_visible(*window) || is_locked(*window)) return nullptr;
  if (!window->paint.frame) return window;
  window->paint.frame = false;
  note_paint_state(*window);
  SendMessageA(handle, WM_NCPAINT, 1, 0);
  return window_from_handle(handle);
}

// RDW_ERASENOW erases while the update region still stands, so the handler
// finds it with GetUpdateRect as well as in the DC's clip box.
void erase_one(HWND handle) {
  Window* window = paint_frame(handle);
  if (!window) return;
  PaintState& p = window->paint;
  if (!p.erase || p.update.empty()) return;
  p.erase = false;
  DcRequest request = styled_request(*window, Area::client);
  request.intersect = p.update;
  HDC dc = open_window_dc(*window, std::move(request));
  const LRESULT erased = SendMessageA(handle, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
  close_dc(dc);
  if (!erased)
    if (Window* again = window_from_handle(handle); again && !again->paint.update.empty())
      again->paint.erase_declined = true;
}

// The erase a painted window still owes comes from its BeginPaint, after the
// region is validated. An internal paint is sent once, as the queue would
// post it once.
void update_one(HWND handle) {
  Window* window = paint_frame(handle);
  if (!window) return;
  if (window->paint.update.empty() && !window->paint.internal) return;
  window->paint.internal = false;
  note_paint_state(*window);
  SendMessageA(handle, WM_PAINT, 0, 0);
}

template <class Step>
void walk(HWND handle, UINT flags, Step step) {
  step(handle);
  const Window* window = window_from_handle(handle);
  if (!window || !includes_children(*window, flags)) return;
  // The children as they are now, by handle: painting one may change them.
  Scratch<HWND> children;
  for (const Window* child : window->children) children->push_back(child->handle);
  for (HWND child : *children) walk(child, flags, step);
}

}  // namespace

void erase_now(HWND window, UINT flags) { walk(window, flags, erase_one); }
void update_now(HWND window, UINT flags) { walk(window, flags, update_one); }

}  // namespace w32::paint
