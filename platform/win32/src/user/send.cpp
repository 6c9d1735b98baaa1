#include "user/send.h"

#include "user/window_table.h"

namespace w32 {

LRESULT send(Window* window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (!window || window->destroyed || !window->proc || is_root(*window)) return 0;
  Pin pin(window);
  return window->proc(window->handle, message, wparam, lparam);
}

}  // namespace w32

using namespace w32;

LRESULT WINAPI SendMessageA(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (hwnd == HWND_BROADCAST) {
    std::vector<Pin> tops;
    for (Window* top : desktop_window()->children) tops.emplace_back(top);
    for (const Pin& top : tops)
      if (top.alive()) send(top.get(), message, wparam, lparam);
    return TRUE;
  }
  return send(window_from_handle(hwnd), message, wparam, lparam);
}

LRESULT WINAPI CallWindowProcA(WNDPROC proc, HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (!proc) return 0;
  Pin pin(window_from_handle(hwnd));
  return proc(hwnd, message, wparam, lparam);
}

BOOL WINAPI InSendMessage(void) { return FALSE; }
