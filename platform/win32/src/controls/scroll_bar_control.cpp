// The SCROLLBAR class: a ScrollBar filling the client area, reporting to the
// parent; and the scroll bar functions, for scroll bar controls and for the
// bars of any window.
#include "controls/class_procs.h"
#include "controls/control_window.h"
#include "controls/scroll_bar.h"
#include "controls/window_scroll_bars.h"

namespace w32::controls {
namespace {

// Timer ids are per window, and the control's own window holds this timer.
constexpr UINT_PTR kRepeatTimer = 1;

// Passes the control's messages to its one ScrollBar and answers the SBM_ messages. The bar gets
// no owner, only the control's window, so it repaints through InvalidateRect and reports to the
// parent.
struct ScrollBarControl : Control {
  explicit ScrollBarControl(HWND window)
      : Control(window), bar(nullptr, window, has_style(window, SBS_VERT), kRepeatTimer) {}

  // Called before each paint and each press, so the bar's rectangle follows the client area
  // without any WM_SIZE handling.
  void fit() {
    RECT client{};
    GetClientRect(hwnd, &client);
    bar.set_rect(client);
  }

  int set_info(const SCROLLINFO& info, BOOL redraw) {
    // Returns the position after clamping, which can differ from the one asked for. It is stored
    // whether or not a repaint is wanted.
    int pos = bar.set_info(info);
    if (redraw) invalidate();
    return pos;
  }

  // Arrow keys across the bar's axis return false and go on to default handling; the page, Home
  // and End keys work in both directions. The keys only send codes to the parent, which must set
  // the new position itself.
  bool key(WPARAM vk) {
    bool vertical = bar.vertical();
    switch (vk) {
      case VK_UP: if (!vertical) return false; bar.scroll_by_key(SB_LINEUP); return true;
      case VK_LEFT: if (vertical) return false; bar.scroll_by_key(SB_LINELEFT); return true;
      case VK_DOWN: if (!vertical) return false; bar.scroll_by_key(SB_LINEDOWN); return true;
      case VK_RIGHT: if (vertical) return false; bar.scroll_by_key(SB_LINERIGHT); return true;
      case VK_PRIOR: bar.scroll_by_key(SB_PAGEUP); return true;
      case VK_NEXT: bar.scroll_by_key(SB_PAGEDOWN); return true;
      case VK_HOME: bar.scroll_by_key(SB_TOP); return true;
      case VK_END: bar.scroll_by_key(SB_BOTTOM); return true;
      default: return false;
    }
  }

  LRESULT handle(UINT message, WPARAM wparam, LPARAM lparam) override {
    switch (message) {
      case WM_LBUTTONDOWN:
      case WM_LBUTTONDBLCLK:
        fit();
        // Only a bar that takes part in tabbing takes the focus on a click; others leave it where
        // it was.
        if (has_style(hwnd, WS_TABSTOP)) SetFocus(hwnd);
        bar.route(message, wparam, lparam);
        return 0;
      case WM_MOUSEMOVE:
      case WM_LBUTTONUP:
      case WM_CAPTURECHANGED:
        bar.route(message, wparam, lparam);
        return 0;
      case WM_TIMER:
        // Timers with another id are not the bar's and go on to default handling.
        if (bar.route(message, wparam, lparam)) return 0;
        break;
      case WM_KEYDOWN:
        if (key(wparam)) return 0;
        break;
      case WM_GETDLGCODE:
        return DLGC_WANTARROWS;
      case SBM_SETPOS: {
        // Read before the change, because SBM_SETPOS returns the previous position, whereas
        // SBM_SETSCROLLINFO returns the new one.
        int old = bar.pos();
        // Only the fields named in the mask are read, so the zeros for range and page change
        // nothing.
        SCROLLINFO info{sizeof info, SIF_POS, 0, 0, 0, static_cast<int>(wparam), 0};
        set_info(info, static_cast<BOOL>(lparam));
        return old;
      }
      case SBM_GETPOS:
        return bar.pos();
      case SBM_SETRANGE:
      case SBM_SETRANGEREDRAW: {
        // A new range can move the position too: with no page, 8 becomes 5 under 0..5, yet the
        // caller still gets 8.
        int old = bar.pos();
        SCROLLINFO info{sizeof info, SIF_RANGE, static_cast<int>(wparam), static_cast<int>(lparam), 0, 0, 0};
        set_info(info, message == SBM_SETRANGEREDRAW);
        return old;
      }
      case SBM_GETRANGE:
        // Either pointer may be null when the caller wants just one end of the range.
        if (wparam) *reinterpret_cast<LPINT>(wparam) = bar.min();
        if (lparam) *reinterpret_cast<LPINT>(lparam) = bar.max();
        return 0;
      case SBM_SETSCROLLINFO:
        if (!lparam) return bar.pos();
        return set_info(*reinterpret_cast<LPCSCROLLINFO>(lparam), static_cast<BOOL>(wparam));
      case SBM_GETSCROLLINFO:
        if (!lparam) return FALSE;
        bar.get_info(reinterpret_cast<LPSCROLLINFO>(lparam));
        return TRUE;
      default:
        break;
    }
    return handle_default(message, wparam, lparam);
  }

