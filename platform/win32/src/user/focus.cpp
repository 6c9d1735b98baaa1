// SetFocus and SetCapture. The focus and capture are kept as handles, so a
// window that went away leaves a stale handle rather than a dangling pointer.
#include "user/focus.h"

#include "common/last_error.h"
#include "user/activation.h"
#include "user/send.h"
#include "user/window_table.h"

namespace w32 {
namespace {

HWND focus_handle = nullptr;
HWND capture_handle = nullptr;

bool within(const Window* w, const Window& root) {
  for (; w; w = w->parent)
    if (w == &root) return true;
  return false;
}

Window* top_level_of(Window* w) {
  while (w->parent && !is_root(*w->parent)) w = w->parent;
  return w;
}

// Sets the focus first, then tells the old window and the new one; a focus
// change made inside WM_KILLFOCUS wins.
void move_focus(Window* to) {
  Window* from = focus_window();
  if (from == to) return;
  HWND to_handle = to ? to->handle : nullptr;
  Pin from_pin(from), to_pin(to);
  focus_handle = to_handle;
  if (from) send(from, WM_KILLFOCUS, reinterpret_cast<WPARAM>(to_handle), 0);
  if (to_pin.alive() && focus_handle == to_handle)
    send(to, WM_SETFOCUS, reinterpret_cast<WPARAM>(from_pin.alive() ? from->handle : nullptr), 0);
}

}  // namespace

Window* focus_window() { return window_from_handle(focus_handle); }
Window* capture_window() { return window_from_handle(capture_handle); }

void release_focus_and_capture_within(Window& window) {
  Window* focus = focus_window();
  if (focus && within(focus, window)) move_focus(nullptr);
  Window* capture = capture_window();
  if (capture && within(capture, window)) ReleaseCapture();
}

void reset_focus_and_capture() {
  focus_handle = nullptr;
  capture_handle = nullptr;
}

}  // namespace w32

using namespace w32;

HWND WINAPI GetFocus(void) {
  Window* w = focus_window();
  return w ? w->handle : nullptr;
}

// Focus goes only to a window whose chain up to the top is neither disabled
// nor minimised; the top-level window is activated first if it is not yet.
HWND WINAPI SetFocus(HWND hwnd) {
  HWND old = GetFocus();
  if (!hwnd) {
    move_focus(nullptr);
    return old;
  }
  Window* w = window_from_handle(hwnd);
  if (!w || is_root(*w)) {
    set_last_error(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  for (Window* up = w; up && !is_root(*up); up = up->parent)
    if (up->style & (WS_DISABLED | WS_MINIMIZE)) return nullptr;
  Pin pin(w);
  Window* top = top_level_of(w);
  if (activation::active() != top) {
    activation::activate(top, WA_ACTIVE);
    if (!pin.alive()) return nullptr;
  }
  move_focus(w);
  return old;
}

HWND WINAPI GetCapture(void) {
  Window* w = capture_window();
  return w ? w->handle : nullptr;
}

HWND WINAPI SetCapture(HWND hwnd) {
  Window* w = window_from_handle(hwnd);
  HWND old = GetCapture();
  if (!w || is_root(*w)) {
    if (hwnd) set_last_error(ERROR_INVALID_WINDOW_HANDLE);
    return old;
  }
  capture_handle = hwnd;
  if (old && old != hwnd) send(window_from_handle(old), WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
  return old;
}

BOOL WINAPI ReleaseCapture(void) {
  HWND old = GetCapture();
  capture_handle = nullptr;
  if (old) send(window_from_handle(old), WM_CAPTURECHANGED, 0, 0);
  return TRUE;
}
