/*
 * Keeps the one TrackMouseEvent request and turns mouse movement into leave and hover messages.
 * TrackMouseEvent fills `tracking`; mouse_at then checks mouse messages against it, and either
 * posts the leave and drops the request or restarts the rest period. The hover is not posted:
 * hover_due compares the clock with the end of the rest, and take_hover builds the message on
 * demand. An empty request has a null hwnd and no flags, so neither path acts on it.
 */
#include "user/mouse_tracking.h"

#include <algorithm>
#include <cstdlib>

#include "common/clock.h"
#include "common/platform.h"
#include "user/input_state.h"
#include "user/queue.h"
#include "user/window_table.h"

namespace w32::mouse_tracking {
namespace {

struct Tracking {
  HWND hwnd = nullptr;
  DWORD flags = 0;  // TME_LEAVE, TME_HOVER, TME_NONCLIENT
  DWORD hover_time = kDefaultHoverTime;
  POINT rest{};      // where the mouse came to rest
  uint32_t rest_since = 0;
};
Tracking tracking;

bool over(HWND hwnd, bool nonclient) {
  POINT pt = input::cursor();
  HWND under = WindowFromPoint(pt);
  if (under != hwnd) return false;
  LRESULT hit = SendMessageA(hwnd, WM_NCHITTEST, 0, MAKELPARAM(static_cast<SHORT>(pt.x), static_cast<SHORT>(pt.y)));
  // For the client part only HTCLIENT passes; for the non-client part each other hit code does.
  return (hit == HTCLIENT) != nonclient;
}

void restart_rest(POINT at) {
  tracking.rest = at;
  tracking.rest_since = clock::now_ms();
}

}  // namespace

void mouse_at(Window* window, bool client, POINT screen, DWORD) {
  if (!tracking.hwnd) return;
  bool nonclient = (tracking.flags & TME_NONCLIENT) != 0;
  bool still_inside = window && window->handle == tracking.hwnd && client != nonclient;
  if (!still_inside) {
    if (tracking.flags & TME_LEAVE) queue::post(tracking.hwnd, nonclient ? WM_NCMOUSELEAVE : WM_MOUSELEAVE, 0, 0);
    // The leave ends the whole request, a pending hover included; the program has to ask again.
    tracking = {};
    return;
  }
  // Distance counts from the rest point, not the last position, so slow drift adds up. With a
  // width of 4, going from x 100 to 102 keeps the rest and 103 restarts it there.
  if (std::abs(screen.x - tracking.rest.x) > kHoverWidth / 2 || std::abs(screen.y - tracking.rest.y) > kHoverWidth / 2)
    restart_rest(screen);
}

bool take_hover(MSG* msg, bool remove) {
  if (!hover_due()) return false;
  Window* w = window_from_handle(tracking.hwnd);
  // The window may be gone since the request; dropping it keeps hover_due from reporting it again.
  if (!w) {
    tracking = {};
    return false;
  }
  bool nonclient = (tracking.flags & TME_NONCLIENT) != 0;
  POINT pt = tracking.rest;
  WPARAM wparam = input::mouse_key_flags();
  // A non-client hover carries the hit code and screen coordinates, a client hover the key flags
  // and client coordinates.
  if (nonclient) {
    wparam = static_cast<WPARAM>(
        SendMessageA(tracking.hwnd, WM_NCHITTEST, 0, MAKELPARAM(static_cast<SHORT>(pt.x), static_cast<SHORT>(pt.y))));
  } else {
    POINT origin = client_origin_on_screen(*w);
    pt = {pt.x - origin.x, pt.y - origin.y};
  }
  *msg = MSG{tracking.hwnd, static_cast<UINT>(nonclient ? WM_NCMOUSEHOVER : WM_MOUSEHOVER), wparam,
             MAKELPARAM(static_cast<SHORT>(pt.x), static_cast<SHORT>(pt.y)), clock::now_ms(), input::cursor()};
  // A hover is given once per request, while leave tracking goes on. A mere peek keeps the flag,
  // so the same hover can be found again.
  if (remove) tracking.flags &= ~static_cast<DWORD>(TME_HOVER);
  return true;
}

uint32_t hover_due_time() { return tracking.rest_since + tracking.hover_time; }

bool hover_due() {
  // The signed difference stays right when the millisecond counter wraps: due at 5 with the clock
  // at 0xFFFFFFFB leaves 10 ms.
  return (tracking.flags & TME_HOVER) && static_cast<int32_t>(hover_due_time() - clock::now_ms()) <= 0;
}

// Gives -1 without a hover request or when the hover was already due at `since`. With a due time
// of 1400 and `since` 1000, a clock of 1150 gives 250 and one of 1500 gives 0.
long long time_to_hover_after(uint32_t since) {
  if (!(tracking.flags & TME_HOVER) || static_cast<int32_t>(hover_due_time() - since) <= 0) return -1;
  return std::max(0, static_cast<int32_t>(hover_due_time() - clock::now_ms()));
}

void reset() { tracking = {}; }

}  // namespace w32::mouse_tracking

using namespace w32;

// One window is tracked at a time. Asking to track a window the mouse is not
// over gives its WM_MOUSELEAVE at once.
BOOL WINAPI TrackMouseEvent(LPTRACKMOUSEEVENT track) {
  ensure_booted();
  if (!track || track->cbSize != sizeof(TRACKMOUSEEVENT)) return FALSE;
  auto& t = mouse_tracking::tracking;
  // A query comes before the window check because hwndTrack is output here.
  if (track->dwFlags & TME_QUERY) {
    track->dwFlags = t.flags;
    track->hwndTrack = t.hwnd;
    track->dwHoverTime = t.hover_time;
    return TRUE;
  }
  if (!window_from_handle(track->hwndTrack)) return FALSE;
  DWORD kinds = track->dwFlags & (TME_LEAVE | TME_HOVER);
  bool nonclient = (track->dwFlags & TME_NONCLIENT) != 0;
  if (track->dwFlags & TME_CANCEL) {
    if (t.hwnd == track->hwndTrack && ((t.flags & TME_NONCLIENT) != 0) == nonclient) {
      t.flags &= ~kinds;
      // TME_NONCLIENT alone tracks nothing, so the request is emptied.
      if (!(t.flags & (TME_LEAVE | TME_HOVER))) t = {};
    }
    return TRUE;
  }
  if (!mouse_tracking::over(track->hwndTrack, nonclient)) {
    if (kinds & TME_LEAVE) queue::post(track->hwndTrack, nonclient ? WM_NCMOUSELEAVE : WM_MOUSELEAVE, 0, 0);
    return TRUE;
  }
  // Asking again for the same window and part adds to the flags, so leave and hover can come from
  // separate calls. Another window or part replaces the old request without a leave message.
  if (t.hwnd != track->hwndTrack || ((t.flags & TME_NONCLIENT) != 0) != nonclient) t = {};
  t.hwnd = track->hwndTrack;
  t.flags |= kinds | (nonclient ? TME_NONCLIENT : 0);
  if (kinds & TME_HOVER) {
    t.hover_time = track->dwHoverTime == HOVER_DEFAULT || track->dwHoverTime == 0 ? mouse_tracking::kDefaultHoverTime
                                                                                  : track->dwHoverTime;
    // The hover time runs from this call, even if the mouse has been still for longer.
    mouse_tracking::restart_rest(input::cursor());
  }
  return TRUE;
}
