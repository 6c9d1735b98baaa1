// CreateWindowExA: WM_GETMINMAXINFO for overlapped and sizable windows,
// WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, then for a child WM_SIZE, WM_MOVE and
// the parents' WM_PARENTNOTIFY (a top-level window hears WM_SIZE and WM_MOVE
// when first shown), and ShowWindow when WS_VISIBLE was asked for.
#include <algorithm>

#include "common/last_error.h"
#include "common/platform.h"
#include "screen/framebuffer.h"
#include "user/child_index.h"
#include "user/classes.h"
#include "user/destroy.h"
#include "user/geometry_generation.h"
#include "user/parent_notify.h"
#include "user/send.h"
#include "user/window_pos.h"
#include "user/window_table.h"
#include "user/zorder.h"

using namespace w32;

namespace {

constexpr int kCascadeStep = 26;
constexpr int kCascadeSteps = 8;
// Shared by all top-level windows: offsets run 0, 26, 52 up to 182, and the ninth window starts at
// 0 again.
int next_cascade = 0;

// CW_USEDEFAULT: top-level windows cascade down the screen at three quarters
// of its size; child windows take 0.
void default_placement(bool child, int& x, int& y, int& cx, int& cy) {
  const Framebuffer& screen = framebuffer();
  // A default x decides y as well, whatever the caller passed for y; cx does the same for cy
  // below. On a 1024 by 768 screen the default size is 768 by 576.
  if (x == CW_USEDEFAULT) {
    if (child) {
      x = y = 0;
    } else {
      x = y = kCascadeStep * (next_cascade++ % kCascadeSteps);
    }
  }
  if (cx == CW_USEDEFAULT) {
    if (child) {
      cx = cy = 0;
    } else {
      cx = screen.width * 3 / 4;
      cy = screen.height * 3 / 4;
    }
  }
  // Reached with an explicit x or cx; the marker is a huge negative number that must not be used
  // as a coordinate.
  if (y == CW_USEDEFAULT) y = 0;
  if (cy == CW_USEDEFAULT) cy = 0;
}

// Overlapped windows always have a caption and clip their siblings; framed
// ones get the raised window edge.
void adjust_styles(DWORD& style, DWORD& ex_style) {
  if (!(style & (WS_CHILD | WS_POPUP))) style |= WS_CAPTION | WS_CLIPSIBLINGS;
  if ((style & WS_DLGFRAME) || (ex_style & WS_EX_DLGMODALFRAME) ||
      ((style & WS_THICKFRAME) && !(style & WS_CHILD)))
    ex_style |= WS_EX_WINDOWEDGE;
}

void ask_min_max(Window& w, CREATESTRUCTA& cs) {
  if (!((cs.style & WS_THICKFRAME) || !(cs.style & (WS_POPUP | WS_CHILD)))) return;
  const Framebuffer& screen = framebuffer();
  MINMAXINFO mmi{};
  mmi.ptMaxSize = {screen.width, screen.height};
  mmi.ptMaxPosition = {0, 0};
  mmi.ptMinTrackSize = {0, 0};
  mmi.ptMaxTrackSize = {GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK)};
  send(&w, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
  // The procedure may have rewritten the track sizes: with a minimum of 200, a requested width of
  // 120 becomes 200. The result goes into cs too, so WM_NCCREATE and WM_CREATE report the adjusted
  // size.
  cs.cx = std::clamp<int>(cs.cx, std::max<LONG>(0, mmi.ptMinTrackSize.x), std::max<LONG>(0, mmi.ptMaxTrackSize.x));
  cs.cy = std::clamp<int>(cs.cy, std::max<LONG>(0, mmi.ptMinTrackSize.y), std::max<LONG>(0, mmi.ptMaxTrackSize.y));
  w.rect.right = w.rect.left + cs.cx;
  w.rect.bottom = w.rect.top + cs.cy;
  w.client = w.rect;
  // The window was already placed among its siblings, possibly in an index, under its earlier
  // rectangle.
  child_index::moved(w);
  geometry_changed();
}

Window* root_of(Window* w) {
  while (w->parent && !is_root(*w->parent)) w = w->parent;
  return w;
}

}  // namespace

