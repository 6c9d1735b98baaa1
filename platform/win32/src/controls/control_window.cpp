/*
 * Ties each control window to its C++ object and holds the painting, colour, font and mouse-drag
 * help that controls share. dispatch() passes a message to the object's handle(), and what that
 * leaves to handle_default() includes WM_PAINT, which comes back as a call to paint(). Once the
 * window is gone and no handler is running, dispatch() frees the object.
 */
#include "controls/control_window.h"

namespace w32::controls {

Control* control_of(HWND hwnd) { return reinterpret_cast<Control*>(GetWindowLongPtrA(hwnd, 0)); }

void attach(HWND hwnd, Control* control) { SetWindowLongPtrA(hwnd, 0, reinterpret_cast<LONG_PTR>(control)); }

LRESULT dispatch(Control* control, HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (!control) return DefWindowProcA(hwnd, message, wparam, lparam);
  if (message == WM_NCDESTROY) {
    // Detached first, so that messages sent during the rest of the destruction go to
    // DefWindowProcA instead of an object about to go.
    attach(hwnd, nullptr);
    control->destroyed = true;
    // A depth above 0 means a handler further up the stack still uses the object. If a click at
    // depth 1 makes the parent destroy the window, the object is left here and the click's own
    // call frees it below.
    if (control->depth == 0) delete control;
    return DefWindowProcA(hwnd, message, wparam, lparam);
  }
  ++control->depth;
  LRESULT result = control->handle(message, wparam, lparam);
  if (--control->depth == 0 && control->destroyed) delete control;
  return result;
}

LRESULT Control::handle_default(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC hdc = BeginPaint(hwnd, &ps);
      paint(hdc);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_ERASEBKGND:
      // Claims the background as erased, which spares a flicker; paint() has to cover the client
      // area.
      return 1;
    case WM_SETFONT:
      font = reinterpret_cast<HFONT>(wparam);
      if (LOWORD(lparam)) invalidate();
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(font);
    case WM_ENABLE:
      RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);  // the frame holds the scroll bars
      return 0;
    case WM_SETTEXT: {
      LRESULT result = DefWindowProcA(hwnd, message, wparam, lparam);
      invalidate();
      return result;
    }
    default:
      return DefWindowProcA(hwnd, message, wparam, lparam);
  }
}

namespace {

constexpr UINT_PTR kDragTimer = 2;
constexpr UINT kDragInterval = 50;

POINT cursor_in_client(HWND hwnd) {
  POINT point{0, 0};
  GetCursorPos(&point);
  ScreenToClient(hwnd, &point);
  return point;
}

}  // namespace

void Control::start_drag() {
  dragging = true;
  SetCapture(hwnd);
}

bool Control::handle_drag(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_MOUSEMOVE:
    case WM_TIMER: {
      if (message == WM_TIMER && wparam != kDragTimer) return false;
      // A timer message left over after the drag is swallowed, while a plain move goes on to the
      // control.
      if (!dragging) return message == WM_TIMER;
      POINT point = message == WM_TIMER ? cursor_in_client(hwnd) : point_from_lparam(lparam);
      drag_to(point);
      RECT client{};
      GetClientRect(hwnd, &client);
      // drag_to is virtual and may end the drag; the timer must not start again after that.
      if (!dragging) return true;
      if (PtInRect(&client, point)) {
        KillTimer(hwnd, kDragTimer);
      } else {
        // The same id replaces the running timer, so moves outside the edge do not pile up timers.
        SetTimer(hwnd, kDragTimer, kDragInterval, nullptr);
      }
      return true;
    }
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
      if (!dragging) return false;
      // Cleared before ReleaseCapture, whose WM_CAPTURECHANGED comes back here and then finds no
      // drag to end.
      dragging = false;
      KillTimer(hwnd, kDragTimer);
      if (message == WM_LBUTTONUP && GetCapture() == hwnd) ReleaseCapture();
      return message == WM_LBUTTONUP;
    default:
      return false;
  }
}

void notify_parent(HWND hwnd, WORD code) {
  HWND parent = GetParent(hwnd);
  if (!parent) return;
  WORD id = static_cast<WORD>(GetWindowLongPtrA(hwnd, GWLP_ID));
  SendMessageA(parent, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(hwnd));
}

HBRUSH parent_colors(HWND hwnd, HDC hdc, UINT ctlcolor_message) {
  bool window_colors = ctlcolor_message == WM_CTLCOLOREDIT || ctlcolor_message == WM_CTLCOLORLISTBOX;
  int background = window_colors ? COLOR_WINDOW : COLOR_BTNFACE;
  // Set before the message, so that what the parent chooses overrides them.
  SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
  SetBkColor(hdc, GetSysColor(background));
  HWND parent = GetParent(hwnd);
  HBRUSH brush = nullptr;
  if (parent) {
    brush = reinterpret_cast<HBRUSH>(
        SendMessageA(parent, ctlcolor_message, reinterpret_cast<WPARAM>(hdc), reinterpret_cast<LPARAM>(hwnd)));
  }
  return brush ? brush : GetSysColorBrush(background);
}

HFONT control_font(HFONT chosen) {
  return chosen ? chosen : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

POINT point_from_lparam(LPARAM lparam) {
  // Signed, because under capture the mouse can be left of or above the client area: 0xFFFE is -2,
  // not 65534.
  return POINT{static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))};
}

bool has_style(HWND hwnd, DWORD style_bits) {
  return (static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE)) & style_bits) == style_bits;
}

}  // namespace w32::controls

namespace w32::controls {

// One WM_GETTEXT into a buffer that holds any usual caption: a control paints
// its text on every paint, and each message runs through its subclass chain.
// Only a text that may not have fitted asks its length and is read again.
std::string window_text(HWND hwnd) {
  char usual[256];
  const int read = GetWindowTextA(hwnd, usual, static_cast<int>(sizeof usual));
  // At most 255 characters fit beside the zero; a count of 255 may be a cut text, so only 254 or
  // fewer is taken as complete.
  if (read < static_cast<int>(sizeof usual) - 1) return std::string(usual, static_cast<size_t>(read > 0 ? read : 0));
  int length = GetWindowTextLengthA(hwnd);
  std::string text(static_cast<size_t>(length > 0 ? length : 0) + 1, '\0');
  int copied = GetWindowTextA(hwnd, text.data(), static_cast<int>(text.size()));
  text.resize(static_cast<size_t>(copied > 0 ? copied : 0));
  return text;
}

void draw_text(HDC hdc, HFONT font, COLORREF color, const std::string& text, RECT* rect, UINT format) {
  HGDIOBJ old_font = SelectObject(hdc, control_font(font));
  COLORREF old_color = SetTextColor(hdc, color);
  int old_mode = SetBkMode(hdc, TRANSPARENT);
  DrawTextA(hdc, text.c_str(), static_cast<int>(text.size()), rect, format);
  SetBkMode(hdc, old_mode);
  SetTextColor(hdc, old_color);
  SelectObject(hdc, old_font);
}

}  // namespace w32::controls
