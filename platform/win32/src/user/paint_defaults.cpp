// DefWindowProcA's painting, frame and caption messages.
#include "controls/window_scroll_bars.h"
#include "user/caption_drag.h"
#include "user/frame_metrics.h"
#include "user/nonclient_paint.h"
#include "user/paint_geometry.h"
#include "user/paint_hooks.h"
#include "user/window_dc.h"

namespace w32::paint {
namespace {

// hbrBackground is a brush or a system colour index plus one.
HBRUSH class_brush(const Window& window) {
  HBRUSH brush = window.cls ? window.cls->background : nullptr;
  const auto value = reinterpret_cast<UINT_PTR>(brush);
  // COLOR_WINDOW is 5, so a class storing COLOR_WINDOW + 1 has value 6 here and gets the system
  // brush for index 5. Zero means no brush and falls through as null.
  if (value > 0 && value <= COLOR_MENUBAR + 1) return GetSysColorBrush(static_cast<int>(value - 1));
  return brush;
}

LRESULT erase_background(const Window& window, HDC dc) {
  HBRUSH brush = class_brush(window);
  // Answering 0 tells the sender that the background is still unerased, which BeginPaint then
  // passes on to the program in fErase.
  if (!brush) return 0;
  const RECT client = box_of(window.client);
  FillRect(dc, &client, brush);
  return 1;
}

LRESULT paint(HWND handle) {
  PAINTSTRUCT ps;
  // Although nothing is drawn, BeginPaint has to run: it validates the update region, and without
  // that the window would go on wanting WM_PAINT. When it returns null there is no DC to release.
  if (BeginPaint(handle, &ps)) EndPaint(handle, &ps);
  return 0;
}

bool system_command(HWND handle, WPARAM command, LPARAM lparam) {
  // The low four bits may carry a hit-test code: SC_MOVE | HTCAPTION is 0xF012, and masking gives
  // 0xF010, SC_MOVE again.
  switch (command & 0xFFF0) {
    case SC_CLOSE:
      SendMessageA(handle, WM_CLOSE, 0, 0);
      return true;
    case SC_MOVE:
      // The casts to SHORT keep the sign of screen coordinates left of or above the origin: 0xFFFB
      // means -5.
      run_move_loop(handle, POINT{static_cast<SHORT>(LOWORD(lparam)), static_cast<SHORT>(HIWORD(lparam))});
      return true;
    default:
      return false;
  }
}

bool nonclient_press(HWND handle, WPARAM hit, LPARAM lparam) {
  switch (hit) {
    case HTCAPTION:
      // The press goes round through the window procedure as WM_SYSCOMMAND, so a program can
      // intercept the move before system_command starts it.
      SendMessageA(handle, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, lparam);
      return true;
    case HTCLOSE:
      track_close_button(handle);
      return true;
    default:
      return false;
  }
}

}  // namespace

void text_changed(Window& window) {
  if (frame::has_caption(window.style) && is_visible(window)) paint_nonclient(window);
}

bool default_message(Window& window, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) {
  const HWND handle = window.handle;
  // Scroll bars are asked first; a message they take never reaches the cases below.
  if (controls::route_to_window_scroll_bars(handle, message, wparam, lparam)) {
    *result = 0;
    return true;
  }
  switch (message) {
    case WM_PAINT:
      *result = paint(handle);
      return true;
    case WM_ERASEBKGND:
      *result = erase_background(window, reinterpret_cast<HDC>(wparam));
      return true;
    case WM_NCPAINT:
      // The scroll bars lie outside the client area as the frame does: one DC draws both.
      if (HDC dc = open_nonclient_dc(window)) {
        draw_frame(dc, window, CloseButton::up);
        controls::paint_window_scroll_bars(handle, dc);
        close_dc(dc);
      }
      *result = 0;
      return true;
    case WM_NCACTIVATE:
      // The state is stored even while the window is hidden; only the immediate repaint depends on
      // visibility.
      window.paint.caption_active = wparam != 0;
      if (is_visible(window)) paint_nonclient(window);
      *result = TRUE;
      return true;
    case WM_NCLBUTTONDOWN:
      *result = 0;
      // The handler gets the handle, not the window, because the messages it sends may destroy the
      // window.
      return nonclient_press(handle, wparam, lparam);
    case WM_SYSCOMMAND:
      *result = 0;
      return system_command(handle, wparam, lparam);
    default:
      return false;
  }
}

}  // namespace w32::paint
