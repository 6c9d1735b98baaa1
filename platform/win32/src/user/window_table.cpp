/*
 * Owns the windows and answers where they sit on the screen and whether they show. A window enters
 * the handle table by adoption and leaves it when retired; if pins remain, its ownership moves to
 * a side map until the last Pin releases it. start_window_table makes the two roots, which the
 * parent walks and container_of rely on, and reset_window_table drops everything.
 */
#include "user/window_table.h"

#include <unordered_map>

#include "common/handle_table.h"
#include "common/last_error.h"
#include "common/platform.h"
#include "screen/framebuffer.h"
#include "user/geometry_generation.h"

ULONGLONG win32_window_generation = 1;

namespace w32 {
namespace {

struct Table {
  // Destroyed windows still pinned by a call on the stack.
  std::unordered_map<Window*, std::unique_ptr<Window>> retired;
  Window* desktop = nullptr;
  std::unique_ptr<Window> message_root;
};

Table& table() {
  static Table t;
  return t;
}

}  // namespace

constexpr uint32_t kWindowTag = 1;
constinit HandleTable<Window> live_windows{kWindowTag};

Window* adopt_window(std::unique_ptr<Window> window) {
  // Taken before the move, which leaves `window` empty.
  Window* raw = window.get();
  uint32_t value = live_windows.add(std::move(window));
  if (!value) return nullptr;
  raw->handle = to_handle<HWND>(value);
  return raw;
}

// Without pins, `owned` frees the window on return, so the caller's reference is then dead. With
// pins, the object keeps its address in `retired`, so the pointers held by each Pin stay good.
void retire_window(Window& window) {
  window.destroyed = true;
  geometry_changed();
  std::unique_ptr<Window> owned = live_windows.remove(handle_value(window.handle));
  if (window.pins > 0 && owned) table().retired.emplace(&window, std::move(owned));
}

int live_window_count() {
  int n = static_cast<int>(live_windows.size());
  // The desktop is adopted like other windows, so it is in the table's size; the message root
  // never is.
  return table().desktop ? n - 1 : n;
}

void for_each_window(void (*f)(Window&, void*), void* context) {
  live_windows.for_each([&](Window& w) { f(w, context); });
}

Window* window_from_handle_after_boot(HWND hwnd) {
  ensure_booted();
  return live_windows.get(handle_value(hwnd));
}

Window* desktop_window() {
  ensure_booted();
  return table().desktop;
}

Window* message_root() { return table().message_root.get(); }

Window* container_of(const Window& window) { return window.parent ? window.parent : table().desktop; }


bool is_top_level(const Window& window) { return !is_root(window) && (!window.parent || is_root(*window.parent)); }

void release_retired(Window& window) { table().retired.erase(&window); }

namespace {

// A rectangle in the parent's client pixels, moved onto the screen.
RECT on_screen(RECT r, const Window& window) {
  // Recurses through client_origin_on_screen up to a window without a parent. A left of 10 in a
  // parent whose client starts at 5, itself in a window at 100, gives 10 + 5 + 100 = 115.
  if (window.parent) {
    POINT origin = client_origin_on_screen(*window.parent);
    r.left += origin.x;
    r.right += origin.x;
    r.top += origin.y;
    r.bottom += origin.y;
  }
  return r;
}

}  // namespace

RECT window_rect_on_screen(const Window& window) { return on_screen(window.rect, window); }
RECT client_rect_on_screen(const Window& window) { return on_screen(window.client, window); }

POINT client_origin_on_screen(const Window& window) {
  RECT r = client_rect_on_screen(window);
  return {r.left, r.top};
}

bool is_visible(const Window& window) {
  // The message root lacks WS_VISIBLE, so windows beneath it fail here whatever their own style.
  for (const Window* w = &window; w; w = w->parent)
    if (!(w->style & WS_VISIBLE)) return false;
  return !window.destroyed;
}

void start_window_table() {
  Table& t = table();
  auto desktop = std::make_unique<Window>();
  const Framebuffer& screen = framebuffer();
  desktop->style = WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
  desktop->rect = {0, 0, screen.width, screen.height};
  desktop->client = desktop->rect;
  desktop->text = "";
  desktop->root = true;
  t.desktop = adopt_window(std::move(desktop));
  t.message_root = std::make_unique<Window>();
  t.message_root->style = WS_POPUP;
  t.message_root->root = true;
  geometry_changed();
}

void reset_window_table() {
  Table& t = table();
  live_windows.clear();
  t.retired.clear();
  // This pointer owns nothing: the clear above has already dropped the desktop.
  t.desktop = nullptr;
  t.message_root.reset();
  geometry_changed();
}

}  // namespace w32
