// Whether a window lives, shows and takes input, and finding children by id.
#include "common/last_error.h"
#include "user/geometry_generation.h"
#include "user/send.h"
#include "user/window_table.h"

using namespace w32;

BOOL WINAPI IsWindow(HWND hwnd) {
  Window* w = window_from_handle(hwnd);
  return w && !w->destroyed;
}

BOOL WINAPI IsWindowVisible(HWND hwnd) {
  Window* w = window_from_handle(hwnd);
  // A hidden window answers without the walk up its ancestors.
  return w && (w->style & WS_VISIBLE) && is_visible(*w);
}

BOOL WINAPI IsWindowEnabled(HWND hwnd) {
  Window* w = window_from_handle(hwnd);
  return w && !(w->style & WS_DISABLED);
}

BOOL WINAPI IsIconic(HWND hwnd) {
  Window* w = window_from_handle(hwnd);
  return w && (w->style & WS_MINIMIZE);
}

BOOL WINAPI IsZoomed(HWND hwnd) {
  Window* w = window_from_handle(hwnd);
  return w && (w->style & WS_MAXIMIZE);
}

BOOL WINAPI IsWindowUnicode(HWND) { return FALSE; }

// Every window belongs to the one thread of the one process.
DWORD WINAPI GetWindowThreadProcessId(HWND hwnd, LPDWORD process) {
  if (!window_or_error(hwnd)) return 0;
  if (process) *process = GetCurrentProcessId();
  return GetCurrentThreadId();
}

// Disabling cancels what the window is in the middle of and takes the focus
// away from it and its children; WM_ENABLE follows either way.
BOOL WINAPI EnableWindow(HWND hwnd, BOOL enable) {
  Window* w = window_from_handle(hwnd);
  if (!w || w == desktop_window()) {
    set_last_error(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  bool was_disabled = (w->style & WS_DISABLED) != 0;
  if (enable && was_disabled) {
    w->style &= ~static_cast<DWORD>(WS_DISABLED);
    window_tree_changed();
    send(w, WM_ENABLE, TRUE, 0);
  } else if (!enable && !was_disabled) {
    Pin pin(w);
    send(w, WM_CANCELMODE, 0, 0);
    if (!pin.alive()) return FALSE;
    w->style |= WS_DISABLED;
    window_tree_changed();
    HWND focus = GetFocus();
    if (focus == hwnd || IsChild(hwnd, focus)) SetFocus(nullptr);
    if (GetCapture() == hwnd) ReleaseCapture();
    send(w, WM_ENABLE, FALSE, 0);
  }
  return was_disabled;
}

HWND WINAPI GetDlgItem(HWND dialog, int id) {
  Window* w = window_or_error(dialog);
  if (!w) return nullptr;
  for (Window* child : w->children)
    if (static_cast<int>(child->id) == id) return child->handle;
  return nullptr;
}

int WINAPI GetDlgCtrlID(HWND hwnd) {
  Window* w = window_or_error(hwnd);
  if (!w) return 0;
  return static_cast<int>(w->id);
}
