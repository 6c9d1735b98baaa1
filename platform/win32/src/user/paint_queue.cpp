// Which window WM_PAINT goes to next: the first one wanting paint in z-order,
// each window before its children, skipping hidden and locked subtrees. Every
// window lists, in z-order, its children that want painting or have
// descendants that do, so that the search looks at those alone.
#include "user/paint_hooks.h"
#include "user/paint_lock.h"
#include "user/paint_update.h"
#include "user/window_table.h"
#include "user/zorder.h"

namespace w32 {

bool AboveFirst::operator()(const Window* a, const Window* b) const { return a->z_key < b->z_key; }

namespace paint {
namespace {

int windows_wanting_paint = 0;

bool wants_paint(const Window& window) {
  return !window.paint.update.empty() || window.paint.frame || window.paint.internal;
}

bool wants_listing(const Window& window) { return window.paint.pending || !window.paint.waiting_children.empty(); }

// Lists or unlists the window among its container's waiting children as it
// now wants, and the container in turn while its own standing changes.
void update_listing(Window& window) {
  for (Window* w = &window; !is_root(*w); w = container_of(*w)) {
    // A window out of the z-order, as while it is destroyed, is not listed:
    // the search would not reach it.
    const bool wants = wants_listing(*w) && zorder::is_linked(*w);
    if (wants == w->paint.listed) return;
    auto& waiting = container_of(*w)->paint.waiting_children;
    if (wants) waiting.insert(w);
    else waiting.erase(w);
    w->paint.listed = wants;
  }
}

void unlist(Window& window) {
  if (!window.paint.listed) return;
  Window& container = *container_of(window);
  container.paint.waiting_children.erase(&window);
  window.paint.listed = false;
  if (!is_root(container)) update_listing(container);
}

Window* first_wanting_paint(Window& window) {
  if (!(window.style & WS_VISIBLE) || is_lock_root(window)) return nullptr;
  if (window.paint.pending) return &window;
  for (Window* child : window.paint.waiting_children)
    if (Window* found = first_wanting_paint(*child)) return found;
  return nullptr;
}

}  // namespace

void note_paint_state(Window& window) {
  const bool want = wants_paint(window);
  if (want == window.paint.pending) return;
  window.paint.pending = want;
  windows_wanting_paint += want ? 1 : -1;
  if (!is_root(window)) update_listing(window);
}

void leaving_place(Window& window) { unlist(window); }

void took_place(Window& window) { update_listing(window); }

void forget_waiting(Window& window) {
  unlist(window);
  window.paint.waiting_children.clear();
}

void reset_paint_queue() { windows_wanting_paint = 0; }

Window* next_window_in_paint_order() {
  if (windows_wanting_paint == 0) return nullptr;
  for (Window* top : desktop_window()->paint.waiting_children)
    if (Window* found = first_wanting_paint(*top)) return found;
  return nullptr;
}

}  // namespace paint
}  // namespace w32
