/*
 * Turns mouse, keyboard and BM_ messages into a button's pushed and checked state and tells the
 * parent of a click. handle() receives the messages. A mouse press ends in end_mouse_tracking and
 * a space press at key up; both finish in click(), which updates the check state of the automatic
 * types and then sends BN_CLICKED. The kind of button is read from the window style at each use,
 * so no copy of it can go stale.
 */
#include "controls/button.h"

#include <vector>

#include "controls/class_procs.h"

namespace w32::controls {

DWORD Button::type() const { return static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE)) & BS_TYPEMASK; }

bool Button::is_push() const {
  DWORD t = type();
  return t == BS_PUSHBUTTON || t == BS_DEFPUSHBUTTON || t == BS_PUSHBOX || t == BS_USERBUTTON || t == BS_OWNERDRAW;
}

bool Button::is_check_box() const {
  DWORD t = type();
  return t == BS_CHECKBOX || t == BS_AUTOCHECKBOX || t == BS_3STATE || t == BS_AUTO3STATE;
}

bool Button::is_radio() const { return type() == BS_RADIOBUTTON || type() == BS_AUTORADIOBUTTON; }

// A push shows at once, before the click it makes is reported, as Win32's
// buttons draw it.
void Button::set_pushed(bool now) {
  if (pushed == now) return;
  pushed = now;
  invalidate();
  UpdateWindow(hwnd);
}

void Button::set_check(UINT value) {
  if (!is_check_box() && !is_radio()) return;
  // A two-state button cannot be indeterminate: BM_SETCHECK with 2 stores 1 there, while the two
  // 3-state types keep the 2.
  if (value > BST_INDETERMINATE || (value == BST_INDETERMINATE && type() != BS_3STATE && type() != BS_AUTO3STATE)) value = BST_CHECKED;
  if (check == value) return;
  check = value;
  invalidate();
}

// An auto radio button's group runs from the nearest sibling at or before it
// with WS_GROUP to the next sibling with WS_GROUP, in z-order.
void Button::uncheck_group_siblings() {
  HWND parent = GetParent(hwnd);
  if (!parent) return;
  std::vector<HWND> siblings;
  for (HWND w = GetWindow(parent, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) siblings.push_back(w);
  size_t self = 0;
  while (self < siblings.size() && siblings[self] != hwnd) ++self;
  if (self == siblings.size()) return;
  // With siblings A (WS_GROUP), B, C and D (WS_GROUP) and this button C, first goes back to A; A
  // and B are unchecked and D ends the group.
  size_t first = self;
  while (first > 0 && !has_style(siblings[first], WS_GROUP)) --first;
  for (size_t i = first; i < siblings.size(); ++i) {
    if (i > first && has_style(siblings[i], WS_GROUP)) break;
    if (i == self) continue;
    if (SendMessageA(siblings[i], WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) {
      // A Button answers BM_SETCHECK by storing the state alone, so unchecking a sibling does not
      // start the same search from there.
      SendMessageA(siblings[i], BM_SETCHECK, BST_UNCHECKED, 0);
    }
  }
}

void Button::click() {
  switch (type()) {
    case BS_AUTOCHECKBOX: set_check(check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED); break;
    // Goes round from unchecked 0 to checked 1, indeterminate 2 and back to 0.
    case BS_AUTO3STATE: set_check((check + 1) % 3); break;
    case BS_AUTORADIOBUTTON:
      set_check(BST_CHECKED);
      uncheck_group_siblings();
      break;
    default: break;
  }
  // Sent last, when the check state is settled: the parent may read it, or destroy this window,
  // while it handles the message.
  notify_parent(hwnd, BN_CLICKED);
}

// A press that ends inside the button clicks it; one dragged out and released
// elsewhere does not.
void Button::end_mouse_tracking(bool inside) {
  // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED back to handle(); with the flag
  // still set that would be taken for a lost capture.
  tracking_mouse = false;
  set_pushed(false);
  if (GetCapture() == hwnd) ReleaseCapture();
  if (inside) click();
}

LRESULT Button::handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_NCHITTEST:
      // Lets the mouse reach the controls a group box surrounds.
      if (type() == BS_GROUPBOX) return HTTRANSPARENT;
      break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      if (type() == BS_GROUPBOX) return 0;
      SetFocus(hwnd);
      SetCapture(hwnd);
      tracking_mouse = true;
      set_pushed(true);
      return 0;
    case WM_MOUSEMOVE:
      if (tracking_mouse) {
        RECT client{};
        GetClientRect(hwnd, &client);
        set_pushed(PtInRect(&client, point_from_lparam(lparam)) != FALSE);
      }
      return 0;
    case WM_LBUTTONUP:
      if (tracking_mouse) {
        RECT client{};
        GetClientRect(hwnd, &client);
        end_mouse_tracking(PtInRect(&client, point_from_lparam(lparam)) != FALSE);
      }
      return 0;
    case WM_CAPTURECHANGED:
      // Capture taken away by another window abandons the press without a click.
      if (tracking_mouse) {
        tracking_mouse = false;
        set_pushed(false);
      }
      return 0;
    case WM_KEYDOWN:
      if (wparam == VK_SPACE && type() != BS_GROUPBOX && !tracking_mouse) {
        space_down = true;
        set_pushed(true);
        return 0;
      }
      if (wparam == VK_RETURN && is_push()) {
        click();
        return 0;
      }
      break;
    case WM_KEYUP:
      if (wparam == VK_SPACE && space_down) {
        space_down = false;
        set_pushed(false);
        click();
        return 0;
      }
      break;
    case WM_SETFOCUS:
      focused = true;
      invalidate();
      if (has_style(hwnd, BS_NOTIFY)) notify_parent(hwnd, BN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      focused = false;
      // A space released after the focus has gone must not click, so the press is forgotten here.
      space_down = false;
      if (tracking_mouse) end_mouse_tracking(false);
      set_pushed(false);
      invalidate();
      if (has_style(hwnd, BS_NOTIFY)) notify_parent(hwnd, BN_KILLFOCUS);
      return 0;
    case WM_GETDLGCODE:
      if (type() == BS_GROUPBOX) return DLGC_STATIC;
      if (is_radio()) return DLGC_BUTTON | DLGC_RADIOBUTTON;
      if (type() == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
      if (is_push()) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
      return DLGC_BUTTON;
    case BM_GETCHECK:
      return check;
    case BM_SETCHECK:
      set_check(static_cast<UINT>(wparam));
      return 0;
    case BM_GETSTATE:
      // Checked, pushed and focused together give 1 + 4 + 8 = 13.
      return check | (pushed ? BST_PUSHED : 0) | (focused ? BST_FOCUS : 0);
    case BM_SETSTATE:
      set_pushed(wparam != 0);
      return 0;
    case BM_SETSTYLE: {
      DWORD style = static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE));
      // Only the type bits change; the other style bits stay, and type() sees the new kind at its
      // next call.
      SetWindowLongA(hwnd, GWL_STYLE, static_cast<LONG>((style & ~BS_TYPEMASK) | (wparam & BS_TYPEMASK)));
      if (LOWORD(lparam)) invalidate();
      return 0;
    }
    case BM_CLICK:
      if (IsWindowEnabled(hwnd) && type() != BS_GROUPBOX) click();
      return 0;
    default:
      break;
  }
  return handle_default(message, wparam, lparam);
}

LRESULT CALLBACK button_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  return control_proc<Button>(hwnd, message, wparam, lparam);
}

}  // namespace w32::controls
