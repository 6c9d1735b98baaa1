#include "user/send.h"

#include <vector>

using namespace w32;

namespace {

// Out of the way of the direct send, which is the hot path.
[[gnu::noinline]] LRESULT broadcast(UINT message, WPARAM wparam, LPARAM lparam) {
  std::vector<Pin> tops;
  for (Window* top : desktop_window()->children) tops.emplace_back(top);
  for (const Pin& top : tops)
    if (top.alive()) send(top.get(), message, wparam, lparam);
  return TRUE;
}

}  // namespace

LRESULT WINAPI SendMessageA(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (hwnd == HWND_BROADCAST) return broadcast(message, wparam, lparam);
  return send(window_from_handle(hwnd), message, wparam, lparam);
}

// Nothing here holds the window, so nothing needs pinning: the procedure
// finds it by handle, and whoever sent the message pinned it already.
LRESULT WINAPI CallWindowProcA(WNDPROC proc, HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  return proc ? proc(hwnd, message, wparam, lparam) : 0;
}

BOOL WINAPI InSendMessage(void) { return FALSE; }
