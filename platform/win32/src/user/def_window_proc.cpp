// DefWindowProcA: what a window does with a message its procedure passes on.
// Painting and the frame come first; the rest is text, hit testing, cursors,
// activation and the WM_WINDOWPOSCHANGED fan-out into WM_MOVE and WM_SIZE.
#include <algorithm>
#include <cstring>

#include "user/frame_metrics.h"
#include "user/paint_hooks.h"
#include "user/send.h"
#include "user/window_pos.h"
#include "user/window_table.h"

using namespace w32;

namespace {

// Each coordinate is cut to 16 bits and lparam_point widens it with its sign: -5 travels as 0xFFFB
// and comes back as -5. Without the SHORT casts there, points left of or above the origin would
// turn into large positive ones.
LPARAM point_lparam(int x, int y) { return MAKELPARAM(static_cast<SHORT>(x), static_cast<SHORT>(y)); }
POINT lparam_point(LPARAM lp) { return {static_cast<SHORT>(LOWORD(lp)), static_cast<SHORT>(HIWORD(lp))}; }

bool is_child(const Window& w) { return (w.style & WS_CHILD) && w.parent && !is_root(*w.parent); }

LRESULT copy_text(const Window& w, WPARAM size, LPARAM lparam) {
  char* buffer = reinterpret_cast<char*>(lparam);
  if (!buffer || size == 0) return 0;
  // size includes the terminator: "Hello" into a buffer of 4 stores "Hel" and a null, and returns
  // 3. A size of 0 has to leave earlier, as the subtraction would wrap.
  size_t n = std::min(w.text.size(), static_cast<size_t>(size) - 1);
  std::memcpy(buffer, w.text.data(), n);
  buffer[n] = '\0';
  return static_cast<LRESULT>(n);
}

LPCSTR sizing_cursor(LRESULT hit) {
  switch (hit) {
    case HTLEFT:
    case HTRIGHT: return IDC_SIZEWE;
    case HTTOP:
    case HTBOTTOM: return IDC_SIZENS;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT:
    case HTSIZE: return IDC_SIZENWSE;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT: return IDC_SIZENESW;
  }
  return IDC_ARROW;
}

// The parent decides first; then the class cursor in the client area, the
// sizing cursors on a thick frame, the arrow elsewhere. Asked for a child's
// client area, a parent leaves the cursor to the child's own class.
LRESULT set_cursor(Window& w, WPARAM wparam, LPARAM lparam) {
  // A parent that passes the message on lands here too and asks its own parent, so the outermost
  // window answers first.
  if (is_child(w)) {
    Pin pin(&w);
    if (send(w.parent, WM_SETCURSOR, wparam, lparam)) return TRUE;
    if (!pin.alive()) return TRUE;
  }
  // Hit codes can be negative: HTERROR is -2 and would never match if the low word stayed
  // unsigned.
  SHORT hit = static_cast<SHORT>(LOWORD(lparam));
  WORD mouse = HIWORD(lparam);
  // A press on a disabled window beeps and brings forward the enabled popup
  // it owns, such as the modal dialog that disabled it.
  if (hit == HTERROR) {
    if (mouse == WM_LBUTTONDOWN || mouse == WM_RBUTTONDOWN || mouse == WM_MBUTTONDOWN || mouse == WM_XBUTTONDOWN) {
      MessageBeep(0);
      HWND popup = GetWindow(w.handle, GW_ENABLEDPOPUP);
      // GetWindow answers with the window itself when it owns no enabled popup, which leaves
      // nothing to bring forward.
      if (popup && popup != w.handle) SetActiveWindow(popup);
    }
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
    return TRUE;
  }
  if (hit == HTCLIENT) {
    if (reinterpret_cast<HWND>(wparam) != w.handle || !w.cls || !w.cls->cursor) return FALSE;
    SetCursor(w.cls->cursor);
    return TRUE;
  }
  SetCursor(LoadCursorA(nullptr, sizing_cursor(hit)));
  return TRUE;
}

void window_pos_changed(Window& w, const WINDOWPOS* pos) {
  if (!pos) return;
  Pin pin(&w);
  if (!(pos->flags & kSwpNoClientMove)) send(&w, WM_MOVE, 0, point_lparam(w.client.left, w.client.top));
  if (!pin.alive() || (pos->flags & kSwpNoClientSize)) return;
  // Cleared before the send, because the WM_SIZE handler may destroy the window.
  w.size_unsent = false;
  send(&w, WM_SIZE, size_kind(w), point_lparam(w.client.right - w.client.left, w.client.bottom - w.client.top));
}

// The text background colour and the returned brush come from the same system colour, so the text
// does not stand out in a box of its own. Edits and list boxes use the window colour, scroll bars
// their own, the rest the button face.
LRESULT control_colour(UINT message, WPARAM wparam) {
  HDC dc = reinterpret_cast<HDC>(wparam);
  bool edit_like = message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX;
  int background = edit_like ? COLOR_WINDOW : message == WM_CTLCOLORSCROLLBAR ? COLOR_SCROLLBAR : COLOR_BTNFACE;
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  SetBkColor(dc, GetSysColor(background));
  return reinterpret_cast<LRESULT>(GetSysColorBrush(background));
}

LRESULT system_command(Window& w, WPARAM command) {
  // The low four bits of the command are used by the system itself: a double-click on the caption
  // arrives as 0xF032, and the mask turns it into SC_MAXIMIZE, 0xF030.
  switch (command & 0xFFF0) {
    case SC_CLOSE: send(&w, WM_CLOSE, 0, 0); break;
    case SC_MINIMIZE: ShowWindow(w.handle, SW_MINIMIZE); break;
    case SC_MAXIMIZE: ShowWindow(w.handle, SW_SHOWMAXIMIZED); break;
    case SC_RESTORE: ShowWindow(w.handle, SW_RESTORE); break;
  }
  return 0;
}

// Keys a window does not handle: Alt+F4 closes its top-level window.
LRESULT system_key(Window& w, WPARAM wparam, LPARAM lparam) {
  // Bit 29 says that Alt is down.
  if (wparam == VK_F4 && (lparam & (1 << 29))) {
    Window* top = &w;
    while (top->parent && !is_root(*top->parent)) top = top->parent;
    // Posted, so the window closes after this key message has been dealt with. The command comes
    // back through system_command as WM_CLOSE, whose default is DestroyWindow.
    PostMessageA(top->handle, WM_SYSCOMMAND, SC_CLOSE, 0);
  }
  return 0;
}

}  // namespace

