// A window and its class as the window manager keeps them. Owned by the window
// manager (windows, classes, messages, input); painting keeps its own state in
// `paint` and reads the rest.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "common/handle_table.h"
#include "user/paint_state.h"
#include "user/property_table.h"
#include "windows.h"

namespace w32 {

struct ChildIndex;
// Frees a container's index of its children, which only child_index.cpp knows.
struct ChildIndexDeleter {
  void operator()(ChildIndex* index) const;
};

struct Window;
using Siblings = std::deque<Window*>;

struct WindowClass {
  ATOM atom = 0;
  std::string name;
  UINT style = 0;
  WNDPROC proc = nullptr;
  int class_extra_bytes = 0;
  int window_extra_bytes = 0;
  HINSTANCE instance = nullptr;
  HICON icon = nullptr;
  HICON small_icon = nullptr;
  HCURSOR cursor = nullptr;
  HBRUSH background = nullptr;
  std::string menu_name;
  std::vector<BYTE> extra;  // cbClsExtra bytes
  int windows = 0;          // live windows of this class; it cannot be unregistered before 0
};

struct Window {
  HWND handle = nullptr;
  WindowClass* cls = nullptr;
  WNDPROC proc = nullptr;
  DWORD style = 0;
  DWORD ex_style = 0;
  LONG_PTR id = 0;  // GWLP_ID, or the menu of a top-level window
  LONG_PTR user_data = 0;
  HINSTANCE instance = nullptr;
  std::string text;
  std::vector<BYTE> extra;                   // cbWndExtra bytes
  PropertyTable props;                       // SetPropA

  // Child windows have `parent`; top-level windows have none and are the
  // children of desktop_window() (message-only windows have the message root
  // as parent, and are never visible). z-order: children.front() is the topmost;
  // windows come and go at both ends without moving the others.
  Window* parent = nullptr;
  Window* owner = nullptr;  // set for owned top-level windows
  Siblings children;
  // Ascends down the z-order among siblings, with gaps so that a window moved
  // in the order needs a new key of its own only (zorder.cpp keeps them).
  uint64_t z_key = 0;
  // The siblings just above and below it (nullptr at the ends, and while the
  // window has no place), so that walking the order needs no search.
  Window* z_above = nullptr;
  Window* z_below = nullptr;
  // The children by place, once there are many of them, and where this window
  // is filed in its container's (child_index.cpp keeps them).
  std::unique_ptr<ChildIndex, ChildIndexDeleter> child_index;
  RECT filed{};
  uint32_t seen_by_query = 0;

  RECT rect{};    // window rectangle, in the parent's client pixels (screen pixels for top-level windows)
  RECT client{};  // client rectangle, in the same coordinates as rect
  RECT restore_rect{};  // rect before the window was minimised or maximised

  bool root = false;        // the desktop or the message root
  bool size_unsent = false; // a top-level window hears WM_SIZE and WM_MOVE first when shown
  bool destroy_started = false;  // DestroyWindow is telling others before WM_DESTROY
  bool destroying = false;  // WM_DESTROY has been sent
  bool destroyed = false;   // WM_NCDESTROY has been sent and the handle is gone
  int pins = 0;             // calls on the stack that use this window; it is freed at 0
  PaintState paint;
};

// The live windows by handle; empty until the layer has booted.
extern HandleTable<Window> live_windows;
// window_from_handle when the handle names no live window: the layer boots
// first, as on every entry point, and looks again.
Window* window_from_handle_after_boot(HWND hwnd);

// The live window a handle names, or nullptr for 0, stale and invalid handles.
// Inline, because every message and property call starts here.
inline Window* window_from_handle(HWND hwnd) {
  Window* window = live_windows.get(handle_value(hwnd));
  return window ? window : window_from_handle_after_boot(hwnd);
}

// The root of the tree: its rect and client are the screen, its children the
// top-level windows in z-order.
Window* desktop_window();

// A window's rectangles in screen pixels.
RECT window_rect_on_screen(const Window& window);
RECT client_rect_on_screen(const Window& window);
// Where the window's client (0, 0) lies on the screen.
POINT client_origin_on_screen(const Window& window);

// Visible itself and every ancestor too, as IsWindowVisible says.
bool is_visible(const Window& window);

}  // namespace w32
