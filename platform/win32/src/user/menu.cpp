// Shortcut menus: menus of string items and separators, and TrackPopupMenu,
// which shows one in a window of the menu class "#32768" and runs its own
// message loop, holding the mouse, until an item is chosen or the menu is
// dismissed (Escape, a press outside it, the mouse taken away).
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/handle_table.h"
#include "common/last_error.h"
#include "user/classes.h"
#include "windows.h"

namespace {

// Menus live in a handle table and are edited by position or id, and TrackPopupMenu turns one of
// them into a modal choice. It keeps a Tracking record on its stack, measures the items into rows,
// creates the popup window and stores the record's address in the window's user data, where the
// window procedure finds it for painting. Mouse and key messages go from the loop straight to
// functions that update the record's highlight, choice and done flag, and the loop ends once done
// is set. Rows and items share one index, so the layout must match the item list while the menu is
// shown.
struct MenuItem {
  UINT id = 0;
  UINT flags = 0;  // MF_SEPARATOR, MF_GRAYED, MF_DISABLED, MF_CHECKED
  std::string text;
  bool separator() const { return (flags & MF_SEPARATOR) != 0; }
  bool enabled() const { return !separator() && !(flags & (MF_GRAYED | MF_DISABLED)); }
};

struct Menu {
  std::vector<MenuItem> items;
};

constexpr uint32_t kMenuTag = 0x21;

// The table is built on first use, so it does not depend on the order in which static objects are
// initialised.
w32::HandleTable<Menu>& menus() {
  static w32::HandleTable<Menu> table(kMenuTag);
  return table;
}

uint32_t value_of(HMENU menu) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(menu)); }

// The table keeps ownership of the menu, so the pointer is good only until DestroyMenu removes it.
// A failed lookup sets the last error, which callers rely on when they just return their failure
// value.
Menu* find_menu(HMENU menu) {
  Menu* found = menus().get(value_of(menu));
  if (!found) w32::set_last_error(ERROR_INVALID_MENU_HANDLE);
  return found;
}

// The item a command or a position names, or nullptr.
MenuItem* find_item(Menu& menu, UINT which, UINT flags) {
  if (flags & MF_BYPOSITION) return which < menu.items.size() ? &menu.items[which] : nullptr;
  // Separators are stored with id 0 and are skipped, so a search for id 0 cannot land on one. With
  // duplicate ids the first item wins.
  auto found = std::ranges::find_if(menu.items, [&](const MenuItem& item) { return !item.separator() && item.id == which; });
  return found == menu.items.end() ? nullptr : &*found;
}

constexpr char kMenuClass[] = "#32768";
constexpr int kBorder = 3;
constexpr int kTextIndent = 20;
constexpr int kTextTrail = 16;
constexpr int kSeparatorHeight = 9;

// One shown menu while TrackPopupMenu runs.
struct Tracking {
  HMENU handle = nullptr;
  Menu* menu = nullptr;
  HWND owner = nullptr;
  HWND window = nullptr;
  bool notify = true;      // the owner hears the menu's messages
  std::vector<RECT> rows;  // client pixels of the window, one per item
  int hot = -1;            // the highlighted item
  bool done = false;
  UINT chosen = 0;
};

// Null before TrackPopupMenu stores the record and after it clears it, so messages sent during
// creation and destruction find none.
Tracking* tracking_of(HWND window) { return reinterpret_cast<Tracking*>(GetWindowLongPtrA(window, GWLP_USERDATA)); }

HFONT menu_font() { return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)); }

