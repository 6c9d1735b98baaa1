// Raw input becomes a window message as it leaves the queue:
//  1. a wheel turn goes to the focus window;
//  2. with the mouse captured, everything goes to the capture window as client
//     messages, with no WM_NCHITTEST and no WM_SETCURSOR;
//  3. otherwise the hit test picks the window and the client or non-client message;
//  4. a second press soon and near enough on the same window becomes a
//     double-click (in the client area only for CS_DBLCLKS classes);
//  5. when taken out, a press tells the parents (WM_PARENTNOTIFY), asks
//     WM_MOUSEACTIVATE and may activate the top-level window; then WM_SETCURSOR;
//  6. keys go to the focus window, or as WM_SYSKEY* to the active window.
#include "user/input_routing.h"

#include <cstdlib>

#include "user/activation.h"
#include "user/focus.h"
#include "user/hit_test.h"
#include "user/input_state.h"
#include "user/mouse_tracking.h"
#include "user/parent_notify.h"
#include "user/send.h"
#include "user/window_table.h"

namespace w32::routing {
namespace {

constexpr int kDoubleClickWidth = 4;   // SM_CXDOUBLECLK
constexpr int kDoubleClickHeight = 4;  // SM_CYDOUBLECLK
constexpr UINT kNonClientOffset = WM_MOUSEMOVE - WM_NCMOUSEMOVE;
constexpr UINT kDoubleClickOffset = WM_LBUTTONDBLCLK - WM_LBUTTONDOWN;

struct Click {
  UINT message = 0;
  HWND hwnd = nullptr;
  WORD button = 0;
  DWORD time = 0;
  POINT pt{};
};
Click last_click;

bool is_press(UINT m) {
  return m == WM_LBUTTONDOWN || m == WM_RBUTTONDOWN || m == WM_MBUTTONDOWN || m == WM_XBUTTONDOWN;
}
bool is_key(UINT m) { return m == WM_KEYDOWN || m == WM_KEYUP; }
bool is_wheel(UINT m) { return m == WM_MOUSEWHEEL || m == WM_MOUSEHWHEEL; }

LPARAM pack(LONG x, LONG y) { return MAKELPARAM(static_cast<SHORT>(x), static_cast<SHORT>(y)); }

Window* top_level_of(Window* w) {
  while (w->parent && !is_root(*w->parent)) w = w->parent;
  return w;
}

bool continues_click(const queue::RawInput& in, HWND target, WORD button) {
  return last_click.message == in.message && last_click.hwnd == target && last_click.button == button &&
         in.time - last_click.time <= input::double_click_time() &&
         std::abs(in.pt.x - last_click.pt.x) <= kDoubleClickWidth / 2 &&
         std::abs(in.pt.y - last_click.pt.y) <= kDoubleClickHeight / 2;
}

// A press becomes a double-click, or is remembered as the first click of one.
UINT count_click(const queue::RawInput& in, Window& target, bool client, bool remove) {
  WORD button = HIWORD(in.wparam);
  bool allowed = !client || (target.cls && (target.cls->style & CS_DBLCLKS));
  if (allowed && continues_click(in, target.handle, button)) {
    if (remove) last_click = {};
    return in.message + kDoubleClickOffset;
  }
  if (remove) last_click = {in.message, target.handle, button, in.time, in.pt};
  return in.message;
}

Outcome route_wheel(const queue::RawInput& in, MSG* msg, HWND filter, UINT first, UINT last) {
  Window* target = focus_window();
  if (!target) target = activation::active();
  if (!target) return Outcome::kDropped;
  *msg = MSG{target->handle, in.message, in.wparam, pack(in.pt.x, in.pt.y), in.time, in.pt};
  return passes_window_filter(msg->hwnd, filter) && passes_range(msg->message, first, last) ? Outcome::kDeliver
                                                                                              : Outcome::kFiltered;
}

// Step 5: what taking a press or move out of the queue sets off.
Outcome take_out_mouse(const queue::RawInput& in, Window& target, LRESULT hit, bool client) {
  Pin pin(&target);
  bool eat = false;
  if (is_press(in.message)) {
    if (client) notify_parents_of_click(target, in.message, HIWORD(in.wparam), in.pt);
    if (!pin.alive()) return Outcome::kDropped;
    if (&target != activation::active()) {
      Window* top = top_level_of(&target);
      LRESULT answer = send(&target, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top->handle),
                            MAKELPARAM(static_cast<WORD>(hit), static_cast<WORD>(in.message)));
      if (!pin.alive()) return Outcome::kDropped;
      bool activate = answer == MA_ACTIVATE || answer == MA_ACTIVATEANDEAT;
      if (activate && activation::active() != top && !top->destroyed) activation::activate(top, WA_CLICKACTIVE);
      eat = answer == MA_ACTIVATEANDEAT || answer == MA_NOACTIVATEANDEAT;
    }
  }
  if (!pin.alive()) return Outcome::kDropped;
  send(&target, WM_SETCURSOR, reinterpret_cast<WPARAM>(target.handle),
       MAKELPARAM(static_cast<WORD>(hit), static_cast<WORD>(in.message)));
  return !pin.alive() || eat ? Outcome::kDropped : Outcome::kDeliver;
}

Outcome route_mouse(const queue::RawInput& in, MSG* msg, HWND filter, UINT first, UINT last, bool remove) {
  if (is_wheel(in.message)) return route_wheel(in, msg, filter, first, last);
  Window* target = capture_window();
  LRESULT hit = HTCLIENT;
  bool captured = target != nullptr;
  if (!captured) {
    hit::Hit found = hit::find(in.pt);
    if (!found.window) {
      if (remove) SetCursor(LoadCursorA(nullptr, IDC_ARROW));
      return Outcome::kDropped;
    }
    target = found.window;
    hit = found.code;
  }
  bool client = hit == HTCLIENT;
  UINT message = is_press(in.message) ? count_click(in, *target, client, remove) : in.message;
  if (client) {
    POINT origin = client_origin_on_screen(*target);
    *msg = MSG{target->handle, message, in.wparam, pack(in.pt.x - origin.x, in.pt.y - origin.y), in.time, in.pt};
  } else {
    WPARAM wparam = static_cast<WPARAM>(hit);
    if (message >= WM_XBUTTONDOWN && message <= WM_XBUTTONDBLCLK)
      wparam = MAKEWPARAM(static_cast<WORD>(hit), HIWORD(in.wparam));
    *msg = MSG{target->handle, message - kNonClientOffset, wparam, pack(in.pt.x, in.pt.y), in.time, in.pt};
  }
  if (!passes_window_filter(msg->hwnd, filter) || !passes_range(msg->message, first, last)) return Outcome::kFiltered;
  if (!remove) return Outcome::kDeliver;
  if (captured) {
    RECT area = client_rect_on_screen(*target);
    client = PtInRect(&area, in.pt);
  }
  mouse_tracking::mouse_at(target, client, in.pt, in.time);
  if (captured) return Outcome::kDeliver;
  if (hit == HTERROR) {
    send(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(target->handle),
         MAKELPARAM(static_cast<WORD>(HTERROR), static_cast<WORD>(in.message)));
    return Outcome::kDropped;
  }
  return take_out_mouse(in, *target, hit, client);
}

// Alt turns keys into system keys, as does a keyboard with no focus window.
Outcome route_key(const queue::RawInput& in, MSG* msg, HWND filter, UINT first, UINT last) {
  bool down = in.message == WM_KEYDOWN;
  bool alt = in.keys_vk == VK_MENU || in.keys_vk == VK_LMENU || in.keys_vk == VK_RMENU
                 ? down
                 : input::is_down_in_messages(VK_MENU);
  bool control = input::is_down_in_messages(VK_CONTROL);
  Window* target = focus_window();
  bool system = (alt && !control) || in.keys_vk == VK_F10;
  if (!target) {
    target = activation::active();
    system = true;
  }
  if (!target) return Outcome::kDropped;
  UINT message = system ? (down ? WM_SYSKEYDOWN : WM_SYSKEYUP) : in.message;
  LPARAM lparam = in.lparam;
  if (alt) lparam = static_cast<LPARAM>(static_cast<DWORD>(lparam) | (1u << 29));
  *msg = MSG{target->handle, message, in.wparam, lparam, in.time, in.pt};
  return passes_window_filter(msg->hwnd, filter) && passes_range(msg->message, first, last) ? Outcome::kDeliver
                                                                                              : Outcome::kFiltered;
}

}  // namespace

Outcome route(const queue::RawInput& input, MSG* msg, HWND filter, UINT first, UINT last, bool remove) {
  if (is_key(input.message)) return route_key(input, msg, filter, first, last);
  return route_mouse(input, msg, filter, first, last, remove);
}

bool passes_window_filter(HWND target, HWND filter) {
  if (!filter) return true;
  if (filter == reinterpret_cast<HWND>(-1)) return target == nullptr;
  return target == filter || IsChild(filter, target);
}

void reset() { last_click = {}; }

}  // namespace w32::routing
