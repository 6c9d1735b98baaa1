#include "mouse_input.h"

#include "event_scope.h"
#include "forms/object.h"
#include "forms/twips.h"

namespace forms::detail {

namespace {

int shift_state(WPARAM wparam) {
  int shift = 0;
  if (wparam & MK_SHIFT) shift |= 1;
  if (wparam & MK_CONTROL) shift |= 2;
  if (GetKeyState(VK_MENU) < 0) shift |= 4;
  return shift;
}

int buttons_down(WPARAM wparam) {
  int buttons = 0;
  if (wparam & MK_LBUTTON) buttons |= 1;
  if (wparam & MK_RBUTTON) buttons |= 2;
  if (wparam & MK_MBUTTON) buttons |= 4;
  return buttons;
}

// The button a press or release message is about; 0 for a move.
int message_button(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
      return 1;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
      return 2;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK:
      return 4;
    default:
      return 0;
  }
}

bool inside_client(HWND window, LPARAM lparam) {
  RECT client;
  GetClientRect(window, &client);
  const POINT point{static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))};
  return PtInRect(&client, point) != FALSE;
}

}  // namespace

bool raise_mouse_events(Object& object, HWND window, UINT message, WPARAM wparam, LPARAM lparam, bool clicks,
                        ClickTracker& tracker) {
  if (message < WM_MOUSEFIRST || message > WM_MBUTTONDBLCLK) return false;
  MouseEvent event;
  event.shift = shift_state(wparam);
  event.x = pixels_to_twips_x(static_cast<short>(LOWORD(lparam)));
  event.y = pixels_to_twips_y(static_cast<short>(HIWORD(lparam)));
  event.button = message == WM_MOUSEMOVE ? buttons_down(wparam) : message_button(message);
  switch (message) {
    case WM_MOUSEMOVE:
      raise(object.on_mouse_move, event);
      break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      if (message == WM_LBUTTONDOWN) tracker.pressed = true;
      raise(object.on_mouse_down, event);
      break;
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
      // The release after a double-click is no second Click.
      if (message == WM_LBUTTONDBLCLK) tracker.pressed = false;
      raise(object.on_mouse_down, event);
      if (clicks && message == WM_LBUTTONDBLCLK) raise(object.on_dbl_click);
      break;
    default: {  // a release
      const bool click = message == WM_LBUTTONUP && tracker.pressed && inside_client(window, lparam);
      if (message == WM_LBUTTONUP) tracker.pressed = false;
      raise(object.on_mouse_up, event);
      if (clicks && click && IsWindow(window)) raise(object.on_click);
      break;
    }
  }
  return true;
}

}  // namespace forms::detail
