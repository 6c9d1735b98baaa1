// What a change of a window's place, size, visibility, z-order or parent
// exposes: the pixels it left are repainted by whatever shows there now, and
// it repaints itself where it newly shows. A window that moved or changed size
// repaints whole; the valid pixels are not carried along.
#include "user/paint_hooks.h"

#include "user/paint_geometry.h"
#include "user/paint_update.h"
#include "user/visible_region.h"
#include "user/window_dc.h"

namespace w32::paint {

namespace {

bool same_rect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

bool moved_or_appeared(const Exposure& before, const Window& window) {
  return !before.shown || window.parent != before.parent || !same_rect(before.window, window_rect_on_screen(window)) ||
         !same_rect(before.client, client_rect_on_screen(window));
}

}  // namespace

std::unique_ptr<Exposure> begin_change(Window& window) {
  auto exposure = std::make_unique<Exposure>();
  exposure->handle = window.handle;
  exposure->shown = is_visible(window);
  exposure->footprint = footprint(window);
  exposure->window = window_rect_on_screen(window);
  exposure->client = client_rect_on_screen(window);
  exposure->parent = window.parent;
  return exposure;
}

void end_change(std::unique_ptr<Exposure> exposure) {
  if (!exposure) return;
  Window* window = window_from_handle(exposure->handle);
  Region now;
  if (window && is_visible(*window)) {
    now = footprint(*window);
    if (moved_or_appeared(*exposure, *window)) {
      redraw(*window, whole_window_area(*window), RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    } else {
      Region gained = Region(now).subtract(exposure->footprint);
      if (!gained.empty()) invalidate_screen_within(*window, gained);
    }
  } else if (window) {
    drop_paint_state(*window);
  }
  Region left = std::move(exposure->footprint);
  left.subtract(now);
  if (!left.empty()) invalidate_screen(left);
  refresh_dcs();
}

}  // namespace w32::paint