HWND WINAPI CreateWindowExA(DWORD ex_style, LPCSTR class_name, LPCSTR name, DWORD style, int x, int y, int cx,
                            int cy, HWND parent_handle, HMENU menu, HINSTANCE instance, LPVOID param) {
  ensure_booted();
  WindowClass* cls = classes::find(class_name);
  if (!cls) {
    set_last_error(ERROR_CANNOT_FIND_WND_CLASS);
    return nullptr;
  }
  bool message_only = parent_handle == HWND_MESSAGE;
  Window* parent = nullptr;
  Window* owner = nullptr;
  if (parent_handle && !message_only) {
    Window* given = window_from_handle(parent_handle);
    if (!given || given->destroying) {
      set_last_error(ERROR_INVALID_WINDOW_HANDLE);
      return nullptr;
    }
    // With WS_CHILD the given window becomes the parent, and the desktop counts as none. Otherwise
    // it becomes the owner, replaced by its top-level window: a button given as owner yields the
    // dialog around it.
    if (style & WS_CHILD) parent = given == desktop_window() ? nullptr : given;
    else if (given != desktop_window()) owner = root_of(given);
  } else if ((style & WS_CHILD) && !message_only) {
    set_last_error(ERROR_TLW_WITH_WSCHILD);
    return nullptr;
  }
  if (message_only) parent = message_root();
  // False for a message-only window although it has a parent, so it gets no control id, no WM_SIZE
  // or WM_MOVE and no parent notification below.
  bool child = parent && !message_only;
  default_placement(child, x, y, cx, cy);
  cx = std::max(cx, 0);
  cy = std::max(cy, 0);
  adjust_styles(style, ex_style);

  auto created = std::make_unique<Window>();
  created->cls = cls;
  created->proc = cls->proc;
  // The window stays hidden until ShowWindow at the end, while cs still carries WS_VISIBLE as the
  // caller asked.
  created->style = style & ~static_cast<DWORD>(WS_VISIBLE);
  created->ex_style = ex_style;
  // For a child the menu argument is its control id.
  created->id = child ? reinterpret_cast<LONG_PTR>(menu) : 0;
  created->instance = instance;
  created->extra.assign(static_cast<size_t>(cls->window_extra_bytes), 0);
  created->parent = parent;
  created->owner = owner;
  created->rect = {x, y, x + cx, y + cy};
  created->client = created->rect;
  Window* w = adopt_window(std::move(created));
  if (!w) {
    set_last_error(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  ++cls->windows;
  // New children go below their siblings, so those created first stay on top; other windows start
  // at the top.
  zorder::place(*w, *container_of(*w), child ? HWND_BOTTOM : HWND_TOP);

  // Each message below runs code that may destroy the window, so w is checked through the pin
  // after a send before it is used further. The handle is copied now for the same reason.
  Pin pin(w);
  HWND hwnd = w->handle;
  CREATESTRUCTA cs{param, instance, menu, parent_handle, cy, cx, y, x, static_cast<LONG>(style), name, class_name,
                   ex_style};
  ask_min_max(*w, cs);
  if (!pin.alive()) return nullptr;
  if (!send(w, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
    if (pin.alive()) discard_new_window(*w);
    return nullptr;
  }
  if (!pin.alive()) return nullptr;
  // The procedure shrinks this copy from window rectangle to client rectangle; w takes it over
  // once the window is known to have survived.
  RECT client = w->rect;
  send(w, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&client));
  if (!pin.alive()) return nullptr;
  w->client = client;
  geometry_changed();
  // By now the window has passed WM_NCCREATE, so a refusal takes the full DestroyWindow path
  // instead of discard_new_window.
  if (send(w, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    if (pin.alive()) DestroyWindow(hwnd);
    return nullptr;
  }
  if (!pin.alive()) return nullptr;
  if (child) send_size_and_move(*w);
  else w->size_unsent = true;
  if (pin.alive() && child && !(ex_style & WS_EX_NOPARENTNOTIFY)) notify_parents_of_child(*w, WM_CREATE);
  if (pin.alive() && (style & WS_VISIBLE) && !message_only) {
    int show = (style & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED : (style & WS_MINIMIZE) ? SW_SHOWMINIMIZED : SW_SHOW;
    // The bits come off first so that ShowWindow starts from a window in neither state. Maximize
    // wins if both were asked for.
    w->style &= ~static_cast<DWORD>(WS_MAXIMIZE | WS_MINIMIZE);
    geometry_changed();
    ShowWindow(hwnd, show);
  }
  return pin.alive() ? hwnd : nullptr;
}
