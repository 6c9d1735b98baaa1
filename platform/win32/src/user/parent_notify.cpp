/*
 * Gathers the whole chain of parents as pins before sending anything, because a handler may
 * destroy windows further up; each parent is checked again just before its turn.
 */
#include "user/parent_notify.h"

#include <vector>

#include "user/send.h"
#include "user/window_table.h"

namespace w32 {
namespace {

// The ancestors that hear of something happening to `child`, nearest first.
std::vector<Pin> listeners(Window& child) {
  std::vector<Pin> chain;
  // A top-level parent is still added, but ends the climb because it lacks WS_CHILD itself.
  for (Window* w = &child; (w->style & WS_CHILD) && !(w->ex_style & WS_EX_NOPARENTNOTIFY); w = w->parent) {
    if (!w->parent || is_root(*w->parent)) break;
    chain.emplace_back(w->parent);
  }
  return chain;
}

}  // namespace

void notify_parents_of_child(Window& child, UINT event) {
  WPARAM wparam = MAKEWPARAM(event, static_cast<WORD>(child.id));
  LPARAM lparam = reinterpret_cast<LPARAM>(child.handle);
  for (const Pin& parent : listeners(child))
    if (parent.alive()) send(parent.get(), WM_PARENTNOTIFY, wparam, lparam);
}

void notify_parents_of_click(Window& child, UINT event, WORD detail, POINT screen) {
  for (const Pin& parent : listeners(child)) {
    if (!parent.alive()) continue;
    // Worked out per parent. A click at (100,80) over a parent whose client starts at (120,50)
    // gives (-20,30), and the SHORT casts keep that sign.
    POINT origin = client_origin_on_screen(*parent.get());
    LPARAM at = MAKELPARAM(static_cast<SHORT>(screen.x - origin.x), static_cast<SHORT>(screen.y - origin.y));
    send(parent.get(), WM_PARENTNOTIFY, MAKEWPARAM(event, detail), at);
  }
}

}  // namespace w32
