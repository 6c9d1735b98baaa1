// ShowWindow: WM_SHOWWINDOW, then the SetWindowPos that shows or hides,
// activates and, for minimising and maximising, moves the window.
#include "common/last_error.h"
#include "screen/framebuffer.h"
#include "user/activation.h"
#include "user/frame_metrics.h"
#include "user/send.h"
#include "user/window_pos.h"
#include "user/window_table.h"

using namespace w32;

namespace {

constexpr UINT kKeepPlace = SWP_NOMOVE | SWP_NOSIZE;
constexpr int kMinimisedPlace = -32000;

}  // namespace

namespace w32 {

// Hiding the focus window, or an ancestor of it, hands the focus to the parent.
void hide_window(Window& w) {
  Pin pin(&w);
  send(&w, WM_SHOWWINDOW, FALSE, 0);
  if (!pin.alive()) return;
  set_window_pos(w, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | kKeepPlace | SWP_NOZORDER | SWP_NOACTIVATE);
  HWND focus = GetFocus();
  if (pin.alive() && focus && (focus == w.handle || IsChild(w.handle, focus)))
    SetFocus((w.style & WS_CHILD) ? GetParent(w.handle) : nullptr);
}

}  // namespace w32

namespace {

bool show_with_message(Window& w, UINT flags) {
  Pin pin(&w);
  send(&w, WM_SHOWWINDOW, TRUE, 0);
  if (!pin.alive()) return false;
  return set_window_pos(w, HWND_TOP, 0, 0, 0, 0, flags | SWP_SHOWWINDOW | kKeepPlace);
}

// Maximised: the client fills the screen, the frame just outside it.
void maximise(Window& w, UINT flags) {
  if (!(w.style & WS_MAXIMIZE)) {
    w.restore_rect = w.rect;
    w.style |= WS_MAXIMIZE;
    w.style &= ~static_cast<DWORD>(WS_MINIMIZE);
  }
  const Framebuffer& screen = framebuffer();
  int frame = frame::frame_width(w.style, w.ex_style);
  Pin pin(&w);
  if (!(w.style & WS_VISIBLE)) send(&w, WM_SHOWWINDOW, TRUE, 0);
  if (!pin.alive()) return;
  set_window_pos(w, HWND_TOP, -frame, -frame, screen.width + 2 * frame, screen.height + 2 * frame,
                 flags | SWP_SHOWWINDOW | SWP_FRAMECHANGED);
}

// Minimised: a top-level window goes off the screen, as it does on a desktop
// with a task bar, and gives the activation to the next window; its client
// area is empty.
void minimise(Window& w, UINT flags) {
  if (!(w.style & (WS_MINIMIZE | WS_MAXIMIZE))) w.restore_rect = w.rect;
  w.style |= WS_MINIMIZE;
  w.style &= ~static_cast<DWORD>(WS_MAXIMIZE);
  Pin pin(&w);
  if (!(w.style & WS_VISIBLE)) send(&w, WM_SHOWWINDOW, TRUE, 0);
  if (!pin.alive()) return;
  bool top_level = !(w.style & WS_CHILD);
  POINT at = top_level ? POINT{kMinimisedPlace, kMinimisedPlace} : POINT{w.rect.left, w.rect.top};
  set_window_pos(w, HWND_TOP, at.x, at.y, GetSystemMetrics(SM_CXMINIMIZED), GetSystemMetrics(SM_CYMINIMIZED),
                 flags | SWP_SHOWWINDOW | SWP_FRAMECHANGED | SWP_NOACTIVATE);
  if (pin.alive() && top_level && GetActiveWindow() == w.handle) activation::activate_other(w);
}

void restore(Window& w, UINT flags) {
  if (!(w.style & (WS_MINIMIZE | WS_MAXIMIZE))) {
    if (!(w.style & WS_VISIBLE)) show_with_message(w, flags);
    return;
  }
  w.style &= ~static_cast<DWORD>(WS_MINIMIZE | WS_MAXIMIZE);
  const RECT r = w.restore_rect;
  Pin pin(&w);
  if (!(w.style & WS_VISIBLE)) send(&w, WM_SHOWWINDOW, TRUE, 0);
  if (!pin.alive()) return;
  set_window_pos(w, HWND_TOP, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 flags | SWP_SHOWWINDOW | SWP_FRAMECHANGED);
}

}  // namespace

BOOL WINAPI ShowWindow(HWND hwnd, int command) {
  Window* w = window_from_handle(hwnd);
  if (!w || is_root(*w)) {
    set_last_error(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  bool was_visible = (w->style & WS_VISIBLE) != 0;
  bool child = (w->style & WS_CHILD) != 0;
  UINT quiet = child ? SWP_NOACTIVATE | SWP_NOZORDER : 0;
  switch (command) {
    case SW_HIDE:
      if (!was_visible) return FALSE;
      hide_window(*w);
      return TRUE;
    case SW_SHOWMAXIMIZED: maximise(*w, quiet); break;
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
    case SW_FORCEMINIMIZE:
    case SW_SHOWMINIMIZED: minimise(*w, quiet); break;
    case SW_RESTORE:
    case SW_SHOWNORMAL:
    case SW_SHOWDEFAULT: restore(*w, quiet); break;
    case SW_SHOWNOACTIVATE:
    case SW_SHOWNA:
      if (!was_visible) show_with_message(*w, SWP_NOACTIVATE | SWP_NOZORDER);
      break;
    case SW_SHOW:
      if (!was_visible) show_with_message(*w, quiet);
      break;
    default: set_last_error(ERROR_INVALID_PARAMETER); return FALSE;
  }
  Window* shown = window_from_handle(hwnd);
  if (shown && shown->size_unsent && (shown->style & WS_VISIBLE)) send_size_and_move(*shown);
  return was_visible;
}
