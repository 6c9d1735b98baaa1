// PeekMessageA, GetMessageA and DispatchMessageA; posting and quitting.
#include <algorithm>
#include <chrono>
#include <thread>

#include "common/clock.h"
#include "common/last_error.h"
#include "common/platform.h"
#include "user/atoms.h"
#include "user/queue.h"
#include "user/send.h"
#include "user/timers.h"
#include "user/window_table.h"

using namespace w32;

namespace {

constexpr int kIdleSleepMs = 5;
bool quit_seen = false;

bool valid_filter(HWND filter) {
  if (!filter || filter == reinterpret_cast<HWND>(-1) || window_from_handle(filter)) return true;
  set_last_error(ERROR_INVALID_WINDOW_HANDLE);
  return false;
}

// The person closed the backend's window: end the outermost loop once.
void notice_quit_request() {
  if (!quit_seen && Win32HostQuitRequested()) {
    quit_seen = true;
    queue::post_quit(0);
  }
}

// Waits for news: input from the backend, a posted message, a window that
// wants painting, or a timer coming due. What already waited and did not
// pass the caller's filter is no news. With the virtual clock nothing moves
// time but the program, so waiting for a timer means moving the clock to it.
void wait_for_news(uint64_t seen) {
  const uint32_t since = clock::now_ms();
  const bool painting = queue::paint_waiting();
  for (;;) {
    Win32HostPump();
    notice_quit_request();
    if (queue::arrivals() != seen || (!painting && queue::paint_waiting())) return;
    long long next = queue::time_to_due_after(since);
    if (next == 0) return;
    if (next > 0 && clock::is_virtual()) {
      clock::advance(static_cast<uint32_t>(next));
      return;
    }
    long long pause = next < 0 ? kIdleSleepMs : std::min<long long>(next, kIdleSleepMs);
    std::this_thread::sleep_for(std::chrono::milliseconds(pause));
  }
}

}  // namespace

BOOL WINAPI PostMessageA(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  ensure_booted();
  if (hwnd == HWND_BROADCAST) {
    for (Window* top : desktop_window()->children) queue::post(top->handle, message, wparam, lparam);
    return TRUE;
  }
  if (hwnd && !window_from_handle(hwnd)) {
    set_last_error(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  queue::post(hwnd, message, wparam, lparam);
  return TRUE;
}

VOID WINAPI PostQuitMessage(int exit_code) {
  ensure_booted();
  queue::post_quit(exit_code);
}

BOOL WINAPI PeekMessageA(LPMSG msg, HWND filter, UINT first, UINT last, UINT remove) {
  ensure_booted();
  if (!msg || !valid_filter(filter)) return FALSE;
  Win32HostPump();
  notice_quit_request();
  return queue::take(msg, filter, first, last, (remove & PM_REMOVE) != 0);
}

BOOL WINAPI GetMessageA(LPMSG msg, HWND filter, UINT first, UINT last) {
  ensure_booted();
  if (!msg || !valid_filter(filter)) return -1;
  Win32HostPump();
  notice_quit_request();
  for (;;) {
    uint64_t seen = queue::arrivals();
    if (queue::take(msg, filter, first, last, true)) break;
    wait_for_news(seen);
  }
  return msg->message != WM_QUIT;
}

// Returns when something new arrives; what already waits does not count.
BOOL WINAPI WaitMessage(void) {
  ensure_booted();
  wait_for_news(queue::arrivals());
  return TRUE;
}

LRESULT WINAPI DispatchMessageA(const MSG* msg) {
  if (!msg) return 0;
  if (msg->message == WM_TIMER && msg->lParam) {
    TIMERPROC proc = reinterpret_cast<TIMERPROC>(msg->lParam);
    if (!timers::is_timer_proc(msg->hwnd, msg->wParam, proc)) return 0;
    proc(msg->hwnd, WM_TIMER, msg->wParam, clock::now_ms());
    return 0;
  }
  Window* w = window_from_handle(msg->hwnd);
  if (!w) {
    if (msg->hwnd) set_last_error(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  return send(w, msg->message, msg->wParam, msg->lParam);
}

// The high word: what waits now; the low word: what came since the last call.
DWORD WINAPI GetQueueStatus(UINT flags) {
  ensure_booted();
  static DWORD seen = 0;
  DWORD now = queue::waiting_kinds() & flags;
  DWORD added = now & ~seen;
  seen = now;
  return MAKELONG(added, now);
}

BOOL WINAPI GetInputState(void) {
  ensure_booted();
  return (queue::waiting_kinds() & (QS_KEY | QS_MOUSEBUTTON)) != 0;
}

LONG WINAPI GetMessageTime(void) { return static_cast<LONG>(queue::last_message().time); }

DWORD WINAPI GetMessagePos(void) {
  const POINT& pt = queue::last_message().pt;
  return static_cast<DWORD>(MAKELONG(static_cast<SHORT>(pt.x), static_cast<SHORT>(pt.y)));
}

UINT WINAPI RegisterWindowMessageA(LPCSTR name) {
  ensure_booted();
  if (!name || IS_INTRESOURCE(name) || !*name) return 0;
  return atoms::add(name);
}
