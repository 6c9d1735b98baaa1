/*
 * Keeps up to two scroll bars for each window in a table keyed by its handle, making a bar when it
 * is first asked for and fitting it to its strip at each lookup. Setting a range or page also
 * switches the window's style bit, and painting visits only the bars whose bit is set. Mouse and
 * capture messages go to a bar that is tracking. Setting and routing hold a Busy, so that no entry
 * is swept away while one of its bars is still running.
 */
#include "controls/window_scroll_bars.h"

#include <iterator>
#include <memory>
#include <unordered_map>

namespace w32::controls {
namespace {

// Both timers run on the same window, so the ids must differ for a WM_TIMER to be matched to its
// bar.
constexpr UINT_PTR kVerticalTimer = 0xFFF0;
constexpr UINT_PTR kHorizontalTimer = 0xFFF1;

struct Bars {
  std::unique_ptr<ScrollBar> vertical, horizontal;
};

std::unordered_map<HWND, Bars>& table() {
  static std::unordered_map<HWND, Bars> bars;
  return bars;
}

// A bar's notification may destroy its window and make others; entries of
// dead windows go only while no bar is at work.
int busy = 0;

// A count rather than a flag, because a notification handler may set or route another bar before
// the outer call returns.
struct Busy {
  Busy() { ++busy; }
  ~Busy() { --busy; }
  Busy(const Busy&) = delete;
  Busy& operator=(const Busy&) = delete;
};

void drop_dead_windows() {
  if (busy > 0) return;
  auto& bars = table();
  for (auto it = bars.begin(); it != bars.end();) it = IsWindow(it->first) ? std::next(it) : bars.erase(it);
}

void fit(HWND hwnd, ScrollBar& bar) {
  bar.set_rect(bar.vertical() ? ScrollBar::vertical_strip(hwnd) : ScrollBar::horizontal_strip(hwnd));
}

DWORD style_bit(int bar) { return bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL; }

}  // namespace

ScrollBar* window_scroll_bar(HWND hwnd, int bar) {
  if ((bar != SB_VERT && bar != SB_HORZ) || !IsWindow(hwnd)) return nullptr;
  auto& bars = table();
  // Swept only when a new window joins, and before the reference below is taken, since erasing
  // could leave it dangling. A later insertion may rehash the table, but that keeps references to
  // its elements valid.
  if (!bars.count(hwnd)) drop_dead_windows();
  Bars& entry = bars[hwnd];
  std::unique_ptr<ScrollBar>& slot = bar == SB_VERT ? entry.vertical : entry.horizontal;
  if (!slot) {
    slot = std::make_unique<ScrollBar>(hwnd, nullptr, bar == SB_VERT, bar == SB_VERT ? kVerticalTimer : kHorizontalTimer);
    // A window's own bars start with the range 0 to 100.
    SCROLLINFO info{sizeof info, SIF_RANGE, 0, 100, 0, 0, 0};
    slot->set_info(info);
  }
  fit(hwnd, *slot);
  return slot.get();
}

BOOL show_window_scroll_bar(HWND hwnd, int bar, BOOL show) {
  if (!IsWindow(hwnd)) return FALSE;
  DWORD bits = bar == SB_BOTH ? (WS_VSCROLL | WS_HSCROLL) : bar == SB_VERT || bar == SB_HORZ ? style_bit(bar) : 0;
  if (!bits) return FALSE;
  DWORD style = static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE));
  DWORD wanted = show ? style | bits : style & ~bits;
  if (wanted == style) return TRUE;
  // The frame code gives the style's bars their strips; a frame change moves the client area.
  SetWindowLongA(hwnd, GWL_STYLE, static_cast<LONG>(wanted));
  // Size and position stay as they are; SWP_FRAMECHANGED alone makes the window work out its
  // client area again, so the new style must already be set.
  SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  return TRUE;
}

int set_window_scroll_info(HWND hwnd, int bar, const SCROLLINFO& info, BOOL redraw) {
  Busy at_work;
  ScrollBar* b = window_scroll_bar(hwnd, bar);
  if (!b) return 0;
  int pos = b->set_info(info);
  // A call that changes only the position leaves the style bit alone, so it never brings back a
  // hidden bar.
  if (info.fMask & (SIF_RANGE | SIF_PAGE)) show_window_scroll_bar(hwnd, bar, b->scrollable() || (info.fMask & SIF_DISABLENOSCROLL));
  if (redraw && (GetWindowLongA(hwnd, GWL_STYLE) & style_bit(bar))) {
    // Showing or hiding the bar may have moved the client area since the lookup fitted it, so the
    // strip is taken again before painting.
    fit(hwnd, *b);
    b->paint_in_frame();
  }
  return pos;
}

void paint_window_scroll_bars(HWND hwnd, HDC window_dc) {
  DWORD style = static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE));
  if (!(style & (WS_VSCROLL | WS_HSCROLL))) return;
  for (int bar : {SB_VERT, SB_HORZ}) {
    if (!(style & style_bit(bar))) continue;
    if (ScrollBar* b = window_scroll_bar(hwnd, bar)) b->paint_in_frame(window_dc);
  }
  if ((style & WS_VSCROLL) && (style & WS_HSCROLL)) {
    RECT client, frame;
    POINT origin{0, 0};
    GetClientRect(hwnd, &client);
    if (!GetWindowRect(hwnd, &frame) || !ClientToScreen(hwnd, &origin)) return;
    RECT corner{client.right, client.bottom, client.right + GetSystemMetrics(SM_CXVSCROLL),
                client.bottom + GetSystemMetrics(SM_CYHSCROLL)};
    // From client to window coordinates: with the client origin at (104, 123) on screen and the
    // frame at (100, 100), the corner moves by (4, 23).
    OffsetRect(&corner, origin.x - frame.left, origin.y - frame.top);
    FillRect(window_dc, &corner, GetSysColorBrush(COLOR_BTNFACE));
  }
}

bool route_to_window_scroll_bars(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCLBUTTONDOWN || message == WM_NCLBUTTONDBLCLK) {
    if (wparam != HTVSCROLL && wparam != HTHSCROLL) return false;
    Busy at_work;
    ScrollBar* b = window_scroll_bar(hwnd, wparam == HTVSCROLL ? SB_VERT : SB_HORZ);
    if (!b || !b->route(message, wparam, lparam)) return false;
    // A control takes the keyboard when its scroll bar is pressed, so the keys that scroll it work next.
    if ((GetWindowLongA(hwnd, GWL_STYLE) & WS_CHILD) && GetFocus() != hwnd) SetFocus(hwnd);
    return true;
  }
  if (table().empty()) return false;
  Busy at_work;
  auto it = table().find(hwnd);
  if (it == table().end()) return false;
  bool used = false;
  for (ScrollBar* b : {it->second.vertical.get(), it->second.horizontal.get()}) {
    // WM_TIMER is offered to a bar that is not tracking as well. route stands before used, so the
    // second bar still gets the message after the first has used it.
    if (b && (b->tracking() || message == WM_TIMER)) used = b->route(message, wparam, lparam) || used;
  }
  return used;
}

// Ignores busy, so it must not run while a bar is being set or routed.
void forget_window_scroll_bars() { table().clear(); }

}  // namespace w32::controls
