#include "mouse_input.h"

#include <algorithm>
#include <vector>

#include "event_scope.h"
#include "forms/container.h"
#include "forms/object.h"
#include "forms/twips.h"
#include "press_dispatch.h"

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

// Who a mouse message in a window is for: the window's own object, or a
// windowless control its container draws.
struct MouseTarget {
  Object* object = nullptr;
  // A windowless control's bounds in client pixels of the window; event
  // positions are relative to them. The window's own client area starts at
  // (0, 0) and is read only when a release asks whether it ended over it.
  RECT area{};
  bool clicks = false;  // Click and DblClick come from the mouse, not from notifications
  bool windowless = false;
};

// The window keeps the mouse from a left press to its release, as long as the
// button is still down when the press is handled (a nested loop may have taken
// the release out of the queue already). False when it is up.
bool hold_press(HWND window) {
  if (GetKeyState(VK_LBUTTON) >= 0) return false;
  if (GetCapture() != window) SetCapture(window);
  return true;
}

// Whether the release at point (client pixels of window) happened over the
// window itself rather than over a child or another window it overlaps.
bool released_over(HWND window, POINT point) {
  ClientToScreen(window, &point);
  return WindowFromPoint(point) == window;
}

MouseTarget mouse_target(Object& object, LPARAM lparam, bool clicks, const ClickTracker& tracker) {
  RECT bounds;
  if (const Container* container = object.as_container()) {
    if (Control* hit = container->windowless_at(lparam, tracker, bounds)) return MouseTarget{hit, bounds, true, true};
  }
  return MouseTarget{&object, RECT{}, clicks};
}

// Whether point (client pixels of window) lies in the target.
bool inside_target(const MouseTarget& target, HWND window, POINT point) {
  if (target.windowless) return PtInRect(&target.area, point);
  RECT client;
  GetClientRect(window, &client);
  return PtInRect(&client, point);
}

// released: the press's release has come already and waits behind it.
void raise_mouse_events(const MouseTarget& target, HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                        bool released, ClickTracker& tracker) {
  Object& object = *target.object;
  // Moves come by the hundred: one nobody listens to builds no event.
  if (message == WM_MOUSEMOVE && !object.on_mouse_move) return;
  const POINT point{static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))};
  MouseEvent event;
  event.shift = shift_state(wparam);
  event.x = pixels_to_twips_x(point.x - target.area.left);
  event.y = pixels_to_twips_y(point.y - target.area.top);
  event.button = message == WM_MOUSEMOVE ? buttons_down(wparam) : message_button(message);
  switch (message) {
    case WM_MOUSEMOVE:
      raise(object.on_mouse_move, event);
      break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      if (message == WM_LBUTTONDOWN) {
        tracker.pressed = hold_press(window) || released ? &object : nullptr;
        tracker.clicked = nullptr;
      }
      raise(object.on_mouse_down, event);
      break;
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK: {
      // Only the second press of two clicks of this object is its DblClick;
      // the release after it is no second Click.
      const bool double_click = message == WM_LBUTTONDBLCLK && tracker.clicked == &object;
      if (message == WM_LBUTTONDBLCLK) {
        hold_press(window);
        tracker.pressed = nullptr;
        tracker.clicked = nullptr;
      }
      raise(object.on_mouse_down, event);
      if (target.clicks && double_click) raise(object.on_dbl_click);
      break;
    }
    default: {  // a release
      const bool click = message == WM_LBUTTONUP && tracker.pressed == &object &&
                         inside_target(target, window, point) && released_over(window, point);
      if (message == WM_LBUTTONUP) {
        tracker.pressed = nullptr;
        if (GetCapture() == window) ReleaseCapture();
      }
      raise(object.on_mouse_up, event);
      if (target.clicks && click && IsWindow(window)) {
        tracker.clicked = &object;
        raise(object.on_click);
      }
      break;
    }
  }
}

}  // namespace

bool is_mouse_message(UINT message) { return message >= WM_MOUSEFIRST && message <= WM_MBUTTONDBLCLK; }

void handle_mouse_message(Object& object, HWND window, UINT message, WPARAM wparam, LPARAM lparam, bool clicks,
                          ClickTracker& tracker) {
  if (wait_for_earlier_press(window, message, wparam, lparam)) return;
  // What waited behind a press comes after it; a move has nothing behind it
  // and makes no list.
  std::vector<WaitingMouseMessage> after;
  if (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK) after = take_waiting_messages(window);
  const auto released_from = [&](size_t from) {
    return std::any_of(after.begin() + static_cast<ptrdiff_t>(from), after.end(),
                       [](const WaitingMouseMessage& later) { return later.message == WM_LBUTTONUP; });
  };
  const auto raise = [&](const WaitingMouseMessage& m, bool released) {
    raise_mouse_events(mouse_target(object, m.lparam, clicks, tracker), window, m.message, m.wparam,
                       m.lparam, released, tracker);
  };
  raise(WaitingMouseMessage{message, wparam, lparam}, released_from(0));
  for (size_t i = 0; i < after.size(); ++i) {
    // A handler may have destroyed the window, and the object with it.
    if (!IsWindow(window)) return;
    raise(after[i], released_from(i + 1));
  }
}

void note_capture_change(UINT message, ClickTracker& tracker) {
  // Losing the mouse while the button is still down ends the press: its
  // release, wherever it happens, is no click. The release itself may give
  // the capture up first (a button's own procedure, the end of a drag).
  if (message == WM_CAPTURECHANGED && GetKeyState(VK_LBUTTON) < 0) tracker.pressed = nullptr;
}

}  // namespace forms::detail