// Lays the rows out and gives the window's size.
SIZE lay_out(Tracking& t) {
  // The screen's DC serves for measuring because the window does not exist yet; its size depends
  // on this result.
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, menu_font());
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  // A row is the font's height plus 6 pixels of room, but no lower than the system's menu height.
  const int text_row = std::max<int>(metrics.tmHeight + 6, GetSystemMetrics(SM_CYMENU));
  int width = 0;
  for (const MenuItem& item : t.menu->items) {
    SIZE size{};
    GetTextExtentPoint32A(dc, item.text.c_str(), static_cast<int>(item.text.size()), &size);
    width = std::max<int>(width, size.cx);
  }
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  width += kTextIndent + kTextTrail;
  int top = kBorder;
  for (const MenuItem& item : t.menu->items) {
    const int height = item.separator() ? kSeparatorHeight : text_row;
    // Rows are appended, so lay_out expects an empty list and runs once for each Tracking. With
    // text rows of 19 pixels and the items text, separator, text, the tops are 3, 22 and 31 and
    // the last row ends at 50, giving a window 53 high. A widest text of 60 makes rows of 60 + 20
    // + 16 = 96 and a window 102 wide.
    t.rows.push_back(RECT{kBorder, top, kBorder + width, top + height});
    top += height;
  }
  return SIZE{width + 2 * kBorder, top + kBorder};
}

