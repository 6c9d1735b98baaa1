// What a change of a window's place, size, visibility, z-order or parent
// exposes. The window takes along the pixels it showed before that it still
// shows (the screen copies them), so that only what comes newly into view is
// invalid in it and its descendants; the pixels it left are repainted by
// whatever shows there now.
#include "user/paint_hooks.h"

#include "screen/screen_copy.h"
#include "user/paint_geometry.h"
#include "user/paint_update.h"
#include "user/visible_region.h"
#include "user/window_dc.h"

namespace w32::paint {

namespace {

int width(const RECT& r) { return r.right - r.left; }
int height(const RECT& r) { return r.bottom - r.top; }

POINT client_inset(const RECT& window, const RECT& client) {
  return POINT{client.left - window.left, client.top - window.top};
}

// The frame keeps its pixels only when it neither changed size nor moved
// about the client area.
bool same_frame(const Exposure& before, const RECT& window, const RECT& client) {
  const POINT was = client_inset(before.window, before.client), is = client_inset(window, client);
  return !(before.flags & SWP_FRAMECHANGED) && width(window) == width(before.window) &&
         height(window) == height(before.window) && was.x == is.x && was.y == is.y;
}

// A class with CS_HREDRAW or CS_VREDRAW repaints all of a window whose client
// area changed width or height.
bool redraws_whole(const Window& window, const RECT& old_client, const RECT& client) {
  const UINT style = window.cls ? window.cls->style : 0;
  return ((style & CS_HREDRAW) && width(client) != width(old_client)) ||
         ((style & CS_VREDRAW) && height(client) != height(old_client));
}

bool keeps_pixels(const Exposure& before, const Window& window) {
  return before.shown && before.parent == window.parent && !(before.flags & SWP_NOCOPYBITS) &&
         !redraws_whole(window, before.client, client_rect_on_screen(window));
}

// A window that shows anew is invalid wherever its ancestors' client areas
// leave it room, even under its siblings (screen pixels).
Region whole_within_ancestors(const Window& window) {
  Region whole(window_rect_on_screen(window));
  for (const Window* a = window.parent; a && !whole.empty(); a = a->parent) whole.intersect(client_rect_on_screen(*a));
  return whole;
}

// The screen pixels, at the window's new place, that keep what it showed
// before; the picture moved by `by`.
Region kept_pixels(const Exposure& before, const Window& window, const Region& now, POINT& by) {
  const RECT rect = window_rect_on_screen(window), client = client_rect_on_screen(window);
  by = POINT{client.left - before.client.left, client.top - before.client.top};
  const bool frame_kept = same_frame(before, rect, client);
  Region kept = before.footprint;
  if (!frame_kept) kept.intersect(before.client);
  kept.offset(by.x, by.y);
  kept.intersect(now);
  if (!frame_kept) kept.intersect(client);
  return kept;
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
  const bool redraw_nothing = exposure->flags & SWP_NOREDRAW;
  Region now;
  if (window && is_visible(*window)) {
    now = footprint(*window);
    if (!redraw_nothing) {
      Region fresh;
      if (keeps_pixels(*exposure, *window)) {
        POINT by{};
        const Region kept = kept_pixels(*exposure, *window, now, by);
        if (!kept.empty()) screen::copy_pixels(kept, by);
        fresh = Region(now).subtract(kept);
      } else {
        fresh = whole_within_ancestors(*window);
      }
      if (!fresh.empty())
        redraw(*window, shifted(std::move(fresh), negated(client_origin_on_screen(*window))),
               RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    }
  } else if (window) {
    drop_paint_state(*window);
  }
  Region left = std::move(exposure->footprint);
  left.subtract(now);
  if (!left.empty() && !redraw_nothing) invalidate_screen(left);
  refresh_dcs();
}

}  // namespace w32::paint
