/*
 * Holds the active window's handle and runs the message sequence when it changes. The Win32
 * setters and activate_other lead to activate, which stores the new handle, notifies the old
 * window, then raises and notifies the new one and settles the focus. Handlers run in between may
 * destroy either window or activate another, so the pins and the stored handle are checked again
 * along the way.
 */
#include "user/activation.h"

#include "common/last_error.h"
#include "user/focus.h"
#include "user/send.h"
#include "user/window_pos.h"
#include "user/window_table.h"
#include "user/zorder.h"

namespace w32::activation {
namespace {

HWND active_handle = nullptr;

bool can_activate(const Window& w) {
  return is_top_level(w) && !w.destroying && (w.style & WS_VISIBLE) && !(w.style & WS_DISABLED) &&
         w.parent != message_root();
}

void raise(Window& top) {
  if (zorder::is_in_place(top, HWND_TOP)) return;
  // SWP_NOACTIVATE keeps the move from starting another activation.
  set_window_pos(top, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

}  // namespace

Window* active() { return window_from_handle(active_handle); }

void activate(Window* top, WPARAM how) {
  Window* old = active();
  if (top == old) return;
  Pin new_pin(top), old_pin(old);
  // Stored before any message goes out, so a handler asking for the active window already sees the
  // new one.
  active_handle = top ? top->handle : nullptr;
  if (old) {
    send(old, WM_NCACTIVATE, FALSE, 0);
    if (old_pin.alive()) send(old, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), reinterpret_cast<LPARAM>(active_handle));
  }
  if (!top) {
    if (old_pin.alive()) send(old, WM_ACTIVATEAPP, FALSE, 0);
    Window* focus = focus_window();
    if (focus && old && (focus == old || IsChild(old->handle, focus->handle))) SetFocus(nullptr);
    return;
  }
  // A handler of the old window may have activated something else; that later choice stands and
  // this call gives up.
  if (!new_pin.alive() || active_handle != top->handle) return;
  raise(*top);
  // No old window means the application itself was inactive until now.
  if (!old && new_pin.alive()) send(top, WM_ACTIVATEAPP, TRUE, 0);
  if (new_pin.alive()) send(top, WM_NCACTIVATE, TRUE, 0);
  if (new_pin.alive())
    send(top, WM_ACTIVATE, MAKEWPARAM(how, (top->style & WS_MINIMIZE) ? 1 : 0),
         reinterpret_cast<LPARAM>(old_pin.alive() ? old->handle : nullptr));
  // Focus follows activation; DefWindowProcA's WM_ACTIVATE normally sees to it.
  Window* focus = focus_window();
  // Focus already on top or inside it stays, so a child control chosen by a WM_ACTIVATE handler
  // keeps it.
  if (new_pin.alive() && active_handle == top->handle &&
      !(focus && (focus == top || IsChild(top->handle, focus->handle))))
    SetFocus(top->handle);
}

// Takes the first eligible window in the desktop's child order; with none, the application goes
// inactive.
void activate_other(Window& leaving) {
  for (Window* w : desktop_window()->children) {
    if (w != &leaving && can_activate(*w) && !IsChild(leaving.handle, w->handle)) {
      activate(w, WA_ACTIVE);
      return;
    }
  }
  activate(nullptr, WA_INACTIVE);
}

void reset() { active_handle = nullptr; }

}  // namespace w32::activation

using namespace w32;

HWND WINAPI GetActiveWindow(void) {
  Window* w = activation::active();
  return w ? w->handle : nullptr;
}

HWND WINAPI GetForegroundWindow(void) { return GetActiveWindow(); }

// A child handle climbs to its top-level window. Null can mean failure or that nothing was active
// before.
HWND WINAPI SetActiveWindow(HWND hwnd) {
  HWND old = GetActiveWindow();
  if (!hwnd) {
    activation::activate(nullptr, WA_INACTIVE);
    return old;
  }
  Window* w = window_from_handle(hwnd);
  if (!w || is_root(*w)) {
    set_last_error(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  while (w->parent && !is_root(*w->parent) && (w->style & WS_CHILD)) w = w->parent;
  if (w->style & WS_DISABLED) return nullptr;
  activation::activate(w, WA_ACTIVE);
  return old;
}

BOOL WINAPI SetForegroundWindow(HWND hwnd) {
  Window* w = window_from_handle(hwnd);
  if (!w || is_root(*w)) return FALSE;
  SetActiveWindow(hwnd);
  return TRUE;
}
