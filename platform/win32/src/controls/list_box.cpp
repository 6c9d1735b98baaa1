/*
 * Turns window messages into changes of a single-selection list's selection, caret and first
 * visible row, and keeps the vertical scroll bar in step. Messages are offered first to the
 * window's scroll bars, then to drag handling, before the switch in handle sees them; LB_ messages
 * go on to list_message. User input selects through select_by_user, which may notify the parent,
 * while set_selection stays silent. Rows are found by dividing by item_height, so it must stay
 * above zero.
 */
#include "controls/list_box.h"

#include <algorithm>

#include "controls/class_procs.h"
#include "controls/scroll_bar.h"
#include "controls/window_scroll_bars.h"

namespace w32::controls {
namespace {

constexpr int kWheelLines = 3;

}  // namespace

ListBox::ListBox(HWND window) : Control(window), wants_scroll_bar(has_style(window, WS_VSCROLL)) {}

int ListBox::full_rows() const {
  RECT client{};
  GetClientRect(hwnd, &client);
  // At least 1, even in a window lower than one item, so that paging and scrolling still move. A
  // client height of 100 with 16-pixel items gives 6.
  return std::max(1, static_cast<int>(client.bottom - client.top) / item_height);
}

RECT ListBox::items_rect() const {
  RECT r{};
  GetClientRect(hwnd, &r);
  return r;
}


int ListBox::item_at(POINT point) const {
  int dy = point.y - items_rect().top;
  // Rounds away from zero above the list: dy = -1 with 16-pixel items gives row -1, where plain
  // division would give 0, the first visible row.
  int rows = dy >= 0 ? dy / item_height : -((-dy + item_height - 1) / item_height);
  return top + rows;
}

RECT ListBox::item_rect(int index) const {
  RECT r = items_rect();
  r.top += (index - top) * item_height;
  r.bottom = r.top + item_height;
  return r;
}

void ListBox::measure_font() {
  HDC dc = GetDC(hwnd);
  // Text metrics describe the font selected into the DC, so it goes in before measuring and the
  // old one returns before the release.
  HGDIOBJ old = SelectObject(dc, control_font(font));
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  item_height = std::max<int>(1, metrics.tmHeight);
  SelectObject(dc, old);
  ReleaseDC(hwnd, dc);
}

// Without LBS_NOINTEGRALHEIGHT the window shrinks to show whole items only.
void ListBox::keep_integral_height() {
  if (has_style(hwnd, LBS_NOINTEGRALHEIGHT)) return;
  RECT client, window;
  GetClientRect(hwnd, &client);
  int height = client.bottom - client.top;
  int extra = height % item_height;
  // A zero remainder ends the recursion: the resize below can send WM_SIZE, which calls this
  // again. At height 100 with 16-pixel items 4 pixels go, and 96 leaves nothing over. A window
  // lower than one item is kept, or it would shrink to nothing.
  if (extra == 0 || height < item_height) return;
  GetWindowRect(hwnd, &window);
  SetWindowPos(hwnd, nullptr, 0, 0, window.right - window.left, window.bottom - window.top - extra,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void ListBox::update_scroll_bar() {
  // Keeps the last page full: 10 items with 4 rows allow top up to 6. This also pulls top back
  // after deletions or a resize.
  top = std::clamp(top, 0, std::max(0, count() - full_rows()));
  if (!wants_scroll_bar) return;
  UINT keep = has_style(hwnd, LBS_DISABLENOSCROLL) ? SIF_DISABLENOSCROLL : 0;
  SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS | keep, 0, std::max(0, count() - 1),
                  static_cast<UINT>(full_rows()), top, 0};
  SetScrollInfo(hwnd, SB_VERT, &info, TRUE);
}

void ListBox::set_top(int index) {
  int old = top;
  top = index;
  update_scroll_bar();
  // Compared only after update_scroll_bar has clamped top, so callers may pass any index, and
  // scrolling against an end repaints nothing.
  if (top != old) invalidate();
}

void ListBox::scroll_into_view(int index) {
  if (!valid(index)) return;
  if (index < top) {
    set_top(index);
  } else if (index >= top + full_rows()) {
    // Makes the item the last whole row: index 9 with 4 rows gives top 6.
    set_top(index - full_rows() + 1);
  }
}

void ListBox::set_selection(int index) {
  // An invalid index clears the selection but leaves the caret, from which the keyboard then goes
  // on.
  if (!valid(index)) index = -1;
  if (index >= 0) caret = index;
  if (index == selection) return;
  selection = index;
  invalidate();
}

void ListBox::select_by_user(int index) {
  if (!valid(index)) return;
  // Must be read before set_selection overwrites the old value. The parent is told last, when
  // selection and scroll position are already up to date.
  bool changed = index != selection;
  set_selection(index);
  scroll_into_view(index);
  if (changed && notifies()) notify_parent(hwnd, LBN_SELCHANGE);
}

void ListBox::drag_to(POINT point) {
  if (items.empty()) return;
  // The inner clamp allows one row beyond the visible ones, the outer one only existing items.
  // With top 5 and 4 rows, a point far below gives 9, which scrolls top to 6.
  select_by_user(std::clamp(std::clamp(item_at(point), top - 1, top + full_rows()), 0, count() - 1));
}

bool ListBox::key_down(WPARAM vk) {
  if (items.empty()) return false;
  int from = selection >= 0 ? selection : caret;
  int page = std::max(1, full_rows() - 1);
  int to;
  switch (vk) {
    // With nothing selected, up and down select the caret item itself instead of a neighbour.
    case VK_UP: to = selection >= 0 ? from - 1 : from; break;
    case VK_DOWN: to = selection >= 0 ? from + 1 : from; break;
    case VK_HOME: to = 0; break;
    case VK_END: to = count() - 1; break;
    case VK_PRIOR: to = from - page; break;
    case VK_NEXT: to = from + page; break;
    default: return false;
  }
  select_by_user(std::clamp(to, 0, count() - 1));
  return true;
}

LRESULT ListBox::handle(UINT message, WPARAM wparam, LPARAM lparam) {
  if (wants_scroll_bar && route_to_window_scroll_bars(hwnd, message, wparam, lparam)) return 0;
  if (handle_drag(message, wparam, lparam)) return 0;
  switch (message) {
    case WM_NCCREATE:
      // Done this early so that item_height comes from a real font when WM_CREATE fits the window
      // to it.
      measure_font();
      break;
    case WM_CREATE:
      keep_integral_height();
      update_scroll_bar();
      return 0;
    case WM_SIZE:
      keep_integral_height();
      update_scroll_bar();
      invalidate();
      return 0;
    case WM_SETFONT:
      font = reinterpret_cast<HFONT>(wparam);
      measure_font();
      keep_integral_height();
      update_scroll_bar();
      if (LOWORD(lparam)) invalidate();
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      focused = message == WM_SETFOCUS;
      invalidate();
      if (notifies()) notify_parent(hwnd, focused ? LBN_SETFOCUS : LBN_KILLFOCUS);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      if (GetFocus() != hwnd) SetFocus(hwnd);
      int index = item_at(point_from_lparam(lparam));
      // A click below the last item still takes the focus but selects nothing and starts no drag.
      if (!valid(index)) return 0;
      select_by_user(index);
      start_drag();
      if (message == WM_LBUTTONDBLCLK && notifies()) notify_parent(hwnd, LBN_DBLCLK);
      return 0;
    }
    case WM_VSCROLL:
      set_top(scrolled_position(LOWORD(wparam), HIWORD(wparam), top, 1, std::max(1, full_rows() - 1),
                                std::max(0, count() - full_rows())));
      return 0;
    case WM_MOUSEWHEEL:
      // The high word is signed: 120 moves up 3 rows, -240 down 6. set_top clamps the result.
      set_top(top - static_cast<short>(HIWORD(wparam)) / WHEEL_DELTA * kWheelLines);
      return 0;
    case WM_KEYDOWN:
      if (key_down(wparam)) return 0;
      break;
    case WM_CHAR: {
      // Type-ahead: the next item starting with the character.
      char prefix[2] = {static_cast<char>(wparam), '\0'};
      // Control characters such as Backspace also come as WM_CHAR. The unsigned cast keeps codes
      // above 127 from counting as negative.
      if (static_cast<unsigned char>(prefix[0]) < 32) return 0;
      // Starting after the selection lets a repeated key walk through all items with that first
      // character.
      int found = find(selection >= 0 ? selection : -1, prefix, false);
      if (found != LB_ERR) select_by_user(found);
      return 0;
    }
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    default:
      if (message >= LB_ADDSTRING && message <= LB_ITEMFROMPOINT) return list_message(message, wparam, lparam);
      break;
  }
  return handle_default(message, wparam, lparam);
}

LRESULT CALLBACK list_box_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  return control_proc<ListBox>(hwnd, message, wparam, lparam);
}

}  // namespace w32::controls