LRESULT WINAPI DefWindowProcA(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  Window* w = window_from_handle(hwnd);
  if (!w || w->destroyed) return 0;
  Pin pin(w);
  LRESULT result = 0;
  // Painting gets first refusal. If it declines, the pin is still checked, as the window may have
  // gone meanwhile.
  if (paint::default_message(*w, message, wparam, lparam, &result)) return result;
  if (!pin.alive()) return result;

  switch (message) {
    case WM_NCCREATE: {
      const CREATESTRUCTA* cs = reinterpret_cast<const CREATESTRUCTA*>(lparam);
      // A name can also be a resource number in a pointer, which must not be read as text.
      // Answering TRUE matters: CreateWindowExA discards the window on zero.
      if (cs && cs->lpszName && !IS_INTRESOURCE(cs->lpszName)) w->text = cs->lpszName;
      return TRUE;
    }
    case WM_NCCALCSIZE: {
      RECT* r = reinterpret_cast<RECT*>(lparam);
      // A minimised window gets an empty client area at its top left corner.
      if (r && (w->style & WS_MINIMIZE)) *r = {r->left, r->top, r->left, r->top};
      else if (r) *r = frame::client_from_window(*r, w->style, w->ex_style);
      return 0;
    }
    case WM_NCHITTEST:
      return frame::hit_test(window_rect_on_screen(*w), w->style, w->ex_style, lparam_point(lparam));
    case WM_SETCURSOR: return set_cursor(*w, wparam, lparam);
    case WM_MOUSEACTIVATE:
      if (is_child(*w)) {
        // A parent's nonzero answer stands, so it can refuse activation for its children; zero
        // falls through to MA_ACTIVATE.
        LRESULT answer = send(w->parent, WM_MOUSEACTIVATE, wparam, lparam);
        if (answer) return answer;
      }
      return MA_ACTIVATE;
    case WM_ACTIVATE:
      // SetFocus would refuse a minimised window anyway. It also activates the top-level window if
      // that is not yet active.
      if (LOWORD(wparam) != WA_INACTIVE && !(w->style & WS_MINIMIZE)) SetFocus(hwnd);
      return 0;
    case WM_NCACTIVATE: return TRUE;
    case WM_GETTEXT: return copy_text(*w, wparam, lparam);
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(w->text.size());
    case WM_SETTEXT: {
      const char* text = reinterpret_cast<const char*>(lparam);
      w->text = text ? text : "";
      paint::text_changed(*w);
      return TRUE;
    }
    case WM_CLOSE: DestroyWindow(hwnd); return 0;
    case WM_SYSCOMMAND: return system_command(*w, wparam);
    case WM_SYSKEYDOWN: return system_key(*w, wparam, lparam);
    case WM_WINDOWPOSCHANGED: window_pos_changed(*w, reinterpret_cast<const WINDOWPOS*>(lparam)); return 0;
    case WM_CANCELMODE:
      // Capture held by another window is left alone.
      if (GetCapture() == hwnd) ReleaseCapture();
      return 0;
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
      // Each ancestor that also passes the wheel on sends it one level higher, until one handles
      // it or the top-level window is reached.
      if (is_child(*w)) return send(w->parent, message, wparam, lparam);
      return 0;
    case WM_RBUTTONUP: {
      // Button messages carry client coordinates and WM_CONTEXTMENU screen coordinates, hence the
      // conversion.
      POINT pt = lparam_point(lparam);
      ClientToScreen(hwnd, &pt);
      send(w, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), point_lparam(pt.x, pt.y));
      return 0;
    }
    case WM_CONTEXTMENU:
      // wparam still names the window that was clicked, so an ancestor can tell which child the
      // menu is for.
      if (is_child(*w)) send(w->parent, WM_CONTEXTMENU, wparam, lparam);
      return 0;
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC: return control_colour(message, wparam);
    case WM_QUERYENDSESSION:
    case WM_QUERYOPEN: return TRUE;
    case WM_GETMINMAXINFO:
    case WM_WINDOWPOSCHANGING:
    default: return 0;
  }
}