  void paint(HDC hdc) override {
    fit();
    bar.paint(hdc, IsWindowEnabled(hwnd) != FALSE);
  }

  ScrollBar bar;
};

}  // namespace

LRESULT CALLBACK scroll_bar_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  return control_proc<ScrollBarControl>(hwnd, message, wparam, lparam);
}

}  // namespace w32::controls

// SB_CTL goes to the scroll bar control itself; SB_VERT and SB_HORZ are the
// window's own bars.
int WINAPI SetScrollInfo(HWND hwnd, int nBar, LPCSCROLLINFO lpsi, BOOL redraw) {
  if (!lpsi) return 0;
  // With SB_CTL, hwnd is the control itself and the work is done in its own handler. The redraw
  // flag travels in wParam here, but in lParam for SBM_SETPOS.
  if (nBar == SB_CTL) return static_cast<int>(SendMessageA(hwnd, SBM_SETSCROLLINFO, redraw, reinterpret_cast<LPARAM>(lpsi)));
  return w32::controls::set_window_scroll_info(hwnd, nBar, *lpsi, redraw);
}

BOOL WINAPI GetScrollInfo(HWND hwnd, int nBar, LPSCROLLINFO lpsi) {
  if (!lpsi) return FALSE;
  if (nBar == SB_CTL) return static_cast<BOOL>(SendMessageA(hwnd, SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(lpsi)));
  w32::controls::ScrollBar* bar = w32::controls::window_scroll_bar(hwnd, nBar);
  // The window may have no such bar; lpsi is then left untouched.
  if (!bar) return FALSE;
  bar->get_info(lpsi);
  return TRUE;
}

int WINAPI SetScrollPos(HWND hWnd, int nBar, int nPos, BOOL bRedraw) {
  if (nBar == SB_CTL) return static_cast<int>(SendMessageA(hWnd, SBM_SETPOS, static_cast<WPARAM>(nPos), bRedraw));
  // Fetched first, since this function returns the old position, unlike SetScrollInfo, which for a
  // control returns the new one.
  int old = GetScrollPos(hWnd, nBar);
  SCROLLINFO info{sizeof info, SIF_POS, 0, 0, 0, nPos, 0};
  w32::controls::set_window_scroll_info(hWnd, nBar, info, bRedraw);
  return old;
}

int WINAPI GetScrollPos(HWND hWnd, int nBar) {
  if (nBar == SB_CTL) return static_cast<int>(SendMessageA(hWnd, SBM_GETPOS, 0, 0));
  w32::controls::ScrollBar* bar = w32::controls::window_scroll_bar(hWnd, nBar);
  // A missing bar gives 0, which the caller cannot tell from a bar standing at 0.
  return bar ? bar->pos() : 0;
}

BOOL WINAPI SetScrollRange(HWND hWnd, int nBar, int nMinPos, int nMaxPos, BOOL bRedraw) {
  if (!IsWindow(hWnd)) return FALSE;
  if (nBar == SB_CTL) {
    // Both parameters are taken up by the ends of the range, so the redraw choice is made by the
    // message itself.
    SendMessageA(hWnd, bRedraw ? SBM_SETRANGEREDRAW : SBM_SETRANGE, static_cast<WPARAM>(nMinPos), nMaxPos);
    return TRUE;
  }
  SCROLLINFO info{sizeof info, SIF_RANGE, nMinPos, nMaxPos, 0, 0, 0};
  // Checked before setting, so that a window without this bar gets FALSE and no change is
  // attempted.
  if (!w32::controls::window_scroll_bar(hWnd, nBar)) return FALSE;
  w32::controls::set_window_scroll_info(hWnd, nBar, info, bRedraw);
  return TRUE;
}

BOOL WINAPI GetScrollRange(HWND hWnd, int nBar, LPINT lpMinPos, LPINT lpMaxPos) {
  if (!IsWindow(hWnd)) return FALSE;
  if (nBar == SB_CTL) {
    // The pointers go on as they are; the control's handler skips null ones, as the code below
    // does for a window's own bars.
    SendMessageA(hWnd, SBM_GETRANGE, reinterpret_cast<WPARAM>(lpMinPos), reinterpret_cast<LPARAM>(lpMaxPos));
    return TRUE;
  }
  w32::controls::ScrollBar* bar = w32::controls::window_scroll_bar(hWnd, nBar);
  if (!bar) return FALSE;
  if (lpMinPos) *lpMinPos = bar->min();
  if (lpMaxPos) *lpMaxPos = bar->max();
  return TRUE;
}

BOOL WINAPI ShowScrollBar(HWND hWnd, int wBar, BOOL bShow) {
  // SB_CTL is not split off here as in the functions above; wBar is passed on unchanged.
  return w32::controls::show_window_scroll_bar(hWnd, wBar, bShow);
}