void paint(HWND window, Tracking& t) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window, &ps);
  RECT client{};
  GetClientRect(window, &client);
  FillRect(dc, &client, GetSysColorBrush(COLOR_MENU));
  DrawEdge(dc, &client, EDGE_RAISED, BF_RECT);
  HGDIOBJ old = SelectObject(dc, menu_font());
  // Text is drawn without a background of its own, so the highlight filled under it stays visible.
  SetBkMode(dc, TRANSPARENT);
  for (size_t i = 0; i < t.rows.size(); ++i) {
    const MenuItem& item = t.menu->items[i];
    RECT row = t.rows[i];
    if (item.separator()) {
      // A strip two pixels high about the middle of the row: for a separator whose top is 22 it
      // runs from 25 to 27.
      RECT line{row.left + 1, row.top + kSeparatorHeight / 2 - 1, row.right - 1, row.top + kSeparatorHeight / 2 + 1};
      DrawEdge(dc, &line, EDGE_ETCHED, BF_TOP);
      continue;
    }
    const bool hot = static_cast<int>(i) == t.hot;
    if (hot) FillRect(dc, &row, GetSysColorBrush(COLOR_HIGHLIGHT));
    // The disabled state is tested first, so a grayed item keeps its gray text even while
    // highlighted.
    SetTextColor(dc, GetSysColor(!item.enabled() ? COLOR_GRAYTEXT : hot ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
    if (item.flags & MF_CHECKED) {
      RECT mark{row.left, row.top, row.left + kTextIndent, row.bottom};
      DrawTextA(dc, "x", 1, &mark, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    RECT text = row;
    text.left += kTextIndent;
    DrawTextA(dc, item.text.c_str(), static_cast<int>(item.text.size()), &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  }
  // The DC's own font goes back in before EndPaint gives the DC up.
  SelectObject(dc, old);
  EndPaint(window, &ps);
}

LRESULT CALLBACK menu_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  Tracking* t = tracking_of(window);
  switch (message) {
    case WM_PAINT:
      if (t) {
        paint(window, *t);
        return 0;
      }
      break;
    case WM_ERASEBKGND:
      // Reports the background as erased, since paint fills the whole client area itself; erasing
      // here as well would only add flicker.
      return 1;
    case WM_MOUSEACTIVATE:
      // A click on the menu must not activate it, so the owner's window stays the active one.
      return MA_NOACTIVATE;
    default:
      break;
  }
  return DefWindowProcA(window, message, wparam, lparam);
}

void register_menu_class() {
  WNDCLASSA wc{};
  wc.style = CS_SAVEBITS;
  wc.lpfnWndProc = menu_proc;
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.lpszClassName = kMenuClass;
  w32::classes::register_once(wc);
}

// The corner the flags put at (x, y), kept on the screen.
POINT place_window(UINT flags, int x, int y, SIZE size) {
  if (flags & TPM_RIGHTALIGN) {
    x -= size.cx;
  } else if (flags & TPM_CENTERALIGN) {
    x -= size.cx / 2;
  }
  if (flags & TPM_BOTTOMALIGN) {
    y -= size.cy;
  } else if (flags & TPM_VCENTERALIGN) {
    y -= size.cy / 2;
  }
  const int screen_w = GetSystemMetrics(SM_CXSCREEN), screen_h = GetSystemMetrics(SM_CYSCREEN);
  // The inner max keeps the upper bound from dropping below 0 when the menu is larger than the
  // screen, which std::clamp does not allow. On a screen 800 wide, a menu 102 wide asked for at x
  // = 750 moves to 698.
  return POINT{std::clamp<int>(x, 0, std::max<int>(0, screen_w - size.cx)),
               std::clamp<int>(y, 0, std::max<int>(0, screen_h - size.cy))};
}

// The item under a screen point, -1 for none; the window itself at inside.
int item_at(const Tracking& t, POINT screen, bool* inside) {
  // The frame is tested in screen coordinates and the rows in client ones. A point on the border
  // or on a separator thus counts as inside even where no item can be chosen.
  RECT frame{};
  GetWindowRect(t.window, &frame);
  *inside = PtInRect(&frame, screen) != 0;
  POINT client = screen;
  ScreenToClient(t.window, &client);
  for (size_t i = 0; i < t.rows.size(); ++i) {
    if (PtInRect(&t.rows[i], client)) return static_cast<int>(i);
  }
  return -1;
}

void set_hot(Tracking& t, int item) {
  // A separator counts as no item, so moving onto one clears the highlight.
  if (item >= 0 && t.menu->items[static_cast<size_t>(item)].separator()) item = -1;
  if (item == t.hot) return;
  // Both the row losing the highlight and the one gaining it are repainted; -1 on either side
  // stands for no row.
  for (int row : {t.hot, item}) {
    if (row >= 0) InvalidateRect(t.window, &t.rows[static_cast<size_t>(row)], FALSE);
  }
  t.hot = item;
  if (item < 0 || !t.notify) return;
  const MenuItem& chosen = t.menu->items[static_cast<size_t>(item)];
  const UINT state = MF_HILITE | (chosen.flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED));
  // The id travels in the low word and the state in the high word. The send comes last because the
  // owner's handler may change or destroy the menu, and no item is read after it.
  SendMessageA(t.owner, WM_MENUSELECT, MAKEWPARAM(chosen.id, state), reinterpret_cast<LPARAM>(t.handle));
}

void choose(Tracking& t, int item) {
  // A release on a disabled item, a separator or nothing leaves the menu open. The release of the
  // button that opened the menu is therefore ignored when it falls outside the items.
  if (item < 0 || !t.menu->items[static_cast<size_t>(item)].enabled()) return;
  t.chosen = t.menu->items[static_cast<size_t>(item)].id;
  t.done = true;
}

// Up and Down go round the items that are not separators.
void step_hot(Tracking& t, int direction) {
  const int count = static_cast<int>(t.rows.size());
  int item = t.hot;
  for (int tries = 0; tries < count; ++tries) {
    // Adding count before the remainder keeps it from going negative: with three items, Up from 0
    // gives (0 - 1 + 3) % 3 = 2. With no highlight, Down starts at the first item and Up at the
    // last. The limit on tries ends the search in a menu made up of separators alone.
    item = item < 0 ? (direction > 0 ? 0 : count - 1) : (item + direction + count) % count;
    // Disabled items can be highlighted; choose is what refuses them.
    if (!t.menu->items[static_cast<size_t>(item)].separator()) return set_hot(t, item);
  }
}

void mouse(Tracking& t, const MSG& msg, bool right_button) {
  bool inside = false;
  const int item = item_at(t, msg.pt, &inside);
  switch (msg.message) {
    case WM_MOUSEMOVE:
      set_hot(t, item);
      break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
      // A press only dismisses or highlights. Choosing waits for the release, so pressing,
      // dragging to an item and letting go works too.
      if (!inside) t.done = true;
      set_hot(t, item);
      break;
    case WM_LBUTTONUP:
      choose(t, item);
      break;
    case WM_RBUTTONUP:
      // The right button chooses only when the caller passed TPM_RIGHTBUTTON.
      if (right_button) choose(t, item);
      break;
    default:
      break;
  }
}

void key(Tracking& t, WPARAM vk) {
  switch (vk) {
    case VK_UP:
      step_hot(t, -1);
      break;
    case VK_DOWN:
      step_hot(t, 1);
      break;
    case VK_RETURN:
      choose(t, t.hot);
      break;
    case VK_ESCAPE:
    // Alt arrives as WM_SYSKEYDOWN, which is why the loop passes that message here as well as
    // WM_KEYDOWN.
    case VK_MENU:
      t.done = true;
      break;
    default:
      break;
  }
}

bool is_key_message(UINT message) { return message >= WM_KEYFIRST && message <= WM_KEYLAST; }

}  // namespace

HMENU WINAPI CreatePopupMenu(void) {
  // Ownership of the new menu passes to the table, and the handle is the table's value widened to
  // pointer size.
  const uint32_t value = menus().add(std::make_unique<Menu>());
  return reinterpret_cast<HMENU>(static_cast<uintptr_t>(value));
}

BOOL WINAPI DestroyMenu(HMENU hMenu) {
  if (!find_menu(hMenu)) return FALSE;
  menus().remove(value_of(hMenu));
  return TRUE;
}

// Asks the table directly instead of through find_menu, so a stale handle gives FALSE without
// touching the last error.
BOOL WINAPI IsMenu(HMENU hMenu) { return menus().get(value_of(hMenu)) != nullptr; }

BOOL WINAPI AppendMenuA(HMENU hMenu, UINT uFlags, UINT_PTR uIDNewItem, LPCSTR lpNewItem) {
  Menu* menu = find_menu(hMenu);
  if (!menu) return FALSE;
  // Submenus and owner-drawn or bitmap items are not part of this layer.
  if (uFlags & ~static_cast<UINT>(MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_SEPARATOR)) {
    w32::set_last_error(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  MenuItem item;
  item.flags = uFlags;
  // Separators drop the caller's id and text. GetMenuItemID therefore returns 0 for them, and -1
  // is left for a bad handle or position.
  item.id = (uFlags & MF_SEPARATOR) ? 0 : static_cast<UINT>(uIDNewItem);
  if (!(uFlags & MF_SEPARATOR) && lpNewItem) item.text = lpNewItem;
  menu->items.push_back(std::move(item));
  return TRUE;
}

int WINAPI GetMenuItemCount(HMENU hMenu) {
  const Menu* menu = find_menu(hMenu);
  return menu ? static_cast<int>(menu->items.size()) : -1;
}

UINT WINAPI GetMenuItemID(HMENU hMenu, int nPos) {
  const Menu* menu = find_menu(hMenu);
  if (!menu || nPos < 0 || static_cast<size_t>(nPos) >= menu->items.size()) return static_cast<UINT>(-1);
  return menu->items[static_cast<size_t>(nPos)].id;
}

UINT WINAPI GetMenuState(HMENU hMenu, UINT uId, UINT uFlags) {
  Menu* menu = find_menu(hMenu);
  const MenuItem* item = menu ? find_item(*menu, uId, uFlags) : nullptr;
  return item ? item->flags : static_cast<UINT>(-1);
}

BOOL WINAPI EnableMenuItem(HMENU hMenu, UINT uIDEnableItem, UINT uEnable) {
  Menu* menu = find_menu(hMenu);
  MenuItem* item = menu ? find_item(*menu, uIDEnableItem, uEnable) : nullptr;
  if (!item) return -1;
  const UINT previous = item->flags & (MF_GRAYED | MF_DISABLED);
  // uEnable carries both the way to find the item and its new state. Only the two enabling bits
  // are replaced: graying a checked item keeps its check mark, and MF_ENABLED, being 0, clears
  // both bits. The result is the earlier state of those bits, or -1 when no item was found.
  item->flags = (item->flags & ~static_cast<UINT>(MF_GRAYED | MF_DISABLED)) | (uEnable & (MF_GRAYED | MF_DISABLED));
  return static_cast<BOOL>(previous);
}

BOOL WINAPI TrackPopupMenu(HMENU hMenu, UINT uFlags, int x, int y, int, HWND hWnd, const RECT*) {
  Tracking t;
  t.handle = hMenu;
  t.menu = find_menu(hMenu);
  if (!t.menu) return FALSE;
  if (!IsWindow(hWnd)) {
    w32::set_last_error(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  t.owner = hWnd;
  // TPM_NONOTIFY: the owner hears none of the menu's messages, nor the command.
  t.notify = !(uFlags & TPM_NONOTIFY);
  if (t.notify) {
    SendMessageA(hWnd, WM_ENTERMENULOOP, TRUE, 0);
    SendMessageA(hWnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hMenu), 0);
  }
  // The owner may have destroyed the menu while it was being prepared.
  t.menu = find_menu(hMenu);
  // A menu that is empty or already destroyed gets no window. The loop is then skipped, but the
  // owner still receives the closing messages that pair with the opening ones.
  if (t.menu && !t.menu->items.empty()) {
    register_menu_class();
    const SIZE size = lay_out(t);
    const POINT at = place_window(uFlags, x, y, size);
    t.window = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, kMenuClass, "", WS_POPUP, at.x, at.y, size.cx,
                               size.cy, hWnd, nullptr, nullptr, nullptr);
  }
  if (t.window) {
    // The record is attached before the window is shown, so that the first WM_PAINT finds its
    // rows.
    SetWindowLongPtrA(t.window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&t));
    ShowWindow(t.window, SW_SHOWNOACTIVATE);
    // With the capture, presses outside the window also reach this loop and can dismiss the menu.
    SetCapture(t.window);
  }
  bool quit = false;
  WPARAM quit_code = 0;
  while (t.window && !t.done) {
    MSG msg;
    if (GetMessageA(&msg, nullptr, 0, 0) <= 0) {
      // GetMessageA has taken WM_QUIT out of the queue, so its code is kept and posted again at
      // the end for the caller's own loop.
      quit = true;
      quit_code = msg.wParam;
      break;
    }
    if (msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST) {
      mouse(t, msg, (uFlags & TPM_RIGHTBUTTON) != 0);
    } else if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) {
      key(t, msg.wParam);
    } else if (!is_key_message(msg.message)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    // Whoever takes the mouse, or the menu's own end, dismisses it; so
    // does the menu being destroyed by a handler meanwhile.
    if (!IsWindow(t.window) || GetCapture() != t.window || !IsMenu(hMenu)) t.done = true;
  }
  if (t.window && IsWindow(t.window)) {
    // The window must let go of the record before it is destroyed, as the record lives on this
    // function's stack.
    SetWindowLongPtrA(t.window, GWLP_USERDATA, 0);
    // The capture is released only while it is still the menu's, since another window may have
    // taken it.
    if (GetCapture() == t.window) ReleaseCapture();
    DestroyWindow(t.window);
  }
  if (t.notify && IsWindow(hWnd)) {
    // The high word 0xFFFF with a null menu handle tells the owner that the menu has closed.
    SendMessageA(hWnd, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    SendMessageA(hWnd, WM_UNINITMENUPOPUP, reinterpret_cast<WPARAM>(hMenu), 0);
    SendMessageA(hWnd, WM_EXITMENULOOP, TRUE, 0);
    // The command is posted, not sent, so the owner handles it after this call has returned. An id
    // of 0 counts as no choice, and with TPM_RETURNCMD the id is the return value instead.
    if (t.chosen && !(uFlags & TPM_RETURNCMD)) PostMessageA(hWnd, WM_COMMAND, t.chosen, 0);
  }
  if (quit) PostQuitMessage(static_cast<int>(quit_code));
  return (uFlags & TPM_RETURNCMD) ? static_cast<BOOL>(t.chosen) : TRUE;
}
